#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Bench.h"
#include "RealWindow.h"
#include "engine/platform/Log.h"

using corvenly::bench::Case;

namespace {

/// Prints "name ratio"; false when the case is over its bound or an error escaped in it.
bool Run(const Case& benchCase) {
    double ratio = 0;
    try {
        ratio = benchCase.run();
    } catch (const corvenly::bench::Skipped& skipped) {
        fmt::print("{} skipped: {}\n", benchCase.name, skipped.what());
        std::fflush(stdout);
        return true;
    }
    fmt::print("{} {:.2f}\n", benchCase.name, ratio);
    std::fflush(stdout);
    if (ratio > benchCase.bound) fmt::print(stderr, "{} is over its bound of {}\n", benchCase.name, benchCase.bound);
    return ratio <= benchCase.bound && corvenly::Log::escapedErrors() == 0;
}

}  // namespace

/// bench [case...]: times the named cases, or all, against the yardstick P; "window" names the real window's figures,
/// which come after the cases when none is named. The long memory cases run only when named, after the rest.
int main(int argc, char** argv) {
    using namespace corvenly::bench;
    if (argc >= 3 && argv[1] == kSceneOption) {
        SceneOptions options;
        for (int i = 3; i < argc; ++i) {
            if (argv[i] == kDrawnOption) {
                options.drawn = true;
            } else if (argv[i] == kDataOption && i + 1 < argc) {
                options.dataDir = argv[++i];
            } else if (argv[i] == kSizeOption && i + 1 < argc && ParseSize(argv[i + 1])) {
                options.window = *ParseSize(argv[++i]);
            } else if (argv[i] == kSecondsOption && i + 1 < argc && std::atof(argv[i + 1]) > 0) {
                options.seconds = float(std::atof(argv[++i]));
            } else if (argv[i] == kAdOption) {
                options.ad = true;
            } else {
                fmt::print(stderr, "bench: unknown option '{}'\n", argv[i]);
                return 2;
            }
        }
        return PlayInWindow(argv[2], options);
    }

    std::vector<const Case*> chosen;
    std::vector<std::string_view> longMemory;
    bool window = argc == 1;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == std::string_view("window")) {
            window = true;
            continue;
        }
        if (std::ranges::find(LongMemoryCases(), std::string_view(argv[i])) != LongMemoryCases().end()) {
            longMemory.push_back(argv[i]);
            continue;
        }
        const auto found = std::ranges::find(Case::All(), std::string_view(argv[i]), &Case::name);
        if (found == Case::All().end()) {
            fmt::print(stderr, "bench: there is no case '{}'\n", argv[i]);
            return 2;
        }
        chosen.push_back(*found);
    }
    if (argc == 1) chosen = Case::All();

    bool passed = true;
    if (!chosen.empty()) fmt::print(stderr, "P = {:.3f} ms\n", YardstickSeconds() * 1000);
    for (const Case* benchCase : chosen) passed &= Run(*benchCase);
    if (window) passed &= ReportRealWindow();
    for (const std::string_view name : longMemory) passed &= ReportLongMemory(name);
    return passed ? 0 : 1;
}
