/*
 * Reads zip bundles into memory, keeps them by name and hands out references to the files inside.
 * A load with dependencies first works out an order from the manifest, then reads each bundle in
 * turn; lookups filter the loaded files by kind and name. All state sits in one `Bundles` service.
 * `InitManifest` has to run before such a load, or the bundle is loaded without its dependencies,
 * and a changed `defaultPath()` has to be set before either.
 */
#include "framework/core/AssetBundles.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Service.h"
#include "framework/core/ZipArchive.h"

namespace corvenly::AssetManager {
namespace {

using Bundle = std::vector<std::unique_ptr<BundleAsset>>;
using Names = std::vector<std::string>;

constexpr char kManifestBundle[] = "ANDROID";
constexpr char kAlreadyLoaded[] = "该AssetBundle已被加载";  // this bundle is already loaded

// Assets are held by pointer, so moving a bundle from `assetBundleDic` to `outlived` leaves them
// at the same address and references to them stay valid.
struct Bundles {
    std::filesystem::path defaultPath = ProgramFolder() / "StreamingAssets" / kManifestBundle;
    std::map<std::string, Bundle> assetBundleDic;
    std::map<std::string, Names> manifests;
    std::vector<Bundle> outlived;  ///< the assets of bundles that were unloaded without them
};

Bundles& bundles() {
    return Service<Bundles>();
}

// The extension is compared with its case: "list.txt" becomes text, "list.TXT" binary.
std::unique_ptr<BundleAsset> NewAsset(const std::filesystem::path& file) {
    static const std::set<std::string> kTextExtensions{".txt", ".csv", ".json"};
    if (kTextExtensions.contains(file.extension())) return std::make_unique<BundleText>();
    return std::make_unique<BundleBinary>();
}

// A runtime error at any point drops the files read so far, so a bundle is returned whole or not
// at all.
std::optional<Bundle> ReadBundle(const std::string& name) try {
    const ZipArchive archive(PathInside(defaultPath(), name));
    Bundle bundle;
    for (size_t index = 0; index < archive.names().size(); ++index) {
        const std::filesystem::path file = archive.names()[index];
        // An entry such as "fruit/" is a folder and has no file name.
        if (!file.has_filename()) continue;
        BundleAsset& asset = *bundle.emplace_back(NewAsset(file));
        // "data/levels.json" is named "levels". Files that differ only in folder or extension
        // therefore share a name.
        asset.name = file.stem();
        archive.Read(index, [&](std::string_view piece) { asset.bytes += piece; });
    }
    return bundle;
} catch (const std::runtime_error& error) {
    Log::Error("Cannot load the bundle {}: {}", name, error.what());
    return std::nullopt;
}

/// Lists the bundle after everything it depends on, each once. What is loaded already is logged and left out.
void ListInLoadOrder(const std::string& name, bool nameInLog, std::set<std::string>& met, Names& order) {
    // This test comes before `met`, so a loaded bundle is logged each time it is reached, and its
    // own dependencies are not visited.
    if (IsLoaded(name)) return Log::Info("{}{}", kAlreadyLoaded, nameInLog ? " :" + name : "");
    // Marking the name before going deeper ends a cycle: if a needs b and b needs a, a load of a
    // lists b, then a.
    if (!met.insert(name).second) return;
    // An unknown name gets an empty list here. Inserting into a map leaves references to its other
    // entries valid, so the loops further out can go on.
    for (const std::string& dependency : bundles().manifests[name]) ListInLoadOrder(dependency, nameInLog, met, order);
    order.push_back(name);
}

Names LoadOrder(const std::string& name, bool nameInLog) {
    std::set<std::string> met;
    Names order;
    ListInLoadOrder(name, nameInLog, met, order);
    return order;
}

// "fruit/apple" gives "fruit". Without a slash the whole text is the bundle's name, and `AssetOf`
// returns the whole text too, since `npos` + 1 wraps to 0.
std::string BundleOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

std::string AssetOf(const std::string& path) {
    return path.substr(path.find('/') + 1);
}

template <class T>
std::vector<Ref<T>> LoadedAssets(const std::string& name) {
    std::vector<Ref<T>> assets;
    // Has to come before the `[]` below, which would add an empty entry and make the bundle count
    // as loaded.
    if (!IsLoaded(name)) return assets;
    for (const auto& asset : bundles().assetBundleDic[name])
        if (T* match = dynamic_cast<T*>(asset.get())) assets.emplace_back(match);
    return assets;
}

// Takes the first file in archive order that matches both kind and name, so with "hero.png" before
// "hero.json", asking for `BundleText` still finds the second.
template <class T>
Ref<T> LoadedAsset(const std::string& path) {
    for (const Ref<T>& asset : LoadedAssets<T>(BundleOf(path)))
        if (asset->name == AssetOf(path)) return asset;
    return nullptr;
}

}  // namespace

std::filesystem::path& defaultPath() {
    return bundles().defaultPath;
}

void InitManifest() {
    // Read directly rather than through `LoadAssetBundle`, so the manifest's bundle does not count
    // as loaded. If it cannot be read, the earlier dependencies stay.
    for (const auto& asset : ReadBundle(kManifestBundle).value_or(Bundle())) {
        if (asset->name != "AssetBundleManifest") continue;
        // A damaged list leaves no dependencies rather than some of them.
        try {
            bundles().manifests = nlohmann::json::parse(asset->bytes).get<std::map<std::string, Names>>();
        } catch (const nlohmann::json::exception& error) {
            bundles().manifests.clear();
            Log::Error("Cannot read the bundle manifest: {}", error.what());
        }
    }
}

bool IsLoaded(const std::string& name) {
    return bundles().assetBundleDic.contains(name);
}

void LoadAssetBundle(const std::string& name) {
    if (IsLoaded(name)) return Log::Info("{} : {}", kAlreadyLoaded, name);
    // A failed read adds no entry, so a later call tries again.
    if (std::optional<Bundle> bundle = ReadBundle(name)) bundles().assetBundleDic[name] = std::move(*bundle);
}

// A bundle that fails to load does not stop the ones after it.
void LoadAssetBundleAndDependencies(const std::string& name) {
    for (const std::string& next : LoadOrder(name, false)) LoadAssetBundle(next);
}

Routine LoadAssetBundleAsync(std::string name) {
    if (IsLoaded(name)) co_return Log::Info("{}", kAlreadyLoaded);
    co_await NextFrame();
    // Checks again whether the bundle is loaded, because other code may have loaded it during the
    // wait; replacing it would destroy assets already handed out.
    LoadAssetBundle(name);
}

Routine LoadAssetBundleAndDependenciesAsync(std::string name) {
    const Names order = LoadOrder(name, true);
    for (const std::string& next : order) co_await LoadAssetBundleAsync(next);
}

void UnloadAssetBundle(const std::string& name, bool deleteLoadedAssets) {
    // Takes the entry out of the map, or gets an empty handle for an unknown name. Unless the
    // assets are moved to `outlived`, they are destroyed with the handle on return.
    auto entry = bundles().assetBundleDic.extract(name);
    if (entry && !deleteLoadedAssets) bundles().outlived.push_back(std::move(entry.mapped()));
}

void UnloadAllAssetBundle(bool deleteLoadedAssets) {
    // Starts from the first entry each time, because unloading invalidates an iterator to the
    // removed one.
    const auto& loaded = bundles().assetBundleDic;
    while (!loaded.empty()) UnloadAssetBundle(loaded.begin()->first, deleteLoadedAssets);
}

template <class T>
Ref<T> LoadAssetFromAssetBundle(const std::string& path) {
    LoadAssetBundleAndDependencies(BundleOf(path));
    const Ref<T> asset = LoadedAsset<T>(path);
    if (!asset) Log::Info("该资源不存在 : {}", AssetOf(path));  // no such asset
    return asset;
}

template <class T>
std::vector<Ref<T>> LoadAllAssetsFromAssetBundle(const std::string& name) {
    LoadAssetBundleAndDependencies(name);
    return LoadedAssets<T>(name);
}

// If the bundle loads but holds no matching asset, the callback gets a null reference.
template <class T>
Routine LoadAssetFromAssetBundleAsync(std::string path, std::function<void(Ref<T>)> callback) {
    const std::string name = BundleOf(path);
    co_await LoadAssetBundleAndDependenciesAsync(name);
    if (IsLoaded(name)) callback(LoadedAsset<T>(path));
}

template <class T>
Routine LoadAllAssetsFromAssetBundleAsync(std::string name, std::function<void(std::vector<Ref<T>>)> callback) {
    co_await LoadAssetBundleAndDependenciesAsync(name);
    if (IsLoaded(name)) callback(LoadedAssets<T>(name));
}

// The templates are defined in this source file, so each kind that other files use has to be
// instantiated here; a new kind needs its own line below.
#define ASSET_KIND(T)                                                                            \
    template Ref<T> LoadAssetFromAssetBundle<T>(const std::string&);                             \
    template std::vector<Ref<T>> LoadAllAssetsFromAssetBundle<T>(const std::string&);            \
    template Routine LoadAssetFromAssetBundleAsync<T>(std::string, std::function<void(Ref<T>)>); \
    template Routine LoadAllAssetsFromAssetBundleAsync<T>(std::string, std::function<void(std::vector<Ref<T>>)>)
ASSET_KIND(BundleAsset);
ASSET_KIND(BundleText);
ASSET_KIND(BundleBinary);

}  // namespace corvenly::AssetManager
