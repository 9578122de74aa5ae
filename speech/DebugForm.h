#pragma once
// The recognition window: never shown; created hidden at shutdown so that VIC.INI can record its
// phrases and switches, which nothing can change.
#include <cstdint>
#include <string>
#include <vector>

namespace sc {

struct RecognitionEngine;

struct DebugForm {
    bool loaded = false;

    std::string Executing = "Executing";
    std::string SayText = "Say Text";
    std::string SayAgain = "Please say again";
    std::string DidYouSay = "Did You Say";
    bool ConfirmationCB = false;  // "Vocal Confirmation"
    bool ExecutingCB = false;     // "Vocal Executing Anouncement"
    bool NotFoundCB = false;      // "Vocal Not Found"

    bool dictation = false;  // recognition, if ever started, would use free dictation
    bool grammarLoaded = false;
    bool recognitionActive = false;

    std::vector<std::string> SREngines;  // installed recognisers
    int SREnginesIndex = -1;
    bool SREnginesEnabled = true, ActivateMicEnabled = true, PlayAudioEnabled = true;
    std::uint32_t eventChecks = 0;  // event check boxes ticked from the context's interests

    // The machine's recogniser; set by the platform before shutdown. None: no recogniser installed.
    RecognitionEngine* engine = nullptr;
};

}  // namespace sc
