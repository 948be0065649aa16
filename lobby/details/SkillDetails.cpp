/*
 * Opens, fills and closes the skill popup for a creature model. Enable shows the object, connects
 * the exit button and fills the popup through SetGUI, which can also be called alone to refresh
 * the numbers. Disable undoes what Enable did.
 */
#include "lobby/details/SkillDetails.h"

#include <algorithm>
#include <string>

#include "lobby/details/DisplayNames.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/protocol/GlimmyRecords.h"

namespace Glimmets {

void SkillDetails::Enable(BaseSceneGlimmet& model) {
    gameObject().SetActive(true);
    if (_exitButton)
        _exitButton->onClick.AddListener([this] { Disable(); }, this);
    SetGUI(model);
}

void SkillDetails::SetGUI(const BaseSceneGlimmet& model) {
    const LevelData* levelData = model.ShownLevelData();
    Fill(model, levelData ? *levelData : LevelData{});
}

void SkillDetails::Fill(const BaseSceneGlimmet& model, const LevelData& levelData) {
    const int attacks[] = {levelData.skill1Atk, levelData.skill2Atk, levelData.skill3Atk};
    const auto& skills = model.PersistentData.SkillData;
    // A row needs a skill, a set of widgets and one of the three attack values, so the shortest
    // list decides; further rows keep what they showed before.
    const std::size_t rows = std::min({skills.size(), _skillGUIs.size(), std::size(attacks)});
    for (std::size_t i = 0; i < rows; ++i)
        _skillGUIs[i].SetGUI(skills[i].SkillSprite, skills[i].Name, skills[i].Explanation,
                             attacks[i], DisplayName(skills[i].RangeType),
                             DisplayName(skills[i].CooldownType));
    if (_healthText)
        _healthText->SetText(std::to_string(levelData.hp));
    if (_speedText)
        _speedText->SetText(std::to_string(levelData.speed));
    // Integer division drops the remainder: attacks of 10, 20 and 25 give 55 / 3, shown as 18.
    if (_damageText)
        _damageText->SetText(
            std::to_string((levelData.skill1Atk + levelData.skill2Atk + levelData.skill3Atk) / 3));
}

void SkillDetails::Disable() {
    // Enable adds a listener at each opening, so without this they would pile up.
    if (_exitButton)
        _exitButton->onClick.RemoveAllListeners();
    gameObject().SetActive(false);
}

}  // namespace Glimmets
