#include "content/creatures/HealthPanelBuilder.h"

#include <string>

#include "battle/characters/health/PvPCharacterHealthController.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Content {
namespace {

template <class T>
T& Widget(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent).AddComponent<T>();
}

}  // namespace

void BuildHealthPanel(engine::GameObject& character, PvP::PvPCharacterHealthController& health,
                      float height, const HealthPanelData& layout) {
    auto& panel = engine::GameObject::Create("HealthPanel", &character);
    panel.transform().SetLocalPosition(engine::Vector3(0, height, 0));
    panel.transform().SetLocalScale(engine::Vector3(layout.Scale));
    health.HealthPanel = &panel.transform();
    auto& background = engine::GameObject::Create("HealthBarBg", &panel);
    health._healthBarBg = &background.transform();
    health._innerHealthBar = &Widget<engine::Image>(background, "InnerHealthBar");
    health._healthBar = &Widget<engine::Image>(background, "HealthBar");
    health._hitGlow = &Widget<engine::Image>(background, "HitGlow");
    health._hitGlow->gameObject().SetActive(false);
    health._healthText = &Widget<engine::TextLabel>(panel, "HealthText");
    auto& damageText = Widget<engine::TextLabel>(panel, "DamageText");
    damageText.transform().SetLocalPosition(
        engine::Vector3(0, layout.DamageNumberOffset / layout.Scale, 0));
    damageText.gameObject().SetActive(false);
    health._damageText = &damageText;
    for (int i = 0; i < layout.DamageNumberCount; ++i) {
        auto& number = Widget<engine::TextLabel>(panel, "DamageNumber" + std::to_string(i));
        number.gameObject().SetActive(false);
        TextPool entry;
        entry.Text = &number;
        health._damageTextPool.push_back(entry);
    }
}

}  // namespace Glimmets::Content
