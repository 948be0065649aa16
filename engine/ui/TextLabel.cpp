/*
 * Escapes plain text by wrapping each left angle bracket in its own noparse pair.
 */
#include "engine/ui/TextLabel.h"

namespace engine {

std::string TextLabel::Escape(std::string_view plain) {
    std::string markup;
    markup.reserve(plain.size());
    for (char c : plain) {
        // "a<b" grows from 3 to 22 characters.
        if (c == '<')
            markup += "<noparse><</noparse>";
        else
            markup += c;
    }
    return markup;
}

}  // namespace engine
