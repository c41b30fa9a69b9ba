// The save record read from JSON, by the lists of `SaveMembers`; SaveWriter.cpp writes it.

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "framework/save/IOHelper.h"
#include "framework/save/JsonText.h"
#include "framework/save/SaveMembers.h"

namespace corvenly {
namespace {

using namespace jsontext;

/// A value that does not fit where it stands. Says what was found, in a few words.
class Misfit : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Text that is not JSON where the record's structure stands: no part of it can be trusted.
class Broken : public std::runtime_error {
public:
    /// `cut` when the text ends inside the record, as a file cut short does.
    explicit Broken(bool cut) : runtime_error("the text is not JSON"), cut(cut) {}
    bool cut;
};

/// More elements and entries than this, in all the lists, maps and records of a record together, are more than any
/// record holds: a long player's has a few tens of thousands. The rest are dropped unread, so that the memory a file
/// takes stays a few times its size.
constexpr size_t kMostEntries = 1 << 19;
constexpr size_t kLeastKept = 4096;
/// A newer build adds a few members to a record: more than this, unknown to this one, are damage, and are dropped
/// rather than kept at some hundreds of bytes each.
constexpr size_t kMostUnknown = 4096;
/// Notes of what was replaced or dropped that are kept word for word, and numbers that were cut that are kept as the
/// file has them; the rest are counted. Far more than a report names.
constexpr size_t kMostNotes = 256;
/// Deeper than any record nests, and far from the end of the stack of whatever reads the record written back.
constexpr int kDeepest = 256;

/// Case and one letter aside, the same key: one that a hand edit got wrong. Short keys must match but for case.
bool IsNearMiss(std::string_view found, std::string_view known) {
    const auto lower = [](std::string_view text) {
        std::string low(text);
        for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
        return low;
    };
    const std::string a = lower(found), b = lower(known);
    if (a == b) return true;
    constexpr size_t kShortest = 5;
    if (b.size() < kShortest || (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > 1) return false;
    // One letter changed, added, dropped, or two letters swapped.
    size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front]) ++front;
    size_t backA = a.size(), backB = b.size();
    while (backA > front && backB > front && a[backA - 1] == b[backB - 1]) --backA, --backB;
    const size_t restA = backA - front, restB = backB - front;
    if (restA <= 1 && restB <= 1) return true;
    return restA == 2 && restB == 2 && a[front] == b[front + 1] && a[front + 1] == b[front];
}

template <class T>
concept HasUnknown = requires(T value) {
    value.unknown.items;
};

/// Fills the record straight from the text, without a tree of the whole. A bad value costs its own place alone: a
/// member takes the new record's value, an element of a list its type's zero, an entry of a map is dropped, and a field
/// of a record inside takes its type's zero, each with a note that names where it was. Null leaves a value as it is.
/// Keys that a record does not know are kept as they stand; a key given twice gives the last value that reads; a
/// member whose key is missing but written with another case or one letter off is read from that key. Each of these is
/// noted. Text whose structure is not JSON throws `Broken`.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    IOHelper::ReadRecord ReadSalvaging(const std::function<SaveData()>& newRecord) {
        // Byte-order marks are no part of the record.
        at_ = text_.size() - IOHelper::AfterByteOrderMarks(text_).size();
        if (Peek() != '{') throw std::runtime_error("the text is not a JSON object");
        IOHelper::ReadRecord read;
        std::optional<SaveData> fresh;
        const auto takeFresh = [&](std::string_view key, auto& member) {
            if (!fresh) fresh = newRecord();
            using Member = std::remove_cvref_t<decltype(member)>;
            SaveMembers::Visit(std::as_const(*fresh), [&](const char* freshKey, const auto& value) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Member>)
                    if (freshKey == key) member = value;
            });
        };
        FillRecord(read.record, takeFresh);
        // Padding that a disk left after the end, or white space, is no part of the record either.
        while (at_ < text_.size() && (text_[at_] == '\0' || IsSpace(text_[at_]))) ++at_;
        if (at_ < text_.size()) Note("the text after the record (ignored)");
        read.replaced = std::move(notes_);
        read.cut = std::move(cut_);
        read.unlisted = unlisted_;
        return read;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    /// The first character of the next token, or NUL at the end.
    char Peek() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    void Take(char c) {
        if (Peek() != c) throw Broken(at_ >= text_.size());
        ++at_;
    }

    /// A string token, quotes included.
    std::string_view StringToken() {
        if (Peek() != '"') throw Broken(at_ >= text_.size());
        size_t end = at_ + 1;
        while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
        if (end >= text_.size()) throw Broken(true);
        const std::string_view token = text_.substr(at_, end + 1 - at_);
        at_ = end + 1;
        return token;
    }

    /// A token that is no string, list or object: a number, a word, or something no JSON has (`NaN`, `0x10`).
    std::string_view Word() {
        Peek();
        const size_t from = at_;
        while (at_ < text_.size() && !IsSpace(text_[at_]) &&
               std::string_view(",:[]{}\"").find(text_[at_]) == std::string_view::npos)
            ++at_;
        // A word that the end of the text cuts may have lost its last digits: a record ends with a bracket.
        if (at_ == from || at_ >= text_.size()) throw Broken(at_ >= text_.size());
        return text_.substr(from, at_ - from);
    }

    /// True when the next element or member of a list or an object that `close` ends follows the last one without
    /// the comma between them, as a hand edit that adds one may leave it.
    bool IsMissingComma(char close) {
        const char c = Peek();
        return c != ',' && c != close && c != '\0' && (close == ']' || c == '"');
    }

    /// Goes over one whole value of any kind, without recursion, and gives how deep its lists and objects nest: 0 for
    /// a number, 1 for `[1]`, 2 for `[[1]]`.
    int Skip() {
        std::string open;  // the closing bracket of each list and object entered and not yet left
        int deepest = 0;
        for (;;) {
            const char c = Peek();
            if (c == '[' || c == '{') {
                ++at_;
                open += c == '[' ? ']' : '}';
                deepest = std::max(deepest, int(open.size()));
                if (Peek() != open.back()) {
                    if (c == '{') StringToken(), Take(':');
                    continue;
                }
            } else if (c == '"') {
                StringToken();
            } else {
                Word();
            }
            // A value has ended: leave what ends with it, or go on to the next element. A comma before an end, as a
            // hand edit leaves one, is let pass.
            for (;;) {
                if (open.empty()) return deepest;
                if (Peek() == open.back()) {
                    ++at_;
                    open.pop_back();
                    continue;
                }
                if (IsMissingComma(open.back())) break;
                Take(',');
                if (Peek() != open.back()) break;
            }
            if (open.back() == '}') StringToken(), Take(':');
        }
    }

    /// Goes over a value that does not fit, and says what it was: what it is not, unless it is no sound JSON value.
    [[noreturn]] void Mismatch(const char* expected) {
        const char c = Peek();
        if (c == '"') {
            const std::string_view token = StringToken();
            if (!IsSoundString(token)) throw Misfit("text that is not UTF-8");
            throw Misfit(expected);
        }
        if (c == '[' || c == '{') {
            Skip();
            throw Misfit(expected);
        }
        const std::string_view word = Word();
        if (word == "true" || word == "false" || word == "null") throw Misfit(expected);
        if (!IsJsonNumber(word)) throw Misfit(fmt::format("{}, which is no value", Quoted(word)));
        if (IsTooLarge(word)) throw Misfit("a number too large to read");
        throw Misfit(expected);
    }

    /// The number, or nothing when no double can hold it. One too small to tell from zero is zero.
    static std::optional<double> NumberOf(std::string_view word) {
        double value = 0;
        if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc::result_out_of_range)
            return value;
        const size_t exponent = word.find_first_of("eE");
        if (exponent != std::string_view::npos && word[exponent + 1] == '-') return 0.0;
        return std::nullopt;
    }
    static bool IsTooLarge(std::string_view word) { return !NumberOf(word); }

    template <class Number>
    Number CutToFit() {
        const size_t from = at_;
        const char c = Peek();
        if (c == '"' || c == '[' || c == '{') Mismatch("not a number");
        const std::string_view word = Word();
        if (!IsJsonNumber(word)) {
            at_ = from;
            Mismatch("not a number");
        }
        const std::optional<double> number = NumberOf(word);
        if (!number) throw Misfit("a number too large to read");
        const double value = *number;
        using Limits = std::numeric_limits<Number>;
        const double kept = std::clamp<double>(value, Limits::lowest(), Limits::max());
        // The file's own number is kept for the notes, which would otherwise name the cut one.
        if (kept != value && cut_.size() < kMostNotes) cut_[where_] = std::string(word);
        // No build writes a fraction where a whole number stands; its whole part is taken, and said.
        if (std::is_integral_v<Number> && kept == value && std::trunc(value) != value)
            Note(fmt::format("{} ({} is no whole number, {} taken)", where_, word, Number(kept)));
        return Number(kept);
    }

    bool IsNull() {
        if (Peek() != 'n') return false;
        const size_t from = at_;
        if (Word() == "null") return true;
        at_ = from;
        return false;
    }

    void Fill(std::nullptr_t) { Skip(); }
    void Fill(int& value) { value = CutToFit<int>(); }
    void Fill(float& value) { value = CutToFit<float>(); }

    void Fill(bool& value) {
        const size_t from = at_;
        if (const char c = Peek(); c != 't' && c != 'f') Mismatch("not true or false");
        const std::string_view word = Word();
        if (word != "true" && word != "false") {
            at_ = from;
            Mismatch("not true or false");
        }
        value = word == "true";
    }

    void Fill(std::string& value) {
        if (Peek() != '"') Mismatch("not text");
        const std::string_view token = StringToken();
        std::optional<std::string> text = Unquoted(token);
        if (!text) throw Misfit(IsSoundString(token) ? "not text" : "text that is not UTF-8");
        if (text->find('\0') != std::string::npos) throw Misfit("not text");
        value = std::move(*text);
    }

    void Fill(DateTime& value) {
        std::string text;
        Fill(text);
        const std::optional<DateTime> date = DateTime::Parse(text);
        if (!date) throw Misfit("not a date");
        value = *date;
    }

    void Fill(std::shared_ptr<CardData>& card) {
        card = std::make_shared<CardData>();
        Fill(*card);
    }

    /// Calls `entry` for each element or entry of the list, map or record that opens here. Those of a list or a map
    /// count towards the most that a record holds, and beyond it the rest are dropped with a note; a list or map that
    /// is a member of a record, and not inside another list or map, still keeps its first `kLeastKept`, so that a wild
    /// one cannot cost the others. The members of a record are all read.
    template <class Entry>
    void Entries(char open, const char* expected, bool counted, Entry&& entry) {
        if (Peek() != open) Mismatch(expected);
        ++at_;
        const char close = open == '[' ? ']' : '}';
        const size_t least = inEntry_ == 0 ? kLeastKept : 0;
        size_t kept = 0, dropped = 0;
        if (Peek() == close) return void(++at_);
        ++inEntry_;
        for (;;) {
            if (!counted || entries_ < kMostEntries || kept < least) {
                entries_ += counted ? 1 : 0;
                ++kept;
                entry();
            } else {
                ++dropped;
                if (open == '{') StringToken(), Take(':');
                Skip();
            }
            if (Peek() == close) break;
            if (IsMissingComma(close)) {
                Note(fmt::format("{} (a comma missing between two {}, let pass)", Whole(),
                                 open == '[' ? "elements" : "members"));
                continue;
            }
            Take(',');
            if (Peek() == close) {
                Note(fmt::format("{} (a comma before its end, let pass)", Whole()));
                break;
            }
        }
        --inEntry_;
        ++at_;
        if (dropped > 0)
            Note(fmt::format("{} ({} entries beyond the {} that a whole record holds, dropped)", where_, dropped,
                             kMostEntries));
    }

    template <class T>
    void Fill(std::vector<T>& list) {
        list.clear();
        Entries('[', "not a list", true, [&] {
            T item{};
            if (!IsNull()) ReadPart(item, fmt::format("{}[{}]", where_, list.size()), "read as zero");
            list.push_back(std::move(item));
        });
    }

    template <class Key, class T>
    void Fill(std::map<Key, T>& map) {
        map.clear();
        Entries('{', "not an object", true, [&] {
            const std::string_view token = StringToken();
            Take(':');
            const std::optional<std::string> text = Unquoted(token);
            Key key{};
            if (!text || !FillKey(*text, key)) {
                Note(fmt::format("{} entry {} (a key that is {}, dropped)", where_,
                                 Quoted(text.value_or(std::string(token.substr(1, token.size() - 2)))),
                                 text && std::is_same_v<Key, int> ? "not a number" : "not UTF-8"));
                Skip();
                return;
            }
            if (IsNull()) return;
            T value{};
            const std::string name = fmt::format("{} entry {}", where_, Quoted(*text));
            if (!ReadPart(value, name, "dropped")) return;
            if (!map.emplace(key, std::move(value)).second) {
                Note(fmt::format("{} (given twice, the last one taken)", name));
                map[key] = std::move(value);
            }
        });
    }

    static bool FillKey(const std::string& text, std::string& key) {
        key = text;
        return text.find('\0') == std::string::npos;
    }
    static bool FillKey(const std::string& text, int& key) {
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, key);
        return result.ec == std::errc() && result.ptr == end;
    }

    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = T(CutToFit<int>());
        } else {
            FillRecord(value, [](std::string_view, auto&) {});
        }
    }

    /// A record's members, in any order. `unread(key, member)` is called for each member that the file lacks, holds as
    /// null or holds in a form that does not fit.
    template <class T, class Unread>
    void FillRecord(T& value, Unread&& unread) {
        struct Other {
            std::string key;
            std::string_view token, text;  ///< the key and the value as the file has them
        };
        std::vector<Other> others;
        // Where each of them is in `others`, so that a record of many costs no more than its size.
        std::unordered_map<std::string, size_t> otherAt;
        // Members beyond the most that a record holds, said in one note: the first one's key, and how many.
        size_t beyond = 0;
        std::string firstBeyond;
        // How each member came out: not there, null, read, or there but in a form that does not fit.
        enum class Found : uint8_t { none, null, read, misfit };
        std::vector<Found> found;
        SaveMembers::Visit(value, [&](const char*, auto&&) { found.push_back(Found::none); });

        /// Reads the value that stands here into the member called `key`; false when the record has none.
        const auto readMember = [&](std::string_view key, const std::string& name) {
            bool known = false;
            size_t index = 0;
            SaveMembers::Visit(value, [&](const char* memberKey, auto&& member) {
                if (known || memberKey != key) return ++index, void();
                known = true;
                Found& state = found[index];
                if (state == Found::read || state == Found::misfit)
                    Note(fmt::format("{} (given twice, the last one that reads taken)", name));
                if (IsNull()) {
                    if (state == Found::none) state = Found::null;
                    return;
                }
                using Member = std::remove_cvref_t<decltype(member)>;
                if constexpr (std::is_same_v<Member, std::nullptr_t>) {
                    Skip();
                } else {
                    Member read{};
                    if (ReadPart(read, name, {})) {
                        member = std::move(read);
                        state = Found::read;
                    } else if (state != Found::read) {
                        state = Found::misfit;
                    }
                }
            });
            return known;
        };

        // A record's entries are read inside whatever holds the record.
        const int outerEntry = std::exchange(inEntry_, inEntry_ - 1);
        try {
            Entries('{', "not an object", false, [&] {
                const std::string_view token = StringToken();
                Take(':');
                const std::optional<std::string> key = Unquoted(token);
                if (!key || key->find('\0') != std::string::npos) {
                    Note(fmt::format("{}a key that {} (dropped with its value)", Inside(),
                                     key ? "holds a NUL" : "is not UTF-8"));
                    Skip();
                    return;
                }
                if (readMember(*key, Inside() + *key)) return;
                const size_t from = (Peek(), at_);
                const int depth = Skip();
                const std::string_view text = text_.substr(from, at_ - from);
                // Kept only as a build writes it, so that the record written back is JSON: no token that JSON lacks, no
                // control character or broken byte inside a string, and no deeper than a record nests.
                if (depth > kDeepest || !IsJsonText(token) || !IsJsonText(text))
                    return Note(fmt::format("{}{} (a member this build does not know, {}, dropped)", Inside(),
                                            Quoted(*key),
                                            depth > kDeepest ? fmt::format("nested deeper than {}", kDeepest)
                                                             : std::string("which is no JSON value")));
                if (others.size() >= kMostUnknown ||
                    (entries_ >= kMostEntries && others.size() >= (inEntry_ == 0 ? kLeastKept : 0))) {
                    if (beyond++ == 0) firstBeyond = Quoted(*key);
                    return;
                }
                ++entries_;
                if (const auto [same, added] = otherAt.try_emplace(*key, others.size()); !added) {
                    Note(fmt::format("{}{} (given twice, the last one kept)", Inside(), Quoted(*key)));
                    others[same->second].token = token, others[same->second].text = text;
                } else {
                    others.push_back({*key, token, text});
                }
            });
        } catch (const Broken& broken) {
            // A file cut short keeps what it holds before the cut, whole members of the record alone; the member
            // that the cut runs through, and those after it, start as in a new record.
            if (!broken.cut || !where_.empty()) throw;
            at_ = text_.size();
            Note(fmt::format(
                "the record (cut short after {} bytes, in the middle; what followed starts as in a new record)",
                text_.size()));
        }

        if (beyond > 0)
            Note(
                fmt::format("{}{} and {} more (members beyond the {} entries of a whole record or the {} that a record "
                            "keeps unknown, dropped)",
                            Inside(), firstBeyond, beyond - 1, kMostEntries, kMostUnknown));
        otherAt = {};
        inEntry_ = outerEntry;
        size_t index = 0;
        std::vector<std::string> missing;
        SaveMembers::Visit(value, [&](const char* key, auto&& member) {
            Found& state = found[index++];
            if (state == Found::none && !std::is_same_v<std::remove_cvref_t<decltype(member)>, std::nullptr_t>) {
                const auto near =
                    std::ranges::find_if(others, [key](const Other& other) { return IsNearMiss(other.key, key); });
                if (near != others.end()) {
                    const size_t resume = at_;
                    at_ = size_t(near->text.data() - text_.data());
                    Note(fmt::format("{}{} (read as {})", Inside(), Quoted(near->key), key));
                    others.erase(near);
                    readMember(key, Inside() + key);
                    at_ = resume;
                }
            }
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(member)>, std::nullptr_t>) {
                if (state == Found::none) missing.emplace_back(key);
                if (state != Found::read) unread(key, member);
            }
        });
        // A record of an older build lacks the members added since, and a newer build's has keys of its own, but a
        // record that lacks a member and holds a key unknown here has most likely had that member's key misspelt.
        if (!missing.empty() && !others.empty()) {
            constexpr size_t kNamed = 3;
            std::string keys;
            for (size_t i = 0; i < std::min(others.size(), kNamed); ++i)
                keys += (i ? ", " : "") + Quoted(others[i].key);
            if (others.size() > kNamed) keys += ", ...";
            for (const std::string& key : missing)
                notes_.push_back(
                    fmt::format("{}{} (missing, while the record holds keys unknown here: {})", Inside(), key, keys));
        }

        if constexpr (HasUnknown<T>) {
            value.unknown.items.clear();
            for (const Other& other : others) value.unknown.items.emplace_back(other.token, other.text);
        }
    }

    /// Keeps the note, or counts it once there are `kMostNotes`.
    void Note(std::string note) {
        if (notes_.size() < kMostNotes)
            notes_.push_back(std::move(note));
        else
            ++unlisted_;
    }

    /// The name of the value being read, as the notes give it.
    std::string Whole() const { return where_.empty() ? std::string("the record") : where_; }

    /// What starts the name of a member of the record being read: nothing at the top.
    std::string Inside() const { return where_.empty() ? std::string() : where_ + "."; }

    /// Reads the part of the record called `name`. One that does not fit is noted, with `outcome` when there is one,
    /// and keeps its type's zero; the answer is whether it fit.
    template <class T>
    bool ReadPart(T& value, std::string name, std::string_view outcome) {
        const std::string outer = std::exchange(where_, std::move(name));
        bool fit = true;
        try {
            Fill(value);
        } catch (const Misfit& misfit) {
            Note(outcome.empty() ? fmt::format("{} ({})", where_, misfit.what())
                                 : fmt::format("{} ({}, {})", where_, misfit.what(), outcome));
            value = T{};
            fit = false;
        } catch (const Broken&) {
            where_ = outer;
            throw;
        }
        where_ = outer;
        return fit;
    }

    std::string_view text_;
    size_t at_ = 0;
    size_t entries_ = 0;  ///< elements and entries read so far
    int inEntry_ = 0;     ///< how many lists and maps the value being read stands in
    std::vector<std::string> notes_;
    size_t unlisted_ = 0;  ///< notes beyond `kMostNotes`
    std::map<std::string, std::string> cut_;
    /// Where in the record the value being read stands, as the notes name it.
    std::string where_;
};

}  // namespace

IOHelper::ReadRecord IOHelper::Salvage(std::string_view text, const std::function<SaveData()>& newRecord) {
    return Reader(text).ReadSalvaging(newRecord);
}

SaveData IOHelper::DeserializeObject(std::string_view text) {
    return Salvage(text, [] { return SaveData(); }).record;
}

}  // namespace corvenly
