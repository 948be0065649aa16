#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace Glimmets::Content {

// A box in the vision scene; Tag "Bush" makes the bouncing aim line bounce off it.
struct VisionBoxData {
    std::string Tag;
    std::vector<float> Position;  // [x, y, z]
    std::vector<float> Size;      // [x, y, z]

    static constexpr auto Fields() {
        using B = VisionBoxData;
        return std::make_tuple(Json::F("Tag", &B::Tag), Json::F("Position", &B::Position),
                               Json::F("Size", &B::Size));
    }
};

struct FovExampleData {
    float _fieldOfView = 50;
    int _rayCount = 50;
    int _viewDistance = 50;

    static constexpr auto Fields() {
        using F = FovExampleData;
        return std::make_tuple(Json::F("_fieldOfView", &F::_fieldOfView),
                               Json::F("_rayCount", &F::_rayCount),
                               Json::F("_viewDistance", &F::_viewDistance));
    }
};

struct FovExampleLastData {
    float vision_angle = 30;
    float vision_range = 5;
    float vision_near_range = 3;
    bool show_two_levels = true;
    int sort_order = 1;
    int precision = 60;
    float refresh_rate = 0.1f;
    std::vector<float> ConeColor;     // [r, g, b, a]
    std::vector<float> FarConeColor;  // [r, g, b, a]

    static constexpr auto Fields() {
        using F = FovExampleLastData;
        return std::make_tuple(
            Json::F("vision_angle", &F::vision_angle), Json::F("vision_range", &F::vision_range),
            Json::F("vision_near_range", &F::vision_near_range),
            Json::F("show_two_levels", &F::show_two_levels), Json::F("sort_order", &F::sort_order),
            Json::F("precision", &F::precision), Json::F("refresh_rate", &F::refresh_rate),
            Json::F("ConeColor", &F::ConeColor), Json::F("FarConeColor", &F::FarConeColor));
    }
};

struct ReflectExampleData {
    int reflections = 4;
    float maxLength = 30;

    static constexpr auto Fields() {
        using R = ReflectExampleData;
        return std::make_tuple(Json::F("reflections", &R::reflections),
                               Json::F("maxLength", &R::maxLength));
    }
};

struct FovExampleNewData {
    float MeshResolution = 0.5f;
    float ViewAngle = 60;
    float ViewRadius = 10;
    std::vector<float> Drag;  // [x, y]: the stick the indicator is shown for

    static constexpr auto Fields() {
        using F = FovExampleNewData;
        return std::make_tuple(Json::F("MeshResolution", &F::MeshResolution),
                               Json::F("ViewAngle", &F::ViewAngle),
                               Json::F("ViewRadius", &F::ViewRadius), Json::F("Drag", &F::Drag));
    }
};

// The vision scene's editor values (content/data/VisionScene.json): the boxes the rays meet, the
// target the cone follows and each prototype's values, keyed by its field names.
struct VisionSceneData {
    std::vector<VisionBoxData> Boxes;
    std::vector<float> Target;  // [x, y, z]
    float offset = 10;          // of the direction test
    FovExampleData FovExample;
    FovExampleLastData FovExampleLast;
    ReflectExampleData ReflectExample;
    FovExampleNewData FovExampleNew;

    static constexpr auto Fields() {
        using V = VisionSceneData;
        return std::make_tuple(Json::F("Boxes", &V::Boxes), Json::F("Target", &V::Target),
                               Json::F("offset", &V::offset), Json::F("FovExample", &V::FovExample),
                               Json::F("FovExampleLast", &V::FovExampleLast),
                               Json::F("ReflectExample", &V::ReflectExample),
                               Json::F("FovExampleNew", &V::FovExampleNew));
    }
};

}  // namespace Glimmets::Content
