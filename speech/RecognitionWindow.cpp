#include "speech/RecognitionWindow.h"

#include "game/Game.h"
#include "speech/RecognitionEngine.h"

namespace sc {

namespace {

// Steps 2 to 6; false at the first failure.
bool prepareRecognition(DebugForm& d) {
    RecognitionEngine* engine = d.engine;
    if (!engine || !engine->createSharedContext()) return false;
    d.SREngines = engine->recognizers();
    if (d.SREngines.empty()) return false;
    // Selecting the first entry rebuilds recognition in process on it.
    d.SREnginesIndex = 0;
    if (!engine->useRecognizer(0)) return false;
    d.SREnginesEnabled = d.ActivateMicEnabled = d.PlayAudioEnabled = false;
    d.eventChecks = engine->eventInterests();
    if (!engine->loadDictationInactive()) return false;
    // The grammar file is optional: failing twice just leaves it unloaded, without a message.
    d.grammarLoaded = engine->loadCommandGrammarInactive(commandGrammarFile) ||
                      engine->loadCommandGrammarInactive(commandGrammarFile);
    return true;
}

}  // namespace

void ensureRecognitionWindow(Game& g) {
    DebugForm& d = g.speechWindow.debugForm;
    if (d.loaded) return;
    d.loaded = true;
    d.dictation = true;
    d.grammarLoaded = false;
    d.recognitionActive = false;
    if (!prepareRecognition(d) && g.machine.dialogs) g.machine.dialogs->messageBox(recognitionLoadError, "Space Combat");
}

const DebugForm& recognitionWindow(Game& g) {
    ensureRecognitionWindow(g);
    return g.speechWindow.debugForm;
}

void releaseRecognitionWindow(Game& g) {
    DebugForm& d = g.speechWindow.debugForm;
    if (d.engine) d.engine->release();
    d.loaded = false;
    g.globals.paused = false;
}

}  // namespace sc
