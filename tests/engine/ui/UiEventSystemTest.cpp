/*
 * Feeds touch and mouse events through the input queue and checks which widgets react. Recorders
 * append to the scene's shared log, so a single list shows who received an event and in what
 * order. The tests cover picking the widget under a pointer, routing after scene changes, bubbling
 * to a parent, drags, clicks, separate pointers and hits through a camera. Widgets are placed by
 * offset from the canvas centre, and ScreenPoint converts such offsets to the pixels that input
 * events carry.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::Recorder;
using uitest::ScreenPoint;
using uitest::UiScene;
using Log = std::vector<std::string>;

// With the default 100 x 100 size, "below" spans x -50 to 50 and "above" -10 to 90. The tap at 20
// lies in both and goes to the later sibling; the tap at -40 lies only in "below".
TEST(UiEventSystemTest, PressGoesToTheLastDrawnWidget) {
    UiScene ui;
    ui.AddRecorder("below", {0, 0});
    ui.AddRecorder("above", {40, 0});
    ui.Tap(ScreenPoint({20, 0}));
    ui.Tap(ScreenPoint({-40, 0}));
    EXPECT_EQ(ui.log, (Log{"above:down", "above:up", "above:click", "below:down", "below:up",
                           "below:click"}));
}

TEST(UiEventSystemTest, CanvasSortingOrderComesBeforeHierarchyOrder) {
    UiScene ui;
    // "front" is created first, so hierarchy order alone would put it underneath; sorting order 5
    // against 1 must win. Raising the other canvas to 9 later must reverse the result on the next
    // press.
    ui.canvas.SetSortingOrder(5);
    ui.AddRecorder("front", {0, 0});
    GameObject& later = ui.world.Create("LaterCanvas");
    later.AddComponent<Canvas>().SetSortingOrder(1);
    ui.AddRecorder("back", {0, 0}, {100, 100}, &later);
    ui.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(ui.log.front(), "front:down");

    ui.log.clear();
    later.GetComponent<Canvas>()->SetSortingOrder(9);
    ui.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(ui.log.front(), "back:down");
}

TEST(UiEventSystemTest, PassedOverWidgetsLetThePressThrough) {
    struct Case {
        const char* name;
        std::function<void(Image& top)> exclude;
    };
    const Case cases[] = {
        {"disabled", [](Image& top) { top.SetEnabled(false); }},
        {"inactive", [](Image& top) { top.gameObject().SetActive(false); }},
        {"no raycast target", [](Image& top) { top.SetRaycastTarget(false); }},
        {"group not blocking",
         [](Image& top) { top.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"nested canvas disabled",
         [](Image& top) { top.gameObject().AddComponent<Canvas>().SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        ui.AddRecorder("below", {0, 0});
        Image& top = ui.AddImage("top", {0, 0});
        // The top widget records too, so a press that wrongly hits it shows up in the log instead
        // of just vanishing.
        top.gameObject().AddComponent<Recorder>(ui.log);
        c.exclude(top);
        ui.Tap(ScreenPoint({0, 0}));
        EXPECT_EQ(ui.log, (Log{"below:down", "below:up", "below:click"}));
    }
}

TEST(UiEventSystemTest, GroupsOnAParentOrAboveTheCanvasPassOverEverythingUnderThem) {
    UiScene ui;
    ui.AddRecorder("below", {0, 0});
    // The holder has no image and can't be hit itself; it only carries the group that applies to
    // its child.
    GameObject& holder = ui.world.Create("holder", &ui.canvasObject);
    RectTransform::Of(holder);
    auto& group = holder.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    ui.AddRecorder("top", {0, 0}, {100, 100}, &holder);
    // The log is cleared before each tap, so its front is the first event of that tap. A tap that
    // reaches no widget leaves it empty, which has to be checked before front is read.
    auto firstPressed = [&ui] {
        ui.log.clear();
        ui.Tap(ScreenPoint({0, 0}));
        return ui.log.empty() ? std::string() : ui.log.front();
    };
    EXPECT_EQ(firstPressed(), "below:down");
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(firstPressed(), "top:down");

    // This group sits above the canvas and so covers both widgets. The inner group blocks again by
    // now, which shows that one non-blocking group further up is enough to let the press through.
    GameObject& outer = ui.world.Create("outer");
    outer.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    ui.canvasObject.transform().SetParent(&outer.transform());
    EXPECT_EQ(firstPressed(), "");
}

// "top" is drawn over "below" and takes the first press; after each change the next press goes
// where it should.
TEST(UiEventSystemTest, ChangesAfterAPressAreRoutedOnTheNext) {
    struct Case {
        const char* name;
        std::function<void(UiScene& ui, Image& top, Image& below)> change;
        const char* pressed;
    };
    // The scene's own canvas keeps its default sorting order; -1 puts the new canvas behind it and
    // 1 in front.
    auto canvasAt = [](UiScene& ui, int sortingOrder) -> GameObject& {
        GameObject& object = ui.world.Create("OtherCanvas");
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    };
    const Case cases[] = {
        {"widget added over the top",
         [](UiScene& ui, Image&, Image&) {
             ui.AddRecorder("added", {0, 0});
         },
         "added"},
        {"top disabled", [](UiScene&, Image& top, Image&) { top.SetEnabled(false); }, "below"},
        {"top deactivated", [](UiScene&, Image& top, Image&) { top.gameObject().SetActive(false); },
         "below"},
        {"top destroyed", [](UiScene&, Image& top, Image&) { DestroyImmediate(&top.gameObject()); },
         "below"},
        {"top destroyed at the end of the frame",
         [](UiScene& ui, Image& top, Image&) {
             Destroy(&top.gameObject());
             // Destroy is deferred, so a frame has to end before the object is gone.
             ui.world.Frame();
         },
         "below"},
        {"top moved behind below",
         [](UiScene&, Image& top, Image&) { top.transform().SetAsFirstSibling(); }, "below"},
        {"top moved under a canvas drawn behind",
         [&](UiScene& ui, Image& top, Image&) {
             top.transform().SetParent(&canvasAt(ui, -1).transform());
         },
         "below"},
        {"below moved under a canvas drawn in front",
         [&](UiScene& ui, Image&, Image& below) {
             below.transform().SetParent(&canvasAt(ui, 1).transform());
         },
         "below"},
        {"widget from outside the canvases moved onto one",
         [](UiScene& ui, Image&, Image&) {
             GameObject& stray = ui.world.Create("stray");
             RectTransform::Of(stray);
             stray.AddComponent<Image>();
             stray.AddComponent<Recorder>(ui.log);
             // A frame passes while the widget is still outside the canvases, so the later move is
             // a change to an existing widget and not part of its creation.
             ui.world.Frame();
             stray.transform().SetParent(&ui.canvasObject.transform(), false);
         },
         "stray"},
        {"group on top stops blocking",
         [](UiScene& ui, Image& top, Image&) {
             auto& group = top.gameObject().AddComponent<CanvasGroup>();
             // A tap while the group still blocks makes the switch to non-blocking a change
             // between two presses. Its log entries are discarded by the loop before the press
             // that counts.
             ui.Tap(ScreenPoint({0, 0}));
             group.SetBlocksRaycasts(false);
         },
         "below"},
        {"canvas on top disabled",
         [](UiScene& ui, Image& top, Image&) {
             auto& canvas = top.gameObject().AddComponent<Canvas>();
             // The nested canvas likewise takes part in one press while enabled, before it is
             // switched off.
             ui.Tap(ScreenPoint({0, 0}));
             canvas.SetEnabled(false);
         },
         "below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        Image& below = ui.AddImage("below", {0, 0});
        below.gameObject().AddComponent<Recorder>(ui.log);
        Image& top = ui.AddImage("top", {0, 0});
        top.gameObject().AddComponent<Recorder>(ui.log);
        // This press must come before the change: it makes the system route once with "top" in
        // front, so anything it remembers from that would be out of date on the second press.
        ui.Tap(ScreenPoint({0, 0}));
        ASSERT_EQ(ui.log.front(), "top:down");
        c.change(ui, top, below);
        ui.log.clear();
        ui.Tap(ScreenPoint({0, 0}));
        // Stops the test here on an empty log, because front on an empty vector is undefined.
        ASSERT_FALSE(ui.log.empty());
        EXPECT_EQ(ui.log.front(), std::string(c.pressed) + ":down");
    }
}

TEST(UiEventSystemTest, LayoutGroupsAreLaidOutEveryFrameWhileEnabled) {
    UiScene ui;
    GameObject& panel = ui.AddImage("panel", {0, 0}, {300, 100}).gameObject();
    ui.world.Frame();
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    RectTransform& cell = RectTransform::Of(ui.world.Create("cell", &panel));
    ui.world.Frame();
    // The panel is 300 wide, so its left edge is at -150 and the centre of the first 100-wide cell
    // is at -100. Cell and panel are equally high, which leaves y at 0.
    EXPECT_EQ(Vector2(cell.transform().localPosition()), Vector2(-100, 0));

    grid.SetEnabled(false);
    // An enabled grid would move the cell back to (-100, 0) on the next frame; a disabled one must
    // leave this position alone.
    cell.transform().SetLocalPosition({5, 5, 0});
    ui.world.Frame();
    EXPECT_EQ(Vector2(cell.transform().localPosition()), Vector2(5, 5));
    DestroyImmediate(&grid);
    // Has no expectation of its own: the frame must simply run after the grid has been destroyed.
    ui.world.Frame();
}

TEST(UiEventSystemTest, NonInteractableButtonBlocksButDoesNotClick) {
    UiScene ui;
    ui.AddRecorder("below", {0, 0});
    Button& button = ui.AddImage("button", {0, 0}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A button that is not interactable still takes the press. The empty log shows that it did not
    // fall through to the widget below.
    button.SetInteractable(false);
    ui.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.log.empty());

    button.SetInteractable(true);
    // The button itself is interactable again, so only the group on its object can be holding back
    // the click.
    button.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    ui.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST(UiEventSystemTest, EventsBubbleToTheNearestHandlingParent) {
    UiScene ui;
    Recorder& panel = ui.AddRecorder("panel", {0, 0}, {400, 400});
    ui.AddImage("icon", {0, 0}, {50, 50}, &panel.gameObject());
    ui.Down(ScreenPoint({10, 10}));
    EXPECT_EQ(ui.log, (Log{"panel:down"}));
    // The icon has no handler and the press goes up to the panel, yet the event data still names
    // the icon as the object hit. StartedOn accepts the panel because the hit object is its child.
    EXPECT_EQ(panel.last.pointerPressRaycast.Get()->name(), "icon");
    EXPECT_TRUE(panel.last.StartedOn(panel.gameObject()));
}

TEST(UiEventSystemTest, DragOutsideKeepsTheWidgetAndReleaseThereDoesNotClick) {
    UiScene ui;
    Recorder& stick = ui.AddRecorder("stick", {0, 0});
    ui.AddRecorder("other", {400, 0});
    ui.Down(ScreenPoint({0, 0}), 3);
    ui.Move(ScreenPoint({30, 0}), 3);
    ui.Move(ScreenPoint({400, 0}), 3);
    EXPECT_EQ(stick.last.position, ScreenPoint({400, 0}));
    // The delta is measured from the previous move, not from the press: 400 - 30 = 370.
    EXPECT_EQ(stick.last.delta, Vector2(370, 0));
    EXPECT_EQ(stick.last.pressPosition, ScreenPoint({0, 0}));
    EXPECT_EQ(stick.last.pointerId, 3);
    // The current raycast follows the finger to "other", while the drag events stay with the
    // pressed widget.
    EXPECT_EQ(stick.last.pointerCurrentRaycast.Get()->name(), "other");
    EXPECT_FALSE(stick.last.StartedOn(ui.canvasObject.transform().Find("other")->gameObject()));
    ui.Up(ScreenPoint({400, 0}), 3);
    // There is no click, since the release is over another widget. The up event comes before the
    // end of the drag.
    EXPECT_EQ(ui.log, (Log{"stick:down", "stick:begin", "stick:drag", "stick:drag", "stick:up",
                           "stick:end"}));
}

TEST(UiEventSystemTest, ClickNeedsTheReleaseOverThePressedWidget) {
    UiScene ui;
    ui.AddRecorder("button", {0, 0});
    ui.Down(ScreenPoint({0, 0}));
    ui.Move(ScreenPoint({300, 0}));
    // Leaving the widget in between does not cost it the click; only the place of the release
    // counts. The click arrives before the end of the drag.
    ui.Move(ScreenPoint({10, 0}));
    ui.Up(ScreenPoint({10, 0}));
    EXPECT_EQ(ui.log.back(), "button:end");
    EXPECT_EQ(ui.log[ui.log.size() - 2], "button:click");

    ui.log.clear();
    ui.Down(ScreenPoint({0, 0}));
    // A cancelled touch gives an up event but no click, even though the point is still over the
    // button.
    ui.Send(InputEvent::TouchCancel(0, ScreenPoint({0, 0})));
    EXPECT_EQ(ui.log, (Log{"button:down", "button:up"}));
}

TEST(UiEventSystemTest, PointersAreRoutedIndependently) {
    UiScene ui;
    ui.AddRecorder("left", {-300, 0});
    ui.AddRecorder("right", {300, 0});
    // Both touches are queued before one frame, so two pointers go down in the same update and are
    // handled in queue order.
    ui.input.Queue(InputEvent::TouchDown(0, ScreenPoint({-300, 0})));
    ui.input.Queue(InputEvent::TouchDown(1, ScreenPoint({300, 0})));
    ui.world.Frame();
    ui.Up(ScreenPoint({300, 0}), 1);
    // Pointer 0 is released over "right", which it never pressed: "left" gets its up event and
    // neither widget a click.
    ui.Up(ScreenPoint({300, 0}), 0);
    EXPECT_EQ(ui.log, (Log{"left:down", "right:down", "right:up", "right:click", "left:up"}));
}

TEST(UiEventSystemTest, MouseLeftButtonIsPointerMinusOne) {
    UiScene ui;
    Recorder& widget = ui.AddRecorder("widget", {0, 0});
    // Mouse button events carry no position, so a move has to put the pointer over the widget
    // first.
    ui.Send(InputEvent::MouseMove(ScreenPoint({5, 5})));
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    ui.Send(InputEvent::MouseDown(0));
    ui.Send(InputEvent::MouseUp(0));
    EXPECT_EQ(ui.log, (Log{"widget:down", "widget:up", "widget:click"}));
    EXPECT_EQ(widget.last.pointerId, -1);
}

TEST(UiEventSystemTest, ReportsWhetherAPointIsOverTheUi) {
    UiScene ui;
    ui.AddImage("panel", {0, 0}, {200, 200});
    EventSystem& events = EventSystem::current();
    // The panel spans -100 to 100 on both axes, so 99 is inside and 101 outside. An image without
    // any handler is enough to count as UI.
    EXPECT_TRUE(events.IsPointerOverUI(ScreenPoint({99, -99})));
    EXPECT_FALSE(events.IsPointerOverUI(ScreenPoint({101, 0})));

    ui.Down(ScreenPoint({0, 0}), 2);
    EXPECT_TRUE(events.IsPointerOverGameObject(2));
    // No pointer 7 has been seen, so the answer is false.
    EXPECT_FALSE(events.IsPointerOverGameObject(7));
    ui.Move(ScreenPoint({500, 0}), 2);
    EXPECT_FALSE(events.IsPointerOverGameObject(2));

    ui.canvas.SetEnabled(false);
    EXPECT_FALSE(events.IsPointerOverUI(ScreenPoint({0, 0})));
}

TEST(UiEventSystemTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    UiScene ui;
    // Takes the overlay canvas out, leaving the world-space one as the only canvas that can be
    // hit.
    ui.canvas.SetEnabled(false);
    GameObject& cameraObject = ui.world.Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();
    GameObject& panel = ui.world.Create("Panel");
    panel.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    panel.transform().SetPosition({0, 0, 10});
    // At this scale the 100-unit button is 1 world unit wide, reaching 0.5 to either side of the
    // view's centre.
    panel.transform().SetLocalScale(Vector3(0.01f));
    ui.AddRecorder("button", {0, 0}, {100, 100}, &panel);
    ui.Tap({960, 540});
    ui.Tap({1100, 540});  // 1.5 world units right of the centre, off the 1-unit button
    EXPECT_EQ(ui.log, (Log{"button:down", "button:up", "button:click"}));
}

TEST(UiEventSystemTest, HandlerDestroyedDuringThePressGetsNoMoreEvents) {
    UiScene ui;
    Recorder& widget = ui.AddRecorder("widget", {0, 0});
    ui.Down(ScreenPoint({0, 0}));
    // The widget reference dangles from here on; the checks use only the log and the event system.
    DestroyImmediate(&widget.gameObject());
    ui.Move(ScreenPoint({20, 0}));
    ui.Up(ScreenPoint({20, 0}));
    EXPECT_EQ(ui.log, (Log{"widget:down"}));
    // The pointer's data is dropped once the finger is up, even though its handler died during the
    // press.
    EXPECT_EQ(EventSystem::current().PointerData(0), nullptr);
}

}  // namespace
}  // namespace engine
