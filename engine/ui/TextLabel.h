#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A rich-text label: the text is kept as given, markup included.
class TextLabel : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Markup that shows plain as given: every "<" is shown literally, so no tag takes effect.
    static std::string Escape(std::string_view plain);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    std::string text_;
    float fontSize_ = 36.0f;
};

}  // namespace engine
