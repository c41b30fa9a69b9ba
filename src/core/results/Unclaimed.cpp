/*
 * Moves waiting rewards through the `Pending` part of the save record and pays them into the
 * wallets and cards. Coins and cash are set to 0 in the same step that reads them, so one amount
 * is not paid twice. Boxes pass between two counts, `LevelBoxes` and `AskedBoxes`, while
 * `AddBoxCards` fills the list that `DrawBoxCard` empties from the front. `TakeBox`,
 * `TakeAskedBox`, `DrawBoxCard` and `AskAgainAtStart` change the record in memory only; a later
 * save writes it.
 */
#include "core/results/Unclaimed.h"

#include <limits>

#include "core/state/GameManager.h"
#include "core/state/WeaponCards.h"
#include "engine/scene/Prelude.h"
#include "engine/scene/Random.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveManager.h"

namespace corvenly::Unclaimed {
namespace {

constexpr const char* kPaidAtStart = "1594";  // "rewards from your last visit were collected"

/// A stored amount as it may be paid: never below 0, and never past what the wallet can hold.
int Payable(int amount, int wallet) {
    // With 100 waiting and room for 47 more, 47 is paid. A negative wallet counts as 0, which
    // keeps the subtraction from overflowing.
    return std::clamp(amount, 0, std::numeric_limits<int>::max() - std::max(wallet, 0));
}

/// A count of boxes with more added, as far as it can hold.
int Added(int held, int more) {
    return std::max(held, 0) + Payable(more, held);
}

bool IsWeapon(int index) {
    return index >= 0 && size_t(index) < DataManager::Instance().list_WeaponData.size();
}

}  // namespace

PendingRewards& Get() {
    return SaveData::Instance().Pending;
}

void Keep() {
    SaveManager::Save();
}

void SettleAtStart() {
    SaveData& save = SaveData::Instance();
    PendingRewards& pending = save.Pending;
    bool paid = false;

    for (int* coins : {&pending.LevelCoins, &pending.WheelCoins, &pending.RevenueCoins}) {
        // The wallet is read again for each source, so the room left shrinks as earlier ones are
        // paid.
        const int amount = Payable(std::exchange(*coins, 0), save.money());
        if (amount == 0) continue;
        Log::Info("{} coins left waiting by the last run are paid", amount);
        save.SetMoney(save.money() + amount);
        paid = true;
    }
    for (int* waiting : {&pending.WalletCash, &pending.RateCash}) {
        const int cash = Payable(std::exchange(*waiting, 0), int(save.CurrentMoney));
        if (cash == 0) continue;
        Log::Info("{} upgrade cash left waiting by the last run is paid", cash);
        save.CurrentMoney += float(cash);
        paid = true;
    }
    // Cards of a weapon that this build's table lacks stay waiting for a build that has it.
    std::vector<int> unknown;
    // The list is emptied first, and the loop walks the old one; what can't be granted is put back
    // below.
    for (const int card : std::exchange(pending.BoxCards, {})) {
        if (!IsWeapon(card)) {
            unknown.push_back(card);
            continue;
        }
        WeaponCards::AddOne(card);
        paid = true;
    }
    pending.BoxCards = std::move(unknown);

    if (!paid) return;
    Keep();
    EventCenter::Broadcast(EventTypeEnum::ShowTips, DataManager::Instance().GetLocalText(kPaidAtStart));
}

namespace {

bool TakeOne(int& boxes) {
    // A negative count from the record is reset to 0 here.
    if (boxes <= 0) return boxes = 0, false;
    --boxes;
    return true;
}

}  // namespace

bool TakeBox() {
    return TakeOne(Get().LevelBoxes);
}

void AskAgainAtStart() {
    PendingRewards& pending = Get();
    // With 1 box waiting and 2 asked about, this leaves 3 and 0.
    pending.LevelBoxes = Added(pending.LevelBoxes, std::exchange(pending.AskedBoxes, 0));
}

void AskAboutBox() {
    int& asked = Get().AskedBoxes;
    asked = Added(asked, 1);
    Keep();
}

bool AskAboutWaitingBoxes() {
    PendingRewards& pending = Get();
    if (pending.LevelBoxes > 0) {
        pending.AskedBoxes = Added(pending.AskedBoxes, std::exchange(pending.LevelBoxes, 0));
        Keep();
    }
    return pending.AskedBoxes > 0;
}

bool TakeAskedBox() {
    return TakeOne(Get().AskedBoxes);
}

void AddBoxCards(int count) {
    std::vector<int>& cards = Get().BoxCards;
    const int weapons = int(GameManager::cardName.size());
    // Each draw is independent, so a box can hold the same weapon twice.
    for (int i = 0; i < count; ++i) cards.push_back(Random::Range(0, weapons));
    Keep();
}

std::optional<int> DrawBoxCard() {
    std::vector<int>& cards = Get().BoxCards;
    while (!cards.empty()) {
        // The card leaves the list before it is checked, so an index outside the weapon table is
        // dropped and the loop still ends.
        const int card = cards.front();
        cards.erase(cards.begin());
        if (IsWeapon(card)) return card;
    }
    return std::nullopt;
}

}  // namespace corvenly::Unclaimed
