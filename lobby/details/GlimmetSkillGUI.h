#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {

// One skill row of the details: its picture, name, text, damage, range and cooldown.
struct GlimmetSkillGUI {
    engine::Ref<engine::Image> SkillImage;
    engine::Ref<engine::TextLabel> Name;
    engine::Ref<engine::TextLabel> Description;
    engine::Ref<engine::TextLabel> Damage;
    engine::Ref<engine::TextLabel> Range;
    engine::Ref<engine::TextLabel> Cooldown;

    // The name is shown in upper case.
    void SetGUI(const std::string& sprite, const std::string& name, const std::string& description,
                int damage, const std::string& range, const std::string& cooldown) const;
};

}  // namespace Glimmets
