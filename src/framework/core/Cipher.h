#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvenly {

class CipherError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// AES in ECB mode with PKCS#7 padding, written as standard Base64. The key's bytes are used as they are: 16 of them
// for AES-128, 32 for AES-256; any other length is a `CipherError`.

std::string EncipherToBase64(std::string_view text, std::string_view key);
/// White space in the Base64 is ignored. Throws `CipherError` for text that is not Base64 or does not decipher.
std::string DecipherFromBase64(std::string_view base64, std::string_view key);
/// What the whole blocks of a text that was cut short decipher to: the start of what was enciphered, without the end
/// that the padding would mark. Digits after the last whole block are let go. Throws `CipherError` for text that is not
/// Base64 before its cut.
std::string DecipherStartFromBase64(std::string_view base64, std::string_view key);

}  // namespace corvenly
