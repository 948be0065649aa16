#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ListenerList.h"
#include "engine/Log.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input state of an engine: touches, keys and the mouse. Events queued by a platform layer,
// a test or a playing script are applied in the input phase of the next frame; each touch, key
// and button changes at most once per frame, so a press and a release queued together are seen
// on two frames. Then `updated` fires, and the UI event system and the gestures read the new
// state. Main thread only.
class InputSystem : public EngineModule {
public:
    explicit InputSystem(Engine& engine);
    static InputSystem& current();

    void Queue(const InputEvent& event);
    // Plays a script from now on (t = 0 is this moment), replacing any script playing.
    void Play(InputScript script);
    // False, with an error line and nothing played, for a file that is missing or not a script.
    bool PlayFile(const std::filesystem::path& path);
    bool IsScriptPlaying() const { return playing_.has_value(); }

    const std::vector<Touch>& touches() const { return touches_; }

    bool GetKey(KeyCode key) const {
        return key != KeyCode::None && keys_.held(static_cast<int>(key));
    }
    bool GetKeyDown(KeyCode key) const {
        return key != KeyCode::None && keys_.down(static_cast<int>(key));
    }
    bool GetKeyUp(KeyCode key) const {
        return key != KeyCode::None && keys_.up(static_cast<int>(key));
    }

    // Buttons 0 (left), 1 (right) and 2 (middle).
    bool GetMouseButton(int button) const { return mouseButtons_.held(button); }
    bool GetMouseButtonDown(int button) const { return mouseButtons_.down(button); }
    bool GetMouseButtonUp(int button) const { return mouseButtons_.up(button); }
    const Vector2& mousePosition() const { return mousePosition_; }
    // "Mouse X" and "Mouse Y": the mouse's movement this frame in pixels x 0.1. Other names
    // give 0 and one warning per name.
    float GetAxis(std::string_view name);

    // The touches, then the left mouse button as finger -1 while it is held or released this
    // frame: what the UI and the gestures route.
    std::vector<Touch> pointers() const;

    // Fired at the end of every input phase, once the state is current.
    ListenerList<> updated;

private:
    struct Playing {
        InputScript script;
        std::size_t next = 0;
        double start = 0;
        // The log lines written since the script reached the awaited entry at next.
        std::unique_ptr<LogCapture> awaited;
        // The line that ends the script, and the lines written since its entry was reached.
        std::string endOn;
        std::unique_ptr<LogCapture> ending;
    };

    void Update();
    void FeedScript();
    // True once the awaited log line has been written; script time stands still until then.
    bool AwaitLog(const InputScript::Entry& entry, double elapsed);
    // True, with the script stopped and its touches cancelled, once its ending line was written.
    bool EndedByLog();
    void ApplyQueued();
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyButton(ButtonStates& buttons, int button, bool press, std::string_view what);

    Engine& engine_;
    std::vector<InputEvent> queue_;
    std::optional<Playing> playing_;
    std::vector<Touch> touches_;
    ButtonStates keys_{kKeyCodeCount};
    ButtonStates mouseButtons_{3};
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    std::set<std::string, std::less<>> warnedAxes_;
};

}  // namespace engine
