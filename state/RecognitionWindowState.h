#pragma once
// The recognition window: never shown; created hidden at shutdown so that VIC.INI can record its
// phrases and switches, which nothing can change.
#include <cstdint>
#include <string>
#include <vector>

namespace sc {

struct RecognitionEngine;

struct RecognitionWindowState {
    bool loaded = false;

    std::string executingPhrase = "Executing";
    std::string sayTextPhrase = "Say Text";
    std::string sayAgainPhrase = "Please say again";
    std::string didYouSayPhrase = "Did You Say";
    bool vocalConfirmation = false;  // "Vocal Confirmation"
    bool vocalExecuting = false;     // "Vocal executingPhrase Anouncement"
    bool vocalNotFound = false;      // "Vocal Not Found"

    bool dictation = false;  // recognition, if ever started, would use free dictation
    bool grammarLoaded = false;
    bool recognitionActive = false;

    std::vector<std::string> recognizers;  // installed recognisers
    int recognizerIndex = -1;
    bool recognizersEnabled = true, ActivateMicEnabled = true, PlayAudioEnabled = true;
    std::uint32_t eventChecks = 0;  // event check boxes ticked from the context's interests

    // The machine's recogniser; set by the platform before shutdown. None: no recogniser installed.
    RecognitionEngine* engine = nullptr;
};

}  // namespace sc
