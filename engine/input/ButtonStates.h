#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Held, pressed-this-frame and released-this-frame flags of a set of buttons (keys or mouse
// buttons), indexed from 0.
class ButtonStates {
public:
    explicit ButtonStates(int count) : flags_(static_cast<std::size_t>(count), 0) {}

    bool Valid(int button) const { return button >= 0 && button < static_cast<int>(flags_.size()); }
    bool held(int button) const { return Has(button, kHeld); }
    bool down(int button) const { return Has(button, kDown); }
    bool up(int button) const { return Has(button, kUp); }

    // Start of a frame: nothing has gone down or up yet.
    void BeginFrame() {
        for (auto& f : flags_)
            f &= kHeld;
    }
    // Apply a press or a release. False when the button already changed the other way this
    // frame, so the change must wait for the next frame to be seen. Pressing a held button or
    // releasing a free one changes nothing.
    bool Press(int button) { return Change(button, true); }
    bool Release(int button) { return Change(button, false); }

private:
    static constexpr std::uint8_t kHeld = 1;
    static constexpr std::uint8_t kDown = 2;
    static constexpr std::uint8_t kUp = 4;

    bool Has(int button, std::uint8_t flag) const {
        return Valid(button) && (flags_[static_cast<std::size_t>(button)] & flag) != 0;
    }
    bool Change(int button, bool press) {
        auto& f = flags_[static_cast<std::size_t>(button)];
        if (((f & kHeld) != 0) == press)
            return true;
        if ((f & (press ? kUp : kDown)) != 0)
            return false;
        f = press ? (kHeld | kDown) : kUp;
        return true;
    }

    std::vector<std::uint8_t> flags_;
};

}  // namespace engine
