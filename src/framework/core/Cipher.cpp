/*
 * Turns text into Base64 cipher text and back. On the way out `EncipherBlocks` fills the text up
 * to whole blocks, puts each through `Encipher`, and `ToBase64` writes the result; the way back
 * runs the inverse steps in reverse order. Both directions use a `Schedule`, which `KeyOf` makes
 * after checking the key's length, and one shared pair of substitution tables built on first use.
 * Input that cannot be read back throws `CipherError`.
 */
#include "framework/core/Cipher.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace corvenly {
namespace {

using Block = std::array<uint8_t, 16>;

// Doubles in the field of 256 elements: a bit pushed out at the top is folded back in, so 0x80
// becomes 0x1b and the result still fits a byte.
uint8_t Twice(uint8_t value) {
    return uint8_t((value << 1) ^ (value & 0x80 ? 0x1b : 0));
}

// Multiplies by adding up the doublings that the bits of `factor` pick, addition being XOR.
// Times(3, 5) takes 3 and 12 and gives 15.
uint8_t Times(uint8_t value, uint8_t factor) {
    uint8_t product = 0;
    for (; factor; factor >>= 1, value = Twice(value))
        if (factor & 1) product ^= value;
    return product;
}

/// The byte substitution and its inverse, worked out once from the field's inverses rather than typed in.
struct Boxes {
    std::array<uint8_t, 256> forward{}, backward{};
    Boxes() {
        for (int x = 0; x < 256; ++x) {
            uint8_t inverse = 0;
            // Searches for the y whose product with x is 1. Zero has no inverse, so the `x &&`
            // skips the search and 0 stands in for it.
            for (int y = 1; x && y < 256 && !inverse; ++y)
                if (Times(uint8_t(x), uint8_t(y)) == 1) inverse = uint8_t(y);
            const auto turned = [inverse](int by) { return uint8_t((inverse << by) | (inverse >> (8 - by))); };
            // For x = 1 the inverse is 1, its turns XOR to 0x1f, and the substitute is 0x7c; for x
            // = 0 it is 0x63.
            const uint8_t substitute = inverse ^ turned(1) ^ turned(2) ^ turned(3) ^ turned(4) ^ 0x63;
            forward[size_t(x)] = substitute;
            // Filling the inverse from the same pair keeps both tables matched. No two bytes share
            // a substitute, so every slot gets written.
            backward[substitute] = uint8_t(x);
        }
    }
};

const Boxes& boxes() {
    static const Boxes made;
    return made;
}

/// A key of 16 or 32 bytes grown into a key for every round.
class Schedule {
public:
    // Relies on `KeyOf` for the length: anything but 16 counts as 32 here. Those 16 bytes grow to
    // 44 words for 10 rounds, 32 bytes to 60 words for 14, which fills `bytes_` exactly.
    explicit Schedule(std::string_view key) : rounds_(key.size() == 16 ? 10 : 14) {
        const size_t words = key.size() / 4, total = size_t(rounds_ + 1) * 4;
        for (size_t i = 0; i < key.size(); ++i) bytes_[i] = uint8_t(key[i]);
        uint8_t step = 1;
        for (size_t word = words; word < total; ++word) {
            std::array<uint8_t, 4> last;
            for (size_t i = 0; i < 4; ++i) last[i] = bytes_[(word - 1) * 4 + i];
            if (word % words == 0) {
                // Turns the word by one byte and substitutes it. The whole list is worked out
                // before it is assigned, so each entry still reads the old `last`.
                last = {uint8_t(boxes().forward[last[1]] ^ step), boxes().forward[last[2]], boxes().forward[last[3]],
                        boxes().forward[last[0]]};
                // Runs 1, 2, 4 up to 0x80 and then wraps to 0x1b, which a 16-byte key reaches at
                // its ninth step.
                step = Twice(step);
            } else if (words > 6 && word % words == 4) {
                // Only a 32-byte key, with its 8 words, gets this extra substitution halfway
                // between two turned words.
                for (uint8_t& byte : last) byte = boxes().forward[byte];
            }
            // Each word builds on the one a key length earlier, so words have to be made in
            // ascending order.
            for (size_t i = 0; i < 4; ++i) bytes_[word * 4 + i] = bytes_[(word - words) * 4 + i] ^ last[i];
        }
    }

