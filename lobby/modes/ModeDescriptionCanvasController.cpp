/*
 * Looks up a mode's entry, copies it into the popup's widgets and switches the popup's root
 * object. Show also reads and sets the entry's stored flag, while ForceShow leaves the flag alone.
 */
#include "lobby/modes/ModeDescriptionCanvasController.h"

namespace Glimmets {

// The first entry wins on duplicates. The pointer leads into GameModeInfos, so it must not be kept
// across a change of that vector.
const GameModeInfo* ModeDescriptionCanvasController::Find(GameModeType type) const {
    for (const GameModeInfo& info : GameModeInfos)
        if (info.GameModeType == type)
            return &info;
    return nullptr;
}

void ModeDescriptionCanvasController::Fill(const GameModeInfo& info) {
    if (modeImage)
        modeImage->SetSprite(info.ModeSprite);
    if (modeName)
        modeName->SetText(info.GameModeName);
    if (modeDescription)
        modeDescription->SetText(info.GameModeDescription);
}

void ModeDescriptionCanvasController::SetShown(bool shown) {
    if (baseObje)
        baseObje->SetActive(shown);
}

void ModeDescriptionCanvasController::Show(GameModeType type, bool& isShowable) {
    if (continueButton)
        continueButton->SetActive(false);
    const GameModeInfo* info = Find(type);
    if (!info || !info->IsShowable()) {
        isShowable = false;
        SetShown(false);
        return;
    }
    Fill(*info);
    SetShown(true);
    // The first call for a mode stores 1 here and reports true; the next one reads that 1 and
    // takes the hiding branch above.
    info->SetShow();
    isShowable = true;
}

void ModeDescriptionCanvasController::ForceShow(GameModeType type) {
    if (continueButton)
        continueButton->SetActive(true);
    const GameModeInfo* info = Find(type);
    if (info)
        Fill(*info);
    SetShown(info != nullptr);
}

void ModeDescriptionCanvasController::Hide() {
    SetShown(false);
}

}  // namespace Glimmets
