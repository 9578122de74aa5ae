#pragma once
// The speech recogniser, as far as the hidden recognition window uses it: it prepares recognition
// and leaves it inactive. Every call reports failure by returning false (or an empty list).
#include <cstdint>
#include <string>
#include <vector>

namespace sc {

struct RecognitionEngine {
    virtual ~RecognitionEngine() = default;
    virtual bool createSharedContext() = 0;
    // Descriptions of the installed recognisers, in the platform's order.
    virtual std::vector<std::string> recognizers() = 0;
    // An in-process recogniser on the first audio input with recogniser `index`, and a new
    // recognition context on it.
    virtual bool useRecognizer(int index) = 0;
    // Bit mask of the events the current context asks for.
    virtual std::uint32_t eventInterests() = 0;
    // Grammar 1 with dictation loaded and inactive.
    virtual bool loadDictationInactive() = 0;
    // A command grammar file with all its rules inactive; false when the engine cannot read it.
    virtual bool loadCommandGrammarInactive(const std::string& file) = 0;
    // Drop the context, grammar and recogniser.
    virtual void release() = 0;
};

}  // namespace sc
