#pragma once

#include <vector>

#include "content/lobby/LobbyContent.h"
#include "online/catalogue/PvPAllGlimmets.h"

namespace Glimmets::Content {

// Registers the lobby model template of every creature (normal and second form) under its
// template key: the model with its clips, skill particles and sounds, locked and default
// materials (the default one shared by the template's copies), the selection indicator, the
// upgrade marker and a collider on the "Model" layer; and the creatures' pictures.
void RegisterLobbyModelTemplates(const PvPAllGlimmets& glimmets, const LobbyModelContent& model);

}  // namespace Glimmets::Content
