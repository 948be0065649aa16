// Cost of one whole frame of a battle: ten characters and fifty projectiles moving through a
// walled arena, the HUD with the event system routing a held drag, sounds and tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "content/physics/LayerRegistry.h"
#include "engine/Behaviour.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// Times whole frames of a world set up like a battle. The build functions fill it before timing
// starts: an arena of walls, running characters and projectiles, then a HUD with looping tweens,
// then speakers. After a few untimed frames each iteration queues one touch move and runs one
// frame, which drives the behaviours, physics queries, interface, tweens and sound together.
// Layers must be registered before they are looked up by name, and clips are added before the
// sources that use them.
constexpr float kHalfArena = 20.0f;

// Runs back and forth across the arena every frame, bumping into walls.
class Runner : public engine::Behaviour {
public:
    explicit Runner(Vector3 velocity) : velocity_(velocity) {}
    // The controller has to be on the object before this component, which is why BuildArena adds
    // it first.
    void Awake() override { controller_ = GetComponent<engine::CharacterController>(); }
    void Update() override {
        controller_->Move(velocity_ * engine::Time::deltaTime());
        Vector3 p = transform().position();
        // Turns back two units short of the edge, at 18. The axes are tested apart, so in a corner
        // both are reversed.
        if (std::abs(p.x) > kHalfArena - 2)
            velocity_.x = -velocity_.x;
        if (std::abs(p.z) > kHalfArena - 2)
            velocity_.z = -velocity_.z;
    }

private:
    Vector3 velocity_;
    engine::CharacterController* controller_ = nullptr;
};

// Flies straight, wrapping round the arena, and looks for hits every frame.
class Projectile : public engine::Behaviour {
public:
    Projectile(Vector3 velocity, int mask) : velocity_(velocity), mask_(mask) {}
    void Update() override {
        Vector3 p = transform().position() + velocity_ * engine::Time::deltaTime();
        // Crossing an edge mirrors the coordinate: 20.1 becomes -20.1 and the flight goes on from
        // the opposite side.
        if (std::abs(p.x) > kHalfArena)
            p.x = -p.x;
        if (std::abs(p.z) > kHalfArena)
            p.z = -p.z;
        transform().SetPosition(p);
        auto hits = engine::Physics::OverlapSphere(p, 0.3f, mask_);
        // Uses the result so that the query cannot be optimised away.
        benchmark::DoNotOptimize(hits.data());
    }

private:
    Vector3 velocity_;
    int mask_;
};

// A hit sound every few frames on one of the speakers.
class HitSounds : public engine::Behaviour {
public:
    void Update() override {
        // Needs an AudioSource on the same object; its lookup is part of the cost on each fourth
        // frame.
        if (engine::Time::frameCount() % 4 == 0)
            GetComponent<engine::AudioSource>()->PlayOneShot("hit", 0.5f);
    }
};

