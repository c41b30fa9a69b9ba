/*
 * Drives the level carousel and swaps the environment behind it. `SetUpList` must come first, as
 * the per-frame methods do nothing until it has run; `StartList` then centres the next level and
 * starts to listen for snaps. A snap on an opened level goes to the derived page, which can answer
 * with `StartLoad`. The load runs as a routine held in `load_`, so a new one replaces the one
 * before.
 */
#include "menus/stages/StagePage.h"

#include <charconv>
#include <functional>

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "menus/stages/LevelItem.h"

namespace corvenly {
namespace {

constexpr float kListOffset = 188;
// Distance from the centre at which the fade would reach zero, and the floor that stops it
// earlier.
constexpr float kFadeDistance = 500, kFaintest = 0.2f;  // of cells beside the centre
constexpr float kCentreDegreesPerSecond = -18;
constexpr float kFadeSeconds = 0.2f, kSettleSeconds = 0.1f;
constexpr float kLoaded = 0.9f;
constexpr float kWalkSeconds = 2;

const std::vector<LevelData>& Levels() {
    return DataManager::Instance().list_LevelData;
}

/// One past the end of the list once every level of the table is done, even if the record holds more.
int NextLevel() {
    // With 10 rows, 3 completed levels give 4, while 9 or more give 10, which is no valid index:
    // callers that look up a row must clamp it.
    return std::min(SaveData::Instance().completeLevel, int(Levels().size()) - 1) + 1;
}

SceneLoad BeginLoad(int level) {
    // `at` throws for an index outside the table, before the loading flag is raised.
    const SceneLoad load = LoadSceneHeld(Levels().at(size_t(level)).Scene);
    ModeLink::Instance().SetLevelLoading(true);
    return load;
}

// Waits twice: until the held scene is ready to be activated, then until it is in place. The
// loading flag raised by `BeginLoad` falls between the two. A load stopped before that leaves the
// flag up, and the load that replaces it takes it down.
Routine FinishLoad(SceneLoad load) {
    const auto loaded = [&load] { return load.progress() >= kLoaded; };
    co_await Until(loaded);
    load.AllowActivation();
    ModeLink::Instance().SetLevelLoading(false);
    const auto shown = [&load] { return load.done(); };
    co_await Until(shown);
}

}  // namespace

void StagePage::Init() {
    // Once all 10 levels of a 10-row table are done, `NextLevel` gives 10 and this clamps it to 9.
    GameManager::Instance().nowLevel = std::min(NextLevel(), int(Levels().size()) - 1);
}

void StagePage::BindPlay() {
    UIEventListener::GET(btn_Play).OnClick.Add(this, &StagePage::btn_PlayClick);
}

// The list

void StagePage::SetUpList(ListItem* (StagePage::*provider)(ListView&, int)) {
    std::vector<int>& stars = SaveData::Instance().list_LevelStarCount;
    // Only ever grows the list, so stored stars survive; added entries start at 0. The cells index
    // it by level row and rely on its length.
    if (stars.size() < Levels().size()) stars.resize(Levels().size());
    listView2->Init(int(Levels().size()), std::bind_front(provider, this));
    listed_ = true;
}

ListItem* StagePage::NewCell(ListView& list, int index, std::string_view cellTemplate) {
    if (size_t(index) >= Levels().size()) return nullptr;
    ListItem& item = list.NewItem(cellTemplate);
    auto& cell = item.object().Need<LevelItem>();
    // The list hands out used items again, so `Init` runs only on an item's first use, while the
    // data is set each time.
    if (!std::exchange(item.initialized, true)) cell.Init();
    cell.SetItemData(Levels()[size_t(index)], index);
    return &item;
}

void StagePage::StartList() {
    // Done before the listener is added, so the snap that this reports does not start a load.
    MoveToNextLevel();
    listView2->onSnapFinished.Add(*this, [this](ListView& list, ListItem& item) {
        if (opened(item.index())) MyLoadScene(list, item);
    });
}

void StagePage::MoveToNextLevel() {
    listView2->MoveToItem(NextLevel(), kListOffset);
    listView2->FinishSnap();
}

void StagePage::RefreshLevelList() {
    listView2->RefreshShownItems();
}

bool StagePage::opened(int index) const {
    // With 3 completed levels, indices 0 to 4 are open.
    return unLockLevel || index <= NextLevel();
}

void StagePage::Update() {
    if (!listed_) return;
    if (Input::KeyPressed(Key('F')) && GameManager::Instance().gameState == GameState::Menu) StartRoutine(TestLevel());
    // Checked each frame, so a drag past the opened levels is drawn back; the snap listener
    // ignores such cells meanwhile.
    if (!opened(listView2->nearestIndex())) listView2->SnapToItem(NextLevel());
}

void StagePage::LateUpdate() {
    if (!listed_) return;
    for (const ListItem* item : listView2->shownItems()) {
        const auto& cell = item->object().Need<LevelItem>();
        // A cell 250 from the centre gets 0.5; one 450 away would get 0.1 and is held at 0.2. The
        // share sets both opacity and size.
        const float share = std::clamp(1 - std::abs(item->distanceFromSnapCenter()) / kFadeDistance, kFaintest, 1.0f);
        cell.mContentRootObj->Need<CanvasGroup>().alpha = share;
        cell.mContentRootObj->SetLocalScale({share, share, 1});
        if (item->index() == listView2->nearestIndex())
            cell.bg->Rotate({0, 0, kCentreDegreesPerSecond * Time::delta()});
    }
}

// Environments

void StagePage::MyLoadScene(int LevelIndex) {
    GameObjectPool::Instance().RemoveOnlyScene();
    StartLoad(LevelIndex, true);
}

void StagePage::StartLoad(int index, bool black) {
    // The old routine is stopped first, so two loads never build their levels over each other, and
    // `loading()` speaks of the new one.
    load_.Stop();
    load_ = StartRoutine(black ? BlackLoadScene(index) : NotBlackLoadScene(index));
}

Routine StagePage::BlackLoadScene(int Index) {
    const SceneLoad load = BeginLoad(Index);
    FadeBlackScreen(1);
    // As long as the fade itself, so the level is built only when the screen is fully dark.
    co_await Seconds(kFadeSeconds);
    BuildLevel(Index);
    co_await Seconds(kSettleSeconds);
    co_await FinishLoad(load);
    FadeBlackScreen(0);
}

Routine StagePage::NotBlackLoadScene(int Index) {
    const SceneLoad load = BeginLoad(Index);
    // A load that this one overtakes may have darkened the screen.
    FadeBlackScreen(0);
    BuildLevel(Index);
    co_await FinishLoad(load);
}

void StagePage::BuildLevel(int index) {
    ModeLink::Instance().LoadTargetLevel(index);
}

void StagePage::FadeBlackScreen(float alpha) {
    // A fade still running towards the other value would compete with this one.
    KillTweens(image_BlackScreen->object());
    TweenFade(*image_BlackScreen, alpha, kFadeSeconds);
}

// For developers

void StagePage::MoveToLevel(const std::string& index) {
    int item = 0;
    const char* end = index.data() + index.size();
    const auto parsed = std::from_chars(index.data(), end, item);
    // The whole text must be a number: "12" moves the list, while "12a" and an empty text are
    // ignored.
    if (parsed.ec == std::errc() && parsed.ptr == end) listView2->MoveToItem(item, kListOffset);
}

Routine StagePage::wait2Start() {
    co_await Seconds(2);
}

// Centres each row in turn for two seconds. `Update` still pulls the list back from unopened rows
// unless `unLockLevel` is set.
Routine StagePage::TestLevel() {
    for (int i = 0; i < int(Levels().size()); ++i) {
        listView2->MoveToItem(i, kListOffset);
        co_await Seconds(kWalkSeconds);
    }
}

}  // namespace corvenly
