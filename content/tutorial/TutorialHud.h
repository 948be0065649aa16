#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::PvP::Tutorial {
class TutorialController;
class TutorialUIController;
}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets::Content {

struct TutorialTextsData;

// The tutorial HUD, laid out as the battle HUD (data/BattleHudData.json): the movement stick,
// the tutorial's basic-attack and two skill joysticks, the evolve button with its tutorial
// wrapper and hint, the helper text, the four hint objects and the end panel with its advance
// button. The step machine's parts of it are wired into steps, which the scene makes after the
// HUD so that the HUD's widgets start before the step machine's first frame.
PvP::Tutorial::TutorialUIController& BuildTutorialHud(engine::Scene& scene,
                                                      const TutorialTextsData& texts);
void WireTutorialHud(PvP::Tutorial::TutorialUIController& ui,
                     PvP::Tutorial::TutorialController& steps);

}  // namespace Glimmets::Content
