#pragma once
// Pasting into the game's text boxes through the clipboard thread: a paste asks the thread for
// the clipboard's text and the box takes it a frame or more later, so an owner that never
// answers costs the game nothing; a paste with no answer within the thread's wait pastes nothing.
#include <imgui.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace sc {

class ImGuiPaste {
public:
    // Where pastes come from: the clipboard thread in the game, a script in tests.
    struct Source {
        std::function<unsigned()> request;                           // returns the request's number
        std::function<std::optional<std::string>(unsigned)> answer;  // the text once it has come
        std::chrono::milliseconds wait;                              // no answer by then: nothing
    };
    // Takes over ImGui's paste in the current context until destroyed.
    explicit ImGuiPaste(Source source);
    ~ImGuiPaste();
    ImGuiPaste(const ImGuiPaste&) = delete;
    ImGuiPaste& operator=(const ImGuiPaste&) = delete;

    // The pasting box's part, called back by ImGui while the box is being typed in.
    int boxCallback(ImGuiInputTextCallbackData* data, ImGuiID box, bool multiline);
    // ImGui's paste hook while one is in place.
    static const char* asked(void* self);

private:
    struct Pending {
        unsigned number = 0;
        std::chrono::steady_clock::time_point at;
        ImGuiID box = 0;  // 0 until the box that asked is seen
    };
    Source source_;
    std::optional<Pending> pending_;
    const char* (*oldGet_)(void*) = nullptr;
    void* oldUserData_ = nullptr;
};

// ImGui's text boxes with their pastes taken as above while an ImGuiPaste is in place, and
// ImGui's own way otherwise.
bool pastableTextBox(const char* label, std::string* text, const ImVec2& size);
bool pastableTextLine(const char* label, char* buffer, std::size_t size);

}  // namespace sc
