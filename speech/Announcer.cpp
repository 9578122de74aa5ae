#include "speech/Announcer.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "speech/AnnouncerDucking.h"
#include "speech/SpeechText.h"
#include "speech/SpeechWindow.h"
#include "speech/WordList.h"
#include "speech/WordListRewrite.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

namespace {

std::string clipboardText(Game& g) { return g.machine.clipboard ? g.machine.clipboard->getText() : std::string(); }

// The taken text, after word replacement, becomes the box's text and is spoken.
void speakRewritten(Game& g, std::string rewritten) {
    SpeechWindowState& t = g.speechWindow;
    t.spokenText = std::move(rewritten);
    t.SelStart = t.SelLength = 0;
    speakText(g);
}

void speakTaken(Game& g, const std::string& taken) {
    SpeechWindowState& t = g.speechWindow;
    if (std::optional<std::string> rewritten = ApplyWordListWithin(t.wordList, taken, wordListGameThreadBudget)) {
        speakRewritten(g, std::move(*rewritten));
        return;
    }
    try {
        t.rewriting = std::make_shared<WordListRewrite>(t.wordList, taken);
    } catch (const std::exception&) {
        // No thread to be had: the rewrite holds the game up, but the text is still spoken.
        speakRewritten(g, applyWordList(t.wordList, taken));
    }
}

// True while a rewrite is still on its thread; a finished one is spoken here.
bool rewriteOutstanding(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    if (!t.rewriting) return false;
    std::optional<std::string> rewritten = t.rewriting->result();
    if (!rewritten) return true;
    t.rewriting.reset();
    speakRewritten(g, std::move(*rewritten));
    return true;
}

}  // namespace

SpeechEngine* workingVoice(Game& g) { return g.machine.speech && g.machine.speech->available() ? g.machine.speech : nullptr; }

void applySpeakingState(Game& g, bool speaking) {
    SpeechWindowState& t = g.speechWindow;
    t.menuFileOpenTextEnabled = !speaking;
    t.speakButtonEnabled = !speaking;
    if (!speaking && t.clearAfterSpeaking) {
        if (g.machine.clipboard) g.machine.clipboard->setText("");
        t.spokenText.clear();
        t.SelStart = t.SelLength = 0;
    }
    t.stopButtonEnabled = speaking;
    t.speaking = speaking;
    duckForAnnouncer(g, speaking);
}

void announcerTick(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    if (!t.loaded) return;
    if (rewriteOutstanding(g)) return;
    std::string taken;
    if (!t.pendingPhrase.empty() && t.speakButtonEnabled) {
        // A phrase posted during this yield replaces the one seen above.
        g.machine.loop->doEvents();
        taken = upperCase(t.pendingPhrase);
        t.pendingPhrase.clear();
    } else {
        if (!t.readClipboard) return;
        if (clipboardText(g) == t.spokenText) return;
        g.machine.loop->doEvents();
        taken = clipboardText(g);
    }
    speakTaken(g, taken);
}

void clipboardTextArrived(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    // A busy voice is left to the tick, which cuts it off as before; game phrases are never taken
    // here, so they still wait for the tick.
    if (!t.loaded || !t.readClipboard || !t.speakButtonEnabled || t.rewriting) return;
    // Arrived during the tick's yield: the tick takes the text itself, so it is asked for once.
    if (g.announcerTimer >= 0 && g.timers[g.announcerTimer].running) return;
    const std::string text = clipboardText(g);
    if (text == t.spokenText) return;
    speakTaken(g, text);
}

void speakText(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    if (t.spokenText.empty()) return;
    bool requested = false;
    if (SpeechEngine* voice = workingVoice(g)) {
        try {
            voice->speak(t.spokenText, g.globals.speakFlags);
            requested = true;
        } catch (const std::exception&) {
            // A failed request leaves the announcer idle, silently.
        }
    }
    applySpeakingState(g, requested);
}

void stopSpeaking(Game& g) {
    // A text still being rewritten is dropped with what is being said.
    g.speechWindow.rewriting.reset();
    // The purge flag discards what is being said; the blank itself is silent. The speaking state
    // follows the notifications for the blank.
    if (SpeechEngine* voice = workingVoice(g)) {
        try {
            voice->speak(" ", g.globals.speakFlags);
        } catch (const std::exception&) {
        }
    }
    // The focus passes through "CLOSE" on its way to the text box; only the last move is seen.
    if (g.speechWindow.Visible) g.speechWindow.focus = SpeechWindowFocus::spokenText;
}

void voiceStreamStarted(Game& g) { applySpeakingState(g, true); }

void voiceWordReached(Game& g, int position, int length) {
    SpeechWindowState& t = g.speechWindow;
    // A selection outside the text is ignored.
    if (position < 0 || length < 0 ||
        static_cast<std::size_t>(position) + static_cast<std::size_t>(length) > t.spokenText.size())
        return;
    t.SelStart = position;
    t.SelLength = length;
}

void voiceStreamEnded(Game& g) {
    g.speechWindow.SelStart = 0;
    g.speechWindow.SelLength = static_cast<int>(g.speechWindow.spokenText.size());
    applySpeakingState(g, false);
}

void voiceChanged(Game& g, int voiceIndex) {
    ComboBox& cb = g.speechWindow.voiceChoice;
    SpeechEngine* voice = workingVoice(g);
    std::string description;
    if (voice) {
        const auto all = voice->voices();
        if (voiceIndex >= 0 && voiceIndex < static_cast<int>(all.size())) description = all[static_cast<std::size_t>(voiceIndex)];
    }
    cb.ListIndex = -1;
    for (std::size_t i = 0; i < cb.items.size(); ++i) {
        if (!description.empty() && cb.items[i] == description) {
            cb.ListIndex = static_cast<int>(i);
            break;
        }
    }
    cb.Text = cb.ListIndex >= 0 ? cb.items[static_cast<std::size_t>(cb.ListIndex)] : std::string();
}

void connectVoiceEvents(Game& g) {
    if (!g.machine.speech) return;
    Game* game = &g;
    SpeechEvents e;
    e.streamStart = [game] { runHandler([&] { voiceStreamStarted(*game); }); };
    e.word = [game](int position, int length) { runHandler([&] { voiceWordReached(*game, position, length); }); };
    e.streamEnd = [game] { runHandler([&] { voiceStreamEnded(*game); }); };
    e.voiceChange = [game](int index) { runHandler([&] { voiceChanged(*game, index); }); };
    g.machine.speech->setEvents(std::move(e));
}

}  // namespace sc
