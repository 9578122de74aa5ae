#pragma once
// Where ImGui is told the pointer is at each frame. ImGui takes a click where the pointer is at
// the frame that sees it, so a click and a move after it within one frame (a slow frame, or
// input sent all at once) would land where the pointer went: a click on the menu bar's "Game"
// followed by a move down would choose the menu's first entry, "Exit". The first button event
// of a frame holds the pointer where it happened; what comes after it waits for the next frame.

namespace sc {

struct PointerAt {
    float x = -1, y = -1;  // pixels; negative until the pointer is first seen
};

class FramePointer {
public:
    void moved(float x, float y);
    void button(float x, float y);
    // At the start of each frame: where the pointer is for that frame.
    PointerAt forFrame();

private:
    PointerAt now_, later_;
    bool held_ = false;      // a button event fixed this frame's place
    bool hasLater_ = false;  // events after it, for the next frame
};

}  // namespace sc
