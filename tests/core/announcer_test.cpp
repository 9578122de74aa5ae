/*
 * Follows a text from announce or the clipboard, through the announcer tick and the word list, to
 * the request made to the speech engine. Game phrases wait in a single pending slot for a tick
 * that finds the voice idle, while copied text can be asked for at once or cut a phrase off. The
 * fake engine records requests but the cases fire its start, word and end events themselves, so
 * the speaking state lasts until a case sends streamEnd. That end also empties the clipboard and
 * the text box, which is what lets the next phrase through.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/WordListRewrite.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

// Phrases, copied text and the blank sent by Stop are expected with this same set. A phrase that
// must not interrupt is therefore held back by waiting, since its request would purge whatever is
// being said.
constexpr int announcerFlags = SpeakAsync | SpeakPurge | SpeakMarkup;

using Announcer = SpeechFixture;

// Runs `action` once inside the next tick's yield: a timer due with the announcer tick but added
// after it runs there.
void duringTheTicksYield(Game& g, double now, std::function<void()> action) {
    // The timer is added without a handler because the handler needs the id to switch itself off.
    const int id = g.timers.add("inside the yield", 1.0, nullptr, now);
    g.timers[id].handler = [&g, id, action = std::move(action)] {
        action();
        // Switched off after one run, or the action would be repeated at later ticks.
        g.timers[id].Enabled = false;
    };
}

TEST_F(Announcer, OnlyTheLastOfTwoPhrasesInOneSecondIsSpokenUpperCased) {
    Game& g = start();
    announce(g, "Asteroid ahead!");
    announce(g, "Gun control damaged");
    // The second announce overwrote the first before this tick, and taking the phrase leaves the
    // slot empty.
    tick();
    ASSERT_EQ(m.speech.spoken.size(), 1u);
    EXPECT_EQ(m.speech.spoken[0].first, "GUN CONTROL DAMAGED");
    EXPECT_EQ(m.speech.spoken[0].second, announcerFlags);
    EXPECT_EQ(tts().spokenText, "GUN CONTROL DAMAGED");
    EXPECT_EQ(tts().pendingPhrase, "");
}

TEST_F(Announcer, SpeakingStateFollowsRequestsAndNotifications) {
    Game& g = start();
    announce(g, "Asteroid ahead!");
    tick();
    EXPECT_EQ(tts().spokenText, "ASTEROID AHEAD!");
    EXPECT_TRUE(tts().speaking);
    EXPECT_FALSE(tts().speakButtonEnabled);
    EXPECT_FALSE(tts().menuFileOpenTextEnabled);
    EXPECT_TRUE(tts().stopButtonEnabled);

    // Put there after the phrase was taken, so that the emptying at the end of speech can be seen.
    m.clipboard.text = "copied meanwhile";
    m.speech.events.streamEnd();
    EXPECT_FALSE(tts().speaking);
    EXPECT_TRUE(tts().speakButtonEnabled);
    EXPECT_TRUE(tts().menuFileOpenTextEnabled);
    EXPECT_FALSE(tts().stopButtonEnabled);
    EXPECT_EQ(m.clipboard.text, "") << "the clipboard is emptied when speech ends";
    EXPECT_EQ(tts().spokenText, "");

    // No request came before this start: the buttons follow what the engine reports, not just what
    // was asked of it.
    m.speech.events.streamStart();
    EXPECT_TRUE(tts().speaking);
    EXPECT_FALSE(tts().speakButtonEnabled);
}

TEST_F(Announcer, PhrasePostedDuringTheYieldReplacesTheOneSeen) {
    Game& g = start();
    announce(g, "first");
    // "first" is already pending when the tick begins; the tick must use what the slot holds after
    // its yield, not a copy read before it.
    duringTheTicksYield(g, m.loop.now, [&] { announce(g, "second"); });
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"SECOND"});
}

TEST_F(Announcer, PhrasePostedWhileSpeakingWaitsForTheFirstTickAfterTheEnd) {
    Game& g = start();
    announce(g, "Asteroid ahead!");
    tick();
    m.speech.events.streamStart();
    announce(g, "Bogie");
    tick();
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"ASTEROID AHEAD!"}) << "a game phrase never cuts speech off";
    EXPECT_EQ(tts().pendingPhrase, "Bogie");
    // With an empty clipboard the busy tick empties the box and asks for nothing.
    EXPECT_EQ(tts().spokenText, "");
    // Replaces "Bogie" in the single slot, so "Bogie" is not spoken at all.
    announce(g, "Shields low");
    m.speech.events.streamEnd();
    tick();
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"ASTEROID AHEAD!", "SHIELDS LOW"}));
}

TEST_F(Announcer, PhrasesPassThroughTheWordListAfterUpperCasing) {
    Game& g = start();
    // Keys match by case. Upper-casing first gives "ASTEROID AHEAD!", where just the first entry
    // fits; rewriting first would let the second one in and give "ASTEROID NOWHERE!".
    tts().wordList = "AHEAD=IN FRONT|ahead=nowhere";
    announce(g, "Asteroid ahead!");
    tick();
    EXPECT_EQ(tts().spokenText, "ASTEROID IN FRONT!");
}

TEST_F(Announcer, ClipboardTextIsSpokenAsItIsAndEmptiedWhenSpeechEnds) {
    m.clipboard.text = "left over from before the game";
    Game& g = start();
    EXPECT_EQ(m.clipboard.text, "") << "loading the speech window empties the clipboard";
    // Has to be set after start, which would otherwise empty it.
    m.clipboard.text = "hello from the clipboard";
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"hello from the clipboard"});
    // The clipboard still holds the same text during speech, so the tick must notice that the box
    // has it already.
    m.speech.events.streamStart();
    tick();
    EXPECT_EQ(m.speech.spoken.size(), 1u) << "the same text is not spoken again";
    m.speech.events.streamEnd();
    EXPECT_EQ(m.clipboard.text, "");
    EXPECT_EQ(tts().spokenText, "");
    // Clipboard and box are both empty by now, so there is nothing new to read.
    tick();
    EXPECT_EQ(m.speech.spoken.size(), 1u);
    (void)g;
}

TEST_F(Announcer, CopiedTextCutsOffAPhraseWithThePurgeFlag) {
    Game& g = start();
    announce(g, "Death star destroyed");
    tick();
    m.speech.events.streamStart();
    m.clipboard.text = "read this instead";
    // Unlike a game phrase, copied text does not wait for streamEnd; the purge flag in its request
    // ends the phrase being said.
    tick();
    ASSERT_EQ(m.speech.spoken.size(), 2u);
    EXPECT_EQ(m.speech.spoken[1].first, "read this instead");
    EXPECT_TRUE(m.speech.spoken[1].second & SpeakPurge);
}

TEST_F(Announcer, NewClipboardTextWhileIdleIsSpokenWithoutWaitingForTheTick) {
    start();
    m.clipboard.text = "hello there";
    const double before = m.loop.now;
    clipboardTextArrived(*game);
    // The loop has not moved, so the request came from the call itself and not from a tick.
    EXPECT_EQ(m.loop.now, before);
    ASSERT_EQ(spokenTexts(), std::vector<std::string>{"hello there"}) << "as it is, not upper-cased";
    EXPECT_EQ(m.speech.spoken[0].second, announcerFlags);
    EXPECT_FALSE(tts().speakButtonEnabled);
    m.speech.events.streamStart();
    tick();
    EXPECT_EQ(m.speech.spoken.size(), 1u) << "the tick finds it already taken";
}

TEST_F(Announcer, NewClipboardTextWhileSpeakingWaitsForTheTick) {
    Game& g = start();
    announce(g, "Death star destroyed");
    tick();
    m.speech.events.streamStart();
    m.clipboard.text = "read this instead";
    // While the voice is busy this call leaves even the text box alone; the next tick makes the
    // switch.
    clipboardTextArrived(g);
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"DEATH STAR DESTROYED"}) << "the voice is not interrupted at once";
    EXPECT_EQ(tts().spokenText, "DEATH STAR DESTROYED");
    tick();
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"DEATH STAR DESTROYED", "read this instead"}));
}

TEST_F(Announcer, GamePhraseStillWaitsForTheTickWhenClipboardTextArrives) {
    Game& g = start();
    announce(g, "Asteroid ahead!");
    clipboardTextArrived(g);  // the clipboard is as empty as the box
    EXPECT_TRUE(m.speech.spoken.empty());
    EXPECT_EQ(tts().pendingPhrase, "Asteroid ahead!");

    // Copied text goes first; the phrase is taken by the first tick after that speech ends.
    m.clipboard.text = "copied";
    clipboardTextArrived(g);
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"copied"});
    EXPECT_EQ(tts().pendingPhrase, "Asteroid ahead!");
    m.speech.events.streamStart();
    tick();
    EXPECT_EQ(tts().pendingPhrase, "Asteroid ahead!") << "a game phrase never cuts speech off";
    m.speech.events.streamEnd();
    EXPECT_EQ(m.speech.spoken.size(), 1u);
    tick();
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"copied", "ASTEROID AHEAD!"}));
}

TEST_F(Announcer, ClipboardTextArrivingDuringTheTicksYieldIsAskedForOnce) {
    Game& g = start();
    m.clipboard.text = "copied just now";
    // The call inside the yield takes the text and asks for it; the tick that resumes afterwards
    // must see that and not ask a second time.
    duringTheTicksYield(g, m.loop.now, [&] { clipboardTextArrived(g); });
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"copied just now"});
}

TEST_F(Announcer, ARewriteTooLongForTheGameIsSpokenByALaterTickBeforeAnythingElse) {
    Game& g = start();
    // Thousands of keys searched for in vain over the longest text, then one that is found.
    for (int i = 0; i < 4990; ++i) tts().wordList += "S" + std::to_string(i) + "=X|";
    tts().wordList += "T=X";
    // This is 32701 times S and one T. No S is followed by a digit, so the keys S0 to S4989 all
    // miss, and the last entry turns the T into X.
    const std::string copied = std::string(32700, 'S') + "ST";
    m.clipboard.text = copied;
    clipboardTextArrived(g);
    ASSERT_TRUE(tts().rewriting) << "handed to a thread of its own";
    EXPECT_TRUE(m.speech.spoken.empty());
    // Neither this text nor the phrase below may overtake the rewrite in progress.
    m.clipboard.text = "copied meanwhile";
    clipboardTextArrived(g);
    announce(g, "Asteroid ahead!");
    // Waits in real time, at least 50 seconds before giving up, because the rewrite runs on its
    // own thread and the loop's clock says nothing about it. The loop is left standing, so the
    // result is still unspoken when the tick below collects it.
    for (int waited = 0; !tts().rewriting->result() && waited < 50000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{std::string(32701, 'S') + "X"});
    EXPECT_FALSE(tts().rewriting);
    EXPECT_EQ(tts().pendingPhrase, "Asteroid ahead!") << "the phrase waits for the rewritten text to be spoken";
    m.speech.events.streamStart();
    // The end of speech empties the clipboard, so "copied meanwhile" is dropped and the waiting
    // phrase is next.
    m.speech.events.streamEnd();
    tick();
    // The short phrase is rewritten on the game's thread, by the same list.
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{std::string(32701, 'S') + "X", "ASXEROID AHEAD!"}));

    // Stop drops a rewrite still on its way.
    m.speech.events.streamStart();
    // Back to idle first: with the voice busy, the copied text would wait for a tick and no
    // rewrite would begin here.
    m.speech.events.streamEnd();
    m.clipboard.text = copied;
    clipboardTextArrived(g);
    ASSERT_TRUE(tts().rewriting);
    stopButton(g);
    EXPECT_FALSE(tts().rewriting);
}

TEST_F(Announcer, ClipboardTextIsNotSpokenWhenMonitoringIsOff) {
    Game& g = start();
    // The switch has to hold on both routes, the immediate call and the tick.
    tts().readClipboard = false;
    m.clipboard.text = "not for reading";
    clipboardTextArrived(g);
    tick();
    EXPECT_TRUE(m.speech.spoken.empty());
}

TEST_F(Announcer, TextTypedIntoTheBoxIsReplacedByTheClipboardAtTheNextTick) {
    start();
    tts().spokenText = "typed by the player";
    // An idle tick puts the clipboard's text, here empty, into the box without asking whether the
    // player typed there.
    tick();
    EXPECT_EQ(tts().spokenText, "");
    EXPECT_TRUE(m.speech.spoken.empty());
}

TEST_F(Announcer, EmptyTextBoxMakesSpeakDoNothing) {
    Game& g = start();
    m.clipboard.text = "untouched";
    // With an empty box the call must return before it touches any state; going idle would empty
    // the clipboard as a side effect.
    speakText(g);
    speakText(g);
    EXPECT_TRUE(m.speech.spoken.empty());
    EXPECT_EQ(m.clipboard.text, "untouched") << "the idle state is not applied again";
    EXPECT_FALSE(tts().speaking);
}

TEST_F(Announcer, FailedRequestLeavesTheAnnouncerIdle) {
    Game& g = start();
    m.speech.failSpeak = true;
    m.clipboard.text = "cannot be said";
    tick();
    EXPECT_FALSE(tts().speaking);
    EXPECT_TRUE(tts().speakButtonEnabled);
    // A refused request ends in the same idle state as finished speech, so the next tick does not
    // find this text and try it again.
    EXPECT_EQ(m.clipboard.text, "");
    (void)g;
}

TEST_F(Announcer, GameRunsWithoutAnEngine) {
    m.speech.installed = false;
    Game& g = start();
    EXPECT_TRUE(tts().voiceChoice.items.empty());
    announce(g, "Asteroid ahead!");
    tick();
    EXPECT_TRUE(m.speech.spoken.empty());
    EXPECT_FALSE(tts().speaking);
    // The phrase is taken from the slot even though nobody can say it, so it does not linger.
    EXPECT_EQ(tts().pendingPhrase, "");
}

TEST_F(Announcer, SpokenWordIsSelectedAndTheWholeTextAtTheEnd) {
    Game& g = start();
    tts().clearAfterSpeaking = false;  // keeps the text after the end so its selection can be seen
    announce(g, "Asteroid ahead!");
    tick();
    // "ASTEROID AHEAD!" has 15 characters and AHEAD starts at offset 9, so 9 + 5 = 14 fits. The
    // next event would reach 14 + 5 = 19 and must leave the selection as it was.
    m.speech.events.word(9, 5);
    EXPECT_EQ(tts().SelStart, 9);
    EXPECT_EQ(tts().SelLength, 5);
    m.speech.events.word(14, 5);  // past the end: ignored
    EXPECT_EQ(tts().SelStart, 9);
    m.speech.events.streamEnd();
    EXPECT_EQ(tts().SelStart, 0);
    EXPECT_EQ(tts().SelLength, 15);
}

TEST_F(Announcer, StopSpeaksAPurgingBlankAndLeavesTheStateToTheEngine) {
    Game& g = start();
    announce(g, "Asteroid ahead!");
    tick();
    announce(g, "waiting");
    // The blank is sent with the purge flag to cut the voice off. The speaking state is not reset
    // here; it changes when the engine reports the end.
    stopButton(g);
    ASSERT_EQ(m.speech.spoken.size(), 2u);
    EXPECT_EQ(m.speech.spoken[1], (std::pair<std::string, int>{" ", announcerFlags}));
    EXPECT_TRUE(tts().speaking);
    EXPECT_EQ(tts().pendingPhrase, "") << "a waiting phrase is dropped";
    EXPECT_EQ(tts().spokenText, "");
    m.speech.events.streamEnd();
    EXPECT_FALSE(tts().speaking);
}

}  // namespace
}  // namespace sc
