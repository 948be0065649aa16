/*
 * Builds a small battle scene in memory, then lets HUD tests add widgets to it and touch them. The
 * constructor creates the locator, events, local player and canvas, links them, resolves the
 * locator and runs one frame. The Add functions hang a widget on that canvas, link it to the HUD
 * root (except the fixed stick) and run another frame before returning. The touch functions turn
 * canvas points into screen points, queue one event and run the frame that reads it.
 */
#include "tests/hud/support/HudWorld.h"

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Hud::testing {
namespace {

// The centre counts from the rect's anchor in its parent and is in canvas units, like the size;
// only Screen deals in pixels.
engine::RectTransform& AddRect(const std::string& name, engine::GameObject& parent,
                               engine::Vector2 centre, engine::Vector2 size) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

// An image that shows but takes no touches.
engine::Image& AddPicture(const std::string& name, engine::GameObject& parent,
                          engine::Vector2 size) {
    auto& image = AddRect(name, parent, {0, 0}, size).gameObject().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The input module comes from world, which the class declares first, so it exists by the time this
// reference is bound. Swapping the two members would break that.
HudWorld::HudWorld(float canvasScale)
    : input(world.engine().Module<engine::InputSystem>()), canvasScale_(canvasScale) {
    // Widgets and skills look sprites up by name, so the names are registered before anything is
    // built; ScriptedSkill sets "skill" and "skill_disabled".
    for (const char* sprite :
         {"skill", "skill_disabled", "killer", "killer_dead", "victim", "victim_dead"})
        engine::SpriteRegistry::current().Register(sprite);
    world.Create("locator").AddComponent<ServiceLocator>();
    locator = ServiceLocator::Instance();
    {
        // The parts refer to one another, so they are created and linked inside one scope, and the
        // locator resolves only after it has closed.
        engine::BuildScope build;
        auto& events = world.Create("events");
        freeze = &events.AddComponent<FreezeBattleEvent>();
        auto& moveStart = events.AddComponent<MoveStartEvent>();
        auto& moveEnd = events.AddComponent<MoveEndEvent>();
        // The counters are reached through this, so a HudWorld must stay where it was built for as
        // long as the events can fire.
        moveStart.Subscribe([this](bool) { ++moveStarts; });
        moveEnd.Subscribe([this](bool) { ++moveEnds; });

        auto& player = world.Create("player");
        auto& machine = player.AddComponent<PvP::PvPPlayerStateMachine>();
        skills = &player.AddComponent<PvP::PvPPlayerSkillController>();
        skills->CanUseSkill = true;
        machine.SkillController = skills;
        auto& roster = world.Create("roster").AddComponent<PvP::PvPCombatController>();
        roster.InstantiatedPlayer = &machine;

        canvasObject = &world.Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>().SetScaleFactor(canvasScale);
        ui = &canvasObject->AddComponent<PvP::PvPUIController>();
        service = &world.Create("service").AddComponent<PvP::PvPControllerService>();
        service->CombatController = &roster;
        service->UIController = ui;
    }
    locator->Resolve();
    world.Frame();
}

// Builds the parts the joysticks share and links ring and knob to the stick before the scope
// closes. The body lives in this source file, so the template can only be used from here.
template <class Stick>
Stick& HudWorld::AddStick(const std::string& name, engine::Vector2 centre) {
    engine::BuildScope build;
    auto& area = AddRect(name, *canvasObject, centre, {400, 400});
    area.gameObject().AddComponent<engine::Image>();
    // Neither ring nor knob takes touches, so a press on the knob still reaches the image of the
    // whole area. The ring's side is 2 * 100 = 200.
    auto& ring = AddRect("Background", area.gameObject(), {0, 0}, {2 * kRadius, 2 * kRadius});
    ring.gameObject().AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& knob = AddPicture("Handle", ring.gameObject(), {80, 80});
    auto& stick = area.gameObject().AddComponent<Stick>();
    stick.Stick.background = &ring;
    stick.Stick.handle = &knob.rectTransform();
    return stick;
}

VariableJoystick& HudWorld::AddMoveStick(JoystickType type, engine::Vector2 centre) {
    auto& stick = AddStick<VariableJoystick>("MoveStick", centre);
    // AddStick's scope has closed by now, but no frame has run, so the stick's first frame already
    // sees its type and the HUD link.
    stick.joystickType = type;
    ui->VariableJoystick = &stick;
    world.Frame();
    return stick;
}

FixedJoystick& HudWorld::AddFixedStick(engine::Vector2 centre) {
    auto& stick = AddStick<FixedJoystick>("FixedStick", centre);
    world.Frame();
    return stick;
}

SkillJoystick& HudWorld::AddSkillJoystick(engine::Vector2 centre) {
    auto& stick = AddStick<SkillJoystick>("SkillJoystick", centre);
    engine::GameObject& area = stick.gameObject();
    stick.SkillImage = &AddPicture("Icon", area, {120, 120});
    stick.CooldownImage = &AddPicture("Cooldown", area, {120, 120});
    stick.BackgroundImage = &AddPicture("AimBackground", area, {400, 400});
    // AddPicture gave the knob its image, so this lookup finds one.
    stick._handleImage = stick.Stick.handle->gameObject().GetComponent<engine::Image>();
    ui->SkillJoysticks.emplace_back(&stick);
    world.Frame();
    return stick;
}

AutoAttackJoystick& HudWorld::AddAutoAttackJoystick(engine::Vector2 centre) {
    auto& stick = AddStick<AutoAttackJoystick>("AutoAttackJoystick", centre);
    engine::GameObject& area = stick.gameObject();
    stick.SkillImage = &AddPicture("Icon", area, {120, 120});
    stick.CooldownImage = &AddPicture("Cooldown", area, {120, 120});
    stick._handleImage = stick.Stick.handle->gameObject().GetComponent<engine::Image>();
    // The HUD root has a single slot here, so a second call would replace the link, whereas skill
    // joysticks are appended to a list.
    ui->AutoAttackJoystick = &stick;
    world.Frame();
    return stick;
}

EvolutionButton& HudWorld::AddEvolveButton(engine::Vector2 centre) {
    // Declared outside the block because the build scope must close before the frame runs, and the
    // button is returned after both.
    EvolutionButton* button = nullptr;
    {
        engine::BuildScope build;
        auto& rect = AddRect("EvolutionButton", *canvasObject, centre, {200, 200});
        rect.gameObject().AddComponent<engine::Image>();
        button = &rect.gameObject().AddComponent<EvolutionButton>();
        button->_button = &rect.gameObject().AddComponent<engine::Button>();
        button->_coolDownImage = &AddPicture("Charge", rect.gameObject(), {200, 200});
        button->_cdText = &AddRect("Countdown", rect.gameObject(), {0, 0}, {200, 80})
                               .gameObject()
                               .AddComponent<engine::TextLabel>();
        // The label lies over the button and must let touches through to it, as the charge picture
        // does.
        button->_cdText->SetRaycastTarget(false);
        ui->EvolutionButton = button;
    }
    world.Frame();
    return *button;
}

// Scales the point, then moves the origin from the centre to the corner of a 1920 x 1080 screen.
// At scale 0.5, {-600, -200} becomes {-300 + 960, -100 + 540} = {660, 440}.
engine::Vector2 HudWorld::Screen(engine::Vector2 canvasPoint) const {
    return canvasPoint * canvasScale_ + engine::Vector2(960, 540);
}

// The event is queued before the frame, so its effects can be checked as soon as the call returns.
void HudWorld::Down(engine::Vector2 at, int finger) {
    input.Queue(engine::InputEvent::TouchDown(finger, Screen(at)));
    world.Frame();
}

void HudWorld::Move(engine::Vector2 to, int finger) {
    input.Queue(engine::InputEvent::TouchMove(finger, Screen(to)));
    world.Frame();
}

void HudWorld::Up(engine::Vector2 at, int finger) {
    input.Queue(engine::InputEvent::TouchUp(finger, Screen(at)));
    world.Frame();
}

// Press and release fall in two separate frames at one point, so the stick sees no drag between
// them.
void HudWorld::Tap(engine::Vector2 at, int finger) {
    Down(at, finger);
    Up(at, finger);
}

}  // namespace Glimmets::Hud::testing
