#pragma once

#include <string>
#include <vector>

#include "foundation/services/Service.h"

namespace Glimmets {

// Editor-authored texts of the older menu; ready as soon as it begins.
class ExplanationHolder : public ServiceT<ExplanationHolder> {
public:
    std::vector<std::string> itemEx;
    std::vector<std::string> boosterEx;
    std::vector<std::string> essenceEx;
    std::vector<std::string> missionInfos;
    std::vector<std::string> boosterNames;
    std::vector<std::string> missionNames;
    std::vector<std::string> glimmyBaseNames;
    std::vector<std::string> shopItemsDescription;

    void Begin() override { SetReady(); }
};

// Editor-authored creature texts of the older menu.
struct GlimmyDetails {
    std::string GlimmyInfo;
    std::string SkillName1;
    std::string SkillName2;
    std::string SkillName3;
    std::string SkillDesc1;
    std::string SkillDesc2;
    std::string SkillDesc3;
};

class GlimmyDetailsHolder : public ServiceT<GlimmyDetailsHolder> {
public:
    std::vector<GlimmyDetails> glimmyDetails;

    void Begin() override { SetReady(); }
};

}  // namespace Glimmets
