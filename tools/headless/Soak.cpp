/*
 * Plays the game with random input for a given number of main ticks and checks rules about its
 * state as it goes. runSoak wraps the tick phases and timer handlers with observers, then repeats
 * one step: queue some input, let the virtual loop run for one tick's length, check what is left.
 * The wrapped handlers count ticks and errors and run further checks inside the step. The phase
 * wrappers capture nothing and reach the current Soak through file-level pointers, so these must
 * be set before the loop runs and only one soak can run at a time.
 */
#include "tools/headless/Soak.h"


#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <typeinfo>

#include "game/Commands.h"
#include "game/HeldInput.h"
#include "game/InputRouting.h"
#include "game/LevelsDialog.h"
#include "game/MainTick.h"
#include "game/MissionClock.h"
#include "game/PilotInput.h"
#include "hazards/MouseCapture.h"
#include "headless/HeadlessMachine.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/WordList.h"
#include "speech/WordListEditor.h"
#include "state/AnnouncerPhrases.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/MissionRules.h"

namespace sc::headless {
namespace {
// Pool index errors the tick and handlers skipped while a soak runs, by message and place.
std::map<std::string, std::uint64_t>* poolIndexErrors = nullptr;
// The handler or tick phase running now, to say where an error was thrown.
const char* runningNow = "";

// Names the running handler or phase for as long as the object lives. Each object puts back the
// name it found, also when an exception passes, so places can nest: "main tick", then
// "flyTorpedoes", then "main tick" again. A copy would restore the old name a second time, hence
// no copying. Only the pointer is kept, so the text must outlive the object, as a string literal
// does.
struct Running {
    const char* before;
    explicit Running(const char* place) : before(runningNow) { runningNow = place; }
    ~Running() { runningNow = before; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};
}  // namespace
}  // namespace sc::headless

namespace sc::headless {

namespace {

// Every phrase the game posts to the announcer, from the game's own table.
const std::set<std::string> knownPhrases(std::begin(announcerPhrases), std::end(announcerPhrases));

// "0", "100", "-50": no blanks, no leading zeros, no "-0".
bool isPlainNumber(const std::string& s) {
    // A minus is skipped only when something follows it. "-50" is read from the 5, "-" alone fails
    // as a non-digit, and "-0" fails because a leading 0 is accepted only as the whole text.
    std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    if (s[i] == '0') return s.size() == 1;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool hasPrefixAndSuffix(const std::string& s, const std::string& prefix, const std::string& suffix,
                        std::string& middle) {
    // The length is compared first so that prefix and suffix can't share characters: "abc" must
    // not match "ab" and "bc". It also keeps the subtractions below from wrapping round. On false,
    // middle is left as it was.
    if (s.size() < prefix.size() + suffix.size() || s.compare(0, prefix.size(), prefix) != 0 ||
        s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    middle = s.substr(prefix.size(), s.size() - prefix.size() - suffix.size());
    return true;
}

bool isKnownPhrase(const std::string& s) {
    // Empty text passes, since then no phrase is waiting.
    if (s.empty() || knownPhrases.count(s)) return true;
    std::string n;
    // The first entry whose two parts fit gives the answer, even if the middle is no number.
    // Entries that can fit the same phrase would therefore depend on their order in the table.
    for (const NumberedPhrase& p : numberedPhrases)
        if (hasPrefixAndSuffix(s, p.before, p.after, n)) return isPlainNumber(n);
    return false;
}

// "0", "61  Shields  75", "61  Shields -5" or "Shields Down".
bool isClockText(const std::string& s) {
    if (s == "Shields Down") return true;
    const std::size_t gap = s.find("  Shields ");
    if (gap == std::string::npos) return isPlainNumber(s);
    // The separator is ten characters long. "61  Shields  75" leaves " 75", where a blank stands
    // in the place of the minus; "61  Shields -5" leaves "-5". A number with neither in front, as
    // in "61  Shields 75", is refused.
    const std::string shields = s.substr(gap + 10);
    if (!isPlainNumber(s.substr(0, gap)) || shields.empty()) return false;
    if (shields[0] == ' ') return shields.size() > 1 && shields[1] != '-' && isPlainNumber(shields.substr(1));
    return shields[0] == '-' && isPlainNumber(shields);
}

// The second number in statm is the resident size in pages, counted here as 4 KB each. Where the
// file can't be read both numbers stay 0, and so does the result.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

struct Soak;
Soak* active = nullptr;
TickPhases original;

struct Soak {
    HeadlessMachine& m;
    Game& g;
    // All the random choices of the input come from this one generator. Adding, removing or moving
    // a draw changes the rest of the play that a seed gives.
    std::mt19937_64 rng;
    std::uint64_t seed;
    std::uint64_t ticks = 0;
    std::uint64_t actions = 0;
    std::uint64_t violationCount = 0;
    // Errors that left a phase of the tick (the rest of that routine is skipped, as the rules say).
    std::map<std::string, std::uint64_t> phaseErrors;
    // Errors that reached the outermost boundary of a handler: the handler's remaining statements
    // were lost with them. There must be none.
    std::map<std::string, std::uint64_t> boundaryErrors;
    std::map<std::string, std::uint64_t> inputs;  // by kind
    std::map<std::string, std::uint64_t> skippedIndexErrors;
    // Loop time at which the current step began. A handler can wait by letting the loop run on, so
    // one step may last much longer than a tick.
    double stepStart = 0;
    double longestStep = 0;
    std::uint64_t fighterStepsChecked = 0, torpedoChecks = 0;
    // Ticks by the state the game was in when they began.
    std::uint64_t overTicks = 0, refuelTicks = 0, warpTicks = 0, pausedTicks = 0, playTicks = 0;

    // What happened, counted on the rising edge of the state that shows it.
    struct Seen {
        bool droid = false, fighterLock = false, asteroidLock = false, warp = false, refuel = false, over = false,
             hit = false;
        int torpedoes = 0;
    } seen;
    std::uint64_t droidMissions = 0, fighterLocks = 0, asteroidLocks = 0, warps = 0, refuels = 0, gamesEnded = 0,
                  shipHits = 0, torpedoLaunches = 0;

    // Counts an event when its flag turns from false to true, so a lock that lasts fifty ticks
    // counts once. It has to run every tick, because the comparison is with the tick before.
    void countEvents() {
        const Cockpit& f = g.window;
        auto rising = [](bool now, bool& before, std::uint64_t& count) {
            if (now && !before) ++count;
            before = now;
        };
        rising(f.droidOnMission, seen.droid, droidMissions);
        rising(f.laserOnFighter, seen.fighterLock, fighterLocks);
        rising(f.laserOnAsteroid, seen.asteroidLock, asteroidLocks);
        rising(f.warpSecondsLeft > 0, seen.warp, warps);
        rising(f.refuelling, seen.refuel, refuels);
        rising(f.gameOver, seen.over, gamesEnded);
        rising(f.hitFlash.Visible, seen.hit, shipHits);
        int flying = 0;
        for (const Sprite& t : f.torpedoes) flying += t.Visible;
        // Launches are taken from the growth in visible torpedoes: from 1 to 3 adds two. A fall
        // adds nothing and only lowers the number for the next comparison.
        if (flying > seen.torpedoes) torpedoLaunches += static_cast<std::uint64_t>(flying - seen.torpedoes);
        seen.torpedoes = flying;
    }

    // Called before the tick itself, so it sees the state the tick starts from. The tests form a
    // chain and each tick falls into just one group: a game that is both over and paused counts as
    // over. The five groups therefore add up to ticks.
    void countTick() {
        ++ticks;
        countEvents();
        const Cockpit& f = g.window;
        if (f.gameOver) ++overTicks;
        else if (f.refuelling) ++refuelTicks;
        else if (f.warpSecondsLeft > 0) ++warpTicks;
        else if (g.globals.paused) ++pausedTicks;
        else ++playTicks;
    }

    Soak(HeadlessMachine& machine, Game& game, std::uint64_t seed)
        : m(machine), g(game), rng(seed), seed(seed) {}

    double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    // Gives 0 to n - 1. n must be above zero, since it is the divisor.
    int below(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

    // Each kind of broken invariant is counted, and its first case kept to show.
    std::map<std::string, std::pair<std::uint64_t, std::string>> violations;
    // kind is the key that cases are gathered under, so it should be fixed text; numbers that vary
    // belong in detail, or each case would become a kind of its own. A new entry starts at zero,
    // which is how the first case is recognised and its text kept.
    void violation(const std::string& kind, const std::string& detail = "") {
        ++violationCount;
        auto& v = violations[kind];
        if (v.first++ == 0)
            v.second = "tick " + std::to_string(ticks) + " t=" + std::to_string(m.loop.now) + ": " + detail;
    }

    // The loop's boundary around one handler, counting whatever reaches it.
    template <typename F>
    void boundary(const char* handler, F&& f) {
        // Declared outside the try, so the handler's name is still set while an error is being
        // caught.
        const Running place(handler);
        try {
            f();
        } catch (const ProgramEnded&) {
            // These two are meant to stop the whole soak and are caught in runSoak. Their catches
            // stand before the general one, so neither can be counted as an ordinary error.
            // Anything else is counted and goes no further, and the play continues.
            throw;
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            ++boundaryErrors[std::string(handler) + ": " + e.what()];
            violation(std::string("an error reached the boundary of ") + handler, e.what());
        } catch (...) {
            ++boundaryErrors[std::string(handler) + ": unknown"];
            violation(std::string("an unknown error reached the boundary of ") + handler);
        }
    }

    // ---- invariants ----

    void checkFighter(int i) {
        // Called by the phase wrappers straight after a fighter's move, with the index of the
        // fighter that moved. If the move throws, the wrapper is left before this check.
        ++fighterStepsChecked;
        Cockpit& f = g.window;
        const float W = g.ScreenW;
        const std::string slot = " fighter " + std::to_string(i);
        if (f.menu.fakeFighters.Checked) {
            const Sprite& body = f.fighterOutlines(i);
            if (!body.Visible) {
                // With the body hidden, the fighter counts as gone, so its three other pieces must
                // be hidden too.
                if (f.outlineLeftWings(i).Visible || f.outlineRightWings(i).Visible || f.outlineWingBars(i).Visible)
                    violation("a rammed fake fighter left a wing or strut showing", slot);
                return;
            }
            if (body.Width > 1200 || body.Left > W + 2000)
                violation("a fake fighter outlived its ram", slot + " width " + std::to_string(body.Width) + " left " +
                                                                      std::to_string(body.Left));
            return;
        }
        const Sprite& p = f.fighters(i);
        if (!p.Visible) return;
        // Fighter 10 may lie at most 1000 past the left edge, the others 2000. On the right the
        // limit is the same for all: 17360 with a ScreenW of 15360.
        const float minLeft = i == 10 ? -1000.0f : -2000.0f;
        if (p.Width > 4000 || p.Left < minLeft || p.Left > W + 2000)
            violation("a picture fighter outlived its ram", slot + " width " + std::to_string(p.Width) + " left " +
                                                                 std::to_string(p.Left));
    }

    void checkTorpedoes() {
        Cockpit& f = g.window;
        for (int j = 0; j <= 6; ++j) {
            const Sprite& t = f.torpedoes(j);
            if (!t.Visible) continue;
            ++torpedoChecks;
            const int size = f.torpedoSize[j], top = f.torpedoTop[j];
            // The sprite and the two arrays hold the same values twice and must match exactly;
            // whole numbers this small convert to float without loss. The top must also stay
            // between half the height less 400 and the height less 3000, which is 5360 to 8520 for
            // a ScreenH of 11520.
            if (t.Width != static_cast<float>(size) || t.Height != static_cast<float>(size) ||
                t.Top != static_cast<float>(top) || size < 20 || size > 800 || top < g.ScreenH / 2 - 400 ||
                top > g.ScreenH - 3000)
                violation("a torpedo's sprite and its size and top disagree",
                          "torpedo " + std::to_string(j) + " is " + std::to_string(t.Width) + "x" +
                              std::to_string(t.Height) + " at top " + std::to_string(t.Top) + " but size " +
                              std::to_string(size) + " top " + std::to_string(top));
        }
    }

    std::string lastPhrase, lastScore, lastClock;
    void checkTexts() {
        const std::string& phrase = g.speechWindow.pendingPhrase;
        // A text is examined only when it differs from the one seen last. That saves work, and a
        // bad text that stays for many ticks is reported once instead of every tick.
        if (phrase != lastPhrase) {
            lastPhrase = phrase;
            if (!isKnownPhrase(phrase)) violation("an unknown phrase waits", "\"" + phrase + "\"");
        }
        if (g.window.scoreLabel.caption != lastScore) {
            lastScore = g.window.scoreLabel.caption;
            if (!isPlainNumber(lastScore)) violation("the score is not a plain number", "\"" + lastScore + "\"");
        }
        if (g.window.clockLabel.caption != lastClock) {
            lastClock = g.window.clockLabel.caption;
            if (!isClockText(lastClock)) violation("the clock text is malformed", "\"" + lastClock + "\"");
        }
    }

    void afterTick() {
        checkTorpedoes();
        checkTexts();
        // Waits inside handlers are seconds long at most (refuel, the end of a game).
        if (m.loop.now - stepStart > 120) {
            // This check sits in the tick because a handler that never finishes would keep runFor
            // from returning, so the checks between steps would never be reached. The report is
            // written here for the same reason. Exit code 3 differs from the 0 and 1 that runSoak
            // returns.
            violation("a handler has waited for over two minutes");
            report();
            std::exit(3);
        }
    }

    // Between top-level events nothing may still be waiting.
    void atTopLevel() {
        // Called after runFor has returned, when no handler is active any more. A flag still set
        // here was left behind by a handler that has already finished.
        for (std::size_t i = 0; i < g.timers.size(); ++i)
            if (g.timers[static_cast<int>(i)].running)
                violation("a timer is still running between events", g.timers[static_cast<int>(i)].name);
        if (g.window.refuelling) violation("refuelling is still set with no handler running");
        checkTorpedoes();
        checkTexts();
        longestStep = std::max(longestStep, m.loop.now - stepStart);
    }

    // ---- random input ----

    void key() {
        // Mostly the gun and the droid; a new game, a warp or a refuel now and then, so that games
        // run their course.
        const double r = uniform();
        char c;
        // The limits add up, so a key's share is the distance from the limit before: 0.04 - 0.012
        // gives 'p' 2.8 percent, 0.9 - 0.14 gives 'g' 76 percent. The last tenth draws from the
        // characters 32 to 126, and draws again on 'q'.
        if (r < 0.002) c = 'n';
        else if (r < 0.007) c = 'w';
        else if (r < 0.012) c = 'r';
        else if (r < 0.04) c = 'p';
        else if (r < 0.14) c = 's';
        else if (r < 0.9) c = 'g';
        else do c = static_cast<char>(32 + below(95)); while (c == 'q');  // 'q' would end the program
        ++inputs["key"];
        input([this, c] { boundary("typed key", [&] { onKeyTyped(g, c); }); });
    }

    // Positions reach 1000 beyond the window on each side, so input outside it is tried as well.
    float x() { return static_cast<float>(uniform() * (g.ScreenW + 2000) - 1000); }
    float y() { return static_cast<float>(uniform() * (g.ScreenH + 2000) - 1000); }

    void move() {
        ++inputs["pointer"];
        const float px = x(), py = y();
        // One move in four is made with a button held, either 1 or 2.
        const int buttons = below(4) == 0 ? 1 + below(2) : 0;
        input([this, px, py, buttons] {
            // The element is looked up when the event happens, not when it is queued, because
            // sprites may have moved since. Its handler gets the position relative to its own
            // corner; with no element under the pointer the window position is passed on.
            Sprite* el = elementAt(g.window, px, py);
            const float ex = el ? px - el->Left : px, ey = el ? py - el->Top : py;
            boundary("MouseMove", [&] { onMouseMoveOver(g, el, buttons, 0, ex, ey); });
        });
    }

    void click() {
        const float px = x(), py = y();
        const double r = uniform();
        // Button 1 in half of the clicks, 2 in four of ten, 4 in the rest.
        const int button = r < 0.5 ? 1 : r < 0.9 ? 2 : 4;
        ++inputs["click"];
        input([this, px, py, button] {
            Sprite* el = elementAt(g.window, px, py);
            const float ex = el ? px - el->Left : px, ey = el ? py - el->Top : py;
            // "Quit" and the quit area of the lower panel end the program: those clicks are not made.
            if (button == 1 && (el == &g.window.quitButton || (el == &g.window.lowerPanel && ex > 15500 && ex < 17500)))
                return;
            boundary("MouseDown", [&] { onMouseDownOver(g, el, button, 0, ex, ey); });
        });
    }

    void joystick() {
        const double r = uniform();
        if (r < 0.05) {
            ++inputs["joystick plug"];
            at([this] { m.joystick.attached = !m.joystick.attached; });
            return;
        }
        JoystickState s;
        // 32767 is the middle of the range 0 to 65535, so the stick is centred on an axis in
        // nearly a third of the cases. The buttons are mostly a mixture of the lowest four bits;
        // one time in fifty all 32 bits are random.
        s.x = uniform() < 0.3 ? 32767u : static_cast<std::uint32_t>(below(65536));
        s.y = uniform() < 0.3 ? 32767u : static_cast<std::uint32_t>(below(65536));
        s.buttons = uniform() < 0.02 ? static_cast<std::uint32_t>(rng()) : static_cast<std::uint32_t>(below(16));
        ++inputs["joystick"];
        at([this, s] {
            m.joystick.attached = true;
            m.joystick.state = s;
        });
    }

    void menu() {
        // The exit item is left out on purpose: it would end the program, which runSoak counts as
        // a violation.
        static const MenuId items[] = {MenuId::newGame,
                                       MenuId::useMouse,
                                       MenuId::useJoystick,
                                       MenuId::music,
                                       MenuId::noAsteroids,
                                       MenuId::fakeAsteroids,
                                       MenuId::noFighters,
                                       MenuId::fakeFighters,
                                       MenuId::voice,
                                       MenuId::announceAsteroids,
                                       MenuId::announceFighters,
                                       MenuId::announceShields,
                                       MenuId::announceDamage,
                                       MenuId::pause,
                                       MenuId::speechSetup,
                                       MenuId::setVolumes,
                                       MenuId::help};
        const MenuId id = items[below(sizeof items / sizeof items[0])];
        ++inputs["menu"];
        input([this, id] { boundary("MenuClick", [&] { onMenuClicked(g, id); }); });
    }

    std::string randomListText() {
        // The pieces are joined with nothing between them, up to eleven of them: "ROAD", "=", "RD"
        // and "|" give "ROAD=RD|". Empty pieces, both line ends and a character outside ASCII make
        // malformed lists likely too.
        static const char* const words[] = {"RD", "ROAD", "ST", "STREET", "A", "",   "=",
                                            "|",  " ",    "é",  "\r\n",   "\n", "Z"};
        std::string s;
        const int n = below(12);
        for (int k = 0; k < n; ++k) s += words[below(sizeof words / sizeof words[0])];
        return s;
    }

    void speechWindow() {
        SpeechWindowState& t = g.speechWindow;
        // A hidden window can't be used, so this turn opens it through the menu instead.
        if (!t.Visible) {
            ++inputs["menu"];
            input([this] { boundary("MenuClick", [&] { onMenuClicked(g, MenuId::speechSetup); }); });
            return;
        }
        const int which = below(16);
        ++inputs["speech window"];
        const int pick = below(64);
        std::string text = randomListText();
        at([this, which, pick, text] {
            SpeechWindowState& t = g.speechWindow;
            // The window was visible when the action was queued, but another action, such as the
            // close button, may have run in between.
            if (!t.Visible) return;
            boundary("speech window", [&] {
                switch (which) {
                    case 0: speakButton(g); break;
                    case 1: stopButton(g); break;
                    case 2: playClipboardButton(g); break;
                    case 3: testButton(g); break;
                    case 4: closeButton(g); break;
                    case 5: closeMenu(g); break;
                    case 6: aboutMenu(g); break;
                    case 7:
                        openTextFileMenu(g);
                        textFileChosen(g, pick % 3 == 0 ? "missing.txt" : pick % 3 == 1 ? "Speech.lst" : ".");
                        break;
                    case 8:
                        // An empty choice list is skipped, since the remainder by its size would
                        // divide by zero.
                        if (!t.voiceChoice.items.empty())
                            voiceChosen(g, pick % static_cast<int>(t.voiceChoice.items.size()));
                        break;
                    case 9:
                        if (!t.formatChoice.items.empty())
                            formatChosen(g, pick % static_cast<int>(t.formatChoice.items.size()));
                        break;
                    case 10:
                        if (!t.outputChoice.items.empty())
                            audioOutputChosen(g, pick % static_cast<int>(t.outputChoice.items.size()));
                        break;
                    case 11: editListMenu(g); break;
                    case 12:
                        t.wordListEditorText = text;  // typed into the editor
                        if (pick % 2) sortWordList(g);
                        else
                            saveWordList(g);
                        break;
                    case 13: discardWordListEdits(g); break;
                    case 14: testLastWordInList(g); break;
                    case 15:
                        // pick runs from 0 to 63, so the rate covers -10 to 10 and the volume 0 to
                        // 126.
                        setRateSlider(g, pick % 21 - 10);
                        setVolumeSlider(g, pick * 2);
                        break;
                }
            });
        });
    }

    void levelsDialog() {
        if (!(g.levelsDialog.loaded && g.levelsDialog.Visible)) {
            ++inputs["menu"];
            input([this] { boundary("MenuClick", [&] { onMenuClicked(g, MenuId::setVolumes); }); });
            return;
        }
        // Bars are numbered from 1 while the table starts at 0. The value can be either end of the
        // bar's range, which needs top to be no lower than bottom.
        const int bar = 1 + below(static_cast<int>(levelBars.size()));
        const LevelBar& b = levelBars[static_cast<std::size_t>(bar - 1)];
        const int value = b.bottom + below(b.top - b.bottom + 1);
        ++inputs["levels dialog"];
        at([this, bar, value] {
            if (g.levelsDialog.Visible) boundary("VScroll_Change", [&] { levelBarChanged(g, bar, value); });
        });
    }

    void clipboard() {
        static const char* const texts[] = {"", "Hello pilot", "R2D2", "ASTEROID AHEAD", "naïve café"};
        std::string text = uniform() < 0.02 ? std::string(40000, 'x') : texts[below(5)];
        ++inputs["clipboard"];
        at([this, text] { m.clipboard.text = text; });
    }

    void stall() {
        // The machine was busy: the next step finds timers overdue.
        ++inputs["stall"];
        // The clock jumps by 0.05 to 1.05 seconds at once, without running anything. As runSoak
        // notes stepStart only afterwards, the jump isn't counted as time spent in a handler.
        m.loop.now += 0.05 + uniform();
    }

    void at(std::function<void()> action) {
        ++actions;
        // The moment lies less than one tick's length ahead, the same length that runSoak then
        // runs the loop. So an action can fall at any point between two ticks, not just on them.
        m.loop.at(m.loop.now + uniform() / mainTicksPerSecond, std::move(action));
    }

    // The player's keys, pointer and menus reach the game as the window's input does.
    void input(std::function<void()> handler) {
        at([this, h = std::move(handler)] { dispatchInput(g, h); });
    }

    void randomInput() {
        // Again the limits add up: 35 percent moves, 15 clicks, 20 keys, and so on down to one
        // stall in a thousand. Above 0.921 nothing is done, nearly 8 percent of the calls.
        const double r = uniform();
        if (r < 0.35) move();
        else if (r < 0.50) click();
        else if (r < 0.70) key();
        else if (r < 0.85) joystick();
        else if (r < 0.855) menu();
        else if (r < 0.885) speechWindow();
        else if (r < 0.90) levelsDialog();
        else if (r < 0.92) clipboard();
        else if (r < 0.921) stall();
    }

    // What a player does soon after: go on after a pause, a finished game or an open window.
    void playerHabits() {
        // Called on every step, unlike randomInput. A paused game is resumed with a chance of 2
        // percent a step, where random keys alone would press 'p' in about 0.14 percent of steps
        // (0.25 x 0.20 x 0.028), and much of the soak would pass in pause. The difference in
        // actions is what these habits added.
        const std::uint64_t before = actions;
        if (g.globals.paused && !g.speechWindow.Visible && !g.levelsDialog.Visible && uniform() < 0.02)
            input([this] { boundary("typed key", [&] { onKeyTyped(g, 'p'); }); });
        if (g.window.gameOver && uniform() < 0.005)
            input([this] { boundary("typed key", [&] { onKeyTyped(g, 'n'); }); });
        if (g.speechWindow.Visible && uniform() < 0.02)
            at([this] { boundary("speech window", [&] { closeButton(g); }); });
        if (g.levelsDialog.Visible && uniform() < 0.02)
            input([this] { boundary("MenuClick", [&] { onMenuClicked(g, MenuId::setVolumes); }); });
        inputs["follow-up"] += actions - before;
    }

    // The voice notes what it said, for replays; over hours of play only the game's memory matters.
    void trimFakeLogs() { m.speech.spoken.clear(); }

    std::ostream* out = nullptr;
    // Needs out to be set. It is called at the normal end and also from inside a tick when a
    // handler waits too long.
    void report() {
        auto total = [](const std::map<std::string, std::uint64_t>& m) {
            std::uint64_t n = 0;
            for (const auto& [what, count] : m) n += count;
            return n;
        };
        auto list = [](std::ostream& o, const std::map<std::string, std::uint64_t>& m) {
            for (const auto& [what, count] : m) o << "    " << what << ": " << count << "\n";
        };
        std::ostream& o = *out;
        o << "soak: seed " << seed << ", " << ticks << " ticks: in play " << playTicks << ", paused " << pausedTicks
          << ", warping " << warpTicks << ", refuelling " << refuelTicks << ", game over " << overTicks << "\n";
        o << "inputs: " << actions << " (";
        for (auto it = inputs.begin(); it != inputs.end(); ++it)
            o << (it == inputs.begin() ? "" : ", ") << it->first << " " << it->second;
        o << ")\n";
        o << "seen: " << torpedoLaunches << " torpedoes, " << droidMissions << " droid missions (" << fighterLocks
          << " fighter and " << asteroidLocks << " asteroid locks), " << warps << " warps, " << refuels << " refuels, "
          << shipHits << " ship hits, " << gamesEnded << " games ended\n";
        o << "checked: " << fighterStepsChecked << " fighter steps, " << torpedoChecks
          << " torpedo states, the phrase, score and clock after every tick, the timers between events\n";
        o << "pool index errors skipped: " << total(skippedIndexErrors) << "\n";
        list(o, skippedIndexErrors);
        o << "errors leaving a tick phase: " << total(phaseErrors) << "\n";
        list(o, phaseErrors);
        o << "errors reaching a handler boundary: " << total(boundaryErrors) << "\n";
        list(o, boundaryErrors);
        o << "longest handler run: " << longestStep << " s of game time\n";
        o << "violations: " << violationCount << "\n";
        for (const auto& [kind, v] : violations)
            o << "    " << kind << ": " << v.first << " times, first at " << v.second << "\n";
        // afterTick calls std::exit next, which destroys no local objects, so a stream held by a
        // caller would not be flushed by its destructor.
        o.flush();
    }
};

// Counts the error and throws it on, so the tick treats it just as it would without the observer.
template <typename F>
void observePhase(const char* name, F&& phase) {
    const Running place(name);
    try {
        phase();
    } catch (const std::exception& e) {
        ++active->phaseErrors[std::string(name) + ": " + e.what()];
        throw;
    }
}

// Every phase of the tick, observed: errors that leave it are counted; a fighter step is followed
// by a look at the fighter it moved.
void observeTickPhases(Game& g) {
    // This copy must be taken before the first replacement, and from phases that aren't wrapped
    // yet: a copy of the wrappers would make each of them call itself without end.
    original = g.phases;
    TickPhases& p = g.phases;
    p.resolveDroidLaser = [](Game& g) { observePhase("resolveDroidLaser", [&] { original.resolveDroidLaser(g); }); };
    p.spawnFighter = [](Game& g) { observePhase("spawnFighter", [&] { original.spawnFighter(g); }); };
    p.stepDroidMission = [](Game& g) { observePhase("stepDroidMission", [&] { original.stepDroidMission(g); }); };
    p.blinkPhaser = [](Game& g) { observePhase("blinkPhaser", [&] { original.blinkPhaser(g); }); };
    p.pollJoystick = [](Game& g) { observePhase("pollJoystick", [&] { original.pollJoystick(g); }); };
    p.moveAsteroids = [](Game& g) { observePhase("moveAsteroids", [&] { original.moveAsteroids(g); }); };
    p.steerByMouse = [](Game& g) { observePhase("steerByMouse", [&] { original.steerByMouse(g); }); };
    p.flyTorpedoes = [](Game& g) { observePhase("flyTorpedoes", [&] { original.flyTorpedoes(g); }); };
    p.resolvePhaserHits = [](Game& g) { observePhase("resolvePhaserHits", [&] { original.resolvePhaserHits(g); }); };
    p.takeShipHits = [](Game& g) {
        // observePhase returns nothing, so the result is carried out in a variable. The tick needs
        // it, and if the phase throws no result is returned at all.
        bool destroyed = false;
        observePhase("takeShipHits", [&] { destroyed = original.takeShipHits(g); });
        return destroyed;
    };
    p.expireEffects = [](Game& g) { observePhase("expireEffects", [&] { original.expireEffects(g); }); };
    p.bringInAsteroids = [](Game& g) { observePhase("bringInAsteroids", [&] { original.bringInAsteroids(g); }); };
    p.driftStars = [](Game& g) { observePhase("driftStars", [&] { original.driftStars(g); }); };
    p.moveLeftFighter = [](Game& g, int i) {
        observePhase("moveLeftFighter", [&] { original.moveLeftFighter(g, i); });
        active->checkFighter(i);
    };
    p.moveCentreFighter = [](Game& g, int i) {
        observePhase("moveCentreFighter", [&] { original.moveCentreFighter(g, i); });
        active->checkFighter(i);
    };
    p.moveRightFighter = [](Game& g, int i) {
        observePhase("moveRightFighter", [&] { original.moveRightFighter(g, i); });
        active->checkFighter(i);
    };
}

}  // namespace

int runSoak(HeadlessMachine& m, Game& g, std::uint64_t ticks, std::uint64_t seed, std::ostream& out,
            std::ostream& progress) {
    Soak soak(m, g, seed);
    soak.out = &out;
    active = &soak;
    poolIndexErrors = &soak.skippedIndexErrors;
    // Hears of errors the game skips. Only pool index errors are counted, each under its message
    // and the place in runningNow; a different kind gives a null pointer from the cast and is
    // ignored.
    skippedErrorObserver() = [](const std::exception& e) {
        if (const auto* index = dynamic_cast<const PoolIndexError*>(&e))
            ++(*poolIndexErrors)[std::string(index->what()) + " in " + runningNow];
    };
    observeTickPhases(g);
    // The timers run through boundaries that count what reaches them.
    g.timers[g.mainTimer].handler = [&soak, &g] {
        // The order matters: the state is counted before the tick changes it, and the checks look
        // at the result. They also run after a tick that failed with an ordinary error, because
        // boundary keeps that error.
        soak.countTick();
        soak.boundary("main tick", [&] { mainTick(g); });
        soak.afterTick();
    };
    g.timers[g.secondTimer].handler = [&soak, &g] { soak.boundary("second tick", [&] { secondTick(g); }); };
    g.timers[g.warningLampTimer].handler = [&soak, &g] {
        soak.boundary("warning lamp tick", [&] { warningLampTick(g); });
    };
    g.timers[g.announcerTimer].handler = [&soak, &g] { soak.boundary("announcer tick", [&] { announcerTick(g); }); };

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    auto cpuSeconds = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    progress << "ticks      wall s    CPU s   ticks/CPU s   RSS MB\n";
    std::uint64_t nextReport = 0, steps = 0;
    // About twenty progress lines in a run: 1000 ticks give one every 50. Below 20 ticks the
    // division gives 0, and 1 is used so that the next report still moves on.
    const std::uint64_t reportEvery = ticks / 20 ? ticks / 20 : 1;
    try {
        // Tested only between steps. A handler that waits lets many ticks pass in one step, so the
        // final count can be higher than asked for.
        while (soak.ticks < ticks) {
            if (soak.ticks >= nextReport) {
                const double cpu = cpuSeconds();
                char line[128];
                std::snprintf(line, sizeof line, "%-9llu %8.1f %8.1f %13.0f %8.1f\n",
                              static_cast<unsigned long long>(soak.ticks), seconds(), cpu,
                              cpu > 0 ? static_cast<double>(soak.ticks) / cpu : 0.0,
                              static_cast<double>(residentKb()) / 1024);
                progress << line << std::flush;
                nextReport += reportEvery;
            }
            if (soak.uniform() < 0.25) soak.randomInput();
            soak.playerHabits();
            // Set after the input is chosen and right before the loop runs, so that it marks the
            // start of this step for both time checks.
            soak.stepStart = m.loop.now;
            m.loop.runFor(1.0 / mainTicksPerSecond);
            soak.atTopLevel();
            if (++steps % 1024 == 0) soak.trimFakeLogs();
        }
    } catch (const ProgramEnded&) {
        // The random input avoids 'q', the quit areas and the exit item, so an end of the program
        // is unexpected. It is recorded like other violations and the report below is still
        // written.
        soak.violation("the program ended");
    } catch (const FatalError& e) {
        soak.violation("a fatal error", e.message);
    }
    const double s = seconds(), cpu = cpuSeconds();
    char line[200];
    std::snprintf(line, sizeof line,
                  "%-9llu %8.1f %8.1f %13.0f %8.1f\ndone: %.0f ticks per second of wall time, %.0f per CPU second\n",
                  static_cast<unsigned long long>(soak.ticks), s, cpu, static_cast<double>(soak.ticks) / cpu,
                  static_cast<double>(residentKb()) / 1024, static_cast<double>(soak.ticks) / s,
                  static_cast<double>(soak.ticks) / cpu);
    progress << line << std::flush;
    soak.report();
    // The observer and both pointers lead to the local soak, which is gone after the return.
    skippedErrorObserver() = nullptr;
    poolIndexErrors = nullptr;
    active = nullptr;
    // Only violations decide the result. Skipped index errors and errors that leave a phase are
    // listed in the report but don't make the soak fail by themselves.
    return soak.violationCount == 0 ? 0 : 1;
}

}  // namespace sc::headless
