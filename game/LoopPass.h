#pragma once
// One pass of the game's loop, the same in the window and in the virtual loop of the tests and
// tools: input and posted tasks, the input held while a timer waited, the due timers, a frame.
namespace sc {

struct Game;

// What differs between a real loop and a virtual one.
struct LoopSteps {
    virtual ~LoopSteps() = default;
    virtual double currentTime() = 0;
    // Deliver the input that has arrived and the tasks posted from other threads.
    virtual void pollInput() = 0;
    virtual void presentFrameIfDue() = 0;
    // Sleep until input arrives or `until`, never past it.
    virtual void sleepUntil(double until) = 0;
};

void loopPass(Game* game, LoopSteps& steps);
// Sleep until the next timer is due, input arrives or `deadline` comes.
void sleepUntilNextEvent(Game* game, LoopSteps& steps, double deadline);
// Passes until `deadline`, sleeping in between.
void loopUntil(Game* game, LoopSteps& steps, double deadline);

}  // namespace sc
