#pragma once
// The text of files the player may have edited by hand: split at any line end, numbers as written.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

// A number as the game writes it in its files: a blank stands where a minus sign would.
std::string printedNumber(long long v);

// Text fed in pieces, split into lines ending at CR LF, LF or CR; a final line end starts no
// extra line. At most `maxLineBytes` of a line are kept, the rest dropped and the line marked cut.
class LineSplitter {
public:
    struct Line {
        std::string text;
        bool cut = false;
    };

    explicit LineSplitter(std::size_t maxLines = std::numeric_limits<std::size_t>::max(),
                          std::size_t maxLineBytes = std::numeric_limits<std::size_t>::max());
    // False once `maxLines` lines are whole: the rest of the text is not needed.
    bool feed(std::string_view text);
    // The lines, with an unterminated last one.
    std::vector<Line> finish();

private:
    void endLine();

    std::size_t maxLines_, maxLineBytes_;
    std::vector<Line> lines_;
    Line current_;
    bool afterCr_ = false;  // an LF right after a CR ends no second line, even in the next piece
};

}  // namespace sc
