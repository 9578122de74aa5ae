/*
 * Queues message boxes and keeps the state of one file-open dialog, both redrawn on every call of
 * draw. Only the front message is shown, and it is popped on OK or on a recorded acknowledgement,
 * so the others wait their turn. openFile resets the dialog; drawFileDialog then lists the folder
 * through listFolder, takes a name by click or typing, and hands the path of an existing file to
 * onFileChosen.
 */
#include "platform/ImGuiDialogs.h"

#include <fnmatch.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "desktop/ImGuiPaste.h"
#include "state/ErrorPolicy.h"

namespace sc {

namespace {

// A filter may list several patterns: "*.txt;*.xml".
bool matchesAny(const std::string& patterns, const std::string& name) {
    std::size_t start = 0;
    // "*.txt;*.xml" is 11 long: the first pass takes 0 to 5, the second 6 to 11, and start becomes
    // 12, which ends the loop.
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        // Without this, npos + 1 would wrap start round to 0 and the loop would never end.
        if (end == std::string::npos) end = patterns.size();
        const std::string one = patterns.substr(start, end - start);
        if (!one.empty() && fnmatch(one.c_str(), name.c_str(), 0) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

void ImGuiDialogs::messageBox(const std::string& text, const std::string& caption) {
    messages_.push_back(Message{text, caption});
}

void ImGuiDialogs::reportError(const std::string& text) { std::fprintf(stderr, "spacecombat: %s\n", text.c_str()); }

void ImGuiDialogs::openFile(const std::string& title, const std::vector<FileFilter>& filters, int selectedFilter) {
    fileOpen_ = true;
    fileTitle_ = title;
    filters_ = filters;
    // With three filters, 5 becomes 2. With none, the inner max keeps the upper bound at 0, as
    // clamp needs bounds in order; users of filter_ check for an empty list before indexing.
    filter_ = std::clamp(selectedFilter, 0, std::max(0, static_cast<int>(filters.size()) - 1));
    std::error_code ec;
    folder_ = std::filesystem::current_path(ec).string();
    fileName_.clear();
    fileError_.clear();
    // Forgetting the listed folder makes listFolder read the disk again, so files added since the
    // last opening appear.
    listedFolder_.clear();
}

void ImGuiDialogs::listFolder(const std::string& pattern) {
    namespace fs = std::filesystem;
    if (folder_ == listedFolder_ && pattern == listedPattern_) return;
    listedFolder_ = folder_;
    listedPattern_ = pattern;
    dirs_.clear();
    files_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A separate error code, because one entry that cannot be examined must not end the loop,
        // which stops on ec.
        std::error_code ec2;
        if (it->is_directory(ec2)) dirs_.push_back(std::move(name));
        else if (matchesAny(pattern, name)) files_.push_back(std::move(name));
    }
    std::sort(dirs_.begin(), dirs_.end());
    std::sort(files_.begin(), files_.end());
}

void ImGuiDialogs::draw(float) {
    if (!messages_.empty()) {
        Message& m = messages_.front();
        // ImGui takes the window's identity from "###" onwards, so all messages share one popup
        // whatever their caption.
        const std::string id = m.caption + "###messagebox";
        ImGui::OpenPopup(id.c_str());
        ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
        if (ImGui::BeginPopupModal(id.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
            m.shown = true;
            // Long lines wrap within most of the screen's width; short messages keep a narrow box.
            const float widest = ImGui::GetMainViewport()->Size.x * 0.8f - ImGui::GetStyle().WindowPadding.x * 2;
            if (m.measuredAtFontSize != ImGui::GetFontSize()) {
                m.naturalWidth = ImGui::CalcTextSize(m.text.c_str()).x;
                m.measuredAtFontSize = ImGui::GetFontSize();
            }
            // With 784 pixels available, a 300-pixel text wraps at 301 and a 2000-pixel one at
            // 784.
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(1.0f, std::min(m.naturalWidth + 1, widest)));
            ImGui::TextUnformatted(m.text.c_str());
            ImGui::PopTextWrapPos();
            ImGui::Separator();
            if (ImGui::Button("OK", ImVec2(120, 0)) || acknowledged_) {
                ImGui::CloseCurrentPopup();
                // This destroys what m refers to, so m must not be used after it.
                messages_.pop_front();
                // Reset so that one key press does not also answer the next message in the queue.
                acknowledged_ = false;
            }
            ImGui::EndPopup();
        }
    }
    if (fileOpen_) drawFileDialog();
}

void ImGuiDialogs::drawFileDialog() {
    namespace fs = std::filesystem;
    ImGui::SetNextWindowSize(ImVec2(560, 420), ImGuiCond_Appearing);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    bool open = true;
    if (!ImGui::Begin((fileTitle_ + "###openfile").c_str(), &open, ImGuiWindowFlags_NoCollapse)) {
        // ImGui requires End even when Begin returns false. The close button may still have
        // cleared `open`, hence the assignment below.
        ImGui::End();
        fileOpen_ = open;
        return;
    }
    ImGui::TextUnformatted(folder_.c_str());
    const std::string pattern = filters_.empty() ? "*" : filters_[static_cast<std::size_t>(filter_)].pattern;
    listFolder(pattern);
    // The negative height leaves three rows below the list for the name, the filter and the
    // buttons.
    ImGui::BeginChild("entries", ImVec2(0, -ImGui::GetFrameHeightWithSpacing() * 3), true);
    if (ImGui::Selectable("[..]")) folder_ = fs::path(folder_).parent_path().string();
    // A click changes folder_, which the next frame's listing picks up.
    std::string enter;
    // The choice is held in `enter` so that folder_ stays fixed while the loop builds paths from
    // it.
    for (const std::string& d : dirs_)
        if (ImGui::Selectable(("[" + d + "]").c_str())) enter = (fs::path(folder_) / d).string();
    if (!enter.empty()) folder_ = enter;
    for (const std::string& name : files_) {
        if (ImGui::Selectable(name.c_str(), name == fileName_, ImGuiSelectableFlags_AllowDoubleClick)) {
            fileName_ = name;
            // "open" is a signal, not a message: the double click acts as the Open button further
            // down in this same frame.
            if (ImGui::IsMouseDoubleClicked(0)) fileError_ = "open";
        }
    }
    ImGui::EndChild();
    char buffer[512];
    // The field is refilled from fileName_ each frame, which is how a name clicked in the list
    // appears in it.
    std::snprintf(buffer, sizeof buffer, "%s", fileName_.c_str());
    ImGui::SetNextItemWidth(300);
    if (pastableTextLine("File name", buffer, sizeof buffer)) fileName_ = buffer;
    if (!filters_.empty()) {
        ImGui::SetNextItemWidth(300);
        if (ImGui::BeginCombo("Files of type", filters_[static_cast<std::size_t>(filter_)].description.c_str())) {
            for (int i = 0; i < static_cast<int>(filters_.size()); ++i)
                if (ImGui::Selectable(filters_[static_cast<std::size_t>(i)].description.c_str(), i == filter_)) filter_ = i;
            ImGui::EndCombo();
        }
    }
    bool chosen = ImGui::Button("Open") || fileError_ == "open";
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) open = false;
    if (chosen) {
        fileError_.clear();
        // The file and its folder must exist.
        const fs::path path = fs::path(fileName_).is_absolute() ? fs::path(fileName_) : fs::path(folder_) / fileName_;
        std::error_code ec2;
        // A relative name is looked up in folder_, an absolute one is used as it is. A failed
        // query counts as not found, and the dialog stays open with the error.
        if (!fileName_.empty() && fs::is_regular_file(path, ec2)) {
            open = false;
            if (onFileChosen) runHandler([&] { onFileChosen(path.string()); });
        } else {
            fileError_ = "File not found.";
        }
    }
    if (!fileError_.empty() && fileError_ != "open") ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s", fileError_.c_str());
    ImGui::End();
    fileOpen_ = open;
}

}  // namespace sc
