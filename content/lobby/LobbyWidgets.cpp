/*
 * Turns names, texts and sprite names into scene objects with the matching UI components. Apart
 * from canvases, which are created at scene level, widgets go through Ui, which makes the child
 * object and sets its rectangle from the content's layout. Image and Label build on Ui, while
 * Button, Input and Slider start from an Image and add their component to the same object. A
 * widget's name is therefore both its object name and its layout key.
 */
#include "content/lobby/LobbyWidgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace Glimmets::Content {

// An empty name is passed back without being registered, so a caller can create an image now and
// give it a picture later.
std::string LobbyWidgets::Sprite(const std::string& name) {
    if (!name.empty())
        engine::SpriteRegistry::current().Register(name);
    return name;
}

engine::GameObject& LobbyWidgets::Canvas(engine::Scene& scene, const char* name, int sortingOrder,
                                         bool active) const {
    engine::GameObject& object = scene.CreateGameObject(name);
    engine::RectTransform::Of(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    object.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1920.0f, 1080.0f});
    object.SetActive(active);
    return object;
}

engine::GameObject& LobbyWidgets::Ui(engine::GameObject& parent, const std::string& name) const {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    // The layout entry packs position in x and y and size in z and w: (90, 80, 48, 48) means a 48
    // x 48 object at (90, 80).
    engine::Vector4 place = content_.RectOf(name).value_or(engine::Vector4(0, 0, 200, 80));
    rect.SetSizeDelta({place.z, place.w});
    rect.SetAnchoredPosition({place.x, place.y});
    return object;
}

engine::Image& LobbyWidgets::Image(engine::GameObject& parent, const std::string& name,
                                   const std::string& sprite) const {
    auto& image = Ui(parent, name).AddComponent<engine::Image>();
    image.SetSprite(Sprite(sprite));
    return image;
}

engine::TextLabel& LobbyWidgets::Label(engine::GameObject& parent, const std::string& name,
                                       const std::string& text) const {
    auto& label = Ui(parent, name).AddComponent<engine::TextLabel>();
    label.SetText(text);
    // Text ignores the pointer, so a caption lying over a button does not take the button's
    // clicks.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& LobbyWidgets::Button(engine::GameObject& parent, const std::string& name,
                                     const std::string& text) const {
    engine::Image& image = Image(parent, name, "LobbyButton");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    // The caption's layout key is the button's name plus Text, for example QuestsButtonText.
    // Without a text no child is made, which suits buttons that get their own labels.
    if (!text.empty())
        Label(image.gameObject(), name + "Text", text);
    return button;
}

engine::TextInput& LobbyWidgets::Input(engine::GameObject& parent, const std::string& name) const {
    engine::Image& image = Image(parent, name, "LobbyInputField");
    return image.gameObject().AddComponent<engine::TextInput>();
}

engine::Slider& LobbyWidgets::Slider(engine::GameObject& parent, const std::string& name) const {
    engine::Image& image = Image(parent, name, "LobbyBar");
    image.SetRaycastTarget(false);
    auto& slider = image.gameObject().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    return slider;
}

engine::Ref<MiniDescriptionController> LobbyWidgets::Hint(engine::GameObject& parent,
                                                          const HintContent& hint) const {
    engine::GameObject& object = Ui(parent, "Hint_" + hint.Identifier);
    // Bubble, Text and Hand are the same names for each hint, so hints share those layout entries
    // and differ in place through their Hint_ entry.
    engine::Image& bubble = Image(object, "Bubble", "HintBubble");
    bubble.SetRaycastTarget(false);
    Label(bubble.gameObject(), "Text", hint.Description);
    engine::Image& hand = Image(object, "Hand", "HintHand");
    hand.SetRaycastTarget(false);
    // The two pictures are switched off and not their parent, so the object carrying the
    // controller is not deactivated along with them.
    bubble.gameObject().SetActive(false);
    hand.gameObject().SetActive(false);
    auto& controller = object.AddComponent<MiniDescriptionController>();
    controller.baseObje = bubble.gameObject();
    controller.handObje = hand.gameObject();
    controller.info = DescriptionInfo{hint.Identifier, hint.Description};
    controller.CheckSelfShow = hint.CheckSelfShow;
    controller._listenSwipeForHide = hint.ListenSwipeForHide;
    return controller;
}

MiniDescriptionControllers LobbyWidgets::Hints(engine::GameObject& parent,
                                               const std::vector<HintContent>& hints) const {
    MiniDescriptionControllers bubbles;
    for (const HintContent& hint : hints)
        bubbles.push_back(Hint(parent, hint));
    return bubbles;
}

}  // namespace Glimmets::Content
