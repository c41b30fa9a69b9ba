#include "framework/core/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace corvenly {
namespace {

enum Direction { kDecipher, kEncipher };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunAes(std::string_view input, std::string_view key, Direction direction) {
    if (key.size() != 16 && key.size() != 32) throw CipherError("a cipher key has 16 or 32 bytes");
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    const bool done = context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, direction) &&
                      EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), int(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail);
    if (!done) throw CipherError(direction == kEncipher ? "the cipher failed" : "the text does not decipher");
    output.resize(size_t(body + tail));
    return output;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(size_t(EVP_EncodeBlock(Bytes(text), Bytes(bytes), int(bytes.size()))));
    return text;
}

std::string FromBase64(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), int(text.size()));
    if (length < int(padding) || padding > 2) throw CipherError("the text is not Base64");
    bytes.resize(size_t(length) - padding);
    return bytes;
}

}  // namespace

std::string EncipherToBase64(std::string_view text, std::string_view key) {
    return ToBase64(RunAes(text, key, kEncipher));
}

std::string DecipherFromBase64(std::string_view base64, std::string_view key) {
    return RunAes(FromBase64(std::string(base64)), key, kDecipher);
}

}  // namespace corvenly
