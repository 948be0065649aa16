#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpFailedException.h"

namespace Glimmets {

// Base of the e-mail sign-in forms: the submit button checks the fields and fires TEnterEvent
// with them when they pass; otherwise, and when TFailedEvent reports a failed request, the
// feedback label says why. The events are looked up when the form first starts.
template <class TInput, class TEnterEvent, class TFailedEvent>
class SignInForm : public engine::Behaviour {
public:
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::TextLabel> feedbackText;

    void Start() override {
        if (ServiceLocator* locator = ServiceLocator::Instance()) {
            enterEvent_ = locator->Get<TEnterEvent>();
            failedEvent_ = locator->Get<TFailedEvent>();
        }
        if (failedEvent_)
            failedToken_ = failedEvent_->Subscribe(
                [this](HttpFailedException e) { ShowFeedback(FailureText(e)); }, this);
        if (submitButton)
            submitToken_ = submitButton->onClick.AddListener([this] { Submit(); }, this);
    }

    void OnDestroy() override {
        if (failedEvent_)
            failedEvent_->UnSubscribe(failedToken_);
        if (submitButton)
            submitButton->onClick.RemoveListener(submitToken_);
    }

    void Submit() {
        TInput input = ReadInput();
        std::optional<std::string> failure = Check(input);
        ShowFeedback(failure.value_or(""));
        if (!failure && enterEvent_)
            enterEvent_->Fire(input);
    }

    // Why the fields cannot be sent; none when they can.
    virtual std::optional<std::string> Check(const TInput& input) const = 0;
    // What the form shows for a failed request.
    virtual std::string FailureText(const HttpFailedException& e) const = 0;

protected:
    virtual TInput ReadInput() const = 0;
    static std::string TextOf(const engine::Ref<engine::TextInput>& input) {
        return input ? input->text() : std::string();
    }

private:
    void ShowFeedback(const std::string& text) {
        if (feedbackText)
            feedbackText->SetText(text);
    }

    engine::Ref<TEnterEvent> enterEvent_;
    engine::Ref<TFailedEvent> failedEvent_;
    engine::ListenerToken failedToken_ = 0;
    engine::ListenerToken submitToken_ = 0;
};

}  // namespace Glimmets
