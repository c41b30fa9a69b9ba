// The save record as JSON, by the lists of `SaveMembers`; SaveJson.cpp reads it.

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/save/IOHelper.h"
#include "framework/save/SaveMembers.h"

namespace corvenly {
namespace {

using Json = nlohmann::json;

/// Writes values one after another as JSON text without white space.
class Writer {
public:
    std::string text;

    void Write(std::nullptr_t) { text += "null"; }
    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { text += std::to_string(value); }
    /// JSON has no word for infinity or NaN.
    void Write(float value) { text += fmt::format("{}", std::isfinite(value) ? value : 0.0f); }
    // Bytes that are not UTF-8 become a replacement character; with the default handler `dump`
    // would throw on them and no record would be written.
    void Write(const std::string& value) { text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }
    void Write(const DateTime& value) { Write(value.ToText()); }
    void Write(const std::shared_ptr<CardData>& card) { card ? Write(*card) : Write(nullptr); }

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& item : list) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    template <class Key, class T>
    void Write(const std::map<Key, T>& map) {
        text += '{';
        // JSON takes only strings as member names, so a key is turned into text first: 7 becomes
        // "7".
        for (const auto& [key, value] : map) Member(fmt::format("{}", key), value);
        text += '}';
    }

    // Takes what no overload above fits exactly: an enum goes out as its number, a record as an
    // object of its visited members.
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(int(value));
        } else {
            text += '{';
            SaveMembers::Visit(value, [this](const char* key, const auto& member) { Member(key, member); });
            if constexpr (requires { value.unknown.items; })
                for (const auto& [key, member] : value.unknown.items) {
                    // Key and value are added raw, without quoting or escaping, so `items` must
                    // already hold JSON text, the key with its quotes.
                    Separate();
                    text += key;
                    text += ':';
                    text += member;
                }
            text += '}';
        }
    }

private:
    void Separate() {
        // The last character tells whether an item came before. A string that ends in a bracket
        // cannot mislead it, since its text closes with a quote.
        if (text.back() != '[' && text.back() != '{') text += ',';
    }

    template <class T>
    void Member(const std::string& key, const T& value) {
        Separate();
        Write(key);
        text += ':';
        Write(value);
    }
};

}  // namespace

std::string IOHelper::SerializeObject(const SaveData& record) {
    Writer writer;
    writer.Write(record);
    // A member of a local is not moved by itself on return; without the `move` the whole text
    // would be copied.
    return std::move(writer.text);
}

}  // namespace corvenly
