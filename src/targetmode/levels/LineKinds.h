#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/save/ECreateType.h"

namespace corvenly {

/// One of the 41 things that a line can hold.
struct LineKind {
    enum Trait {
        kPlain,
        kNarrow,    ///< builds its slots from the plan, four at most
        kSetsKind,  ///< shares its class with another kind and has to be told which it is
    };

    ECreateType kind;
    std::string_view templateName;
    int firstLevel;  ///< from which mixed generation may draw it
    Trait trait = kPlain;
};

/// In the order in which mixed generation lists them.
std::span<const LineKind> LineKinds();
/// Null for a value that is no line content.
const LineKind* FindLineKind(ECreateType kind);

/// The resource path of a support's template or of one of its pieces.
inline std::string ModelPath(std::string_view name) {
    return "Prefabs/Models/" + std::string(name);
}

}  // namespace corvenly
