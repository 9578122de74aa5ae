#pragma once
// Message boxes and the file-open dialog, drawn with ImGui; neither blocks the game.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/Machine.h"

namespace sc {

class ImGuiDialogs : public Dialogs {
public:
    // Where a chosen file goes (the speech window's text loader).
    std::function<void(const std::string& path)> onFileChosen;

    void messageBox(const std::string& text, const std::string& caption) override;
    void openFile(const std::string& title, const std::vector<FileFilter>& filters, int selectedFilter) override;
    void reportError(const std::string& text) override;
    // Draw whatever is open; called every frame inside the ImGui frame.
    void draw(float pixelsPerTwip);

private:
    struct Message {
        std::string text, caption;
    };
    std::deque<Message> messages_;

    bool fileOpen_ = false;
    std::string fileTitle_;
    std::vector<FileFilter> filters_;
    int filter_ = 0;
    std::string folder_;
    std::string fileName_;
    std::string fileError_;
    void drawFileDialog();
};

}  // namespace sc
