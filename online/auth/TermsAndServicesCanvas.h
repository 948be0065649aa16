#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

namespace Glimmets {

// The terms-and-services form of the sign-in canvas: accepting with the box ticked goes on to
// the sign-in; unticked it points at the box.
class TermsAndServicesCanvas : public engine::Behaviour {
public:
    static constexpr engine::Color kWarningColor{1.0f, 0.3529412f, 0.3529412f};

    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Toggle> checkBox;
    engine::Ref<engine::TextLabel> acceptText;
    engine::Ref<engine::GameObject> exclamationMark;
    engine::Ref<engine::GameObject> loadingCircle;

    // Logs "terms_and_services_shown" and binds the accept button.
    void Awake() override;
    void OnDestroy() override;

    void OnAcceptClicked();

private:
    void LogAnalytics(const char* eventName);

    engine::ListenerToken acceptToken_ = 0;
};

}  // namespace Glimmets
