/*
 * Reads the lobby's values through the asset catalogue, where the file is registered as "Lobby"
 * before it is asked for by that name, and looks up widget rectangles in them.
 */
#include "content/lobby/LobbyContent.h"

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {

std::optional<engine::Vector4> LobbyContent::RectOf(const std::string& widget) const {
    // An entry without exactly four numbers is passed over, so a later one of the same name can
    // still match.
    for (const WidgetRectContent& entry : layout)
        if (entry.name == widget && entry.rect.size() == 4)
            return engine::Vector4(entry.rect[0], entry.rect[1], entry.rect[2], entry.rect[3]);
    return std::nullopt;
}

LobbyContent ReadLobbyContent() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile("Lobby", "data/Lobby.json");
    return ReadDataAsset<LobbyContent>("Lobby").value_or(LobbyContent{});
}

}  // namespace Glimmets::Content
