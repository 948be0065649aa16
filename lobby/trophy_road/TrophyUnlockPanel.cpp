/*
 * Shows a claimed trophy's model and texts, with a continue button that stays hidden until
 * EnableButton is called. Init must come first, because its Reset clears the previous model, tween
 * and listener that EnableButton would otherwise build on. Dispose only deactivates the panel, so
 * the model remains until the next Init.
 */
#include "lobby/trophy_road/TrophyUnlockPanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/math/Quaternions.h"
#include "engine/tween/Tweens.h"
#include "foundation/utilities/StringExtensions.h"

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

constexpr float kButtonShowTime = 0.3f;

}  // namespace

void TrophyUnlockPanel::Init(const TrophyUnlockPanelItem& panelItem, bool reverse) {
    Reset();
    engine::GameObject& model = engine::Instantiate(panelItem.Model, _modelParent.Get());
    // Turns the model half a circle about the vertical axis.
    if (reverse)
        model.transform().SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    model.transform().SetLocalScale(engine::Vector3(1.0f));
    _instantiatedModel = model;
    if (_nameText)
        _nameText->SetText(
            engine::TextLabel::Escape(StringExtensions::ToUpperWithCultureEnUS(panelItem.Name)));
    if (_descriptionText)
        _descriptionText->SetText(engine::TextLabel::Escape(panelItem.Description));
    gameObject().SetActive(true);
}

void TrophyUnlockPanel::EnableButton(std::function<void()> callback) {
    if (!_continueButton)
        return;
    _buttonTween.Kill();
    _buttonTween = engine::Tweens::Scale(_continueButton->transform(), 1.0f, kButtonShowTime);
    engine::Log::Info("Listener added");
    // Clearing first means that a repeated EnableButton replaces the callback instead of stacking
    // a second one.
    _continueButton->onClick.RemoveAllListeners();
    _continueButton->onClick.AddListener(
        [this, callback = std::move(callback)] {
            // Removed before the callback runs, so a listener that the callback itself adds
            // through EnableButton survives.
            _continueButton->onClick.RemoveAllListeners();
            if (callback)
                callback();
        },
        this);
}

void TrophyUnlockPanel::Dispose() {
    gameObject().SetActive(false);
}

void TrophyUnlockPanel::Reset() {
    if (_instantiatedModel)
        engine::Destroy(_instantiatedModel.Get());
    _instantiatedModel = nullptr;
    if (_continueButton) {
        // A tween still running would go on scaling the button up after it is set to zero.
        // EnableButton later grows it from that zero to 1.
        _buttonTween.Kill();
        _continueButton->onClick.RemoveAllListeners();
        _continueButton->transform().SetLocalScale(engine::Vector3(0.0f));
    }
}

}  // namespace Glimmets::PvPBase::TrophyRoad
