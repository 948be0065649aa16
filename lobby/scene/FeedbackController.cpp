/*
 * Runs the feedback form from opening to outcome. Submitting posts the typed text through
 * GameServerService, and either reply ends in ShowFeedback, which animates a message and closes
 * the form. The submit button is disabled once a post goes out and enabled again by Activate, so a
 * second tap cannot send the same text twice while the first is pending.
 */
#include "lobby/scene/FeedbackController.h"

#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/server/GameServerService.h"

namespace Glimmets {
namespace {

// Scales evenly on all axes and ignores an unset object.
void SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (object)
        object->transform().SetLocalScale(engine::Vector3(scale));
}

}  // namespace

void FeedbackController::Init() {
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    if (_submitButton)
        _submitButton->onClick.AddListener([this] { OnSubmitButtonClick(); }, this);
    if (_feedbackButton)
        _feedbackButton->onClick.AddListener([this] { Activate(); }, this);
    if (_exitButton)
        _exitButton->onClick.AddListener([this] { Deactivate(); }, this);
}

void FeedbackController::Activate() {
    if (_feedbackCanvas)
        _feedbackCanvas->SetActive(true);
    if (_submitButton)
        _submitButton->SetInteractable(true);
    // The closing animation leaves the panel at scale 0 and the background at alpha 0, so without
    // this reset a reopened form would be invisible.
    SetScale(_feedbackCompletedFeedback, 1.0f);
    SetScale(_feedbackFailedFeedback, 1.0f);
    SetScale(_feedbackPanel, 1.0f);
    if (_background)
        _background->SetAlpha(1.0f);
}

void FeedbackController::Deactivate() {
    if (_feedbackCanvas)
        _feedbackCanvas->SetActive(false);
}

void FeedbackController::OnSubmitButtonClick() {
    SendFeedback();
}

void FeedbackController::SendFeedback() {
    if (!_inputField || _inputField->text().empty())
        return;
    auto* facade = GameServerService::Instance();
    if (!facade)
        return;
    // Disabled only after the checks above, so a tap with an empty text or no server leaves the
    // button usable.
    if (_submitButton)
        _submitButton->SetInteractable(false);
    facade->User_Feedback(
        static_cast<int>(FeedbackType::Type1), _inputField->text(),
        [this](const std::string&, std::int64_t) { FeedbackSuccess(); },
        [this](const HttpFailedException&, std::int64_t) { FeedbackFail(); }, this);
}

void FeedbackController::FeedbackSuccess() {
    // Cleared on success only; FeedbackFail leaves the text in the field for the next opening.
    if (_inputField)
        _inputField->SetText("");
    ShowFeedback(true);
}

void FeedbackController::FeedbackFail() {
    ShowFeedback(false);
}

void FeedbackController::KillSequences() {
    _feedbackCompletedSeq.Kill(false);
    _feedbackFailedSeq.Kill(false);
}

void FeedbackController::ShowFeedback(bool complete) {
    KillSequences();
    engine::Ref<engine::GameObject> message =
        complete ? _feedbackCompletedFeedback : _feedbackFailedFeedback;
    // The animation needs all three objects; if one is unset the form closes at once, without a
    // message.
    if (!message || !_feedbackPanel || !_background) {
        Deactivate();
        return;
    }
    message->SetActive(true);
    // Starts at 0 so the message can grow in after the panel has shrunk.
    SetScale(message, 0.0f);
    engine::Sequence sequence = engine::Tweens::Sequence(*this);
    // The steps run one after another: 0.1 to shrink the panel, 0.1 to grow the message, a 0.4
    // pause and a 0.2 fade, so the form closes after 0.8 in total. The sequence is then stored by
    // outcome, where KillSequences can reach it.
    sequence.Append(engine::Tweens::Scale(_feedbackPanel->transform(), 0.0f, 0.1f))
        .Append(engine::Tweens::Scale(message->transform(), 1.0f, 0.1f))
        .AppendInterval(0.4f)
        .Append(engine::Tweens::Fade(*_background, 0.0f, 0.2f))
        .AppendCallback([this, message] {
            // Checked again because the object may have gone while the animation ran.
            if (message)
                message->SetActive(false);
            Deactivate();
        });
    (complete ? _feedbackCompletedSeq : _feedbackFailedSeq) = sequence;
}

void FeedbackController::OnDestroy() {
    if (_submitButton)
        _submitButton->onClick.RemoveAllListeners();
    if (_feedbackButton)
        _feedbackButton->onClick.RemoveAllListeners();
    if (_exitButton)
        _exitButton->onClick.RemoveAllListeners();
    // The closing callback captures this, so a sequence must not outlive the component.
    KillSequences();
}

}  // namespace Glimmets
