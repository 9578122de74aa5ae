#include "speech/RecognitionWindow.h"

#include "state/Game.h"
#include "state/RecognitionEngine.h"

namespace sc {

namespace {

// Steps 2 to 6; false at the first failure.
bool prepareRecognition(RecognitionWindowState& d) {
    RecognitionEngine* engine = d.engine;
    if (!engine || !engine->createSharedContext()) return false;
    d.recognizers = engine->recognizers();
    if (d.recognizers.empty()) return false;
    // Selecting the first entry rebuilds recognition in process on it.
    d.recognizerIndex = 0;
    if (!engine->useRecognizer(0)) return false;
    d.recognizersEnabled = d.ActivateMicEnabled = d.PlayAudioEnabled = false;
    d.eventChecks = engine->eventInterests();
    if (!engine->loadDictationInactive()) return false;
    // The grammar file is optional: failing twice just leaves it unloaded, without a message.
    d.grammarLoaded = engine->loadCommandGrammarInactive(commandGrammarFile) ||
                      engine->loadCommandGrammarInactive(commandGrammarFile);
    return true;
}

}  // namespace

void ensureRecognitionWindow(Game& g) {
    RecognitionWindowState& d = g.speechWindow.recognitionWindow;
    if (d.loaded) return;
    d.loaded = true;
    d.dictation = true;
    d.grammarLoaded = false;
    d.recognitionActive = false;
    if (!prepareRecognition(d) && g.machine.dialogs) g.machine.dialogs->messageBox(recognitionLoadError, "Space Combat");
}

const RecognitionWindowState& recognitionWindow(Game& g) {
    ensureRecognitionWindow(g);
    return g.speechWindow.recognitionWindow;
}

void releaseRecognitionWindow(Game& g) {
    RecognitionWindowState& d = g.speechWindow.recognitionWindow;
    if (d.engine) d.engine->release();
    d.loaded = false;
    g.globals.paused = false;
}

}  // namespace sc
