#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"
#include "online/protocol/GameModeType.h"

namespace Glimmets {
class BaseSceneGlimmet;
struct UserGainCommand;
}  // namespace Glimmets

namespace Glimmets::BattleEnd {

// How a battle's result shows: won or lost, and the result text.
struct ResultPresentation {
    bool win = false;
    std::string text;

    bool operator==(const ResultPresentation&) const = default;
};

// The result rule by the type of the mode played (none when no mode is selected) and the rank.
ResultPresentation ResultFor(std::optional<GameModeType> mode, int rank);

// The result text and the win or lose presentation of the end screen. Main thread.
class EndgameResultGUI : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> ResultText;
    engine::Ref<engine::ParticleSystem> _confetti;  // may be left empty
    engine::Ref<engine::AudioSource> _winSound;
    engine::Ref<engine::AudioSource> _loseSound;

    // By the selected mode and the gain message's rank; model may be null.
    void Init(const UserGainCommand& gainCommand, BaseSceneGlimmet* model);
    void SetAsResultText(bool isWon);
    void SetAsRankText(int rank);
    void PrepareWinScreen(BaseSceneGlimmet* model);
    void PrepareLoseScreen(BaseSceneGlimmet* model);
};

}  // namespace Glimmets::BattleEnd
