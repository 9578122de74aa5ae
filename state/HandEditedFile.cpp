/*
 * Cuts text arriving in pieces into lines, carrying the unfinished line and a trailing CR from one
 * feed to the next until finish moves the lines out.
 */
#include "state/HandEditedFile.h"

namespace sc {

std::string printedNumber(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }

LineSplitter::LineSplitter(std::size_t maxLines, std::size_t maxLineBytes)
    : maxLines_(maxLines), maxLineBytes_(maxLineBytes) {}

void LineSplitter::endLine() {
    lines_.push_back(std::move(current_));
    current_ = Line{};
}

bool LineSplitter::feed(std::string_view text) {
    for (const char c : text) {
        if (lines_.size() >= maxLines_) return false;
        const bool lfOfCrLf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        // The CR has already ended the line, so "a", CR, LF, "b" gives two lines, not three.
        if (lfOfCrLf) continue;
        if (c == '\r' || c == '\n') {
            endLine();
        } else if (current_.text.size() < maxLineBytes_) {
            current_.text += c;
        } else {
            current_.cut = true;
        }
    }
    return lines_.size() < maxLines_;
}

std::vector<LineSplitter::Line> LineSplitter::finish() {
    // Testing cut as well keeps an unfinished line whose text is empty because maxLineBytes is 0.
    if (lines_.size() < maxLines_ && (!current_.text.empty() || current_.cut)) endLine();
    return std::move(lines_);
}

}  // namespace sc
