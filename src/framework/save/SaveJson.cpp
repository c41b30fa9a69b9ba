// The save record as JSON. Each record lists its members once, for both writing and reading.

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "framework/core/Utf8.h"
#include "framework/save/IOHelper.h"

namespace corvenly {

/// The keys of each record, in the order of the file.
struct SaveMembers {
    template <class Record, class Type>
    static constexpr bool kIs = std::is_same_v<std::remove_const_t<Record>, Type>;

    template <class R>
    requires kIs<R, SaveData>
    static void Visit(R& r, auto member) {
        member("AllowUserConsent", r.AllowUserConsent);
        member("OnlineTimeLog", r.OnlineTimeLog);
        member("list_LevelStarCount", r.list_LevelStarCount);
        member("nowSelectWeapon", r.nowSelectWeapon);
        member("completeLevel", r.completeLevel);
        member("totalRank", r.totalRank);
        member("lastTotalStar", r.lastTotalStar);
        member("gotDailyFreeGift", r.gotDailyFreeGift);
        member("isScore", r.isScore);
        member("TargetDistance", r.TargetDistance);
        member("origin", nullptr);
        member("MuteBgm", r.MuteBgm);
        member("MuteEffect", r.MuteEffect);
        member("BgmVolume", r.BgmVolume);
        member("EffectVolume", r.EffectVolume);
        member("CurrentMoney", r.CurrentMoney);
        member("addMoneyLevel", r.addMoneyLevel);
        member("addShizixingLevel", r.addShizixingLevel);
        member("addXiaoqiuLevel", r.addXiaoqiuLevel);
        member("SensitivityVolume", r.SensitivityVolume);
        member("ResolutionVolume", r.ResolutionVolume);
        member("language", r.language);
        member("Money", r.money_);
        member("PlayerName", r.playerName_);
        member("Country", r.country_);
        member("NowRank", r.nowRank_);
        member("DeepLinkUri", r.DeepLinkUri);
        member("List_TrophyGet", r.List_TrophyGet.items());
        member("List_TrophyTime", r.List_TrophyTime.items());
        member("List_WeaponGot", r.List_WeaponGot.items());
        member("SaveLevelDic", r.SaveLevelDic);
        member("AllGotcardsNumber", r.AllGotcardsNumber);
        member("AllGotcardsLevel", r.AllGotcardsLevel);
        member("AllGotcardsData", r.AllGotcardsData);
        member("Pending", r.Pending);
        member("RateRewardPaid", r.RateRewardPaid);
        member("List_BoxSlot", r.List_BoxSlot);
        member("List_GiftDays", r.List_GiftDays);
    }

    template <class R>
    requires kIs<R, PendingRewards>
    static void Visit(R& r, auto member) {
        member("LevelCoins", r.LevelCoins);
        member("LevelBoxes", r.LevelBoxes);
        member("WalletCash", r.WalletCash);
        member("WheelCoins", r.WheelCoins);
        member("RevenueCoins", r.RevenueCoins);
        member("BoxCards", r.BoxCards);
        member("RateCash", r.RateCash);
        member("AskedBoxes", r.AskedBoxes);
    }

    template <class R>
    requires kIs<R, BoxSlotRecord>
    static void Visit(R& r, auto member) {
        member("Filled", r.Filled);
        member("TimerEnd", r.TimerEnd);
    }

    template <class R>
    requires kIs<R, OnlineTimeLogdata>
    static void Visit(R& r, auto member) {
        member("OnlineTimeLogSendTime", r.OnlineTimeLogSendTime);
        member("online_time_log_index", r.online_time_log_index);
        member("time_log_list", r.time_log_list);
    }

    template <class R>
    requires kIs<R, OnlineTimeLogdata::Interval>
    static void Visit(R& r, auto member) {
        member("start", r.start);
        member("end", r.end);
    }

    template <class R>
    requires kIs<R, CardData>
    static void Visit(R& r, auto member) {
        member("CurrentCardNumber", r.CurrentCardNumber);
        member("CurrentCardPower", r.CurrentCardPower);
        member("CurrentBulletNumber", r.CurrentBulletNumber);
        member("CurrentCardLevel", r.CurrentCardLevel);
        member("CardSlider", r.CardSlider);
        member("IsInRuningTimeChanged", r.IsInRuningTimeChanged);
        member("IsStartVersion", r.IsStartVersion);
        member("IsMAXLevel", r.IsMAXLevel);
    }

