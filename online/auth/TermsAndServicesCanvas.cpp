/*
 * Gates the sign-in behind a ticked box. Awake reports the form and binds the button; a click then
 * either shows the warning or moves the canvas service to its login page. The locator is asked at
 * each use, and a missing service is passed over.
 */
#include "online/auth/TermsAndServicesCanvas.h"

#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsService.h"
#include "online/auth/UserAuthCanvasService.h"

namespace Glimmets {

void TermsAndServicesCanvas::Awake() {
    LogAnalytics("terms_and_services_shown");
    if (acceptButton)
        acceptToken_ = acceptButton->onClick.AddListener([this] { OnAcceptClicked(); }, this);
}

void TermsAndServicesCanvas::OnDestroy() {
    if (acceptButton)
        acceptButton->onClick.RemoveListener(acceptToken_);
}

void TermsAndServicesCanvas::OnAcceptClicked() {
    // A missing check box counts as unticked, so consent is never assumed. The warning stays up,
    // as nothing here takes it back.
    if (!checkBox || !checkBox->isOn()) {
        if (exclamationMark)
            exclamationMark->SetActive(true);
        if (acceptText)
            acceptText->SetColor(kWarningColor);
        return;
    }
    LogAnalytics("terms_and_services_accepted");
    auto* locator = ServiceLocator::Instance();
    // The "login" page hides this form's panel and starts the device sign-in.
    if (auto* canvas = locator ? locator->Get<UserAuthCanvasService>() : nullptr)
        canvas->SetPanels("login");
    if (loadingCircle)
        loadingCircle->SetActive(true);
}

void TermsAndServicesCanvas::LogAnalytics(const char* eventName) {
    auto* locator = ServiceLocator::Instance();
    if (auto* analytics = locator ? locator->Get<AnalyticsService>() : nullptr)
        analytics->LogEvent({{"event_name", std::string(eventName)}});
}

}  // namespace Glimmets
