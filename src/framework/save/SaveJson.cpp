// The save record as JSON. Each record lists its members once, for both writing and reading.

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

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

/// Fills values from parsed JSON. Null leaves a value as it is; another wrong type throws.
class Reader {
public:
    template <class T>
    void Read(const Json& json, T& value) {
        if (!json.is_null()) Fill(json, value);
    }

private:
    void Expect(bool fits) const {
        if (!fits) throw std::runtime_error(fmt::format("{} has the wrong shape", member_));
    }

    template <class Number>
    Number CutToFit(const Json& json) const {
        Expect(json.is_number());
        using Limits = std::numeric_limits<Number>;
        return Number(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
    }

    void Fill(const Json&, std::nullptr_t) {}
    void Fill(const Json& json, int& value) { value = CutToFit<int>(json); }
    void Fill(const Json& json, float& value) { value = CutToFit<float>(json); }

    void Fill(const Json& json, bool& value) {
        Expect(json.is_boolean());
        value = json.get<bool>();
    }

    void Fill(const Json& json, std::string& value) {
        Expect(json.is_string());
        value = json.get<std::string>();
    }

    /// Text that is no date leaves the value as it is.
    void Fill(const Json& json, DateTime& value) {
        std::string text;
        Fill(json, text);
        value = DateTime::Parse(text).value_or(value);
    }

    void Fill(const Json& json, std::shared_ptr<CardData>& card) {
        card = std::make_shared<CardData>();
        Fill(json, *card);
    }

    template <class T>
    void Fill(const Json& json, std::vector<T>& list) {
        Expect(json.is_array());
        for (const Json& element : json) {
            T item{};
            Read(element, item);
            list.push_back(item);
        }
    }

    template <class Key, class T>
    void Fill(const Json& json, std::map<Key, T>& map) {
        Expect(json.is_object());
        for (const auto& [text, element] : json.get_ref<const Json::object_t&>()) {
            Key key{};
            FillKey(text, key);
            if (!element.is_null()) Fill(element, map[key]);
        }
    }

    void FillKey(const std::string& text, std::string& key) const { key = text; }
    void FillKey(const std::string& text, int& key) const {
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, key);
        Expect(result.ec == std::errc() && result.ptr == end);
    }

    template <class T>
    void Fill(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = T(CutToFit<int>(json));
        } else {
            Expect(json.is_object());
            SaveMembers::Visit(value, [&](const char* key, auto&& member) {
                const char* outer = std::exchange(member_, key);
                if (const auto found = json.find(key); found != json.end()) Read(*found, member);
                member_ = outer;
            });
        }
    }

    const char* member_ = "the record";
};

}  // namespace

std::string IOHelper::SerializeObject(const SaveData& record) {
    Writer writer;
    writer.Write(record);
    return std::move(writer.text);
}

SaveData IOHelper::DeserializeObject(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
    SaveData record;
    Reader().Read(json, record);
    return record;
}

}  // namespace corvenly
