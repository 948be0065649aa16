#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/camera/Camera.h"  // IndicatorRenderer.h needs it complete
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/OnScreenIndicator.h"

namespace Glimmets::PvP {
class PvPCharacterStateMachine;
}

namespace Glimmets::PvP::UI {

// The editor-set look of a HUD's target indicators.
struct IndicatorSettings {
    engine::Ref<engine::IndicatorRenderer> _indicatorsRenderer;
    std::string _offScreenIndicatorIconStyle;
    std::string _onScreenIndicatorIconStyle;
    std::string _iIndicatorArrowStyle;
};

// A mode HUD's record of one character: the character and the on-screen marker and off-screen
// edge arrow attached to it (hidden by CharacterElements until the mode shows them). The indicators
// are components of the character's object and go with it.
class CharacterElement {
public:
    engine::Ref<PvPCharacterStateMachine> AppendedCharacter;
    engine::Ref<engine::OnScreenIndicator> IndicatorOnScreen;
    engine::Ref<engine::OffScreenIndicator> IndicatorOffScreen;

    void Init(PvPCharacterStateMachine& character, const IndicatorSettings& settings);
    // Shows or hides both indicators.
    void ShowIndicator(bool flag);
};

// The elements of a HUD: the local player's and every other character's, in roster order.
template <class TElement>
class CharacterElements {
public:
    // InitInterfaceElements: one element per character, initialised with the indicators.
    template <class TCharacters>
    void Build(const TCharacters& characters, const PvPCharacterStateMachine* player,
               const IndicatorSettings& settings) {
        for (const auto& character : characters) {
            if (!character)
                continue;
            auto element = std::make_unique<TElement>();
            element->Init(*character, settings);
            element->ShowIndicator(false);  // the mode's own form: effects go with the marks
            if (character.Get() == player)
                player_ = std::move(element);
            else
                enemies_.push_back(std::move(element));
        }
    }

    TElement* Player() const { return player_.get(); }
    const std::vector<std::unique_ptr<TElement>>& Enemies() const { return enemies_; }

    // GetInterface: the element bound to the character, or null.
    TElement* Find(const PvPCharacterStateMachine* character) const {
        if (!character)
            return nullptr;
        if (player_ && player_->AppendedCharacter.Get() == character)
            return player_.get();
        for (const auto& element : enemies_)
            if (element->AppendedCharacter.Get() == character)
                return element.get();
        return nullptr;
    }
    // The element of the character with that user id, or null.
    TElement* FindById(int id) const;

    // Every element, the player's first.
    template <class F>
    void ForEach(F&& fn) const {
        if (player_)
            fn(*player_);
        for (const auto& element : enemies_)
            fn(*element);
    }

private:
    std::unique_ptr<TElement> player_;
    std::vector<std::unique_ptr<TElement>> enemies_;
};

// The highest star count among the other characters' elements; 0 when there are none.
template <class TElement>
int BestEnemyStars(const CharacterElements<TElement>& elements) {
    int best = 0;
    for (const auto& element : elements.Enemies())
        best = std::max(best, element->StarCount);
    return best;
}

}  // namespace Glimmets::PvP::UI

#include "battle/characters/PvPCharacterStateMachine.h"

namespace Glimmets::PvP::UI {

template <class TElement>
TElement* CharacterElements<TElement>::FindById(int id) const {
    TElement* found = nullptr;
    ForEach([&](TElement& element) {
        if (!found && element.AppendedCharacter && element.AppendedCharacter->Id == id)
            found = &element;
    });
    return found;
}

}  // namespace Glimmets::PvP::UI
