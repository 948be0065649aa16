/*
 * Builds a card for each quest and fills them as a chain: every finished card reports its medals
 * to OnFillComplete, which adds them up and starts the next one. After the last card,
 * SendMedalsToTrophyButton flies the sum and then the battle's own medals into the fame bar. The
 * chain's state is the card index and the running total. Init must come before Begin, which
 * otherwise finds no cards and goes straight to the medals.
 */
#include "lobby/results/EndgameQuestGUI.h"

#include "engine/tween/Tweens.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/quests/QuestCard.h"
#include "lobby/results/EndgameGainedMedalGUI.h"
#include "lobby/results/EndgamePanel.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/PageSwiper.h"
#include "lobby/results/RevealTweens.h"
#include "lobby/rewards/FlowValues.h"
#include "lobby/rewards/TweenUIFlow.h"

namespace Glimmets::BattleEnd {
namespace {

constexpr float kFirstFillDelay = 0.3f;
// Cards from this index on fill at once.
constexpr int kAnimatedCards = 2;

}  // namespace

void EndgameQuestGUI::Init(const std::vector<Quest::Quest>& quests) {
    if (_questPanel)
        _questPanel->SetActive(true);
    if (_header)
        _header->SetLocalScale(engine::Vector3(0.0f));
    _unlockingCardIndex = 0;
    if (_uiFlow)
        _uiFlow->Init();
    for (const Quest::Quest& quest : quests) {
        engine::GameObject& object = engine::Instantiate(_questCardTemplate, _questsParent.Get());
        object.transform().SetLocalScale(engine::Vector3(0.0f));
        auto* card = object.GetComponent<Quest::QuestCard>();
        if (!card)
            continue;
        card->Init(quest, true);
        _questCards.emplace_back(card);
    }
    if (_questMiniDescriptionController)
        _questMiniDescriptionController->gameObject().SetActive(!quests.empty());
    if (_pageSwiper)
        _pageSwiper->Init();
}

void EndgameQuestGUI::Begin() {
    if (_questCards.empty()) {
        SendMedalsToTrophyButton();
        return;
    }
    // Stops a sequence still running from an earlier Begin, so that two chains cannot advance the
    // same index.
    _cardCreationSeq.Kill();
    _cardCreationSeq = engine::Tweens::Sequence(*this);
    if (_header)
        _cardCreationSeq.Append(ScaleIn(*_header));
    // The buttons scale in as the first card starts to fill; they do not wait for the chain to
    // end.
    _cardCreationSeq.AppendCallback([this] {
        FillCard();
        if (_buttonsParent)
            ScaleIn(*_buttonsParent);
    });
    _cardCreationSeq.SetDelay(kFirstFillDelay);
}

// Needs an index within _questCards. A card that has been destroyed counts as filled with 0
// medals, since the chain would otherwise stop and the medals would never fly.
void EndgameQuestGUI::FillCard() {
    auto& card = _questCards[_unlockingCardIndex];
    if (!card) {
        OnFillComplete(0);
        return;
    }
    card->Fill([this](int medals) { OnFillComplete(medals); });
}

// Advances the chain. With four cards giving 10, 0, 5 and 0, card 1 is animated, cards 2 and 3
// fill at once, and when the index reaches 4 the total of 15 is sent.
void EndgameQuestGUI::OnFillComplete(int gainedMedal) {
    _totalGainedMedal += gainedMedal;
    ++_unlockingCardIndex;
    if (_unlockingCardIndex >= static_cast<int>(_questCards.size())) {
        SendMedalsToTrophyButton();
    } else if (_unlockingCardIndex < kAnimatedCards) {
        FillCard();
    } else if (auto& card = _questCards[_unlockingCardIndex]) {
        card->FillImmediate([this](int medals) { OnFillComplete(medals); });
    } else {
        OnFillComplete(0);
    }
}

void EndgameQuestGUI::SendMedalsToTrophyButton() {
    EndgameTrophyGUI* bar = _endgamePanel ? _endgamePanel->EndgameTrophyGUI.Get() : nullptr;
    if (!bar || !_uiFlow)
        return;
    // A total of 0 starts no flight for the quests, but the battle's medals below are still sent.
    if (_totalGainedMedal != 0) {
        const engine::Vector3 from =
            _medalExitPoint ? _medalExitPoint->position() : transform().position();
        // The flight may outlast the bar, so the callback holds a reference and tests it on
        // arrival.
        engine::Ref<EndgameTrophyGUI> target(bar);
        _uiFlow->Use<int>(
            {from.x, from.y},
            [target](int medals) {
                if (target)
                    target->GainFame(medals);
            },
            PvP::UI::FlowValues(_totalGainedMedal, _medalCountPerParticle));
    }
    if (auto* medals = _endgamePanel->GainedMedalGUI.Get())
        medals->SendMedalsToTrophyButton(_medalCountPerParticle, *_uiFlow, *bar);
}

}  // namespace Glimmets::BattleEnd
