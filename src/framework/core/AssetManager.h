#pragma once

#include <string_view>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/scene/Template.h"

namespace corvenly::AssetManager {

/// The packaged `Template` or `AudioClip` (by pointer) at a path. A missing one is logged and tests false.
template <class T>
auto LoadAssetsFormResource(std::string_view path) {
    auto resource = [&] {
        if constexpr (std::is_same_v<T, Template>) {
            return LoadTemplate(path);
        } else {
            return T::Load(path);
        }
    }();
    if (!resource) Log::Error("Assets file path not be found in Resources: {}", path);
    return resource;
}

}  // namespace corvenly::AssetManager