    template <class R>
    requires kIs<R, LevelSaveInfo>
    static void Visit(R& r, auto member) {
        member("difficulty", r.difficulty);
        member("TargetNum", r.TargetNum);
        member("etype", r.etype);
        member("PoleActionList", r.PoleActionList);
    }
};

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
        for (const auto& [key, value] : map) Member(fmt::format("{}", key), value);
        text += '}';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(int(value));
        } else {
            text += '{';
            SaveMembers::Visit(value, [this](const char* key, const auto& member) { Member(key, member); });
            text += '}';
        }
    }

private:
    void Separate() {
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

/// A value that does not fit where it stands. Says what was found, in a few words.
class Misfit : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Stands in the text, before it is parsed, for a value that the parser would refuse, so that only its member is lost.
/// A NUL opens it, which no text of the game holds.
constexpr std::string_view kTooLarge = "\\u0000a number too large to read";
constexpr std::string_view kNotUtf8 = "\\u0000text that is not UTF-8";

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

/// Replaces each number that no double can hold and each string that is not UTF-8 with a marker, so that the parser
/// takes the rest. A bad key becomes a marker of its own, numbered, so that keys stay distinct.
std::string MarkUnreadableValues(std::string_view text) {
    std::string marked;
    marked.reserve(text.size());
    int badKeys = 0;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            const std::string_view token = text.substr(at, std::min(end + 1, text.size()) - at);
            const size_t next = text.find_first_not_of(" \t\r\n", at + token.size());
            if (end >= text.size() || IsSoundString(token)) {
                marked += token;
            } else if (next < text.size() && text[next] == ':') {
                marked += fmt::format("\"{} {}\"", kNotUtf8, ++badKeys);
            } else {
                marked += fmt::format("\"{}\"", kNotUtf8);
            }
            at += token.size();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            const std::string token(text.substr(at, end - at));
            if (std::isfinite(std::strtod(token.c_str(), nullptr)))
                marked += token;
            else
                marked += fmt::format("\"{}\"", kTooLarge);
            at = end;
        } else {
            marked += c;
            ++at;
        }
    }
    return marked;
}

/// A short and printable form of a key from the file.
std::string Quoted(std::string_view key) {
    constexpr size_t kShown = 40;
    const std::string shown =
        Json(std::string(key.substr(0, kShown))).dump(-1, ' ', false, Json::error_handler_t::replace);
    return key.size() > kShown ? shown + "..." : shown;
}

/// Fills values from parsed JSON. Null leaves a value as it is; another wrong type throws `Misfit`. Inside the record,
/// damage is kept as small as it can be: a bad element of a list takes its type's zero, a bad entry of a map is
/// dropped, and a bad member of a record inside takes its type's zero, each with a note that names where it was.
class Reader {
public:
    template <class T>
    void Read(const Json& json, T& value) {
        if (!json.is_null()) Fill(json, value);
    }

    /// Reads every member on its own: one that is missing or null takes the new record's value, and one that does not
    /// fit at all takes it too and is noted.
    IOHelper::ReadRecord ReadSalvaging(const Json& json, const std::function<SaveData()>& newRecord) {
        if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
        IOHelper::ReadRecord read;
        std::optional<SaveData> fresh;
        const auto takeFresh = [&](const char* key, auto& member) {
            if (!fresh) fresh = newRecord();
            using Member = std::remove_cvref_t<decltype(member)>;
            SaveMembers::Visit(std::as_const(*fresh), [&](const char* freshKey, const auto& value) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Member>)
                    if (std::string_view(freshKey) == key) member = value;
            });
        };
        SaveMembers::Visit(read.record, [&](const char* key, auto&& member) {
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(member)>, std::nullptr_t>) {
                const auto found = json.find(key);
                if (found == json.end() || found->is_null() || !ReadPart(*found, member, key, {}))
                    takeFresh(key, member);
            }
        });
        read.replaced = std::move(notes_);
        return read;
    }

