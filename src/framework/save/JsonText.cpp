#include "framework/save/JsonText.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/Utf8.h"

namespace corvenly::jsontext {
namespace {

using Json = nlohmann::json;

}  // namespace

/// True when the text is one JSON value as a writer makes it.
bool IsJsonText(std::string_view text) {
    return Json::accept(text.begin(), text.end());
}

/// True when a JSON string (from its opening quote to its closing one) holds only valid UTF-8, escapes included.
bool IsSoundString(std::string_view token) {
    bool highSurrogate = false;
    for (size_t at = 1; at + 1 < token.size();) {
        if (token[at] == '\\' && token[at + 1] == 'u' && at + 6 <= token.size()) {
            unsigned unit = 0;
            std::from_chars(token.data() + at + 2, token.data() + at + 6, unit, 16);
            const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
            if (low != highSurrogate) return false;
            highSurrogate = high;
            at += 6;
            continue;
        }
        if (highSurrogate) return false;
        const size_t length = token[at] == '\\' ? 2 : Utf8CharLength(token, at);
        if (length == 0) return false;
        at += length;
    }
    return !highSurrogate;
}

/// The text of a JSON string token; nothing when it is not UTF-8 or holds an escape that JSON lacks.
std::optional<std::string> Unquoted(std::string_view token) {
    if (!IsSoundString(token)) return std::nullopt;
    std::string text;
    text.reserve(token.size() - 2);
    for (size_t at = 1; at + 1 < token.size(); ++at) {
        if (token[at] != '\\') {
            text += token[at];
            continue;
        }
        const char escape = token[++at];
        constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        if (const size_t plain = kFrom.find(escape); plain != std::string_view::npos) {
            text += kTo[plain];
        } else if (escape == 'u') {
            const auto unit = [&token](size_t from) {
                unsigned value = 0;
                const auto [end, error] = std::from_chars(token.data() + from, token.data() + from + 4, value, 16);
                return error == std::errc() && end == token.data() + from + 4 ? std::optional<uint32_t>(value)
                                                                              : std::nullopt;
            };
            std::optional<uint32_t> code = unit(at + 1);
            if (!code) return std::nullopt;
            at += 4;
            if (*code >= 0xD800 && *code <= 0xDBFF) {
                const std::optional<uint32_t> low = unit(at + 3);
                if (!low) return std::nullopt;
                code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                at += 6;
            }
            AppendUtf8(text, *code);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

/// A short and printable form of a key or a token from the file.
std::string Quoted(std::string_view key) {
    constexpr size_t kShown = 40;
    const std::string shown =
        Json(std::string(key.substr(0, kShown))).dump(-1, ' ', false, Json::error_handler_t::replace);
    return key.size() > kShown ? shown + "..." : shown;
}

/// A number as JSON writes it: an optional minus, digits, an optional fraction and an optional exponent. A leading
/// zero is let pass.
bool IsJsonNumber(std::string_view token) {
    size_t at = token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const size_t from = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
        return at > from;
    };
    if (!digits()) return false;
    if (at < token.size() && token[at] == '.' && (++at, !digits())) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == token.size();
}

}  // namespace corvenly::jsontext
