/*
 * Stores the field's text, notifying on real changes, and reports the end of editing only while
 * interactable.
 */
#include "engine/ui/TextInput.h"

namespace engine {

void TextInput::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

bool TextInput::EndEdit() {
    if (!IsInteractable())
        return false;
    onEndEdit.Invoke(text_);
    return true;
}

}  // namespace engine
