#include <fmt/core.h>

#include "Bench.h"
#include "framework/save/IOHelper.h"

namespace corvenly::bench {
namespace {

/// Reading a record that a card's members unknown to this build fill to near the largest save: each was looked for
/// among all the others before it, which took minutes.
double SaveReadManyUnknown() {
    constexpr int kMembers = 100'000;
    std::string text = R"({"OnlineTimeLog":{},"AllGotcardsData":{"sr1":{"CurrentCardNumber":1)";
    for (int i = 0; i < kMembers; ++i) text += fmt::format(R"(,"u{}":{})", i, i);
    text += "}}}";
    return Measure(1, [&] { IOHelper::DeserializeObject(text); });
}

const Case kReadManyUnknown("save_read_many_unknown", 600, SaveReadManyUnknown);

}  // namespace
}  // namespace corvenly::bench
