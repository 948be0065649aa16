#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An editable text field. Set the text to "" to clear it.
class TextInput : public Selectable {
public:
    // Invoked with the new text whenever it changes.
    UiEvent<const std::string&> onValueChanged;
    // Invoked with the text when the user finishes editing.
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
    // The user finishes editing: invokes onEndEdit when the field is interactable, and says
    // whether it did.
    bool EndEdit();

private:
    std::string text_;
};

}  // namespace engine
