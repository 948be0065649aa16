#pragma once

#include <string>
#include <vector>

#include "content/lobby/LobbyContent.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "lobby/hints/MiniDescriptionController.h"

namespace Glimmets::Content {

// Builds the lobby's interface pieces, placed by the layout of the lobby's content.
class LobbyWidgets {
public:
    explicit LobbyWidgets(const LobbyContent& content) : content_(content) {}

    // A screen canvas scaled from 1920 x 1080; canvases draw in ascending order.
    engine::GameObject& Canvas(engine::Scene& scene, const char* name, int sortingOrder,
                               bool active = false) const;
    // A UI object placed by the layout entry of its name (centred, 200 x 80 without one).
    engine::GameObject& Ui(engine::GameObject& parent, const std::string& name) const;
    engine::Image& Image(engine::GameObject& parent, const std::string& name,
                         const std::string& sprite = "") const;
    engine::TextLabel& Label(engine::GameObject& parent, const std::string& name,
                             const std::string& text = "") const;
    engine::Button& Button(engine::GameObject& parent, const std::string& name,
                           const std::string& text = "") const;
    // A button carrying a component of its own that holds it in _button.
    template <class T>
    T& ButtonOf(engine::GameObject& parent, const std::string& name,
                const std::string& text = "") const {
        engine::Button& button = Button(parent, name, text);
        T& component = button.gameObject().AddComponent<T>();
        component._button = button;
        return component;
    }
    engine::TextInput& Input(engine::GameObject& parent, const std::string& name) const;
    engine::Slider& Slider(engine::GameObject& parent, const std::string& name) const;
    // Hint bubbles, hidden until shown; their images catch no pointer.
    MiniDescriptionControllers Hints(engine::GameObject& parent,
                                     const std::vector<HintContent>& hints) const;
    engine::Ref<MiniDescriptionController> Hint(engine::GameObject& parent,
                                                const HintContent& hint) const;

    // Registers a sprite name with the engine and returns it.
    static std::string Sprite(const std::string& name);

private:
    const LobbyContent& content_;
};

}  // namespace Glimmets::Content
