#pragma once
// The announcer's speaking state and the voice's notifications (delivered on the UI thread).
#include <string>

namespace sc {

struct Game;
struct SpeechEngine;

// The voice when there is one that works; the game runs without speech otherwise.
SpeechEngine* workingVoice(Game& g);

// Idle (false) or speaking (true): buttons, clipboard and text box, in that order.
void applySpeakingState(Game& g, bool speaking);

void voiceStreamStarted(Game& g);
void voiceWordReached(Game& g, int position, int length);
void voiceStreamEnded(Game& g);
void voiceChanged(Game& g, int voiceIndex);
// New text on the clipboard: spoken at once when the voice is idle, else left to the tick.
void clipboardTextArrived(Game& g);
// Route the voice's notifications to the handlers above.
void connectVoiceEvents(Game& g);

}  // namespace sc
