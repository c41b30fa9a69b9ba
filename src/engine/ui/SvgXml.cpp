/*
 * Turns the text of an SVG file into a tree of `XmlElement`s in one pass. `ParseXml` moves one
 * cursor, `at`, through the text, helped by its small lambdas, and keeps the elements still open
 * on a stack so that each end tag can be matched with its start. Attribute values go through
 * `Decode` before they are stored, and `Find` looks them up by name afterwards. The first fault
 * met ends the parse with null.
 */
#include "engine/ui/SvgXml.h"

#include <charconv>

#include "engine/platform/Utf8.h"

namespace corvenly {
namespace {

/// More than any of our elements has: the rest are checked but not kept.
constexpr size_t kMostAttributes = 64;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool EndsName(char c) {
    return IsSpace(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'';
}

/// An attribute's value with the five named entities and character references replaced; an unknown one stays as it is.
std::string Decode(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t at = 0; at < raw.size();) {
        const size_t amp = raw.find('&', at);
        out.append(raw.substr(at, amp - at));
        if (amp == raw.npos) break;
        const size_t semicolon = raw.find(';', amp);
        // At most nine characters may stand between `&` and `;`, enough for `#x10FFFF`. A bare
        // ampersand with a semicolon far behind it thus counts as unknown.
        const std::string_view entity =
            semicolon == raw.npos || semicolon - amp > 10 ? "" : raw.substr(amp + 1, semicolon - amp - 1);
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        bool known = false;
        for (const auto& [name, c] : kNamed)
            if (entity == name) out += c, known = true;
        if (!known && entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            uint32_t code = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // The number must fill the whole reference: `&#65;` and `&#x41;` both give `A`, while
            // `&#6z;` stays as written.
            if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
                // Zero, surrogates and codes past the last of Unicode have no character to write;
                // the reference counts as known all the same, so it is dropped from the value.
                if (code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code < 0xE000)) AppendUtf8(out, code);
                known = true;
            }
        }
        if (!known) {
            out += '&';
            // Only the ampersand is passed over, since another reference may start before the
            // semicolon that was found: `&a&amp;` becomes `&a&`.
            at = amp + 1;
        } else {
            at = semicolon + 1;
        }
    }
    return out;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute) return &value;
    return nullptr;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
    std::optional<XmlElement> root;
    std::vector<XmlElement*> open;  // null for an element too deep to keep
    // Grows and shrinks in step with `open`. The names are views into `text`, and are held for
    // elements that are not kept too, so that their end tags are still checked.
    std::vector<std::string_view> openNames;
    size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at])) ++at;
    };
    const auto skipPast = [&](std::string_view end) {
        const size_t found = text.find(end, at);
        if (found == text.npos) return false;
        at = found + end.size();
        return true;
    };
    const auto readName = [&] {
        const size_t start = at;
        while (at < text.size() && !EndsName(text[at])) ++at;
        return text.substr(start, at - start);
    };

    while (at < text.size()) {
        if (text[at] != '<') {
            const size_t next = std::min(text.find('<', at), text.size());
            // The search may stop on the `<` at `next` or find nothing at all; either way only
            // blanks lie before `next`.
            const bool blank = text.find_first_not_of(" \t\r\n", at) >= next;
            // Text between elements is not drawn; outside the outermost one, only blanks may stand.
            if (!blank && open.empty()) return std::nullopt;
            at = next;
            continue;
        }
        const std::string_view rest = text.substr(at);
        // The longer openings are tested first, as `<!` alone would also match a comment or a
        // CDATA section.
        if (rest.starts_with("<!--")) {
            if (!skipPast("-->")) return std::nullopt;
        } else if (rest.starts_with("<![CDATA[")) {
            if (open.empty() || !skipPast("]]>")) return std::nullopt;
        } else if (rest.starts_with("<?")) {
            if (!skipPast("?>")) return std::nullopt;
        } else if (rest.starts_with("<!")) {
            // A document type, perhaps with declarations in brackets.
            int brackets = 0;
            for (++at; at < text.size() && (text[at] != '>' || brackets > 0); ++at)
                brackets += text[at] == '[' ? 1 : text[at] == ']' ? -1 : 0;
            if (at++ >= text.size()) return std::nullopt;
        } else if (rest.starts_with("</")) {
            at += 2;
            const std::string_view name = readName();
            skipSpace();
            if (open.empty() || name != openNames.back() || at >= text.size() || text[at] != '>') return std::nullopt;
            ++at;
            open.pop_back();
            openNames.pop_back();
            if (open.empty()) return root;  // what follows the outermost element is not read
        } else {
            ++at;
            const std::string_view name = readName();
            if (name.empty() || (open.empty() && root)) return std::nullopt;
            // Stays null from the 65th level down, the outermost element being the first; the tags
            // there are still read and checked.
            XmlElement* element = nullptr;
            if (open.empty()) {
                root.emplace();
                element = &*root;
            } else if (open.back() && open.size() < size_t(kMostXmlDepth)) {
                // Growing `children` may move the earlier siblings, but those are closed and off
                // the stack: the pointers in `open` are to ancestors, which stay where they are.
                element = &open.back()->children.emplace_back();
            }
            if (element) element->name = name;
            bool closed = false;
            for (;;) {
                skipSpace();
                if (at >= text.size()) return std::nullopt;
                if (text[at] == '>') {
                    ++at;
                    break;
                }
                if (text.substr(at).starts_with("/>")) {
                    at += 2;
                    closed = true;
                    break;
                }
                const std::string_view attribute = readName();
                skipSpace();
                if (attribute.empty() || at >= text.size() || text[at] != '=') return std::nullopt;
                ++at;
                skipSpace();
                if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
                const size_t end = text.find(text[at], at + 1);
                if (end == text.npos) return std::nullopt;
                const std::string_view raw = text.substr(at + 1, end - at - 1);
                if (raw.find('<') != raw.npos) return std::nullopt;
                // Of attributes with the same name, the first is kept.
                if (element && element->attributes.size() < kMostAttributes && !element->Find(attribute))
                    element->attributes.emplace_back(attribute, Decode(raw));
                at = end + 1;
            }
            if (closed) {
                if (open.empty()) return root;
            } else {
                // Pushed even when null, so that the end tag has an entry to match and pop.
                open.push_back(element);
                openNames.push_back(name);
            }
        }
    }
    return std::nullopt;  // the outermost element is not closed
}

}  // namespace corvenly
