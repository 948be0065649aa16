/*
 * Plain records that carry the battle HUD's and kill feed's layout from JSON to the code that
 * builds them. Small records nest in larger ones: a rectangle sits inside a stick, and sticks and
 * rectangles inside the HUD record. Each record lists its members in a compile-time tuple that
 * pairs a JSON key with a member pointer, which is how the reader finds where a value goes.
 */
#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// Editor values of the battle HUD (data/BattleHudData.json). Positions and sizes are in reference
// pixels from the screen centre, [x, y]; colours are "#RRGGBB" or "#RRGGBBAA".
struct HudRectData {
    // Lists rather than pairs of numbers, and empty in a default record, so readers must convert
    // them instead of indexing them directly.
    std::vector<float> Position;
    std::vector<float> Size;

    // A new member takes no value from the content until it is listed here under its key.
    static constexpr auto Fields() {
        return std::make_tuple(Json::F("Position", &HudRectData::Position),
                               Json::F("Size", &HudRectData::Size));
    }
};

// One on-screen stick: its touch area, ring, knob and input settings.
struct HudStickData {
    HudRectData Area;
    // A radius, not a width: the skill sticks' range picture is built at twice this value.
    float RingRadius = 0;
    float KnobSize = 0;
    float HandleRange = 1;
    float DeadZone = 0;
    int AxisOptions = 0;  // Both 0, Horizontal 1, Vertical 2
    bool SnapX = false;
    bool SnapY = false;
    std::string HandleColor;
    std::string PressedColor;

    static constexpr auto Fields() {
        using S = HudStickData;
        return std::make_tuple(
            Json::F("Area", &S::Area), Json::F("RingRadius", &S::RingRadius),
            Json::F("KnobSize", &S::KnobSize), Json::F("HandleRange", &S::HandleRange),
            Json::F("DeadZone", &S::DeadZone), Json::F("AxisOptions", &S::AxisOptions),
            Json::F("SnapX", &S::SnapX), Json::F("SnapY", &S::SnapY),
            Json::F("HandleColor", &S::HandleColor), Json::F("PressedColor", &S::PressedColor));
    }
};

struct BattleHudData {
    std::vector<float> ReferenceResolution;
    int SortingOrder = 0;
    HudStickData MoveStick;
    // Cast straight to the joystick type enum, so these numbers must stay in step with it.
    int MoveStickType = 0;  // Fixed 0, Floating 1, Dynamic 2
    float MoveThreshold = 1;
    HudStickData AutoAttackJoystick;
    // The length decides how many skill sticks are built, and the order decides their names: entry
    // 0 becomes "SkillJoystick1".
    std::vector<HudStickData> SkillJoysticks;  // first skill, second skill
    HudRectData EvolutionButton;
    std::string ChargeColor;
    HudRectData DeadPanel;
    HudRectData RageInfoText;

    static constexpr auto Fields() {
        using H = BattleHudData;
        return std::make_tuple(
            Json::F("ReferenceResolution", &H::ReferenceResolution),
            Json::F("SortingOrder", &H::SortingOrder), Json::F("MoveStick", &H::MoveStick),
            Json::F("MoveStickType", &H::MoveStickType),
            Json::F("MoveThreshold", &H::MoveThreshold),
            Json::F("AutoAttackJoystick", &H::AutoAttackJoystick),
            Json::F("SkillJoysticks", &H::SkillJoysticks),
            Json::F("EvolutionButton", &H::EvolutionButton),
            Json::F("ChargeColor", &H::ChargeColor), Json::F("DeadPanel", &H::DeadPanel),
            Json::F("RageInfoText", &H::RageInfoText));
    }
};

// The kill feed's banner (data/KillInfoPanelData.json).
struct KillInfoPanelData {
    HudRectData Banner;
    // Side of the square portraits. It also takes width from the names, so it has to be less than
    // half the banner's width.
    float PortraitSize = 0;
    // Length of the banner's clip, which has no curves and so carries nothing but this time.
    float ClipSeconds = 1;

    static constexpr auto Fields() {
        using K = KillInfoPanelData;
        return std::make_tuple(Json::F("Banner", &K::Banner),
                               Json::F("PortraitSize", &K::PortraitSize),
                               Json::F("ClipSeconds", &K::ClipSeconds));
    }
};

}  // namespace Glimmets::Content
