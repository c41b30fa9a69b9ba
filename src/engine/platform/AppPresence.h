#pragma once

namespace corvenly {

/// Turns a desktop window's events into the notices a phone gives: focus is lost before each pause and regained after
/// each resume, and no notice repeats, in whatever order the window system reports things.
class AppPresence {
public:
    void SetMinimised(bool minimised);
    void SetFocused(bool focused);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace corvenly
