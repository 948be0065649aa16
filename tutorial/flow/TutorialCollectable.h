#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets::PvP::Tutorial {

class TutorialControllerService;

// A pill of the move step: the first touch by an object tagged "Player" collects it (the
// callback, a 0.1 s shrink, then hidden) and heals the tutorial player; every later touch does
// nothing.
class TutorialCollectable : public engine::Behaviour {
public:
    engine::ListenerList<> OnCollected;
    float _healAmount = 20;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool IsCollected() const { return _collected; }

private:
    bool _collected = false;
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

}  // namespace Glimmets::PvP::Tutorial