    int rounds() const { return rounds_; }
    // XOR undoes itself, so enciphering and deciphering share this method. `round` runs from 0 to
    // `rounds()`, one key more than there are rounds.
    void Add(Block& state, int round) const {
        for (size_t i = 0; i < 16; ++i) state[i] ^= bytes_[size_t(round) * 16 + i];
    }

private:
    int rounds_;
    std::array<uint8_t, 15 * 16> bytes_{};
};

// A block's byte r + 4c is row r of column c.

void Substitute(Block& state, const std::array<uint8_t, 256>& box) {
    for (uint8_t& byte : state) byte = box[byte];
}

void ShiftRows(Block& state, bool back) {
    // The copy is needed because the moves overlap within a row.
    const Block old = state;
    for (size_t row = 1; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column) {
            // Row r moves by r columns and row 0 stays. Going forward, byte 13 (row 1, column 3)
            // takes old byte 1; going back, byte 1 takes old byte 13.
            const size_t moved = row + 4 * ((column + row) % 4), kept = row + 4 * column;
            if (back)
                state[moved] = old[kept];
            else
                state[kept] = old[moved];
        }
}

void MixColumns(Block& state, bool back) {
    const std::array<uint8_t, 4> factors =
        back ? std::array<uint8_t, 4>{14, 11, 13, 9} : std::array<uint8_t, 4>{2, 3, 1, 1};
    for (size_t column = 0; column < 4; ++column) {
        uint8_t* cell = &state[column * 4];
        const std::array<uint8_t, 4> old = {cell[0], cell[1], cell[2], cell[3]};
        for (size_t row = 0; row < 4; ++row) {
            uint8_t mixed = 0;
            // Each row uses the same factors turned by one place. Forward, the column 1, 0, 0, 0
            // becomes 2, 1, 1, 3, and the other set of factors turns that back.
            for (size_t i = 0; i < 4; ++i) mixed ^= Times(old[(row + i) % 4], factors[i]);
            cell[row] = mixed;
        }
    }
}

void Encipher(Block& state, const Schedule& key) {
    key.Add(state, 0);
    for (int round = 1; round <= key.rounds(); ++round) {
        Substitute(state, boxes().forward);
        ShiftRows(state, false);
        // The last round does not mix, and `Decipher` counts on it: it begins with `ShiftRows` and
        // no unmixing.
        if (round < key.rounds()) MixColumns(state, false);
        key.Add(state, round);
    }
}

// Undoes `Encipher` from its end. The key of a round was added after mixing, so it has to come off
// before the unmixing; round 0 only added its key, hence no unmixing there.
void Decipher(Block& state, const Schedule& key) {
    key.Add(state, key.rounds());
    for (int round = key.rounds() - 1; round >= 0; --round) {
        ShiftRows(state, true);
        Substitute(state, boxes().backward);
        key.Add(state, round);
        if (round > 0) MixColumns(state, true);
    }
}

/// Each block on its own, the last filled out with as many bytes as it lacks, each of that value (a whole block when
/// none is lacking).
std::string EncipherBlocks(std::string_view text, const Schedule& key) {
    // Ranges from 1 to 16: 5 bytes get 11 more, and 16 bytes get 16 more, so the last byte always
    // tells how much to cut off.
    const size_t filler = 16 - text.size() % 16;
    std::string output(text);
    output.resize(text.size() + filler, char(filler));
    for (size_t start = 0; start < output.size(); start += 16) {
        Block block;
        for (size_t i = 0; i < 16; ++i) block[i] = uint8_t(output[start + i]);
        Encipher(block, key);
        for (size_t i = 0; i < 16; ++i) output[start + i] = char(block[i]);
    }
    return output;
}

/// In place, so that a long text is not held twice.
/// Deciphers each whole block in place.
void DecipherEachBlock(std::string& output, const Schedule& key) {
    for (size_t start = 0; start + 16 <= output.size(); start += 16) {
        Block block;
        for (size_t i = 0; i < 16; ++i) block[i] = uint8_t(output[start + i]);
        Decipher(block, key);
        for (size_t i = 0; i < 16; ++i) output[start + i] = char(block[i]);
    }
}

std::string DecipherBlocks(std::string output, const Schedule& key) {
    // `EncipherBlocks` writes at least one block even for empty text, so empty input is an error.
    // The check also lets `back()` below find a byte.
    if (output.empty() || output.size() % 16) throw CipherError("the text does not decipher");
    DecipherEachBlock(output, key);
    const uint8_t filler = uint8_t(output.back());
    // With at least 16 bytes present, a filler of at most 16 keeps the subtraction below from
    // wrapping around.
    if (filler == 0 || filler > 16) throw CipherError("the text does not decipher");
    for (size_t i = output.size() - filler; i < output.size(); ++i)
        if (uint8_t(output[i]) != filler) throw CipherError("the text does not decipher");
    output.erase(output.size() - filler);
    return output;
}

Schedule KeyOf(std::string_view key) {
    if (key.size() != 16 && key.size() != 32) throw CipherError("a cipher key has 16 or 32 bytes");
    return Schedule(key);
}

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? uint8_t(bytes[start + i]) : 0);
        // `count` bytes need `count` + 1 digits. The single byte 77 gives the group 0x4d0000,
        // digits 19 and 16, and so "TQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

