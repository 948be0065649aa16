/*
 * Drives a scroll view that slides a parent object carrying evenly spaced 3D elements, using
 * touches sent through the engine's input. Row builds the camera, parent, view and elements in one
 * world, then measures how far a pixel moves the finger on the drag plane, so drags can be given
 * in plane units. The parent's x falls as the row scrolls toward its end: element i is centred at
 * -2i. Checks read that position, the weights and the reported indices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "lobby/scroll/ScrollView3D.h"

namespace Omber::Common::UI {
namespace {

using engine::Vector2;
using engine::Vector3;

// An element that keeps the last weight it was given.
class Element : public engine::Component, public IScroll3DElement {
public:
    engine::Transform& Transform() override { return transform(); }
    void SetWeight(float weight) override { this->weight = weight; }
    // Starts outside the 0 to 1 range of the weights checked here, so an element the view never
    // wrote to can be told apart.
    float weight = -5.0f;
};

// Five elements 2 apart before a camera 10 in front of the drag plane; a drag of one pixel
// moves the finger's plane point by `unitsPerPixel`.
struct Row {
    static constexpr float kSpacing = 2.0f;

    // Declared first because the members below are initialised from it in declaration order.
    engine::testing::TestWorld world;
    engine::InputSystem& input = world.engine().Module<engine::InputSystem>();
    engine::GameObject& parent = world.Create("SwipeParent");
    ScrollView3D& view = world.Create("View").AddComponent<ScrollView3D>();
    std::vector<Element*> elements;
    std::vector<int> selected;
    float unitsPerPixel = 0.0f;

    explicit Row(int count = 5, bool snap = true) {
        auto& camera = world.Create("Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& lens = camera.AddComponent<engine::Camera>();
        view._swipeParent = parent.transform();
        view._distanceBetweenChildren = kSpacing;
        view._defaultSpeed = 10.0f;
        view._backFromOvershootSpeed = 8.0f;
        view._snap = snap;
        std::vector<IScroll3DElement*> children;
        for (int i = 0; i < count; ++i) {
            auto& element = world.Create("Element").AddComponent<Element>();
            elements.push_back(&element);
            children.push_back(&element);
        }
        view.OnItemSelected.Add([this](int index) { selected.push_back(index); });
        view.Init(children);
        view.Activate();
        world.Frame();
        // Each ray is followed for 10 over its z direction, which reaches the plane 10 ahead of
        // the camera; the x gap between points 100 pixels apart, divided by 100, is one pixel's
        // worth.
        auto ray0 = lens.ScreenPointToRay({960.0f, 540.0f});
        auto ray1 = lens.ScreenPointToRay({1060.0f, 540.0f});
        unitsPerPixel = (ray1.GetPoint(10.0f / ray1.direction().z).x -
                         ray0.GetPoint(10.0f / ray0.direction().z).x) /
                        100.0f;
    }

    float P() const { return parent.transform().position().x; }
    void Send(const engine::InputEvent& event) {
        input.Queue(event);
        world.Frame();
    }
    // Drags by a distance in plane units over `steps` frames, then waits before releasing; a
    // flick lifts the finger while it still moves.
    void Drag(float units, int steps, int holdFrames, bool flick = false) {
        float pixels = units / unitsPerPixel;
        Send(engine::InputEvent::TouchDown(0, {960.0f, 540.0f}));
        for (int i = 1; i <= steps; ++i)
            Send(engine::InputEvent::TouchMove(0, {960.0f + pixels * i / steps, 540.0f}));
        world.Frames(holdFrames);
        // A flick lifts the finger one further step along: with 3 steps, at 4/3 of the drag.
        float release = flick ? pixels * (steps + 1) / steps : pixels;
        Send(engine::InputEvent::TouchUp(0, {960.0f + release, 540.0f}));
    }
    std::vector<float> Weights() const {
        std::vector<float> weights;
        for (const Element* element : elements)
            weights.push_back(element->weight);
        return weights;
    }
};

TEST(ScrollView3DTest, ElementsLieAlongTheParentAndTheFarEndKeepsTrailingOnesOff) {
    Row row;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row.elements[i]->transform().parent(), &row.parent.transform());
        EXPECT_FLOAT_EQ(row.elements[i]->transform().localPosition().x, 2.0f * i);
    }
    // The last of five elements sits at 8, with 2 of overshoot at either end; counting one
    // trailing element as shown at the limit shortens the travel to 6.
    EXPECT_EQ(row.view.OvershootLimits(), Vector2(-8.0f - 2.0f, 2.0f));
    row.view._shownChildrenCountAtMaxLimit = 1;
    row.view.ForceInit();
    EXPECT_EQ(row.view.OvershootLimits(), Vector2(-6.0f - 2.0f, 2.0f));
}

TEST(ScrollView3DTest, ASlowDragSnapsToTheNearestElementAndReportsItOnce) {
    Row row;
    row.Drag(-2.6f, 20, 30);
    // -2.6 lies 0.6 from element 1 and 1.4 from element 2, so the target is -2; the 30 held frames
    // keep the release from acting as a flick.
    EXPECT_FLOAT_EQ(row.view.TargetX(), -2.0f);
    row.world.Step(2.0);
    EXPECT_NEAR(row.P(), -2.0f, 0.01f);
    EXPECT_EQ(row.selected, (std::vector<int>{1}));
    EXPECT_EQ(row.view.CurrentIndex(), 1);
    std::vector<float> weights = row.Weights();
    EXPECT_NEAR(weights[1], 1.0f, 0.01f);
    EXPECT_NEAR(weights[0], 0.0f, 0.01f);
    EXPECT_EQ(weights[3], 0.0f);
}

TEST(ScrollView3DTest, WeightsSplitBetweenTheTwoNeighboursOfTheCentre) {
    Row row;
    row.view.SetSwipeParentPositionImmediate(-2.5f);
    row.world.Frame();
    // At -2.5 the centre is 0.5 past element 1 on a spacing of 2, so a quarter of the weight has
    // moved on to element 2.
    EXPECT_EQ(row.Weights(), (std::vector<float>{0.0f, 0.75f, 0.25f, 0.0f, 0.0f}));
    EXPECT_EQ(row.view.CurrentIndex(), 1);
    row.view.SetSwipeParentPositionImmediate(-3.0f);  // exactly midway: the one toward the start
    row.world.Frame();
    EXPECT_EQ(row.view.CurrentIndex(), 1);
    row.view.SetSwipeParentPositionImmediate(-9.0f);  // past the last element
    row.world.Frame();
    EXPECT_EQ(row.Weights().back(), 1.0f);
    EXPECT_EQ(row.view.CurrentIndex(), 4);
}

TEST(ScrollView3DTest, AFlickThrowsTheRowAtMostTheSwipeOvershootPastTheEndThenSettles) {
    Row row(5, false);
    row.Drag(-4.0f, 3, 0, true);
    // The throw is cut at 1 past the end, short of the 2 that the overshoot limits allow; snapping
    // is off, so the later return to -8 comes from the end of the row.
    EXPECT_FLOAT_EQ(row.view.TargetX(), -8.0f - 1.0f);
    row.world.Step(3.0);
    EXPECT_FLOAT_EQ(row.view.TargetX(), -8.0f);
    row.world.Step(3.0);
    EXPECT_NEAR(row.P(), -8.0f, 0.01f);
}

TEST(ScrollView3DTest, PullingPastTheStartSlowsTheRowButNeverTurnsItsSpeedNegative) {
    Row row;
    row.Send(engine::InputEvent::TouchDown(0, {960.0f, 540.0f}));
    row.view.SetSwipeParentPositionImmediate(1.0f);
    row.Send(engine::InputEvent::TouchMove(0, {970.0f, 540.0f}));
    // Halfway into the 2 unit zone the speed of 10 drops to 5; at 5.0 the same formula would give
    // -15, which is held at 0.
    EXPECT_NEAR(row.view.Speed(), 10.0f - 10.0f * 1.0f / 2.0f, 0.2f);
    // Placed beyond the whole overshoot zone, a further pull stops the row instead.
    row.view.SetSwipeParentPositionImmediate(5.0f);
    row.Send(engine::InputEvent::TouchMove(0, {980.0f, 540.0f}));
    EXPECT_EQ(row.view.Speed(), 0.0f);
    row.Send(engine::InputEvent::TouchUp(0, {980.0f, 540.0f}));
    EXPECT_EQ(row.view.TargetX(), 0.0f);
}

TEST(ScrollView3DTest, AnEmptyRowReportsNothingAndAZeroSpacingIsRefused) {
    Row empty(0);
    empty.world.Frames(3);
    EXPECT_TRUE(empty.selected.empty());

    Row flat(3);
    flat.view._distanceBetweenChildren = 0.0f;
    flat.view.ForceInit();
    EXPECT_TRUE(flat.world.log().Contains(engine::LogLevel::Error, "must be above 0"));
    // The first setup had a valid spacing and may have written weights, so the marker is put back
    // before checking that nothing overwrites it.
    for (Element* element : flat.elements)
        element->weight = -5.0f;
    flat.world.Frames(3);
    for (Element* element : flat.elements)
        EXPECT_EQ(element->weight, -5.0f);
    EXPECT_TRUE(flat.selected.empty());
}

TEST(ScrollView3DTest, TheRatioMoveStopsWhereAFingerCatchesIt) {
    Row row;
    row.view.MoveToPositionByRatio(0.5f);
    row.world.Step(0.2);
    float caught = row.P();
    // Half of the 8 unit travel is -4, so these bounds show a move under way but not finished.
    EXPECT_LT(caught, -0.5f);
    EXPECT_GT(caught, -4.0f);
    // With snapping off no element should draw the caught row away from where the touch found it.
    row.view._snap = false;
    row.Send(engine::InputEvent::TouchDown(0, {960.0f, 540.0f}));
    row.world.Step(0.5);
    EXPECT_NEAR(row.P(), caught, 0.05f);
}

}  // namespace
}  // namespace Omber::Common::UI
