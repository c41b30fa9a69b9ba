#pragma once

#include <optional>

#include "framework/save/SaveRecords.h"

/// Rewards that wait for the player's choice (single or double, or the reveal of a box) sit in the save record from
/// the moment they are won, and the record is written at once, so that a quit or a crash before the choice loses
/// nothing. Collecting clears them. What is left at the next start is paid in its plain form: coins and cash
/// undoubled, the cards of a box all at once, and a box that was still on its success panel goes to a slot.
namespace corvenly::Unclaimed {

/// The record's waiting rewards.
PendingRewards& Get();
/// Writes the record now, so that what was just decided outlives a kill.
void Keep();

/// Pays what an earlier run left waiting, but the boxes (see `TakeBox`), and says so with a toast.
void SettleAtStart();
/// Takes one box that waits for a slot; false when none does.
bool TakeBox();
/// At a start, puts the boxes that an earlier run asked about back among those that wait for a slot: they find one
/// now, or are asked about again.
void AskAgainAtStart();
/// Keeps a box that found every slot full while the player is asked whether to open it for an ad.
void AskAboutBox();
/// Moves the boxes that still wait for a slot, when none is free, among those asked about; true when any is.
bool AskAboutWaitingBoxes();
/// Takes a box that the player was asked about, as its ad opens it or the player gives it up; false when none waits.
bool TakeAskedBox();

/// Draws the cards of a box that opens now and keeps them waiting. The box's reveal then takes them in this order.
void AddBoxCards(int count);
/// Takes the next waiting card of the open box out of the record, for the caller to grant in the same frame; nullopt
/// when none waits.
std::optional<int> DrawBoxCard();

}  // namespace corvenly::Unclaimed
