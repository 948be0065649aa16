#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kMouseAxisScale = 0.1f;
// Script entries due within this much of the current time play this frame.
constexpr double kScriptTimeTolerance = 1e-6;
constexpr int kMouseFinger = -1;

bool IsTouch(InputEvent::Kind kind) {
    return kind <= InputEvent::Kind::TouchCancel;
}

// The button index of a key; -1 (no button) for None and Count.
int KeyIndex(KeyCode key) {
    return key == KeyCode::None || key == KeyCode::Count ? -1 : static_cast<int>(key);
}

// Whether a line containing text was written since the last take; the capture is emptied.
bool TakeWritten(LogCapture& capture, std::string_view text) {
    std::vector<LogEntry> lines = capture.Take();
    return std::any_of(lines.begin(), lines.end(), [&](const LogEntry& line) {
        return line.text.find(text) != std::string::npos;
    });
}

// Events of one channel (a touch, a key, a mouse button) apply in the order they came.
std::pair<int, int> Channel(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (IsTouch(event.kind))
        return {0, event.id};
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp)
        return {1, static_cast<int>(event.key)};
    if (event.kind == Kind::MouseDown || event.kind == Kind::MouseUp)
        return {2, event.id};
    return {3, 0};
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    engine.AddSlotHook(FrameSlot::Input, [this] { Update(); });
}

InputSystem& InputSystem::current() {
    return Engine::Current().Module<InputSystem>();
}

void InputSystem::Queue(const InputEvent& event) {
    queue_.push_back(event);
}

void InputSystem::Play(InputScript script) {
    playing_ = Playing{std::move(script), 0, engine_.time().unscaledTime, nullptr, {}, nullptr};
}

bool InputSystem::PlayFile(const std::filesystem::path& path) {
    std::optional<InputScript> script = InputScript::Load(path);
    if (!script)
        return false;
    Play(std::move(*script));
    return true;
}

float InputSystem::GetAxis(std::string_view name) {
    if (name == "Mouse X")
        return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y")
        return mouseDelta_.y * kMouseAxisScale;
    if (warnedAxes_.emplace(name).second)
        Log::Warning("Unknown input axis: " + std::string(name));
    return 0.0f;
}

std::vector<Touch> InputSystem::pointers() const {
    std::vector<Touch> result = touches_;
    Touch mouse{kMouseFinger, TouchPhase::Stationary, mousePosition_, mouseDelta_};
    if (mouseButtons_.down(0))
        mouse.phase = TouchPhase::Began;
    else if (mouseButtons_.up(0))
        mouse.phase = TouchPhase::Ended;
    else if (!mouseButtons_.held(0))
        return result;
    else if (mouseDelta_ != Vector2(0.0f))
        mouse.phase = TouchPhase::Moved;
    result.push_back(mouse);
    return result;
}

void InputSystem::Update() {
    std::erase_if(touches_, [](const Touch& touch) { return HasEnded(touch.phase); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
    keys_.BeginFrame();
    mouseButtons_.BeginFrame();
    mouseDelta_ = Vector2(0.0f);
    FeedScript();
    ApplyQueued();
    updated.Fire();
}

void InputSystem::FeedScript() {
    if (!playing_ || EndedByLog())
        return;
    const auto& entries = playing_->script.entries();
    double elapsed = engine_.time().unscaledTime - playing_->start;
    while (playing_->next < entries.size() &&
           entries[playing_->next].time <= elapsed + kScriptTimeTolerance) {
        const InputScript::Entry& entry = entries[playing_->next];
        if (!entry.endOnLog.empty()) {
            playing_->endOn = entry.endOnLog;
            playing_->ending = std::make_unique<LogCapture>();
        } else if (entry.awaitLog.empty())
            queue_.push_back(entry.event);
        else if (AwaitLog(entry, elapsed))
            elapsed = entry.time;
        else
            return;
        ++playing_->next;
    }
    if (playing_->next == entries.size())
        playing_.reset();
}

bool InputSystem::AwaitLog(const InputScript::Entry& entry, double elapsed) {
    if (!playing_->awaited) {
        playing_->awaited = std::make_unique<LogCapture>();
        return false;
    }
    if (!TakeWritten(*playing_->awaited, entry.awaitLog))
        return false;
    playing_->awaited.reset();
    // Script time resumes from the awaited entry's time.
    playing_->start += elapsed - entry.time;
    return true;
}

bool InputSystem::EndedByLog() {
    if (!playing_->ending)
        return false;
    if (!TakeWritten(*playing_->ending, playing_->endOn))
        return false;
    playing_.reset();
    // A finger with an event still queued ends as that event says.
    for (const Touch& touch : touches_) {
        bool queued = std::any_of(queue_.begin(), queue_.end(), [&](const InputEvent& event) {
            return Channel(event) == std::pair{0, touch.fingerId};
        });
        if (!queued && !HasEnded(touch.phase))
            queue_.push_back(InputEvent::TouchCancel(touch.fingerId, touch.position));
    }
    return true;
}

void InputSystem::ApplyQueued() {
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    std::set<std::pair<int, int>> waiting;
    for (const InputEvent& event : events) {
        auto channel = Channel(event);
        if (waiting.contains(channel) || !Apply(event)) {
            waiting.insert(channel);
            queue_.push_back(event);
        }
    }
}

bool InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            return ApplyButton(keys_, KeyIndex(event.key), event.kind == Kind::KeyDown, "key");
        case Kind::MouseDown:
        case Kind::MouseUp:
            return ApplyButton(mouseButtons_, event.id, event.kind == Kind::MouseDown,
                               "mouse button");
        case Kind::MouseMove:
            mouseDelta_ += event.position - mousePosition_;
            mousePosition_ = event.position;
            return true;
        default:
            return ApplyTouch(event);
    }
}

bool InputSystem::ApplyButton(ButtonStates& buttons, int button, bool press,
                              std::string_view what) {
    if (!buttons.Valid(button)) {
        Log::Warning("Unknown " + std::string(what) + " " + std::to_string(button) + " ignored");
        return true;
    }
    return press ? buttons.Press(button) : buttons.Release(button);
}

bool InputSystem::ApplyTouch(const InputEvent& event) {
    if (event.id < 0) {
        Log::Warning("Touch ids must be 0 or more; touch " + std::to_string(event.id) + " ignored");
        return true;
    }
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.fingerId == event.id; });
    if (event.kind == InputEvent::Kind::TouchDown) {
        if (found != touches_.end() && HasEnded(found->phase))
            return false;
        if (found != touches_.end()) {
            Log::Warning("Touch " + std::to_string(event.id) + " is already down; ignored");
            return true;
        }
        touches_.push_back({event.id, TouchPhase::Began, event.position, Vector2(0.0f)});
        return true;
    }
    if (found == touches_.end()) {
        Log::Warning("Touch " + std::to_string(event.id) + " is not down; ignored");
        return true;
    }
    Touch& touch = *found;
    // Moves gather into one per frame; a release waits for a frame without other changes.
    bool unchanged = touch.phase == TouchPhase::Stationary;
    bool canMove = unchanged || touch.phase == TouchPhase::Moved;
    if (event.kind == InputEvent::Kind::TouchMove ? !canMove : !unchanged)
        return false;
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    if (event.kind == InputEvent::Kind::TouchUp)
        touch.phase = TouchPhase::Ended;
    else if (event.kind == InputEvent::Kind::TouchCancel)
        touch.phase = TouchPhase::Canceled;
    else if (touch.deltaPosition != Vector2(0.0f))
        touch.phase = TouchPhase::Moved;
    return true;
}

}  // namespace engine
