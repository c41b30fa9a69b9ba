/*
 * Turns JSON trees into CBOR bytes and back, and moves those bytes to and from files. The base's
 * templates call these overrides: `Encode` then `Store` on the way out, `Fetch` then `Decode` on
 * the way in. A missing file gives nothing; other failures throw.
 */
#include "framework/services/DataSerialize.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace corvenly {
namespace {

using nlohmann::json;

/// The CBOR reader recurses at each level, so deep nesting must be refused before it uses the stack up.
class ShallowTreeBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // Arrays and objects share one count. The outer pair is level 1, so the value itself may nest
    // 255 deep; a 257th level returns false, which ends the parse.
    bool start_array(size_t size) { return ++depth_ <= kDeepest && json_sax_dom_parser::start_array(size); }
    bool start_object(size_t size) { return ++depth_ <= kDeepest && json_sax_dom_parser::start_object(size); }
    // Counting down at each end keeps siblings from adding up.
    bool end_array() { return --depth_ >= 0 && json_sax_dom_parser::end_array(); }
    bool end_object() { return --depth_ >= 0 && json_sax_dom_parser::end_object(); }

private:
    static constexpr int kDeepest = 256;
    int depth_ = 0;
};

}  // namespace

DataSerialize::Bytes BinarySerialize::Encode(std::string_view type, const json& value) const {
    return json::to_cbor(json::array({type, value}));
}

bool BinarySerialize::Decode(std::string_view type, std::span<const uint8_t> bytes, json& value) const {
    json pair;
    ShallowTreeBuilder builder(pair);
    if (!json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::cbor))
        throw std::runtime_error("The serialised bytes are malformed");
    // `at` and `get` throw too when the tree is no array or does not start with a string. The name
    // comes from `typeid`, whose text differs between compilers.
    if (pair.at(0).get<std::string>() != type) throw std::runtime_error("The serialised value is of another type");
    value = std::move(pair.at(1));
    return true;
}

void BinarySerialize::Store(const std::filesystem::path& file, const Bytes& bytes) const {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Buffered bytes may reach the file only on closing, so the stream is checked after it.
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

std::optional<DataSerialize::Bytes> BinarySerialize::Fetch(const std::filesystem::path& file) const {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("Cannot read " + file.string());
    return Bytes(bytes->begin(), bytes->end());
}

}  // namespace corvenly
