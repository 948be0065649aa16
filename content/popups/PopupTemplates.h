#pragma once

namespace engine {
class AssetCatalogue;
}

namespace Glimmets::Content {

// Registers the popup templates ("GeneralFailedPopupPanel", "ConnectionLostPopup") by name.
void RegisterPopupTemplates(engine::AssetCatalogue& catalogue);

}  // namespace Glimmets::Content
