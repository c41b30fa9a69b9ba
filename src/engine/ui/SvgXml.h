#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvenly {

/// An element of a sprite's file, with its attributes in the order written and the elements inside it.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The attribute's value, entities replaced; null when it has none.
    const std::string* Find(std::string_view attribute) const;
};

/// The outermost element of `text`; null when the text is no well-formed XML. Elements nested deeper than
/// `kMostXmlDepth` are checked but not kept; text, comments, declarations and processing instructions are skipped.
std::optional<XmlElement> ParseXml(std::string_view text);

constexpr int kMostXmlDepth = 64;

}  // namespace corvenly
