/*
 * Runs downloads, zip extraction, binary serialization and asset bundles against real files, with
 * a server on the loopback address for the downloads. Downloads and extractions end at some later
 * time, so a test starts one and polls for its callback or for a line in the log. Frames have to
 * be run for the log lines to arrive. A failure must show as one logged line, without the
 * callback, and must leave nothing wrong on the disk.
 */
#include <zip.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "framework/core/AssetBundles.h"
#include "framework/services/DataSerialize.h"
#include "framework/services/Download.h"
#include "framework/services/ServicesTest.h"
#include "framework/services/ZipManager.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using Manner = LoopbackServer::Manner;
using Names = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes an archive with the given names as they stand, so tests can make entries that a normal
// tool would refuse. An existing archive is emptied first, which lets loops reuse one path.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::create_directories(file.parent_path());
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // libzip reads the entries' bytes only now, and the 0 passed with each buffer leaves them with
    // the caller. They must therefore live until the archive is closed.
    ASSERT_EQ(zip_close(archive), 0);
}

class DownloadTest : public ServicesTest {
protected:
    DownloadTest() {
        // Rising numbers, so that a block written at the wrong place or twice changes the content.
        // The loop stops at exactly 40,000 bytes: 3,890 for 0 to 999, then five for each number up
        // to 8221.
        for (int i = 0; content.size() < 40'000; ++i) content += std::to_string(i) + ' ';
    }

    std::string content;
    const fs::path file = folder / "download";
    // Atomic, so that the callback may count on another thread while the test polls.
    std::atomic<int> calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

// The HEAD request gives the size, and what is on the disk decides the rest: 5,000 bytes ask for
// the range from 5000, the full 40,000 need no GET, and more than that starts again from nothing.
TEST_F(DownloadTest, EndsWithTheWholeContentWhateverWasThereBefore) {
    const struct {
        const char* what;
        Manner manner;
        std::string before;
        bool resume;
        Names requests;
    } cases[] = {
        {"fresh", Manner::Honest, "stale", false, {"HEAD", "GET"}},
        {"resumed", Manner::Honest, content.substr(0, 5000), true, {"HEAD", "GETbytes=5000-"}},
        {"range ignored", Manner::IgnoresRanges, content.substr(0, 5000), true, {"HEAD", "GETbytes=5000-"}},
        {"complete already", Manner::Honest, content, true, {"HEAD"}},
        {"too long", Manner::Honest, content + "more", true, {"HEAD", "GET"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoopbackServer server(c.manner, content);
        // The temporary stream is closed at the end of this statement, so the download finds the
        // whole text on the disk.
        std::ofstream(file) << c.before;
        calls = 0;
        const Download download(server.url(), file, c.resume, count);
        ASSERT_TRUE(Eventually([&] { return calls == 1; }));
        EXPECT_EQ(download.progress(), 1);
        // With the server that ignores ranges, the answer starts at byte 0 again. Adding it to the
        // 5,000 bytes already there would give 45,000.
        EXPECT_TRUE(ReadFile(file) == content);
        Names seen;
        for (const auto& request : server.requests()) seen.push_back(request.method + request.range);
        // Compares order and number as well, so a needless second GET fails here even when the
        // file is right.
        EXPECT_EQ(seen, c.requests);
    }
}

TEST_F(DownloadTest, AFailureIsNotReportedAsSuccessAndKeepsOnlyContent) {
    for (const Manner manner : {Manner::NotFound, Manner::FailsGets, Manner::CutsShort}) {
        const LoopbackServer server(manner, content);
        lines.clear();
        const Download download(server.url(), file, false, count);
        ASSERT_TRUE(Eventually([&] {
            Frames();
            return !lines.empty();
        }));
        EXPECT_LT(download.progress(), 1);
        // A part of the content may stay for a later resume, but the body of an error answer must
        // not be written to the file.
        EXPECT_TRUE(content.starts_with(*ReadFile(file)));
        // One line for the failure, none for each block of the part that came.
        Frames(3);
        EXPECT_THAT(lines, ElementsAre(HasSubstr("failed")));
    }
    // The parent folder does not exist, so opening the file fails.
    const Download unwritable("http://127.0.0.1:1/", folder / "no/such/folder", false, count);
    EXPECT_TRUE(AwaitLine("Cannot open the file"));
    // The count is not reset in this test, so it covers the three servers as well.
    EXPECT_EQ(calls, 0);
}

TEST_F(DownloadTest, StoppingDoesNotWaitForASilentServer) {
    const LoopbackServer server(Manner::Stalls, content);
    Download download(server.url(), file, false, count);
    // The server sends half and then falls silent. The threshold is a little under 0.5, so
    // rounding cannot keep the wait from ending.
    ASSERT_TRUE(Eventually([&] { return download.progress() > 0.49f; }));
    download.Stop();
    EXPECT_TRUE(download.isStop());
    // All 20,000 bytes that came are in the file as soon as Stop returns.
    EXPECT_EQ(fs::file_size(file), content.size() / 2);
    EXPECT_LT(download.progress(), 1);
    EXPECT_EQ(calls, 0);
}

// An exception that left a thread's function would end the whole process, so it has to be caught
// and logged.
TEST_F(DownloadTest, AnErrorInTheCallbackIsLogged) {
    const LoopbackServer server(Manner::Honest, content);
    const Download download(server.url(), file, false, [] { throw std::runtime_error("from the callback"); });
    EXPECT_TRUE(AwaitLine("from the callback"));
}

using ZipTest = ServicesTest;

TEST_F(ZipTest, ExtractsFilesAndFolders) {
    // The last name steps back out of deep and so means out/top. It stays inside the folder and
    // has to be accepted.
    WriteZip(folder / "a.zip", {{"empty/", ""}, {"deep/er/靶子.txt", "one"}, {"deep/../top", "two"}});
    // The name that an entry is written under until it is whole holds a link to a file that is not the game's.
    fs::create_directories(folder / "out");
    std::ofstream(folder / "victim") << "not the game's";
    fs::create_symlink(folder / "victim", folder / "out/top.part");
    std::atomic<bool> called = false;
    const ZipManager zip(folder / "a.zip", folder / "out/", [&] { called = true; });
    ASSERT_TRUE(Eventually([&] { return called.load(); }));
    EXPECT_TRUE(fs::is_directory(folder / "out/empty"));
    EXPECT_EQ(ReadFile(folder / "out/deep/er/靶子.txt"), "one");
    EXPECT_EQ(ReadFile(folder / "out/top"), "two");
    EXPECT_EQ(ReadFile(folder / "victim"), "not the game's");
    // Asks about the link itself, as exists alone would follow it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "out/top.part")));
}

// The names leave by a step up, by more steps up than down, through a link already in the folder,
// and by an absolute path.
TEST_F(ZipTest, RefusesEntriesThatLeaveTheFolderAndFilesThatAreNoArchive) {
    const auto never = [] { ADD_FAILURE() << "called back"; };
    fs::create_directory(folder / "out");
    fs::create_directory_symlink(folder, folder / "out/link");
    for (const std::string& name : Names{"../evil", "a/../../evil", "link/evil", folder / "evil"}) {
        WriteZip(folder / "a.zip", {{"good", "1"}, {name, "2"}});
        const ZipManager zip(folder / "a.zip", folder / "out", never);
        EXPECT_TRUE(AwaitLine("leads outside")) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "evil"));
    // The good entry comes first in the archive, so its absence shows that every name is checked
    // before anything is written.
    EXPECT_FALSE(fs::exists(folder / "out/good"));

    std::ofstream(folder / "a.zip") << "not an archive";
    const ZipManager zip(folder / "a.zip", folder / "out", never);
    EXPECT_TRUE(AwaitLine("not a readable zip file"));
}

// A folder counts as an entry. In the second case each file fits by itself and only the sum, 1,200
// bytes, is too much; the bound is on the unpacked size, as 600 equal letters take up very little
// when packed.
TEST_F(ZipTest, RefusesAnArchiveBeyondItsBoundsBeforeWritingAnything) {
    const auto never = [] { ADD_FAILURE() << "called back"; };
    const struct {
        std::vector<std::pair<std::string, std::string>> entries;
        const char* reason;
    } cases[] = {
        {{{"a", "1"}, {"b/", ""}, {"c", "3"}, {"d", "4"}}, "holds 4 entries, more than 3"},
        {{{"a", std::string(600, 'x')}, {"b", std::string(600, 'y')}}, "unpacks to more than 1000 bytes"},
    };
    for (const auto& c : cases) {
        WriteZip(folder / "a.zip", c.entries);
        const ZipManager zip(folder / "a.zip", folder / "out", never, {.entries = 3, .bytes = 1000});
        EXPECT_TRUE(AwaitLine(c.reason)) << c.reason;
        EXPECT_FALSE(fs::exists(folder / "out"));
    }
}

// What was there before stays; what the failed extraction made goes, a half-written entry among it.
TEST_F(ZipTest, AFailedExtractionTakesAwayWhatItWroteAndSaysSoOnce) {
    // A folder with something in it stands where the second archive has a file called "blocked",
    // so that entry cannot be put in place.
    fs::create_directories(folder / "out/blocked/inside");
    std::ofstream(folder / "out/kept.txt") << "mine";
    std::string noise;
    // Unsigned arithmetic wraps, so the bytes look random but are the same in each run. They
    // hardly compress, which keeps the archive near 200,000 bytes and its middle well inside this
    // entry.
    for (uint32_t i = 0, x = 1; i < 200'000; ++i) noise += char((x = x * 1103515245 + 12345) >> 24);
    WriteZip(folder / "broken.zip", {{"fresh/a.txt", "1"}, {"fresh/deep/b.txt", "2"}, {"noise.bin", noise}});
    WriteZip(folder / "blocked.zip", {{"fresh/a.txt", "1"}, {"blocked", "3"}});
    // Damages the middle of the noise, so that reading it fails half way.
    {
        std::fstream file(folder / "broken.zip", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(fs::file_size(folder / "broken.zip") / 2));
        file.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
    }
    for (const char* archive : {"broken.zip", "blocked.zip"}) {
        SCOPED_TRACE(archive);
        const ZipManager zip(folder / archive, folder / "out", [] { ADD_FAILURE() << "called back"; });
        ASSERT_TRUE(Eventually([&] {
            Frames();
            return std::ranges::any_of(lines, [](const std::string& line) { return line.find("failed") != line.npos; });
        }));
        // Time for a second report to arrive, which the count below would find.
        Frames(3);
        EXPECT_EQ(
            std::ranges::count_if(lines, [](const std::string& line) { return line.find("Extraction") != line.npos; }),
            1);
        lines.clear();
        Names left;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "out"))
            left.push_back(entry.path().lexically_relative(folder / "out"));
        std::ranges::sort(left);
        // Sorted because a folder is listed in no fixed order. The fresh folders, the noise and
        // any file under a temporary name have to be gone.
        EXPECT_EQ(left, (Names{"blocked", "blocked/inside", "kept.txt"}));
        EXPECT_EQ(ReadFile(folder / "out/kept.txt"), "mine");
    }
}

using SerializeTest = ServicesTest;

TEST_F(SerializeTest, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    using Scores = std::map<std::string, std::vector<int>>;
    const Scores scores{{"靶子", {1, -2}}, {"none", {}}};
    const BinarySerialize binary;
    // A missing file is an ordinary case and gives an empty result; bytes that are there but
    // cannot be read as the type throw.
    EXPECT_EQ(binary.Deserialize<Scores>(folder / "scores"), std::nullopt);
    binary.Serialize(folder / "scores", scores);
    EXPECT_EQ(binary.Deserialize<Scores>(folder / "scores"), scores);
    EXPECT_ANY_THROW(binary.DeserializeFromMemory<int>(binary.SerializeToMemory(1.5f)));

    using Bytes = DataSerialize::Bytes;
    const Bytes whole = binary.SerializeToMemory(scores);
    // A reader that went one call deeper for each byte would run out of stack here; it has to
    // throw instead.
    const Bytes endlessNesting(1'000'000, 0x81);
    for (const Bytes& bytes :
         {Bytes(), Bytes{0xff}, Bytes{0x01}, Bytes(whole.begin(), whole.end() - 1), endlessNesting})
        EXPECT_ANY_THROW(binary.DeserializeFromMemory<Scores>(bytes));
}

// Bundles a and b depend on each other, and a also names one that has no file. The archive outside
// is real, so a test that gets nothing from it is seeing a refusal, not a missing file.
class BundleTest : public ServicesTest {
protected:
    BundleTest() {
        // Sets the shared path that InitManifest reads from, so this has to come before that call.
        const fs::path bundles = AssetManager::defaultPath() = folder / "bundles";
        WriteZip(bundles / "ANDROID", {{"AssetBundleManifest.json", R"({"a": ["b", "gone"], "b": ["a"]})"}});
        WriteZip(bundles / "a", {{"texts/hello.txt", "hi"}, {"hello.bin", "01"}});
        WriteZip(bundles / "b", {{"other.csv", "x"}});
        WriteZip(folder / "outside", {{"secret.txt", "x"}});
        AssetManager::InitManifest();
    }
};

TEST_F(BundleTest, LoadsACycleOnceAndUnloadsWithOrWithoutAssets) {
    // The asset is found by its name without folder or ending, and the type decides between
    // hello.txt and hello.bin.
    const Ref<BundleText> hello = AssetManager::LoadAssetFromAssetBundle<BundleText>("a/hello");
    EXPECT_EQ(hello->bytes, "hi");
    EXPECT_TRUE(AssetManager::IsLoaded("b"));
    // The bundle has an asset of that name, but not of this type.
    EXPECT_FALSE(AssetManager::LoadAssetFromAssetBundle<BundleBinary>("b/other"));
    const auto others = AssetManager::LoadAllAssetsFromAssetBundle<BundleAsset>("b");

    AssetManager::UnloadAssetBundle("a", false);
    AssetManager::UnloadAllAssetBundle(true);
    EXPECT_FALSE(AssetManager::IsLoaded("a") || AssetManager::IsLoaded("b"));
    // Bundle a was unloaded first with its assets spared, so unloading the rest with their assets
    // no longer reaches this one. The assets of b are destroyed, and a reference still held to one
    // turns false.
    EXPECT_TRUE(hello);
    EXPECT_FALSE(others.at(0));
}

TEST_F(BundleTest, LoadsInARoutineAndNeverFromOutsideItsFolder) {
    std::string got;
    const auto take = [&](Ref<BundleBinary> asset) { got = asset->bytes; };
    auto& loader = GameObject::Create("Loader").Add<Component>();
    loader.StartRoutine(AssetManager::LoadAssetFromAssetBundleAsync<BundleBinary>("a/hello", take));
    // Starting the routine must not deliver the asset yet; it arrives within the next frames.
    EXPECT_EQ(got, "");
    Frames(6);
    EXPECT_EQ(got, "01");

    for (const std::string& name : Names{"../outside", folder / "outside"})
        EXPECT_THAT(AssetManager::LoadAllAssetsFromAssetBundle<BundleAsset>(name), testing::IsEmpty());
}

// The third manifest has a sound entry for a, but the bad one beside it voids the whole: b is not
// loaded as a dependency. Bundle a itself still loads.
TEST_F(BundleTest, ADamagedManifestIsLoggedAndListsNoDependencies) {
    for (const char* manifest : {"not json", "[1]", R"({"a": ["b"], "c": 5})"}) {
        WriteZip(AssetManager::defaultPath() / "ANDROID", {{"AssetBundleManifest.json", manifest}});
        AssetManager::InitManifest();
        EXPECT_TRUE(Logged("Cannot read the bundle manifest")) << manifest;
        AssetManager::LoadAssetBundleAndDependencies("a");
        EXPECT_TRUE(AssetManager::IsLoaded("a")) << manifest;
        EXPECT_FALSE(AssetManager::IsLoaded("b")) << manifest;
        // Otherwise a would still be loaded in the next round and the check there would prove
        // nothing.
        AssetManager::UnloadAllAssetBundle(true);
    }
}

}  // namespace
}  // namespace corvenly
