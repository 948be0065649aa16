#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace Glimmets {

enum class SoundType {
    Attack = 0,
    Weapon = 1,
    Hit = 2,
    Die = 3,
    Passive = 4,
    Ulti = 5,
    Extra = 6,
    SlotPotion = 7,
    Defend = 8,
    Dodge = 9,
    UI = 10,
};

// One authored sound of a bank.
struct Sound {
    SoundType soundType = SoundType::Attack;
    std::string name;
    std::string clip;
    float volume = 1;
    // Made for it when its bank wakes.
    engine::Ref<engine::AudioSource> source;
};

// A per-object bank of named, typed sounds, each with an audio source of its own; the hooks are
// what animation events call.
class SoundSource : public engine::Behaviour {
public:
    std::vector<Sound> sounds;

    void Awake() override;

    // First sound of a type or name, in bank order; null when there is none.
    Sound* Find(SoundType type);
    Sound* Find(const std::string& name);

    void AttackSound() { PlayFirst(SoundType::Attack); }
    void WeaponSound() { PlayFirst(SoundType::Weapon); }
    void DieSound() { PlayFirst(SoundType::Die); }
    void PassiveSound() { PlayFirst(SoundType::Passive); }
    void UltiSound() { PlayFirst(SoundType::Ulti); }
    void ExtraSound() { PlayFirst(SoundType::Extra); }
    void SlotPotionSound() { PlayFirst(SoundType::SlotPotion); }
    void DefendSound() { PlayFirst(SoundType::Defend); }
    void DodgeSound() { PlayFirst(SoundType::Dodge); }

private:
    void PlayFirst(SoundType type);
};

}  // namespace Glimmets
