#pragma once

#include <vector>

#include "devtools/planet/IPlanetAnimatable.h"
#include "devtools/planet/PlanetBreakable.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Glimmets {

// Grass that punches and fades when a creature enters it (one punch at a time) and follows the
// breaking of the breakable it grows on. Its tweens die with it.
class Grass : public PvP::MapObject, public IPlanetAnimatable {
public:
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFadedAlpha = 0.25f;

    engine::ListenerList<> OnDestroyed;
    engine::Ref<engine::ParticleSystem> _enteredParticle;
    engine::Ref<PlanetBreakable> _breakable;
    engine::Tween _grassScalerTween;
    bool _isTweening = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> _grassSprites;

    void Awake() override;
    void OnDisable() override;
    void OnEnter() override;
    void OnExit() override;
    void Destroyed();

private:
    void FadeTo(float alpha);
    void StopFollowing();

    engine::ListenerToken breakableToken_ = 0;
};

}  // namespace Glimmets
