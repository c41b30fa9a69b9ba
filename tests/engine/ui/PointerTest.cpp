/*
 * Feeds taps, drags, keys and text to the UI and checks who hears of them. A press goes to what
 * lies on top under the pointer and rises from there to a handler; whether it ends as a click
 * depends on where it is let go, on scrolling and on a cancel. FindTapPoint, Pressables and
 * VisibleTexts answer without pressing, and have to agree with what a real tap does.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetSampler.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

class PointerTest : public UiTest {
protected:
    Button& AddButton(GameObject& parent, std::string name, Vec2 position = {}) {
        auto& button = AddRect(parent, std::move(name), position, {200, 100}).Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }
    template <class T>
    T& Sample(std::string_view name) {
        // Each call builds another sampler under the canvas, and a second one would double the
        // names that Tap looks up.
        return AddWidgetSampler(canvas).At(name).Need<T>();
    }

    int clicks = 0;
};

struct Recorder : Component, HoverHandler, PressHandler, ClickHandler {
    void OnPointerEnter(const PointerEvent&) override { seen += "enter "; }
    void OnPointerExit(const PointerEvent&) override { seen += "exit "; }
    void OnPointerDown(const PointerEvent&) override { seen += "down "; }
    void OnPointerUp(const PointerEvent&) override { seen += "up "; }
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    // One string takes all the notices, so comparing it checks their order and number too.
    std::string seen;
};

TEST_F(PointerTest, NoticesRiseFromThePictureToItsHandler) {
    GameObject& owner = AddRect(canvas, "Owner");
    auto& recorder = owner.Add<Recorder>();
    AddRect(owner, "Picture").Add<Image>();

    Tap(At(0, 0));
    EXPECT_TRUE(PointerOverUi());
    Drag(At(0, 0), At(300, 0));
    EXPECT_FALSE(PointerOverUi());
    // The press dragged off to 300 gets no click. There is no second enter either, because the
    // pointer had stayed on the picture since the tap.
    EXPECT_EQ(recorder.seen, "enter down up click down exit up ");
}

TEST_F(PointerTest, TapsAndQueriesAgreeOnWhatCanBePressed) {
    using enum TapPoint::Status;
    // Each change is made to a fresh panel holding a button of 200 by 100. Moved by 900, the
    // button starts at 800, past the screen's edge at 540. A lid covers even when its colour is
    // clear, and a group that blocks no raycasts makes its button count as covered, not disabled.
    const std::vector<std::pair<TapPoint::Status, std::function<void(GameObject&)>>> cases{
        {Reachable, [](GameObject&) {}},
        {Hidden, [](GameObject& panel) { panel.SetActive(false); }},
        {Hidden, [](GameObject& panel) { panel.SetLocalScale(0); }},
        {OffScreen,
         [](GameObject& panel) {
             panel.SetLocalPosition({900, 0, 0});
         }},
        {OffScreen, [](GameObject& panel) { panel.Add<RectMask>().rectTransform().SetSize({}); }},
        {Covered, [](GameObject& panel) { AddRect(panel, "Lid", {}, Vec2(300)).Add<Image>().color = kClear; }},
        {Covered, [](GameObject& panel) { panel.Add<CanvasGroup>().blocksRaycasts = false; }},
        {Disabled, [](GameObject& panel) { panel.Add<CanvasGroup>().interactable = false; }},
        {Disabled, [](GameObject& panel) { panel.At("btn").Need<Button>().interactable = false; }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [status, change] = cases[i];
        GameObject& panel = AddRect(canvas, "Panel");
        AddButton(panel, "btn");
        change(panel);
        EXPECT_EQ(FindTapPoint("Panel/btn").status, status);
        // The comparison counts as 1 or 0: one thing to press when the button is reachable,
        // otherwise none.
        EXPECT_EQ(Pressables().size(), status == Reachable);
        clicks = 0;
        // This is one off the middle, so a panel scaled or masked down to a point at (0, 0) does
        // not contain it.
        Tap(At(1, 1));
        EXPECT_EQ(clicks, status == Reachable);
        Destroy(panel);
        Frames();
    }
    EXPECT_EQ(FindTapPoint("btn").status, Missing);
}

TEST_F(PointerTest, AHalfCoveredButtonIsFoundBesideItsCoverAndHigherCanvasesComeFirst) {
    GameObject& top = GameObject::Create("Top");
    top.Add<Canvas>().sortOrder = -1;
    // The lid covers -140 to 60 and the button runs from -100 to 100. Once the lid's canvas is the
    // higher one, the strip from 60 to 100 is left to tap, while the label, -30 to 30, is under
    // the lid.
    AddRect(top, "Lid", {-40, 0}, {200, 200}).Add<Image>();
    AddButton(canvas, "btn").object().AddChild("Label").Add<Text>("Go").rectTransform().SetSize({60, 50});
    EXPECT_THAT(FindTapPoint("btn").point, IsAt(540, 960));
    EXPECT_EQ(VisibleTexts().size(), 1u);

    top.Need<Canvas>().sortOrder = 1;
    for (Sprite lid : {"", "ui/backdrop", "ui/ring", "ui/card"}) {
        top.At("Lid").Need<Image>().sprite = lid;
        EXPECT_EQ(VisibleTexts().size(), lid == "ui/ring");
    }
    Tap("btn");
    EXPECT_EQ(clicks, 1);

    // Now the text lies under the card's rectangle, but beyond its rounded corner.
    RectOf(top.At("Lid")).Place(Anchor::kCenter, {475, 475}, Vec2(1000));
    // The card spans -25 to 975 both ways, so its lower left corner is the part that lies over the
    // label.
    EXPECT_EQ(VisibleTexts().size(), 1u);
}

TEST_F(PointerTest, APressThatTheWindowTakesAwayIsNoClick) {
    AddButton(canvas, "btn");
    Down(At(0, 0));
    Input::FeedCancel();
    Frames();
    EXPECT_TRUE(Input::pointerReleased());
    Tap("btn");
    // The cancelled press counted as released but added nothing; the one click is from the tap
    // after it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AClickSeesItsButtonSelectedAndMayDestroyItOrFail) {
    Button& button = AddButton(canvas, "btn");
    button.onClick.Add([&] {
        EXPECT_EQ(SelectedObject(), &button.object());
        Destroy(button.object());
        throw std::runtime_error("on purpose");
    });
    expectedErrors = 1;
    Tap("btn");
    // The error thrown by the handler must not keep the rest of the tap from finishing, and the
    // selection must not go on naming the destroyed button.
    EXPECT_EQ(SelectedObject(), nullptr);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragInAScrollViewCancelsTheClickAndSpringsBackFromTheEnd) {
    auto& view = AddRect(canvas, "View", {}, {400, 400}).Add<ScrollView>();
    view.content = RectOf(AddRect(view.object(), "Content", {}, {400, 600}));
    Button& button = AddButton(view.content->object(), "btn", {0, 100});
    Frames();

    // With its top at the view's top, the content has its middle at 200 - 300 = -100, so the
    // button at 100 lies where both drags begin. A move of 10 still counts as a tap, one of 500 as
    // scrolling.
    Drag(At(0, 0), At(0, 10));
    EXPECT_EQ(clicks, 1);
    Drag(At(0, 0), At(0, 500));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed());
    EXPECT_GT(view.scrollPosition(), 200);
    Wait(1.5f);
    // Content of 600 in a view of 400 leaves 200 to scroll, and the spring has to end exactly
    // there.
    EXPECT_EQ(view.scrollPosition(), 200);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    auto& slider = Sample<Slider>("Slider");
    std::vector<float> reported;
    slider.onValueChanged.Add([&](float value) { reported.push_back(value); });

    Down(At(-200, 215));
    EXPECT_THAT(ScreenRect(*slider.handleRect).center(), IsAt(340, 1175));
    Slide(At(500, -300), 1);
    // The finger is already past the end of the track, so the value stays 1 and is not reported
    // again.
    Slide(At(530, -300), 1);
    Up();
    slider.interactable = false;
    Tap(At(0, 215));
    EXPECT_THAT(reported, ElementsAre(testing::FloatNear(0.25f, 1e-4f), 1));
}

TEST_F(PointerTest, ADropdownOffersEveryOptionAndClosesOnATapBeside) {
    auto& dropdown = Sample<Dropdown>("Dropdown");
    dropdown.onValueChanged.Add([&](int) { ++clicks; });
    // At -800 just 160 is left down to the screen's lower edge at -960, and the items have to be
    // within reach there too.
    for (float height : {90.0f, -800.0f}) {
        dropdown.rectTransform().SetAnchoredPosition({0, height});
        for (int option : {7, 0}) {
            Tap("Dropdown");
            EXPECT_EQ(FindTapPoint("btn_Play").status, TapPoint::Covered);
            Tap("Item " + std::to_string(option));
            EXPECT_EQ(dropdown.captionText->text(), dropdown.options[size_t(option)]);
        }
    }
    Tap("Dropdown");
    Tap(At(500, 900));
    EXPECT_FALSE(dropdown.open());
    // Two heights with two options each make four changes, 7, 0, 7, 0, and closing beside the list
    // adds none.
    EXPECT_EQ(clicks, 4);
}

TEST_F(PointerTest, AnInputFieldCountsCharactersOfAnyScriptAndListensOnlyWhileSelected) {
    auto& field = Sample<InputField>("InputField");
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        Frames();
    };
    type("no");
    Tap("InputField");
    type("é中\n\xff한яب😀more");
    // The line break and the byte that is not UTF-8 are dropped. The six characters left fill the
    // field, so "more" finds no room; in bytes those six would count as 16.
    EXPECT_EQ(field.text(), "é中한яب😀");
    EXPECT_FALSE(field.placeholder->activeSelf());

    Input::FeedKey(Key::Backspace, true);
    Frames();
    Tap(At(0, 900));
    type("no");
    // Backspace took the last character whole, though it is four bytes long in UTF-8.
    EXPECT_EQ(field.textComponent->text(), "é中한яب");
}

TEST_F(PointerTest, TypingSetsOffNoShortcutAndKeepsItsOrderInALongFrame) {
    auto& field = Sample<InputField>("InputField");
    const auto strike = [](Key key, std::string_view text = "") {
        for (bool down : {true, false}) Input::FeedKey(key, down);
        Input::FeedText(text);
    };
    Tap("InputField");
    for (char letter : {'A', 'B', 'C'}) strike(Key(letter), {&letter, 1});
    strike(Key::Backspace);
    strike(Key::Backspace);
    strike(Key('F'), "F");
    strike(Key::Enter);
    Frames();
    // The backspaces take C and B before F arrives. If all text were taken ahead of the keys, ABCF
    // would lose its last two and leave AB.
    EXPECT_EQ(field.text(), "AF");
    // Enter ended the typing within the same frame, but the F had gone to the field and must not
    // count as a shortcut as well.
    EXPECT_FALSE(Input::KeyPressed(Key('F')));

    strike(Key('F'), "F");
    Frames();
    EXPECT_TRUE(Input::KeyPressed(Key('F')));
}

}  // namespace
}  // namespace corvenly