GameObject& Widget(engine::testing::TestWorld& world, const std::string& name, GameObject& parent,
                   Vector2 centre, Vector2 size) {
    // The parent is given at creation, and the centre is then set as the anchored position
    // relative to it.
    GameObject& object = world.Create(name, &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return object;
}

engine::Image& AddImage(engine::testing::TestWorld& world, const std::string& name,
                        GameObject& parent, Vector2 centre, Vector2 size) {
    return Widget(world, name, parent, centre, size).AddComponent<engine::Image>();
}

engine::TextLabel& AddLabel(engine::testing::TestWorld& world, const std::string& name,
                            GameObject& parent, Vector2 centre, const std::string& text) {
    auto& label = Widget(world, name, parent, centre, {160, 40}).AddComponent<engine::TextLabel>();
    label.SetText(text);
    return label;
}

void BuildArena(engine::testing::TestWorld& world) {
    // Must come before the name lookups below, which need the registered layers.
    Glimmets::Content::RegisterLayers();
    const int wallLayer = LayerMask::NameToLayer("Wall");
    for (int i = 0; i < 100; ++i) {
        auto& wall = world.Create("wall");
        wall.SetLayer(wallLayer);
        // Ten by ten with a spacing of 4, from -18 to 18. Wall 37 stands at x = -18 + 7 * 4 = 10
        // and z = -18 + 3 * 4 = -6. Height 2 centred at 1 puts its foot at 0.
        wall.transform().SetPosition({-18 + (i % 10) * 4.0f, 1, -18 + (i / 10) * 4.0f});
        wall.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
    }
    for (int i = 0; i < 10; ++i) {
        auto& character = world.Create("character");
        character.SetLayer(LayerMask::NameToLayer("Enemy"));
        // Line z = 0 runs midway between the wall rows at -2 and 2, so the characters start clear
        // of them.
        character.transform().SetPosition({-16 + i * 4.0f, 0, 0});
        character.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        // A child object, so it follows the character. As a trigger it can be found by queries
        // without blocking movement.
        auto& hitBox = world.Create("hit box", &character);
        hitBox.SetLayer(LayerMask::NameToLayer("Enemy"));
        auto& box = hitBox.AddComponent<engine::BoxCollider>();
        box.SetSize({0.8f, 1.8f, 0.8f});
        box.SetCenter({0, 1, 0});
        box.SetIsTrigger(true);
        // The speeds spread from (4, 3) for the first to (5.8, -0.6) for the last, so paths and
        // wall contacts differ.
        character.AddComponent<Runner>(Vector3(4.0f + 0.2f * i, 0, 3.0f - 0.4f * i));
    }
    // The projectiles' own layer, Effect, is not in the mask, so their queries do not return each
    // other.
    const int targets = LayerMask::GetMask({"Enemy", "Wall", "Breakable"});
    for (int i = 0; i < 50; ++i) {
        auto& projectile = world.Create("projectile");
        projectile.SetLayer(LayerMask::NameToLayer("Effect"));
        projectile.transform().SetPosition({-19 + (i % 10) * 3.7f, 0.5f, -19 + (i / 10) * 7.3f});
        auto& sphere = projectile.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.3f);
        sphere.SetIsTrigger(true);
        // The x speed falls from 12 through 0 at i = 24 to -12.5, which sends projectiles both
        // ways across the arena.
        projectile.AddComponent<Projectile>(Vector3(12 - 0.5f * i, 0, 6 + 0.2f * i), targets);
    }
    // Pick-ups that spin in place.
    for (int i = 0; i < 6; ++i) {
        auto& pickup = world.Create("pickup");
        pickup.transform().SetPosition({-10 + i * 4.0f, 0.5f, 6});
        Tweens::Rotate(pickup.transform(), Vector3(0, 180, 0), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// 61 widgets: ten player slots, a grid of four skill buttons, the joystick, labels and a map.
void BuildHud(engine::testing::TestWorld& world) {
    // The root is not in the count of 61: ten slots of four make 40, the skills panel 1, four
    // buttons of three 12, and the joystick, labels and map 8.
    GameObject& hud = world.Create("HUD");
    hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1920, 1080});
    for (int i = 0; i < 10; ++i) {
        // Centres run from -860 to 850. Slots 180 wide at steps of 190 leave gaps of 10 and fit
        // the reference width of 1920.
        Vector2 at(-860 + i * 190.0f, 480);
        GameObject& slot = AddImage(world, "slot", hud, at, {180, 80}).gameObject();
        AddImage(world, "portrait", slot, {-60, 0}, {60, 60});
        AddLabel(world, "name", slot, {20, 15}, "<b>Player " + std::to_string(i) + "</b>");
        auto& health = AddImage(world, "health", slot, {20, -20}, {120, 16});
        health.SetFillMethod(engine::FillMethod::Horizontal);
        // Periods from 1.5 to 2.4 seconds keep the bars from turning round together, so the work
        // is spread over frames.
        Tweens::FillAmount(health, 0.2f, 1.5f + 0.1f * i).SetLoops(-1, engine::LoopType::Yoyo);
    }
    GameObject& skills = Widget(world, "skills", hud, {700, -380}, {420, 220});
    // Two cells of 200 plus a spacing of 20 make 420, and two of 100 plus 20 make 220, so four
    // buttons fill the panel exactly. The buttons are created at zero because the grid places
    // them.
    auto& grid = skills.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({200, 100});
    grid.SetSpacing({20, 20});
    for (int i = 0; i < 4; ++i) {
        GameObject& button = AddImage(world, "skill", skills, {0, 0}, {200, 100}).gameObject();
        button.AddComponent<engine::Button>();
        auto& icon = AddImage(world, "icon", button, {0, 0}, {80, 80});
        Tweens::Scale(icon.transform(), 1.15f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
        AddImage(world, "cooldown", button, {0, 0}, {200, 100}).SetFillAmount(0.5f);
    }
    GameObject& stick = AddImage(world, "joystick", hud, {-700, -340}, {300, 300}).gameObject();
    AddImage(world, "knob", stick, {0, 0}, {120, 120});
    AddLabel(world, "timer", hud, {0, 420}, "2:00");
    AddLabel(world, "blue score", hud, {-120, 420}, "0");
    AddLabel(world, "red score", hud, {120, 420}, "0");
    GameObject& map = AddImage(world, "minimap", hud, {800, 300}, {240, 240}).gameObject();
    AddImage(world, "you", map, {0, 0}, {16, 16});
    AddImage(world, "goal", map, {60, 60}, {16, 16});
}

void BuildSounds(engine::testing::TestWorld& world) {
    auto& audio = world.engine().Module<engine::AudioSystem>();
    // Sources refer to clips by name, so the names are added first.
    audio.AddClip({"music", 90.0f});
    audio.AddClip({"footsteps", 1.2f});
    audio.AddClip({"hit", 0.3f});
    const char* loops[] = {"music", "footsteps", "footsteps"};
    for (const char* clip : loops) {
        auto& speaker = world.Create("speaker");
        auto& source = speaker.AddComponent<engine::AudioSource>();
        // Set before Play(), so that playback starts as a loop and lasts through the benchmark.
        source.loop = true;
        source.SetClip(clip);
        source.Play();
    }
    auto& hits = world.Create("hit speaker");
    // Not started here: HitSounds plays one-shots through this source.
    hits.AddComponent<engine::AudioSource>().SetClip("hit");
    hits.AddComponent<HitSounds>();
}

void BM_BattleFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    // The returned reference is dropped; the call is there to have the gesture system in the
    // engine.
    world.engine().Module<engine::GestureSystem>();
    BuildArena(world);
    BuildHud(world);
    BuildSounds(world);
    auto& input = world.engine().Module<engine::InputSystem>();
    // A thumb held on the joystick, moving a little every frame.
    const Vector2 stick(260, 200);
    input.Queue(engine::InputEvent::TouchDown(0, stick));
    // Takes in the touch and the first layout before timing starts.
    world.Frames(5);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Alternates between x = 268 and x = 252, so each frame has a real movement while the
        // finger stays over the knob, which reaches 60 to either side.
        input.Queue(engine::InputEvent::TouchMove(0, stick + Vector2(frame % 2 ? 8 : -8, 0)));
        world.Frame();
    }
    // A total for the whole run. Hit sounds come with frames, so it depends on how many iterations
    // were made.
    state.counters["recorded_plays"] =
        static_cast<double>(world.engine().Module<engine::AudioSystem>().plays().size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
