/*
 * Tests the ways in which one part of the game tells another that something happened: typed
 * events, named notices, property changes, list changes and timers. Two listeners, "a" and "b",
 * write their name and the payload into one shared list. A test triggers its notices and then
 * compares the whole list, which checks order, number and content at once.
 */
#include <gmock/gmock.h>

#include "framework/core/EventCenter.h"
#include "framework/core/NotifyManager.h"
#include "framework/core/PList.h"
#include "framework/core/TimerSystem.h"
#include "framework/save/SaveData.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using enum EventTypeEnum;

class EventsTest : public EngineTest {
protected:
    // The handlers differ in signature but all end in Words. Grade(true, 7) on "a" calls Score(7),
    // then Words("7"), and records "a7"; with `show` false it records "a-1".
    struct Listener : Component {
        explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

        void Plain() { Words(""); }
        void Score(int score) { Words(std::to_string(score)); }
        void Grade(bool show, int grade) { Score(show ? grade : -1); }
        void Words(const std::string& text) { heard.push_back(name() + text); }
        void Touched(GameObject& object) { Words(object.name()); }
        // The cast throws unless the value holds exactly an int, so senders must pass one.
        void Value(const std::any& value) { Score(std::any_cast<int>(value)); }
        // Swaps itself for Plain while the broadcast that called it is still running.
        void Leave() {
            Plain();
            EventCenter::RemoveListener(AdRespawn, this, &Listener::Leave);
            EventCenter::AddListener(AdRespawn, this, &Listener::Plain);
        }

        std::vector<std::string>& heard;
    };

    // Must stay declared before `a` and `b`: members are initialised in this order, and both
    // listeners keep a reference to it.
    std::vector<std::string> heard;
    Listener* a = &GameObject::Create("a").Add<Listener>(heard);
    Listener* b = &GameObject::Create("b").Add<Listener>(heard);
};

TEST_F(EventsTest, CallsInOrderAndRemovesTheLastEqualHandler) {
    // Nobody listens yet, so this must neither throw nor record anything.
    EventCenter::Broadcast(AddScore, 0);
    for (Listener* listener : {a, b, a}) EventCenter::AddListener(AddScore, listener, &Listener::Score);
    EventCenter::Broadcast(AddScore, 1);
    // "a" is registered on both sides of "b". Removing the later entry leaves a, b, hence "a2"
    // before "b2"; removing the earlier one would turn them round.
    EventCenter::RemoveListener(AddScore, a, &Listener::Score);
    EventCenter::Broadcast(AddScore, 2);
    EventCenter::RemoveListener(AddScore, a, &Listener::Score);
    // One removal more than there were entries; it has no effect, as "b" still keeps the event in
    // use.
    EventCenter::RemoveListener(AddScore, a, &Listener::Score);
    EventCenter::Broadcast(AddScore, 3);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a1", "a2", "b2", "b3"));
}

TEST_F(EventsTest, CarriesTextsPairsAndObjects) {
    EventCenter::AddListener(ShowTips, a, &Listener::Words);
    EventCenter::AddListener(TextName, a, &Listener::Grade);
    EventCenter::AddListener(CancelTimerDown, a, &Listener::Touched);
    const std::string text = "y";
    int grade = 7;
    // A literal and a string object must both reach a handler that takes a string reference, and
    // below, a variable must do as well as a plain value.
    EventCenter::Broadcast(ShowTips, "x");
    EventCenter::Broadcast(ShowTips, text);
    EventCenter::Broadcast(TextName, true, grade);
    EventCenter::Broadcast(CancelTimerDown, b->object());
    EXPECT_THAT(heard, ElementsAre("ax", "ay", "a7", "ab"));
}

TEST_F(EventsTest, AChangeMadeByAHandlerHoldsFromTheNextBroadcast) {
    EventCenter::AddListener(AdRespawn, a, &Listener::Leave);
    EventCenter::Broadcast(AdRespawn);
    // Only Leave has run: Plain, added during the broadcast, waits for the next one. There it adds
    // the second "a", and Leave, being removed, adds none.
    EXPECT_THAT(heard, ElementsAre("a"));
    EventCenter::Broadcast(AdRespawn);
    EXPECT_THAT(heard, ElementsAre("a", "a"));
}

