/*
 * Fills four battle figures and reveals them in turn. Init shows the panel, shrinks the header to
 * nothing and writes the texts from the given data and the static battle totals. Begin scales the
 * header in and starts the figures 0.2 seconds apart, so Init has to come first.
 */
#include "lobby/results/BattleStatsGUI.h"

#include <cmath>
#include <string>

#include "battle/log/PlayerBattlePersistentData.h"
#include "lobby/results/BattleStatElement.h"
#include "lobby/results/CharacterFigures.h"
#include "lobby/results/RevealTweens.h"

namespace Glimmets::BattleEnd {
namespace {

using Data = PvP::Data::PlayerBattlePersistentData;

// A figure with no decimal places, rounded to the nearest.
std::string NoDecimals(float value) {
    // Infinity and NaN have no whole number to round to, so they show as 0; 12.5 shows as 13.
    return std::isfinite(value) ? std::to_string(std::lround(value)) : "0";
}

void InitElement(const engine::Ref<BattleStatElement>& element, const std::string& text) {
    if (element)
        element->Init(text);
}

void BeginElement(const engine::Ref<BattleStatElement>& element, float delay) {
    if (element)
        element->Begin(delay);
}

}  // namespace

void BattleStatsGUI::Init(BattleStatsData& statsData) {
    if (_mainPanel)
        _mainPanel->SetActive(true);
    if (_header)
        _header->SetLocalScale(engine::Vector3(0.0f));
    if (statsData.Rank < 0)
        statsData.Rank = 0;
    // Added as floats and rounded once at the end: 10.4 and 10.4 show as 21, not 20.
    float damage = 0;
    for (const auto& skill : Data::SkillUsageData)
        damage += skill.DamageGiven;
    const auto* player = statsData.PlayerStateMachine.Get();
    InitElement(_battleRank, std::to_string(statsData.Rank));
    InitElement(_opponentEliminated, std::to_string(player ? KillCount(*player) : 0));
    InitElement(_damageGiven, NoDecimals(damage));
    InitElement(_healAmount, NoDecimals(Data::HealAmount));
}

void BattleStatsGUI::Begin() {
    if (_header)
        _scaleTween = ScaleIn(*_header, engine::Ease::OutBack);
    BeginElement(_battleRank, 0.2f);
    BeginElement(_opponentEliminated, 0.4f);
    BeginElement(_damageGiven, 0.6f);
    BeginElement(_healAmount, 0.8f);
}

}  // namespace Glimmets::BattleEnd
