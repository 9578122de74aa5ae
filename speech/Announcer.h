#pragma once
// The announcer: speaking, its tick, and the voice's notifications (delivered on the UI thread).
#include <string>

namespace sc {

struct Game;
struct SpeechEngine;

// The voice when there is one that works; the game runs without speech otherwise.
SpeechEngine* workingVoice(Game& g);

// Idle (false) or speaking (true): buttons, clipboard and text box, in that order.
void applySpeakingState(Game& g, bool speaking);

// The announcer tick (the speech window's 1000 ms timer).
void announcerTick(Game& g);
// Say the speech window's text with the current speaking flags.
void speakText(Game& g);
void stopSpeaking(Game& g);

void voiceStreamStarted(Game& g);
void voiceWordReached(Game& g, int position, int length);
void voiceStreamEnded(Game& g);
void voiceChanged(Game& g, int voiceIndex);
// New text on the clipboard: spoken at once when the voice is idle, else left to the tick.
void clipboardTextArrived(Game& g);
// Route the voice's notifications to the handlers above.
void connectVoiceEvents(Game& g);

}  // namespace sc
