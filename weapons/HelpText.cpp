/*
 * Joins the fixed help paragraphs into one string, one per line.
 */
#include "weapons/HelpText.h"

namespace sc {

std::string helpText() {
    // The first entry is three adjacent literals that the language joins into one; a comma between
    // them would split the paragraph over several lines.
    const char* pieces[] = {
        "To use the mouse instead of a joystick simply select it under the game menu. To move the ship right move "
        "the mouse to the right as you would a joystick etc. The trigger on the joystick fires a rocket while button "
        "2 fires a gun shot. Button 1 on the mouse fires the torpedo and button 2 fires the phaser. ",
        "There are also some keys that have special meanings: ",
        "G....Shoot gun",
        "N....New Game",
        "Q....Quit",
        "P....Pause",
        "S....Send R2D2 to shoot all of them (once every 20 seconds)",
        "R....Refuel - Restore Shields and make repairs (Lose 40 seconds on clock)",
        "W....Warp speed (to get out of trouble) for 4 seconds (lose 20 seconds on clock)",
    };
    std::string text;
    for (const char* p : pieces) {
        // The newline goes before each piece except the first, so the text has none at its end.
        if (!text.empty()) text += '\n';
        text += p;
    }
    return text;
}

}  // namespace sc
