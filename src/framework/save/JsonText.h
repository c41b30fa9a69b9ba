#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The pieces of JSON text that the save's reader looks at one token at a time.
namespace corvenly::jsontext {

/// True when the text is one JSON value as a writer makes it.
bool IsJsonText(std::string_view text);

/// True when a JSON string (from its opening quote to its closing one) holds only valid UTF-8, escapes included.
bool IsSoundString(std::string_view token);

/// The text of a JSON string token; nothing when it is not UTF-8 or holds an escape that JSON lacks.
std::optional<std::string> Unquoted(std::string_view token);

/// A short and printable form of a key or a token from the file.
std::string Quoted(std::string_view key);

/// A number as JSON writes it: an optional minus, digits, an optional fraction and an optional exponent. A leading
/// zero is let pass.
bool IsJsonNumber(std::string_view token);

}  // namespace corvenly::jsontext
