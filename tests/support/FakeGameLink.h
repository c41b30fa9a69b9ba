/*
 * Replaces the game's side of GameLink with plain fields: setters store or append, getters return
 * what a test put there, and nothing else happens.
 */
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/GameLink.h"

namespace corvenly {

/// The layers above the framework, as plain values that a test sets and reads.
struct FakeGameLink : GameLink {
    // GameLink owns the fake; the reference is good for as long as it stays installed.
    static FakeGameLink& Install() {
        GameLink::Install(std::make_unique<FakeGameLink>());
        return static_cast<FakeGameLink&>(Instance());
    }

    int nowLevel() const override { return level; }
    int whitchAd() const override { return reason; }
    void ClearInterstitialAdFlag() override {}
    Moment clickPlayTime() const override { return playTime; }
    void SetClickPlayTime(Moment moment) override { playTime = moment; }
    int currentMoneyForButton() const override { return 0; }
    int currentMoneyForTween() const override { return moneyForTween; }
    void SetCurrentMoneyForTween(int amount) override { moneyForTween = amount; }
    bool isDownLock() const override { return downLock; }
    // Dereferences moneyCounter, so a test must set it before anything asks for the counter.
    GameObject& flyPos() const override { return *moneyCounter; }
    void ShowCurrentMoney(int amount) override { shownMoney.push_back(amount); }
    // Keeps the last call's values only. freeBox starts out true, so a box that is not free leaves
    // a trace.
    void SetUpRewardBox(UIBase&, int cards, bool isFree) override {
        boxCards = cards;
        freeBox = isFree;
    }

    int level = 0;
    int reason = 0;
    Moment playTime;
    int moneyForTween = 0;
    bool downLock = false;
    Ref<GameObject> moneyCounter;
    std::vector<int> shownMoney;
    int boxCards = 0;
    bool freeBox = true;
};

}  // namespace corvenly
