#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "lobby/details/GlimmetSkillGUI.h"

namespace Glimmets {

class BaseSceneGlimmet;
struct LevelData;

// The skill popup of the details: each skill's name, text, damage, range and cooldown, and the
// creature's health, speed and mean damage.
class SkillDetails : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _exitButton;
    std::vector<GlimmetSkillGUI> _skillGUIs;
    engine::Ref<engine::TextLabel> _healthText;
    engine::Ref<engine::TextLabel> _speedText;
    engine::Ref<engine::TextLabel> _damageText;

    void Enable(BaseSceneGlimmet& model);
    // From the catalogue record for a locked model, the owned record otherwise.
    void SetGUI(const BaseSceneGlimmet& model);
    void Disable();

private:
    // Level data missing from the records shows as zeros.
    void Fill(const BaseSceneGlimmet& model, const LevelData& levelData);
};

}  // namespace Glimmets
