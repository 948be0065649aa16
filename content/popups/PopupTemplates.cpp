/*
 * Registers two popup prefabs, each pairing a name with a builder that fills the root object it is
 * given. Both builders size the root, put a background image on it and add the popup's component.
 * Texts and buttons become children made through AddChild.
 */
#include "content/popups/PopupTemplates.h"

#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "foundation/popups/GeneralFailedPopupPanel.h"

namespace Glimmets::Content {
namespace {

template <class T>
T& AddChild(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(child);
    return child.AddComponent<T>();
}

void BuildGeneralFailedPopup(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({900, 500});
    root.AddComponent<engine::Image>();
    auto& popup = root.AddComponent<GeneralFailedPopupPanel>();
    // The panel keeps references to its header, info text and close button. No text is set here,
    // unlike the connection-lost popup, whose single line is fixed when it is built.
    popup.headerText = AddChild<engine::TextLabel>(root, "Header");
    popup.infoText = AddChild<engine::TextLabel>(root, "Info");
    engine::Button& close = AddChild<engine::Button>(root, "Close");
    close.gameObject().AddComponent<engine::Image>();
    popup.close = close;
}

void BuildConnectionLostPopup(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({900, 400});
    root.AddComponent<engine::Image>();
    root.AddComponent<ConnectionLostPopup>();
    AddChild<engine::TextLabel>(root, "Info").SetText("Connection lost. Trying to reconnect...");
}

}  // namespace

void RegisterPopupTemplates(engine::AssetCatalogue& catalogue) {
    // The first name is the catalogue key, the second the prefab's own name.
    catalogue.RegisterPrefab("GeneralFailedPopupPanel",
                             {"GeneralFailedPopupPanel", BuildGeneralFailedPopup});
    catalogue.RegisterPrefab("ConnectionLostPopup",
                             {"ConnectionLostPopup", BuildConnectionLostPopup});
}

}  // namespace Glimmets::Content
