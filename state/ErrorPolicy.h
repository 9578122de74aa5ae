#pragma once
// Inside the tick and the event handlers a failing statement is skipped and play goes on.
#include <exception>

#include "state/Machine.h"

namespace sc {

// Told of every error skipErrors swallows; nobody listens in play, the soak counts them.
using SkippedErrorObserver = void (*)(const std::exception&);
inline SkippedErrorObserver& skippedErrorObserver() {
    static SkippedErrorObserver observer = nullptr;
    return observer;
}

template <typename F>
void skipErrors(F&& statement) {
    try {
        statement();
    } catch (const std::exception& e) {
        // The statement has no effect; the tick or handler carries on with the next one.
        if (SkippedErrorObserver observer = skippedErrorObserver()) observer(e);
    }
}

// The outermost boundary of an event or timer handler: nothing but the end of the program or a
// fatal start-up/shutdown error gets past it.
template <typename F>
void runHandler(F&& handler) {
    try {
        handler();
    } catch (const ProgramEnded&) {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (...) {
    }
}

}  // namespace sc
