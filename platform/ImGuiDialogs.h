#pragma once
// Message boxes and the file-open dialog, drawn with ImGui; neither blocks the game.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/Machine.h"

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

    bool hasMessage() const { return !messages_.empty(); }
    // Forget the message box the player has had in front of them: ending the game answers it.
    // Messages not shown yet (those the shutdown itself left) stay.
    void dropShownMessage() {
        if (hasMessage() && messages_.front().shown) messages_.pop_front();
        acknowledged_ = false;
    }
    // Return or Escape pressed for the open message box. Taken from the key events themselves:
    // ImGui loses a press and release that both arrive within one frame.
    void acknowledgeMessage() {
        if (hasMessage()) acknowledged_ = true;
    }

    // Escape on the file-open dialog: closed as by "Cancel"; false when it was not open.
    bool cancelFileDialog() { return std::exchange(fileOpen_, false); }

private:
    struct Message {
        std::string text, caption;
        bool shown = false;
        // The text's width unwrapped, at the font size it was measured at: measuring the Help
        // text again every frame the box is open is a good part of what the box costs.
        float naturalWidth = 0, measuredAtFontSize = 0;
    };
    std::deque<Message> messages_;
    bool acknowledged_ = false;

    bool fileOpen_ = false;
    std::string fileTitle_;
    std::vector<FileFilter> filters_;
    int filter_ = 0;
    std::string folder_;
    std::string fileName_;
    std::string fileError_;
    // The folder is listed when it or the filter changes, not every frame.
    std::string listedFolder_, listedPattern_;
    std::vector<std::string> dirs_, files_;
    void listFolder(const std::string& pattern);
    void drawFileDialog();
};

}  // namespace sc
