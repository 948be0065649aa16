#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/protocol/Json.h"

namespace Glimmets {

// A data asset of the running engine's catalogue read as a record (or an array of records);
// none, with an error line, when it is missing, not data or of the wrong shape.
template <class T>
std::optional<T> ReadDataAsset(const std::string& key) {
    auto asset = engine::Engine::Current().Module<engine::AssetCatalogue>().Load(key);
    if (!asset)
        return std::nullopt;
    if (!asset->data) {
        engine::Log::Error("Asset is not data: " + key);
        return std::nullopt;
    }
    try {
        T record{};
        Json::Read(*asset->data, record);
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error("Data asset " + key + " unreadable: " + e.what());
        return std::nullopt;
    }
}

}  // namespace Glimmets
