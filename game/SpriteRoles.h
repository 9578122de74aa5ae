#pragma once
// The cockpit's sprites by what they are in the game, for code that reads them by role.
#include "game/Form1.h"

namespace sc {

inline Sprite& upperPanel(Form1& f) { return f.Picture1; }
inline const Sprite& upperPanel(const Form1& f) { return f.Picture1; }
inline Sprite& lowerPanel(Form1& f) { return f.Picture2; }
inline const Sprite& lowerPanel(const Form1& f) { return f.Picture2; }
// The crosshair's two bars: upright and across.
inline const Sprite& crosshairUpright(const Form1& f) { return f.Picture4; }
inline const Sprite& crosshairAcross(const Form1& f) { return f.Picture5; }
inline Sprite& hitFlash(Form1& f) { return f.Picture9; }
inline const Sprite& hitFlash(const Form1& f) { return f.Picture9; }
// The black panel the electrical fault flickers over the view.
inline Sprite& blackoutPanel(Form1& f) { return f.Picture13; }
inline const Sprite& blackoutPanel(const Form1& f) { return f.Picture13; }
inline Sprite& scoreLabel(Form1& f) { return f.Label1; }
inline Sprite& clockLabel(Form1& f) { return f.Label2; }
inline const Sprite& clockLabel(const Form1& f) { return f.Label2; }
inline Sprite& gameOverLabel(Form1& f) { return f.Label3; }
inline const Sprite& gameOverLabel(const Form1& f) { return f.Label3; }

}  // namespace sc
