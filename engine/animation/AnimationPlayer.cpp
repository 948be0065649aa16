/*
 * Keeps the clips, masks, layers and event handlers of one game object and passes playback
 * requests on to the layers. AddClip checks and stores clip data by name, and Play and CrossFade
 * go to layer 0, which GetLayer creates on demand. While enabled, the player is registered with
 * the AnimationSystem, whose frame update reaches the layers through Update. Authored events come
 * back by function name through DispatchAuthoredEvent. A callback run during Update may destroy
 * the player, so the layers report whether it is still there.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::AddClip(AnimationClip clip) {
    if (clip.name.empty() || !std::isfinite(clip.length) || clip.length <= 0) {
        Log::Warning("Animation clip \"" + clip.name + "\" refused by " + Describe() +
                     ": it needs a name and a positive length");
        return;
    }
    // This must come before the clamp: std::clamp returns a NaN unchanged, and an infinite time
    // would turn into a real event at 0 or 1.
    std::erase_if(clip.events,
                  [](const AnimationEvent& event) { return !std::isfinite(event.normalizedTime); });
    for (auto& event : clip.events)
        event.normalizedTime = std::clamp(event.normalizedTime, 0.0f, 1.0f);
    // Copied first because the move below empties clip.name, and the right side of the assignment
    // is evaluated before the map key is looked up.
    std::string name = clip.name;
    // Replacing swaps the pointer and leaves the old clip data untouched, so whoever still holds a
    // pointer from FindClip keeps consistent data.
    clips_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

bool AnimationPlayer::HasClip(const std::string& name) const {
    return clips_.count(name) > 0;
}

std::shared_ptr<const AnimationClip> AnimationPlayer::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void AnimationPlayer::AddMask(const std::string& name) {
    masks_.insert(name);
}

bool AnimationPlayer::HasMask(const std::string& name) const {
    return masks_.count(name) > 0;
}

// The owner is held through a Ref, so registering a handler does not keep it alive;
// DispatchAuthoredEvent tests it before calling.
void AnimationPlayer::SetEventHandler(Object& owner, const std::string& functionName,
                                      std::function<void()> handler) {
    handlers_[functionName] = {Ref<Object>(owner), std::move(handler)};
}

AnimationLayer* AnimationPlayer::GetLayer(int index) {
    if (index < 0 || index >= kMaxLayers) {
        Log::Warning("Animation layer " + std::to_string(index) + " does not exist on " +
                     Describe());
        return nullptr;
    }
    // Fills the gap up to the index, so positions and layer indices stay equal: GetLayer(2) on a
    // new player creates layers 0, 1 and 2. The layers are held by pointer, so addresses handed
    // out earlier survive the vector growing.
    while (layerCount() <= index)
        layers_.push_back(std::make_unique<AnimationLayer>(*this, layerCount()));
    return layers_[index].get();
}

ClipState AnimationPlayer::Play(const std::string& name, std::optional<float> speed,
                                float fromTime) {
    // Index 0 is in range, so GetLayer cannot give null here.
    return GetLayer(0)->Play(name, speed, fromTime);
}

ClipState AnimationPlayer::CrossFade(const std::string& name, float duration,
                                     std::optional<float> speed, float fromTime) {
    return GetLayer(0)->CrossFade(name, duration, speed, fromTime);
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const auto& layer) { return layer->IsPlaying(); });
}

bool AnimationPlayer::IsPlaying(const std::string& name) const {
    if (!Knows(name))
        return false;
    return std::any_of(layers_.begin(), layers_.end(),
                       [&](const auto& layer) { return layer->GetState(name).isPlaying(); });
}

ClipState AnimationPlayer::GetState(const std::string& name) const {
    for (const auto& layer : layers_)
        if (ClipState state = layer->GetState(name))
            return state;
    return {};
}

void AnimationPlayer::Stop() {
    for (const auto& layer : layers_)
        layer->Stop();
}

void AnimationPlayer::Stop(const std::string& name) {
    if (!Knows(name))
        return;
    for (const auto& layer : layers_)
        if (layer->GetState(name))
            layer->Stop(name);
}

// A mixer is not in clips_, so it is found only through the layer states. A clip that was added
// but not yet played passes without a warning.
bool AnimationPlayer::Knows(const std::string& name) const {
    if (HasClip(name) || GetState(name))
        return true;
    WarnUnknown(name);
    return false;
}

void AnimationPlayer::WarnUnknown(const std::string& name) const {
    Log::Warning("Animation \"" + name + "\" not found on " + Describe());
}

void AnimationPlayer::Update(float dt) {
    auto alive = Liveness();
    // Layers added by a callback during the update start on the next frame.
    std::size_t count = layers_.size();
    // Walks by index because a callback may add layers and reallocate the vector, which would
    // invalidate iterators. After a false result the members are gone, so the loop must return
    // without touching them.
    for (std::size_t i = 0; i < count; ++i)
        if (!layers_[i]->Update(dt, *alive))
            return;
}

void AnimationPlayer::OnEnableInternal() {
    Engine::Current().Module<AnimationSystem>().Add(*this);
}

void AnimationPlayer::OnDisableInternal() {
    if (auto* system = Engine::Current().FindModule<AnimationSystem>())
        system->Remove(*this);
}

// An entry with an empty function counts as missing and warns. An entry whose owner is gone is
// skipped silently.
void AnimationPlayer::DispatchAuthoredEvent(const std::string& functionName,
                                            const std::string& clip) {
    auto it = handlers_.find(functionName);
    if (it != handlers_.end() && it->second.call) {
        // A copy: the handler may replace itself.
        auto handler = it->second;
        if (handler.owner)
            handler.call();
        return;
    }
    // insert reports true only for a name not seen before, which limits the warning to one per
    // function name.
    if (missingHandlersReported_.insert(functionName).second)
        Log::Warning("Animation event \"" + functionName + "\" of clip \"" + clip +
                     "\" has no handler on " + Describe());
}

std::string AnimationPlayer::Describe() const {
    return "\"" + gameObject().name() + "\"";
}

}  // namespace engine
