/*
 * Plays the win or lose effects on the parts passed in; each part is checked on its own, so a
 * missing one does not hold back the rest.
 */
#include "lobby/results/ResultCelebration.h"

#include "lobby/roster/BaseSceneGlimmet.h"

namespace Glimmets::BattleEnd {

void PlayWinScreen(BaseSceneGlimmet* model, engine::ParticleSystem* confetti,
                   engine::AudioSource* winSound) {
    if (model)
        model->PlayWinAnim();
    if (confetti)
        confetti->Play();
    if (winSound)
        winSound->Play();
}

void PlayLoseScreen(BaseSceneGlimmet* model, engine::AudioSource* loseSound) {
    if (model)
        model->PlayLoseAnim();
    if (loseSound)
        loseSound->Play();
}

}  // namespace Glimmets::BattleEnd
