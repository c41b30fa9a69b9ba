#pragma once

#include <memory>
#include <stdexcept>

#include "engine/scene/Service.h"
#include "engine/scene/TypeName.h"

namespace corvenly {

/// Base of a plain object with one instance for each run. `T` befriends it and has a private default constructor.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
            auto& instance = Service<std::unique_ptr<T>>();
            if (!instance) instance.reset(new T());
            return *instance;
        } else {
            throw std::logic_error(TypeName(typeid(T)) + "必须含有私有无参构造函数");
        }
    }
};

}  // namespace corvenly
