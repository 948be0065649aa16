/*
 * Drives the UI widgets through their public setters and through simulated pointer input, and
 * checks what they report back. Tests that need a canvas or taps build a UiScene, while the slider
 * and text input tests make do with a bare TestWorld. Change callbacks append to local vectors, so
 * a single comparison at the end shows which calls notified, which stayed silent and in what
 * order. Several tests depend on state left by their earlier lines, so inserting or moving a call
 * shifts the later counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::ScreenPoint;
using uitest::UiScene;

TEST(UiWidgetsTest, ButtonListenersAndInteractable) {
    UiScene ui;
    Button& button = ui.AddImage("button", {0, 0}).gameObject().AddComponent<Button>();
    int first = 0;
    int second = 0;
    // Only this listener's token is kept. Removing by token succeeds once, and a second removal
    // with the same token returns false.
    ListenerToken token = button.onClick.AddListener([&] { ++first; });
    button.onClick.AddListener([&] { ++second; });
    EXPECT_TRUE(button.Click());
    EXPECT_TRUE(button.onClick.RemoveListener(token));
    EXPECT_FALSE(button.onClick.RemoveListener(token));
    ui.Tap(ScreenPoint({0, 0}));
    // The first listener heard just Click(), since it was removed before the tap. The second heard
    // both, hence 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.onClick.Invoke();  // the listeners themselves run in any state
    EXPECT_EQ(second, 3);

    button.SetInteractable(true);
    auto& group = ui.canvasObject.AddComponent<CanvasGroup>();
    // The group sits on the canvas object, the button's parent in the hierarchy, so it blocks the
    // button even though the button's own flag was just set back to true.
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    group.SetInteractable(true);
    button.onClick.RemoveAllListeners();
    // Click() returns whether the button accepted the click, not whether anybody listened: it is
    // true here with no listeners left.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(second, 3);
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
}

TEST(UiWidgetsTest, ButtonSwapsStateSprites) {
    UiScene ui;
    for (const char* name : {"normal", "pressed", "off"})
        SpriteRegistry::current().Register(name);
    Image& image = ui.AddImage("button", {0, 0});
    // The names are registered before use because SetSprite refuses a name the registry does not
    // know, as the end of this test shows.
    image.SetSprite("normal");
    Button& button = image.gameObject().AddComponent<Button>();
    button.SetTransition(SelectableTransition::SpriteSwap);
    SpriteState states;
    states.pressedSprite = "pressed";
    states.disabledSprite = "off";
    button.SetSpriteState(states);

    ui.Down(ScreenPoint({0, 0}));
    // State changes show up in activeSprite(). sprite() keeps the assigned picture, which is how
    // the button finds its way back to "normal" on release.
    EXPECT_EQ(image.activeSprite(), "pressed");
    EXPECT_TRUE(button.IsPressed());
    ui.Up(ScreenPoint({0, 0}));
    EXPECT_EQ(image.activeSprite(), "normal");
    button.SetInteractable(false);
    EXPECT_EQ(image.activeSprite(), "off");
    EXPECT_EQ(image.sprite(), "normal");

    // This name was never registered. SetSpriteState and SetSprite each get it once, which
    // accounts for the two warnings, and the image keeps its former sprite.
    states.pressedSprite = "missing";
    button.SetSpriteState(states);
    EXPECT_EQ(button.spriteState().disabledSprite, "off");
    image.SetSprite("missing");
    EXPECT_EQ(image.sprite(), "normal");
    EXPECT_EQ(ui.world.log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(ui.world.log().Contains(LogLevel::Warning, "Unknown sprite: missing"));
}

TEST(UiWidgetsTest, ToggleFlipsOnClickAndReportsChanges) {
    UiScene ui;
    Toggle& toggle = ui.AddImage("toggle", {0, 0}).gameObject().AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The toggle starts on, so the tap reports false. SetIsOn(false) then changes nothing and
    // stays silent, SetIsOn(true) reports true, and the last two steps add nothing: one skips the
    // listeners, the other taps a disabled toggle.
    ui.Tap(ScreenPoint({0, 0}));
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetInteractable(false);
    ui.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle.isOn());
}

TEST(UiWidgetsTest, SliderClampsAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole-number sliders round halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    // Values outside the range stop at its nearer end.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 2.5f, 2},      {0, 10, true, 3.5f, 4}, {0, 10, true, 11, 10},
        {5, -5, false, 9, 5},  // a reversed range still bounds the value
    };
    for (const Case& c : cases) {
        testing::TestWorld world;
        Slider& slider = world.Create("slider").AddComponent<Slider>();
        // The range and the rounding mode go in before the value, so that SetValue works against
        // the limits of this case.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
    }

    testing::TestWorld world;
    Slider& slider = world.Create("slider").AddComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider.SetValue(0.8f);
    slider.SetValue(0.8f);
    // Lowering the maximum below the current 0.8 pulls the value down to 0.5 and counts as a
    // change. The repeated 0.8 above does not.
    slider.SetMaxValue(0.5f);
    slider.SetValueWithoutNotify(0.1f);
    // NaN is refused with a warning, so the 0.1 that was set silently survives.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(changes, (std::vector<float>{0.8f, 0.5f}));
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "NaN"));
}

TEST(UiWidgetsTest, TextInputReportsChangesAndEndOfEditing) {
    testing::TestWorld world;
    TextInput& input = world.Create("input").AddComponent<TextInput>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    input.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    input.onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    input.SetText("name");
    // Setting the same text again is no change, so "name" is reported once.
    input.SetText("name");
    EXPECT_TRUE(input.EndEdit());
    input.SetText("");
    input.SetInteractable(false);
    // An input that is not interactable cannot end editing: the call returns false and onEndEdit
    // is not raised.
    EXPECT_FALSE(input.EndEdit());
    EXPECT_EQ(changes, (std::vector<std::string>{"name", ""}));
    EXPECT_EQ(ends, (std::vector<std::string>{"name"}));
}

TEST(UiWidgetsTest, FillAlphaAndGroupAlphaAreClamped) {
    UiScene ui;
    Image& image = ui.AddImage("bar", {0, 0});
    // Spelling out std::pair in the first element fixes the element type, which lets the other two
    // be bare braces.
    for (auto [set, expected] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected);
    }
    TextLabel& label = ui.world.Create("label", &ui.canvasObject).AddComponent<TextLabel>();
    label.SetText("<b>12</b>");
    label.SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(label.color().a, 1.0f);
    // Markup is stored as given; text() does not strip the tags.
    EXPECT_EQ(label.text(), "<b>12</b>");

    auto& outer = ui.canvasObject.AddComponent<CanvasGroup>();
    auto& inner = image.gameObject().AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(inner.alpha(), 0.0f);
    inner.SetAlpha(0.5f);
    // Alphas multiply from the object up through its parents: 0.5 * 0.5 = 0.25. Once the inner
    // group is disabled it drops out of the product and 0.5 remains.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image.gameObject()), 0.25f);
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image.gameObject()), 0.5f);
}

TEST(UiWidgetsTest, GridLaysOutActiveChildrenRowByRow) {
    UiScene ui;
    // The grid is 340 by 200 around its centre, so its top left corner is at (-170, 100). The
    // first cell's centre is half a cell in from there: (-170 + 50, 100 - 25) = (-120, 75).
    GameObject& gridObject = ui.AddImage("grid", {0, 0}, {340, 200}).gameObject();
    auto& grid = gridObject.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&RectTransform::Of(ui.world.Create("cell", &gridObject)));
    // An inactive child takes no slot. cells[2] therefore moves up to column 1 and cells[4]
    // becomes index 3, the first cell of the second row, at y = 75 - 55 = 20.
    cells[1]->gameObject().SetActive(false);
    ui.world.Frame();

    EXPECT_EQ(grid.childCount(), 4);
    EXPECT_EQ(grid.columnCount(), 3);  // (340 + 10) / 110, rounded down
    auto centre = [](RectTransform* r) { return Vector2(r->transform().localPosition()); };
    EXPECT_EQ(centre(cells[0]), Vector2(-120, 75));
    EXPECT_EQ(centre(cells[2]), Vector2(-10, 75));
    EXPECT_EQ(centre(cells[4]), Vector2(-120, 20));
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));

    grid.SetConstraint(GridConstraint::FixedColumnCount);
    // A count below 1 is raised to 1. In a single column, cells[4] lands in the fourth row: 75 - 3
    // * 55 = -90.
    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.constraintCount(), 1);
    EXPECT_EQ(centre(cells[4]), Vector2(-120, -90));
    grid.SetConstraint(GridConstraint::FixedRowCount);
    grid.SetConstraintCount(2);
    // Four active children over two fixed rows need two columns, so index 3 is in row 1, column 1.
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.CellCentre(3), Vector2(-10, 20));
}

}  // namespace
}  // namespace engine
