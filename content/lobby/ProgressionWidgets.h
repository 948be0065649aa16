#pragma once

#include <string>

#include "content/lobby/ProgressionContent.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Button.h"

namespace Glimmets::PvPBase::TrophyRoad {
class TrophyButton;
}

namespace Glimmets::Content {

class LobbyWidgets;

// A UI object at (x, y) of size (w, h) under parent, for templates built after the lobby's
// values are gone.
engine::GameObject& PlacedUi(engine::GameObject& parent, const std::string& name,
                             const engine::Vector4& rect);

// Turns a lobby button into a trophy progress button: its bar, fame text and next trophy's
// images and level text, named after the button.
PvPBase::TrophyRoad::TrophyButton& BuildTrophyButton(const LobbyWidgets& ui,
                                                     engine::Button& button);

// The template of a quest card (the quest screens' and the end screen's) in the given look;
// registers the pictures a card may show.
engine::Prefab QuestCardTemplate(const QuestCardContent& look);

// The icon a reward flow launches: its picture and its timings.
engine::Prefab FlowIcon(const RewardFlowContent& values, const std::string& name);

}  // namespace Glimmets::Content
