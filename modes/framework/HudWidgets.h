/*
 * Puts the null check for optional widgets in one place, so HUD code can write to a label, image
 * or object without testing the reference first.
 */
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

// Writes to editor-set HUD references, each of which may be missing (then nothing happens).
namespace Glimmets::PvP::UI::HudWidgets {

inline void SetText(const engine::Ref<engine::TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}
// For a ref to the object itself. This plain overload wins over the template below, which goes
// through a component's gameObject().
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
// Switches the component's whole object, and with it whatever else sits on that object.
template <class TComponent>
void SetActive(const engine::Ref<TComponent>& component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}
inline void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image)
        image->SetSprite(sprite);
}
inline void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image)
        image->SetFillAmount(fill);
}

}  // namespace Glimmets::PvP::UI::HudWidgets
