#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"
#include "online/protocol/QuestRecords.h"

namespace Glimmets::Quest {

// The presentation of one quest template kind (an editor asset).
struct QuestData {
    QuestTemplateType TemplateType = QuestTemplateType::PlayXMatch;
    // How each placeholder's value is shown, in placeholder order.
    std::vector<QuestMainType> MainTypes;
    std::string Sprite;  // sprite name
    // Which placeholder's kind picks the quest card's image.
    int ActiveGUI = 0;
    // Which value and progress pair the quest card shows.
    int ActiveValue = 0;
};

// The presentation data of every template kind (an editor asset); at most one per kind.
struct QuestPersistentData {
    std::vector<QuestData> QuestDatas;
};

}  // namespace Glimmets::Quest
