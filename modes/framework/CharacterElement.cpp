/*
 * Gives a character's object an on-screen and an off-screen indicator and keeps refs to both, so
 * one call can show or hide the pair.
 */
#include "modes/framework/CharacterElement.h"

#include "engine/GameObject.h"

namespace Glimmets::PvP::UI {

void CharacterElement::Init(PvPCharacterStateMachine& character,
                            const IndicatorSettings& settings) {
    AppendedCharacter = &character;
    // Each call adds new components, so running Init twice on one character would leave it with
    // two pairs.
    auto& offScreen = character.gameObject().AddComponent<engine::OffScreenIndicator>();
    auto& onScreen = character.gameObject().AddComponent<engine::OnScreenIndicator>();
    if (settings._indicatorsRenderer) {
        offScreen.RegisterRenderer(*settings._indicatorsRenderer);
        onScreen.RegisterRenderer(*settings._indicatorsRenderer);
    }
    offScreen.SetIconStyle(settings._offScreenIndicatorIconStyle);
    offScreen.SetArrowStyle(settings._iIndicatorArrowStyle);
    onScreen.SetIconStyle(settings._onScreenIndicatorIconStyle);
    // Renderer and styles are set before either Init runs; keep new settings above these calls.
    offScreen.Init();
    onScreen.Init();
    IndicatorOffScreen = &offScreen;
    IndicatorOnScreen = &onScreen;
}

// Does nothing before Init, while both refs are still empty.
void CharacterElement::ShowIndicator(bool flag) {
    if (IndicatorOnScreen)
        IndicatorOnScreen->ShowIndicator(flag);
    if (IndicatorOffScreen)
        IndicatorOffScreen->ShowIndicator(flag);
}

}  // namespace Glimmets::PvP::UI
