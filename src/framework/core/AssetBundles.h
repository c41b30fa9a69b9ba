#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace corvenly {

/// One file of a resource bundle. It lives until its bundle is unloaded with its assets, or until the run ends.
struct BundleAsset : Tracked {
    virtual ~BundleAsset() = default;

    std::string name;  ///< the file's name without folder and extension
    std::string bytes;
};
/// A .txt, .csv or .json file.
struct BundleText final : BundleAsset {};
/// Any other file.
struct BundleBinary final : BundleAsset {};

/// The loader of downloadable resource bundles. A bundle is a zip file in `defaultPath()`. The bundle "ANDROID" holds
/// "AssetBundleManifest.json", which gives each bundle's direct dependencies: {"bundle": ["dependency", ...]}.
/// A bundle that is missing, damaged or named outside the folder is logged and stays unloaded.
namespace AssetManager {

/// "StreamingAssets/ANDROID" beside the program unless changed.
std::filesystem::path& defaultPath();
/// A manifest that is no such list is logged, and then no bundle has dependencies.
void InitManifest();

void LoadAssetBundle(const std::string& name);
/// Dependencies first; a cycle is followed once round.
void LoadAssetBundleAndDependencies(const std::string& name);
/// The routines take a frame for each bundle.
Routine LoadAssetBundleAsync(std::string name);
Routine LoadAssetBundleAndDependenciesAsync(std::string name);

bool IsLoaded(const std::string& name);
void UnloadAssetBundle(const std::string& name, bool deleteLoadedAssets);
void UnloadAllAssetBundle(bool deleteLoadedAssets);

// Below, `T` is one of the three asset kinds above, and a `path` is the bundle's name, "/" and the asset's name.

template <class T>
Ref<T> LoadAssetFromAssetBundle(const std::string& path);
template <class T>
std::vector<Ref<T>> LoadAllAssetsFromAssetBundle(const std::string& name);
/// Neither calls back when the bundle does not load.
template <class T>
Routine LoadAssetFromAssetBundleAsync(std::string path, std::function<void(Ref<T>)> callback);
template <class T>
Routine LoadAllAssetsFromAssetBundleAsync(std::string name, std::function<void(std::vector<Ref<T>>)> callback);

}  // namespace AssetManager
}  // namespace corvenly
