/*
 * Fills one skill row from ready-made values and skips unassigned widgets, so a row may consist of
 * a picture alone.
 */
#include "lobby/details/GlimmetSkillGUI.h"

#include "foundation/utilities/StringExtensions.h"

namespace Glimmets {
namespace {

// Takes the text by value: the string built from the damage number is moved along, while the
// caller's named strings are copied into the parameter.
void SetText(const engine::Ref<engine::TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

void GlimmetSkillGUI::SetGUI(const std::string& sprite, const std::string& name,
                             const std::string& description, int damage, const std::string& range,
                             const std::string& cooldown) const {
    if (SkillImage)
        SkillImage->SetSprite(sprite);
    SetText(Name, StringExtensions::ToUpperWithCultureEnUS(name));
    SetText(Description, description);
    SetText(Damage, std::to_string(damage));
    SetText(Range, range);
    SetText(Cooldown, cooldown);
}

}  // namespace Glimmets
