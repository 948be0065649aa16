/*
 * Turns a screen size into a scale factor for the canvas on the same object, and has that canvas
 * refresh whenever a setting changes while the scaler is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    // The negated test also refuses NaN; a zero side would make ScaleFactorFor divide by zero.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Warning("Canvas reference resolution must be above 0; " +
                     std::to_string(resolution.x) + "x" + std::to_string(resolution.y) +
                     " ignored");
        return;
    }
    referenceResolution_ = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(const Vector2& pixelSize) const {
    // For 1600x600 against 800x600 the logs are 1 and 0; match 0.5 blends them to 0.5, a scale of
    // about 1.41.
    float byWidth = std::log2(pixelSize.x / referenceResolution_.x);
    float byHeight = std::log2(pixelSize.y / referenceResolution_.y);
    return std::exp2(Mathf::Lerp(byWidth, byHeight, match_));
}

void CanvasScaler::OnDisableInternal() {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::RefreshCanvas() {
    auto* canvas = GetComponent<Canvas>();
    if (canvas && isActiveAndEnabled())
        canvas->Refresh();
}

}  // namespace engine
