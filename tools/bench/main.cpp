#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "Bench.h"
#include "engine/platform/Log.h"

using corvenly::bench::Case;

namespace {

/// Prints "name ratio"; false when the case is over its bound or an error escaped in it.
bool Run(const Case& benchCase) {
    const double ratio = benchCase.run();
    fmt::print("{} {:.2f}\n", benchCase.name, ratio);
    std::fflush(stdout);
    if (ratio > benchCase.bound) fmt::print(stderr, "{} is over its bound of {}\n", benchCase.name, benchCase.bound);
    return ratio <= benchCase.bound && corvenly::Log::escapedErrors() == 0;
}

}  // namespace

/// bench [case...]: times the named cases, or all, against the yardstick P.
int main(int argc, char** argv) {
    std::vector<const Case*> chosen;
    for (int i = 1; i < argc; ++i) {
        const auto found = std::ranges::find(Case::All(), std::string_view(argv[i]), &Case::name);
        if (found == Case::All().end()) {
            fmt::print(stderr, "bench: there is no case '{}'\n", argv[i]);
            return 2;
        }
        chosen.push_back(*found);
    }
    if (chosen.empty()) chosen = Case::All();

    fmt::print(stderr, "P = {:.3f} ms\n", corvenly::bench::YardstickSeconds() * 1000);
    bool passed = true;
    for (const Case* benchCase : chosen) passed &= Run(*benchCase);
    return passed ? 0 : 1;
}
