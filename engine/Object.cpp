/*
 * Numbers objects upward from 1 through an atomic counter and clears the shared liveness flag on
 * destruction.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object(std::string name)
    : instanceId_(nextInstanceId.fetch_add(1)),
      name_(std::move(name)),
      liveness_(std::make_shared<detail::Liveness>()) {}

Object::~Object() {
    liveness_->alive = false;
}

}  // namespace engine
