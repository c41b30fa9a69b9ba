// baker OUTPUT_FOLDER RECIPE_FILE...
// Synthesises every sound of the recipes into OUTPUT_FOLDER/<name>.wav. The same recipes give the same bytes.

#include <cstdio>
#include <future>

#include "Arranger.h"
#include "Mastering.h"

namespace corvenly::baker {
namespace {

void Bake(const RecipeBook& book, const Recipe& sound, const std::filesystem::path& folder) {
    Stereo mix = Arrange(book, sound);
    Master(mix, sound.heading);
    WriteWav(folder / (sound.heading.word + ".wav"), mix);
}

void BakeAll(const RecipeBook& book, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The loops take most of the time: each gets a thread, while the effects are made on this one.
    std::vector<std::future<void>> jobs;
    for (const auto& [name, sound] : book.sounds) {
        const auto policy = sound.heading.has("loop") ? std::launch::async : std::launch::deferred;
        jobs.push_back(std::async(policy, Bake, std::cref(book), std::cref(sound), folder));
    }
    for (auto& job : jobs) job.get();
}

}  // namespace
}  // namespace corvenly::baker

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: baker OUTPUT_FOLDER RECIPE_FILE...\n", stderr);
        return 2;
    }
    try {
        corvenly::baker::RecipeBook book;
        for (int i = 2; i < argc; ++i) book.Read(argv[i]);
        corvenly::baker::BakeAll(book, argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
