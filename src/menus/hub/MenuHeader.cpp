/*
 * Copies the save record into the header at the start and again whenever the record reports a
 * change. A change of "Money" also makes the coin counter pulse.
 */
#include "menus/hub/MenuHeader.h"

#include "engine/ui/Ui.h"
#include "framework/save/SaveData.h"
#include "menus/hub/UIController.h"
#include "menus/ranking/Ranking.h"

namespace corvenly {
namespace {

constexpr float kPulseScale = 0.6f, kPulseSeconds = 0.1f;

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void MenuHeader::Start() {
    SaveData::Instance().PropertyChanged.Add(this, &MenuHeader::Display);
    InitDisplay();
}

void MenuHeader::InitDisplay() {
    const SaveData& save = SaveData::Instance();
    Write(text_Money, std::to_string(save.money()));
    Write(text_PlayerName, save.playerName());
    Write(text_Rank, Ranking::PlaceText(save.nowRank()));
    const std::vector<Sprite>& flags = UIController::Instance().list_County;
    // The country is an index into the flags. A negative one would become huge in the cast, so
    // this single comparison covers both ends.
    if (image_Country && size_t(save.country()) < flags.size()) image_Country->sprite = flags[size_t(save.country())];
}

void MenuHeader::Display(const std::string& property) {
    InitDisplay();
    if (property != "Money" || !text_Money) return;
    GameObject& coins = text_Money->object();
    // Stops a pulse still under way; the new one starts from the scale reached and still settles
    // at 0.5, so quick gains do not add up.
    KillTweens(coins);
    TweenScale(coins, kPulseScale, kPulseSeconds).OnComplete([&coins] {
        TweenScale(coins, kMoneyRestScale, kPulseSeconds);
    });
}

}  // namespace corvenly
