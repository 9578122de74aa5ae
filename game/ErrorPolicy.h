#pragma once
// Inside the tick and the event handlers a failing statement is skipped and play goes on.
#include <exception>

#include "game/Machine.h"

namespace sc {

template <typename F>
void skipErrors(F&& statement) {
    try {
        statement();
    } catch (const std::exception&) {
        // The statement has no effect; the tick or handler carries on with the next one.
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
