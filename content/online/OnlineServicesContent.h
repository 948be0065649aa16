#pragma once

namespace engine {
class Scene;
}

namespace Glimmets::Content {

// Places the HTTP client, the backend facade with the version gate, the sign-in chain with its
// canvas and the hidden e-mail login and register forms under it, the user data with the profile
// refresh and the lobby's profile and currency holders, the single-path request services, the
// quest and trophy services and the online events in the initializing scene, taking the
// environment and the session key from the online settings. Registers the "TermsAndServicesCanvas"
// and "UpdateRequiredPanel" templates and the "QuestPersistentData" and "AllItems" assets, and the
// sprites of the profile pictures and trophy models. Runs after the foundation's objects are
// placed.
void AddOnlineBackendServices(engine::Scene& initializingScene);

}  // namespace Glimmets::Content
