/*
 * Turns editor values into UI objects. The widget helpers each create a child under the given
 * parent, set up its rect or component and return a reference, so a caller can go on configuring
 * what it gets. Place and Stretched give bare rects, Picture and Label add graphics that ignore
 * touches, and the evolve button is put together from these. Nothing is kept between calls, though
 * Sound also writes to the engine's audio module.
 */
#include "content/battle/HudBuilders.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Glimmets::Content::HudBuilders {

// Numbers past the second are ignored: [4, 5, 6] gives (4, 5), while [4] gives zero and not (4,
// 0).
engine::Vector2 Vec(const std::vector<float>& xy) {
    return xy.size() >= 2 ? engine::Vector2(xy[0], xy[1]) : engine::Vector2(0.0f);
}

// Text that ParseHtml cannot read comes back as an empty optional, and value_or then supplies the
// fallback.
engine::Color Colour(const std::string& html, const engine::Color& otherwise) {
    return engine::Color::ParseHtml(html).value_or(otherwise);
}

engine::GameObject& Place(engine::GameObject& parent, const char* name, const HudRectData& data) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta(Vec(data.Size));
    rect.SetAnchoredPosition(Vec(data.Position));
    return object;
}

engine::GameObject& Stretched(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(object);
    // With the anchors on the parent's opposite corners, the size delta is a difference from the
    // parent's size, so zero makes the child match it: 200 by 100 inside a 200 by 100 parent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

engine::AudioSource& Sound(engine::GameObject& parent, const char* clip, float seconds) {
    // The clip name serves three times: as the registered clip, as the child's name and as the
    // source's clip, so the three must stay the same string.
    engine::Engine::Current().Module<engine::AudioSystem>().AddClip({clip, seconds});
    auto& source = engine::GameObject::Create(clip, &parent).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.SetClip(clip);
    return source;
}

engine::Image& Picture(engine::GameObject& parent, const char* name, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(object).SetSizeDelta(size);
    auto& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& Label(engine::GameObject& parent, const char* name, engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(object).SetSizeDelta(size);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetRaycastTarget(false);
    return label;
}

Hud::EvolutionButton& BuildEvolveButtonWidget(engine::GameObject& parent,
                                              const BattleHudData& data) {
    engine::GameObject& object = Place(parent, "EvolutionButton", data.EvolutionButton);
    const engine::Vector2 size = Vec(data.EvolutionButton.Size);
    // This image is the button's touch surface, because the pictures and the label laid over it at
    // the same size let touches through.
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<Hud::EvolutionButton>();
    button._button = &object.AddComponent<engine::Button>();
    button._evolutionImage = &Picture(object, "EvolutionImage", size);
    engine::Image& charge = Picture(object, "CoolDownImage", size);
    charge.SetColor(Colour(data.ChargeColor, {0, 0, 0, 0.6f}));
    // Starts empty, so no charge overlay shows until the fill amount is raised through
    // _coolDownImage.
    charge.SetFillAmount(0);
    button._coolDownImage = &charge;
    button._cdText = &Label(object, "CountdownText", size);
    return button;
}

}  // namespace Glimmets::Content::HudBuilders