/// White space is let pass, and so is padding that is missing at the end.
std::string FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t group = 0;
    size_t digits = 0, padding = 0;
    for (const char c : text) {
        // The cast matters: `std::isspace` is undefined for a negative `char`.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = kDigits.find(c);
        // A digit after the padding, as a digit that is none, is no Base64.
        if (value == std::string_view::npos || padding > 0) throw CipherError("the text is not Base64");
        group = group << 6 | uint32_t(value);
        if (++digits % 4 == 0) {
            for (size_t i = 0; i < 3; ++i) bytes += char(group >> (16 - 8 * i));
            group = 0;
        }
    }
    // The last group of two or three digits holds one or two bytes; padding makes it up to four, or is left out.
    const size_t left = digits % 4;
    if (left == 1 || padding > 2 || (padding > 0 && left + padding != 4)) throw CipherError("the text is not Base64");
    // Two digits carry 12 bits, of which the top 8 are the byte: "TQ" gives 1232, and shifted by 4
    // that is 77. Three digits carry 18 bits, so the first byte sits 10 bits up and the second 2.
    if (left >= 2) bytes += char(group >> (6 * left - 8));
    if (left == 3) bytes += char(group >> 2);
    return bytes;
}

}  // namespace

std::string EncipherToBase64(std::string_view text, std::string_view key) {
    return ToBase64(EncipherBlocks(text, KeyOf(key)));
}

std::string DecipherFromBase64(std::string_view base64, std::string_view key) {
    // Made before the text is decoded, so a key of wrong length is reported ahead of bad Base64.
    const Schedule schedule = KeyOf(key);
    return DecipherBlocks(FromBase64(base64), schedule);
}

std::string DecipherStartFromBase64(std::string_view base64, std::string_view key) {
    const Schedule schedule = KeyOf(key);
    std::string digits;
    digits.reserve(base64.size());
    for (const char c : base64)
        if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
    while (digits.ends_with('=')) digits.pop_back();
    // Cuts to whole groups of digits, then to whole blocks: 30 digits become 28, which hold 21
    // bytes, of which 16 are deciphered. No filler is checked or removed.
    digits.resize(digits.size() / 4 * 4);
    std::string output = FromBase64(digits);
    output.resize(output.size() / 16 * 16);
    DecipherEachBlock(output, schedule);
    return output;
}

}  // namespace corvenly