TEST_F(EventsTest, MismatchesFailAndLeaveTheChainAsItWas) {
    // Compares only the start of the message, so the text after the event's name is left open.
    const auto fails = [](const char* message) { return ThrowsMessage<std::logic_error>(StartsWith(message)); };
    // The first handler sets the event's signature to one int; the calls below each break it in
    // another way.
    EventCenter::AddListener(AddScore, a, &Listener::Score);
    EXPECT_THAT([&] { EventCenter::AddListener(AddScore, b, &Listener::Plain); },
                fails("尝试为事件AddScore添加不同类型的委托"));
    EXPECT_THAT([&] { EventCenter::RemoveListener(AddScore, a, &Listener::Plain); },
                fails("移除监听错误：尝试为事件AddScore移除不同类型的委托"));
    // A bool would convert to int in a plain call, but a broadcast needs the exact type.
    EXPECT_THAT([] { EventCenter::Broadcast(AddScore, true); },
                fails("广播事件错误：事件AddScore对应委托具有不同的类型"));
    // This event has no listeners at all, which is reported differently from a wrong type.
    EXPECT_THAT([&] { EventCenter::RemoveListener(RotateControl, a, &Listener::Plain); },
                fails("移除监听错误：没有事件码RotateControl"));
    EventCenter::Broadcast(AddScore, 1);

    // With its last listener gone the event has no signature any more, so one without arguments
    // may follow.
    EventCenter::RemoveListener(AddScore, a, &Listener::Score);
    EventCenter::AddListener(AddScore, b, &Listener::Plain);
    EventCenter::Broadcast(AddScore);
    EXPECT_THAT(heard, ElementsAre("a1", "b"));
}

TEST_F(EventsTest, ADestroyedListenerIsSkipped) {
    SaveData& save = SaveData::Instance();
    for (Listener* listener : {a, b}) {
        EventCenter::AddListener(AddScore, listener, &Listener::Score);
        save.PropertyChanged.Add(listener, &Listener::Words);
    }
    // The listener is never unregistered; both the event and the save record have to notice by
    // themselves that it is gone.
    Destroy(a->object());
    Frames();
    EventCenter::Broadcast(AddScore, 1);
    save.SetMoney(1);
    EXPECT_THAT(heard, ElementsAre("b1", "bMoney"));
}

TEST_F(EventsTest, ChangeNoticesComeOnlyWithAChange) {
    SaveData& save = SaveData::Instance();
    // The second AddOnce adds nothing, and the second round sets equal values. If either rule
    // failed, entries would appear twice.
    for (int entry = 0; entry < 2; ++entry) save.PropertyChanged.AddOnce(a, &Listener::Words);
    for (int round = 0; round < 2; ++round) {
        save.SetMoney(5);
        save.SetPlayerName("Ada");
        save.SetCountry(3);
        save.SetNowRank(9);
    }
    EXPECT_THAT(heard, ElementsAre("aMoney", "aPlayerName", "aCountry", "aNowRank"));
}

TEST_F(EventsTest, AListReportsItsOwnInsertionsAndRemovals) {
    PList<int> list;
    // The inner function copies `sign`, since the parameter is gone by the time the list calls it.
    const auto note = [this](char sign) {
        return [this, sign](PList<int>&, const PListEventArgs<int>& change) {
            heard.push_back(fmt::format("{}{}@{}", sign, change.Item, change.Index));
        };
    };
    list.OnInsert.Add(a, note('+'));
    list.OnDelete.Add(a, note('-'));
    list.Add(1);
    list.AddRange({3, 4});
    list.Insert(1, 2);
    // From 1, 2, 3, 4 this takes out 2 and then 3. Both are reported at index 1, because 3 has
    // moved down by then.
    list.RemoveRange(1, 2);
    // A value that is not in the list is still reported, with index -1, whereas the assignment
    // below reports nothing.
    list.Remove(9);
    list[0] = 8;
    EXPECT_THAT(heard, ElementsAre("+1@0", "+3@1", "+4@2", "+2@1", "-2@1", "-3@1", "-9@-1"));
    EXPECT_THAT(list.items(), ElementsAre(8, 4));
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
}

TEST_F(EventsTest, TimersFireOnceAndNamedNoticesArrive) {
    GameObject::Create("timers").Add<TimerSystem>();
    TimerSystem::Instance().AddTimer({a, &Listener::Value}, 0.5f, 1);
    TimerSystem::Instance().AddTimer({b, &Listener::Value}, 0.5f, 2);
    TimerSystem::Instance().RemoveTimer({b, &Listener::Value});
    // Stops short of the 0.5 seconds, so "b3" is recorded before "a1". The later wait runs past 1
    // second, where a repeating timer would have fired again.
    Wait(0.4f);
    NotifyManager::RegisterNotification("ping", b, &Listener::Value);
    NotifyManager::SendNotification("ping", 3);
    NotifyManager::SendNotification("nobody");
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("b3", "a1"));
}

}  // namespace
}  // namespace corvenly