private:
    /// Reads the part of the record called `name`. One that does not fit is noted, with `outcome` when there is one,
    /// and takes its type's zero; the answer is whether it fit.
    template <class T>
    bool ReadPart(const Json& json, T& value, std::string name, std::string_view outcome) {
        const std::string outer = std::exchange(where_, std::move(name));
        bool fit = true;
        try {
            Read(json, value);
        } catch (const Misfit& misfit) {
            notes_.push_back(outcome.empty() ? fmt::format("{} ({})", where_, misfit.what())
                                             : fmt::format("{} ({}, {})", where_, misfit.what(), outcome));
            value = T{};
            fit = false;
        }
        where_ = outer;
        return fit;
    }

    static void Expect(bool fits, const char* found) {
        if (!fits) throw Misfit(found);
    }

    /// A marker left by `MarkUnreadableValues` says what it stands for.
    static void ExpectNoMarker(const Json& json, const char* found) {
        if (json.is_string() && json.get_ref<const std::string&>().starts_with('\0'))
            throw Misfit(json.get_ref<const std::string&>().substr(1));
        Expect(false, found);
    }

    template <class Number>
    Number CutToFit(const Json& json) const {
        if (!json.is_number()) ExpectNoMarker(json, "not a number");
        using Limits = std::numeric_limits<Number>;
        return Number(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
    }

    void Fill(const Json&, std::nullptr_t) {}
    void Fill(const Json& json, int& value) { value = CutToFit<int>(json); }
    void Fill(const Json& json, float& value) { value = CutToFit<float>(json); }

    void Fill(const Json& json, bool& value) {
        if (!json.is_boolean()) ExpectNoMarker(json, "not true or false");
        value = json.get<bool>();
    }

    void Fill(const Json& json, std::string& value) {
        if (!json.is_string() || json.get_ref<const std::string&>().find('\0') != std::string::npos)
            ExpectNoMarker(json, "not text");
        value = json.get<std::string>();
    }

    void Fill(const Json& json, DateTime& value) {
        std::string text;
        Fill(json, text);
        const std::optional<DateTime> date = DateTime::Parse(text);
        Expect(date.has_value(), "not a date");
        value = *date;
    }

    void Fill(const Json& json, std::shared_ptr<CardData>& card) {
        card = std::make_shared<CardData>();
        Fill(json, *card);
    }

    template <class T>
    void Fill(const Json& json, std::vector<T>& list) {
        if (!json.is_array()) ExpectNoMarker(json, "not a list");
        list.clear();
        list.reserve(json.size());
        for (const Json& element : json) {
            T item{};
            ReadPart(element, item, fmt::format("{}[{}]", where_, list.size()), "read as zero");
            list.push_back(std::move(item));
        }
    }

    template <class Key, class T>
    void Fill(const Json& json, std::map<Key, T>& map) {
        if (!json.is_object()) ExpectNoMarker(json, "not an object");
        map.clear();
        for (const auto& [text, element] : json.get_ref<const Json::object_t&>()) {
            Key key{};
            if (!FillKey(text, key)) {
                notes_.push_back(fmt::format("{} entry {} (a key that is {}, dropped)", where_, Quoted(text),
                                             std::is_same_v<Key, int> ? "not a number" : "not UTF-8"));
                continue;
            }
            if (element.is_null()) continue;
            T value{};
            if (ReadPart(element, value, fmt::format("{} entry {}", where_, Quoted(text)), "dropped"))
                map[key] = std::move(value);
        }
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
    void Fill(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = T(CutToFit<int>(json));
        } else {
            if (!json.is_object()) ExpectNoMarker(json, "not an object");
            SaveMembers::Visit(value, [&](const char* key, auto&& member) {
                if (const auto found = json.find(key); found != json.end() && !found->is_null())
                    ReadPart(*found, member, fmt::format("{}.{}", where_, key), {});
            });
        }
    }

    using Notes = std::vector<std::string>;
    Notes notes_;
    /// Where in the record the value being read stands, as the notes name it.
    std::string where_;
};

}  // namespace

std::string IOHelper::SerializeObject(const SaveData& record) {
    Writer writer;
    writer.Write(record);
    return std::move(writer.text);
}

IOHelper::ReadRecord IOHelper::Salvage(std::string_view text, const std::function<SaveData()>& newRecord) {
    const std::string marked = MarkUnreadableValues(text);
    Json json = Json::parse(marked, nullptr, false);
    bool trailing = false;
    if (json.is_discarded()) {
        // A whole record with something after it, such as the tail of a longer file that a copy did not cut, keeps
        // the record.
        std::istringstream stream(marked);
        try {
            stream >> json;
        } catch (const Json::exception&) {
            throw std::runtime_error("the text is not JSON");
        }
        trailing = true;
    }
    ReadRecord read = Reader().ReadSalvaging(json, newRecord);
    if (trailing) read.replaced.emplace_back("the text after the record (ignored)");
    return read;
}

SaveData IOHelper::DeserializeObject(std::string_view text) {
    return Salvage(text, [] { return SaveData(); }).record;
}

}  // namespace corvenly
