#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextInput.h"

namespace Glimmets {

class PvPBaseSceneControllerService;

enum class FeedbackType { Type1 = 1, Type2 = 2, Type3 = 3 };

// The feedback form over the current screen: sends the typed text and shows whether it arrived.
// The text is cleared once the backend took it, so a failed send keeps it for another try.
class FeedbackController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _feedbackCanvas;
    engine::Ref<engine::GameObject> _feedbackPanel;
    engine::Ref<engine::Button> _feedbackButton;
    engine::Ref<engine::Button> _submitButton;
    engine::Ref<engine::Button> _exitButton;
    engine::Ref<engine::TextInput> _inputField;
    engine::Ref<engine::CanvasGroup> _background;
    engine::Ref<engine::GameObject> _feedbackCompletedFeedback;
    engine::Ref<engine::GameObject> _feedbackFailedFeedback;

    void Init();
    void Activate();
    void Deactivate();
    void OnSubmitButtonClick();
    // Nothing for an empty text; otherwise posts it as a Type1 feedback.
    void SendFeedback();
    void FeedbackSuccess();
    void FeedbackFail();
    // Plays the outcome's message, then closes the form; a new one first kills any running.
    void ShowFeedback(bool complete);

    void OnDestroy() override;

private:
    void KillSequences();

    engine::Sequence _feedbackCompletedSeq;
    engine::Sequence _feedbackFailedSeq;
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
};

}  // namespace Glimmets
