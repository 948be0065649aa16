#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Glimmets {

class BaseSceneGlimmet;

namespace BattleEnd {

// The win and lose looks the result screens share: the lobby model's clip, confetti and the
// result sound. Any of them may be missing.
void PlayWinScreen(BaseSceneGlimmet* model, engine::ParticleSystem* confetti,
                   engine::AudioSource* winSound);
void PlayLoseScreen(BaseSceneGlimmet* model, engine::AudioSource* loseSound);

}  // namespace BattleEnd
}  // namespace Glimmets
