#include "desktop/ImGuiPaste.h"

#include <imgui_stdlib.h>

#include <algorithm>

namespace sc {

namespace {

struct Box {
    ImGuiPaste* paste;
    ImGuiID id;
    bool multiline;
};

int callBox(ImGuiInputTextCallbackData* data) {
    auto* box = static_cast<Box*>(data->UserData);
    return box->paste->boxCallback(data, box->id, box->multiline);
}

ImGuiPaste* installed() {
    ImGuiIO& io = ImGui::GetIO();
    // Only an ImGuiPaste puts this hook there, with itself as the hook's data.
    return io.GetClipboardTextFn == &ImGuiPaste::asked ? static_cast<ImGuiPaste*>(io.ClipboardUserData) : nullptr;
}

// What ImGui's own paste would keep: a box takes no control characters but a multi-line box's
// line feeds.
std::string typable(const std::string& text, bool multiline) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || (c == '\n' && multiline)) kept += c;
    return kept;
}

}  // namespace

ImGuiPaste::ImGuiPaste(Source source) : source_(std::move(source)) {
    ImGuiIO& io = ImGui::GetIO();
    oldGet_ = io.GetClipboardTextFn;
    oldUserData_ = io.ClipboardUserData;
    io.GetClipboardTextFn = &ImGuiPaste::asked;
    io.ClipboardUserData = this;
}

ImGuiPaste::~ImGuiPaste() {
    if (!ImGui::GetCurrentContext()) return;
    ImGuiIO& io = ImGui::GetIO();
    if (io.ClipboardUserData != this) return;
    io.GetClipboardTextFn = oldGet_;
    io.ClipboardUserData = oldUserData_;
}

// ImGui asks for the text when the player pastes: the request goes to the clipboard thread and
// ImGui gets nothing now; the box takes the answer when it comes.
const char* ImGuiPaste::asked(void* self) {
    auto* paste = static_cast<ImGuiPaste*>(self);
    paste->pending_ = Pending{paste->source_.request(), std::chrono::steady_clock::now(), 0};
    return "";
}

int ImGuiPaste::boxCallback(ImGuiInputTextCallbackData* data, ImGuiID box, bool multiline) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackAlways || !pending_) return 0;
    if (std::chrono::steady_clock::now() - pending_->at > source_.wait) {
        pending_.reset();
        return 0;
    }
    // The box being typed in when the paste was asked is the first to call back after it.
    if (pending_->box == 0) pending_->box = box;
    if (pending_->box != box) return 0;
    const std::optional<std::string> answer = source_.answer(pending_->number);
    if (!answer) return 0;
    pending_.reset();
    const std::string text = typable(*answer, multiline);
    if (text.empty()) return 0;
    if (data->HasSelection()) {
        const int from = std::min(data->SelectionStart, data->SelectionEnd);
        data->DeleteChars(from, std::max(data->SelectionStart, data->SelectionEnd) - from);
    }
    data->InsertChars(data->CursorPos, text.data(), text.data() + text.size());
    return 0;
}

bool pastableTextBox(const char* label, std::string* text, const ImVec2& size) {
    ImGuiPaste* paste = installed();
    if (!paste) return ImGui::InputTextMultiline(label, text, size);
    Box box{paste, ImGui::GetID(label), true};
    return ImGui::InputTextMultiline(label, text, size, ImGuiInputTextFlags_CallbackAlways, &callBox, &box);
}

bool pastableTextLine(const char* label, char* buffer, std::size_t size) {
    ImGuiPaste* paste = installed();
    if (!paste) return ImGui::InputText(label, buffer, size);
    Box box{paste, ImGui::GetID(label), false};
    return ImGui::InputText(label, buffer, size, ImGuiInputTextFlags_CallbackAlways, &callBox, &box);
}

}  // namespace sc
