#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corvenly {

/// Writes values as bytes and reads them back; this base writes nothing and reads nothing. A `T` is anything that
/// converts to and from JSON, so a file that uses the operations includes `<nlohmann/json.hpp>` itself.
class DataSerialize {
public:
    using Bytes = std::vector<uint8_t>;

    virtual ~DataSerialize() = default;

    template <class T>
    void Serialize(const std::filesystem::path& filePath, const T& data) const {
        Store(filePath, SerializeToMemory(data));
    }
    template <class T, class Tree = nlohmann::json>
    Bytes SerializeToMemory(const T& data) const {
        return Encode(typeid(T).name(), Tree(data));
    }
    /// Nothing when the file does not exist.
    template <class T>
    std::optional<T> Deserialize(const std::filesystem::path& filePath) const {
        const std::optional<Bytes> bytes = Fetch(filePath);
        return bytes ? DeserializeFromMemory<T>(*bytes) : std::nullopt;
    }
    /// Throws for malformed bytes and for a value of another type.
    template <class T, class Tree = nlohmann::json>
    std::optional<T> DeserializeFromMemory(std::span<const uint8_t> memoryDatas) const {
        Tree tree;
        if (!Decode(typeid(T).name(), memoryDatas, tree)) return std::nullopt;
        return tree.template get<T>();
    }

private:
    virtual Bytes Encode(std::string_view /*type*/, const nlohmann::json&) const { return {}; }
    virtual bool Decode(std::string_view /*type*/, std::span<const uint8_t>, nlohmann::json&) const { return false; }
    virtual void Store(const std::filesystem::path&, const Bytes&) const {}
    virtual std::optional<Bytes> Fetch(const std::filesystem::path&) const { return std::nullopt; }
};

/// The bytes are the CBOR array [type name, value].
class BinarySerialize : public DataSerialize {
private:
    Bytes Encode(std::string_view type, const nlohmann::json& value) const override;
    bool Decode(std::string_view type, std::span<const uint8_t> bytes, nlohmann::json& value) const override;
    void Store(const std::filesystem::path& file, const Bytes& bytes) const override;
    std::optional<Bytes> Fetch(const std::filesystem::path& file) const override;
};

}  // namespace corvenly
