#include "framework/core/Cipher.h"

#include <gtest/gtest.h>

namespace corvenly {
namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Texts enciphered by the game's earlier builds must read back the same: the first two hold the published AES
// examples in their first block, the others a record and an empty text.
TEST(CipherTest, KnownTextsEncipherAsBeforeAndReadBack) {
    const std::string example = FromHex("00112233445566778899aabbccddeeff");
    const struct {
        std::string text, key;
        std::string_view base64;
    } cases[] = {
        {example, FromHex("000102030405060708090a0b0c0d0e0f"), "acTg2Gp7BDDYzbeAcLTFWpVPZPLk6G6e7oLSAhZoSJk="},
        {example, FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
         "jqK3ylFnRb/q/EmQS0lgiZ87dQSSb4vTbjEY6QOkzUo="},
        {R"({"coins":120,"name":"Ada"})", "corvenly-save-key-of-32-bytes!!!",
         "Es9kN4+vokEqmNuCNb60/yGC3PoaQUI1OUaTsdNqJ2U="},
        {"", "sixteen byte key", "MgNPW1bXw+C7jQRkIJ43Mg=="},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(EncipherToBase64(known.text, known.key), known.base64);
        EXPECT_EQ(DecipherFromBase64(known.base64, known.key), known.text);
    }
}

TEST(CipherTest, EveryLengthRoundTripsAndWhiteSpaceIsIgnored) {
    std::string text;
    for (int length = 0; length <= 40; ++length, text += char(length * 37)) {
        std::string base64 = EncipherToBase64(text, "sixteen byte key");
        EXPECT_EQ(base64.size() % 4, 0u);
        base64.insert(base64.size() / 2, "\n  ");
        EXPECT_EQ(DecipherFromBase64(base64, "sixteen byte key"), text) << length;
    }
}

TEST(CipherTest, BadKeysAndTextsAreRefused) {
    const std::string key = "sixteen byte key", good = EncipherToBase64("a save", key);
    EXPECT_THROW(EncipherToBase64("a save", "short"), CipherError);
    EXPECT_THROW(DecipherFromBase64(good, std::string(24, 'k')), CipherError);
    for (const std::string_view bad : {"", "abc", "ab!d", "a===", "MgNPW1bX", "MgNPW1bXw+C7jQRkIJ43Mg=A"})
        EXPECT_THROW(DecipherFromBase64(bad, key), CipherError) << bad;
    // A wrong key leaves filler that does not add up, nearly always.
    EXPECT_THROW(DecipherFromBase64(good, "another 16 bytes"), CipherError);
}

}  // namespace
}  // namespace corvenly
