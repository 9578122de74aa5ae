/*
 * Works through a script in two passes: the first collects the seed, the screen size and the
 * remaining lines, the second carries those lines out in order on a machine built from the first.
 * An "at" line only queues an action in the virtual loop; "run" lets time pass so that queued
 * actions happen, and "digest" prints the state reached. So an "at" line has to stand before the
 * "run" that passes its time.
 */
#include "tools/headless/Replay.h"

#include <iostream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "game/Commands.h"
#include "game/HeldInput.h"
#include "game/InputRouting.h"
#include "game/StateDigest.h"
#include "headless/HeadlessMachine.h"
#include "tools/headless/Soak.h"

namespace sc::headless {

namespace {

const std::map<std::string, MenuId> menuNames = {{"ex", MenuId::exitGame},
                                                 {"NGame", MenuId::newGame},
                                                 {"UMouse", MenuId::useMouse},
                                                 {"UJoy", MenuId::useJoystick},
                                                 {"Mus", MenuId::music},
                                                 {"NoAs", MenuId::noAsteroids},
                                                 {"FakeA", MenuId::fakeAsteroids},
                                                 {"NoTie", MenuId::noFighters},
                                                 {"FakeTie", MenuId::fakeFighters},
                                                 {"SR", MenuId::voice},
                                                 {"ANS", MenuId::announceAsteroids},
                                                 {"ANF", MenuId::announceFighters},
                                                 {"ANSH", MenuId::announceShields},
                                                 {"ANND", MenuId::announceDamage},
                                                 {"PP", MenuId::pause},
                                                 {"TTS", MenuId::speechSetup},
                                                 {"SetV", MenuId::setVolumes},
                                                 {"Hlp", MenuId::help}};

}  // namespace

int runScript(std::istream& script, std::ostream& out, std::string& error) {
    std::uint64_t seed = 1;
    float screenW = 15360, screenH = 11520;
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) {
        // Reading words skips a CR anyway, but "clip" takes the rest of the line as it is and
        // would put the CR on the clipboard.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        // These two are needed before the machine exists, so they count wherever they stand in the
        // script, and the last one of each kind wins.
        if (word == "seed") in >> seed;
        else if (word == "screen") in >> screenW >> screenH;
        else lines.push_back(line);
    }
    HeadlessMachine m(seed, screenW, screenH);
    // Speech asks for its later events by a delay from now, while the loop wants a point in time.
    m.speech.schedule = [&m](double delay, std::function<void()> event) { m.loop.at(m.loop.now + delay, std::move(event)); };
    Game& g = m.start();
    const double origin = m.loop.now;
    std::size_t saidReported = 0;
    bool ended = false;
    try {
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string word;
            in >> word;
            if (word == "run") {
                double until;
                in >> until;
                // The time is a point on the script's clock, not a length: "run 3" and then "run
                // 5" lets two more seconds pass, and a time already reached does nothing.
                if (origin + until > m.loop.now) m.loop.runFor(origin + until - m.loop.now);
            } else if (word == "soak") {
                std::uint64_t ticks = 0;
                in >> ticks;
                // Returns at once, so lines after "soak" are not carried out; the result is the
                // soak's 0 or 1.
                return runSoak(m, g, ticks, seed, out, std::cerr);
            } else if (word == "digest") {
                out << stateDigest(g, m.loop.now - origin);
                // What the announcer said since the last digest.
                for (; saidReported < m.speech.spoken.size(); ++saidReported)
                    out << "said \"" << m.speech.spoken[saidReported].first << "\"\n";
            } else if (word == "at") {
                double t;
                std::string what;
                in >> t >> what;
                std::function<void()> action;
                if (what == "key") {
                    std::string c;
                    in >> c;
                    // The action runs long after this pass of the loop, so it holds copies of what
                    // was read. Only the first character is typed, and a missing one becomes 0.
                    action = [&g, c] { dispatchInput(g, [&g, c] { onKeyTyped(g, c.empty() ? 0 : c[0]); }); };
                } else if (what == "move") {
                    float x, y;
                    in >> x >> y;
                    action = [&g, x, y] { dispatchInput(g, [&g, x, y] { routeMouseMove(g, x, y, 0, 0); }); };
                } else if (what == "down") {
                    int b;
                    float x, y;
                    in >> b >> x >> y;
                    action = [&g, b, x, y] { dispatchInput(g, [&g, b, x, y] { routeMouseDown(g, x, y, b, 0); }); };
                } else if (what == "joy") {
                    std::uint32_t x, y, buttons;
                    in >> x >> y >> buttons;
                    // Changes the device alone and calls no handler, unlike the key and pointer
                    // inputs.
                    action = [&m, x, y, buttons] {
                        m.joystick.attached = true;
                        m.joystick.state = JoystickState{x, y, buttons};
                    };
                } else if (what == "unjoy") {
                    action = [&m] { m.joystick.attached = false; };
                } else if (what == "menu") {
                    std::string name;
                    in >> name;
                    auto it = menuNames.find(name);
                    if (it == menuNames.end()) {
                        error = "unknown menu item: " + name;
                        // Results of 2 mean a script error. What earlier lines printed stays in
                        // out.
                        return 2;
                    }
                    MenuId id = it->second;
                    action = [&g, id] { dispatchInput(g, [&g, id] { onMenuClicked(g, id); }); };
                } else if (what == "clip") {
                    std::string text;
                    std::getline(in >> std::ws, text);
                    action = [&m, text] { m.clipboard.text = text; };
                } else {
                    error = "unknown input: " + line;
                    return 2;
                }
                m.loop.at(origin + t, action);
            } else {
                error = "unknown command: " + line;
                return 2;
            }
        }
    } catch (const ProgramEnded&) {
        // The exception leaves the loop over the lines, so later digests are not printed; an ended
        // program still counts as a successful replay.
        ended = true;
    }
    if (ended) out << "ended\n";
    return 0;
}

}  // namespace sc::headless
