/*
 * Steps a test world in fixed 0.1 s frames and reads tweened values back from UI widgets and a
 * material. A table-driven test puts each widget shortcut through the same sequence of start,
 * advance, kill, restart and destroy, so covering another shortcut takes one more table row. The
 * material test follows the same path, but its target dies when the last shared pointer is
 * dropped, not through object destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// Frames of 0.1 s; every tween runs 1 s with a linear ease.
class TweenWidgetTest : public ::testing::Test {
protected:
    testing::TestWorld world{0.1f};
};

// A widget shortcut: the component it adds, the tween it starts on it toward 1 (or (1, ...)),
// and the value it moves, starting at 0.
struct WidgetCase {
    const char* name;
    std::function<Component&(GameObject&)> add;
    std::function<Tween(Component&)> start;
    std::function<float(Component&)> read;
};

// The start and read functions cast the component back without a runtime check, so they must match
// the type that add returns in the same row.
const WidgetCase kWidgetCases[] = {
    {"image fill",
     [](GameObject& o) -> Component& {
         auto& image = o.AddComponent<Image>();
         image.SetFillAmount(0.0f);
         return image;
     },
     [](Component& c) { return Tweens::FillAmount(static_cast<Image&>(c), 1.0f, 1.0f); },
     [](Component& c) { return static_cast<Image&>(c).fillAmount(); }},
    {"label fade",
     [](GameObject& o) -> Component& {
         auto& label = o.AddComponent<TextLabel>();
         label.SetAlpha(0.0f);
         return label;
     },
     [](Component& c) { return Tweens::Fade(static_cast<Graphic&>(c), 1.0f, 1.0f); },
     [](Component& c) { return static_cast<Graphic&>(c).alpha(); }},
    {"image colour",
     [](GameObject& o) -> Component& {
         auto& image = o.AddComponent<Image>();
         // Black has a red of 0 and the target red has 1, so reading r alone gives the same 0 to 1
         // range as the other rows.
         image.SetColor(Color::black);
         return image;
     },
     [](Component& c) { return Tweens::Tint(static_cast<Graphic&>(c), Color::red, 1.0f); },
     [](Component& c) { return static_cast<Graphic&>(c).color().r; }},
    {"canvas group fade",
     [](GameObject& o) -> Component& {
         auto& group = o.AddComponent<CanvasGroup>();
         group.SetAlpha(0.0f);
         return group;
     },
     [](Component& c) { return Tweens::Fade(static_cast<CanvasGroup&>(c), 1.0f, 1.0f); },
     [](Component& c) { return static_cast<CanvasGroup&>(c).alpha(); }},
    {"anchored position", [](GameObject& o) -> Component& { return RectTransform::Of(o); },
     [](Component& c) {
         // The y value heads for 2, but the row reads only x, which keeps the shared halfway value
         // of 0.5 valid.
         return Tweens::AnchorPosition(static_cast<RectTransform&>(c), Vector2(1.0f, 2.0f), 1.0f);
     },
     [](Component& c) { return static_cast<RectTransform&>(c).anchoredPosition().x; }},
};

TEST_F(TweenWidgetTest, ShortcutsWriteTheirWidgetAreKilledByItAndDieWithIt) {
    for (const WidgetCase& c : kWidgetCases) {
        SCOPED_TRACE(c.name);
        GameObject& object = world.Create("widget");
        Component& widget = c.add(object);
        // The halfway check needs a linear ease: 5 frames of 0.1 s are half of the 1 s run, so the
        // value must be 0.5.
        c.start(widget).SetEase(Ease::Linear);
        world.Frames(5);
        EXPECT_NEAR(c.read(widget), 0.5f, 1e-4f);
        EXPECT_EQ(Tweens::Kill(widget), 1);
        // A tween still running would reach 0.7 in these two frames.
        world.Frames(2);
        EXPECT_NEAR(c.read(widget), 0.5f, 1e-4f);

        int kills = 0;
        // The counter separates dying with the widget from an explicit kill: the callback must not
        // run when the target is destroyed.
        Tween second = c.start(widget).OnKill([&] { ++kills; });
        world.Frame();
        // Both object and widget dangle from here on, so only the tween handle and the counter are
        // read afterwards.
        DestroyImmediate(&object);
        world.Frames(3);  // a write now would touch freed memory (seen by the sanitizer build)
        EXPECT_FALSE(second.IsActive());
        EXPECT_EQ(kills, 0);
    }
}

TEST_F(TweenWidgetTest, AMaterialColourTweenWritesItsPropertyAndDiesWithTheMaterial) {
    auto material = std::make_shared<Material>("Glimmet");
    material->SetColor(Material::kEmissionColor, Color::black);
    Tween tween =
        Tweens::Tint(material, Material::kEmissionColor, Color::white, 1.0f).SetEase(Ease::Linear);
    world.Frames(5);
    EXPECT_NEAR(material->GetColor(Material::kEmissionColor).g, 0.5f, 1e-4f);
    EXPECT_EQ(material->color(), Color::white) << "other properties untouched";
    EXPECT_EQ(Tweens::Kill(*material), 1);
    EXPECT_FALSE(tween.IsActive());

    Tween orphaned = Tweens::Tint(material, Material::kColor, Color::red, 1.0f);
    world.Frame();
    // Drops the test's only reference. The tween has run just 0.1 s of its 1 s, so it can't be
    // inactive after the next frame merely because it finished.
    material.reset();
    world.Frame();
    EXPECT_FALSE(orphaned.IsActive());
    // A null material gives a tween that is inactive from the start.
    EXPECT_FALSE(Tweens::Tint(nullptr, Material::kColor, Color::red, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
