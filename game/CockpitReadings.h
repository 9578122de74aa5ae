#pragma once
// What the cockpit's instruments read off the game each frame: a view, never fed back.
#include <array>
#include <vector>

namespace sc {

struct Game;

// The six system lamps, left to right on the dashboard: NAV, TRP, GUN, PHS, ELEC, CPU.
enum class Lamp { Navigation, Torpedo, Gun, Phaser, Electrical, Computer };
inline constexpr int lampCount = 6;

// How a reading stands, as a lamp shows it: green, amber, red.
enum class Alert { Normal, Caution, Warning };

enum class ContactKind { Fighter, Asteroid, DeathStar };

struct RadarContact {
    ContactKind kind;
    double bearing;  // degrees off the nose, negative to port; the view's edges are at +-45
    double range;    // 0 at the ship .. 1 at the radar's rim
    bool inView;     // any part of it shows on the screen between the two panels
};

struct CockpitReadings {
    std::array<bool, lampCount> damaged{};  // by Lamp
    bool panelDark = false;                 // the electrical fault has blacked the panel out
    int shields = 100;                      // 0..100
    Alert shieldAlert = Alert::Normal;      // above 60, above 25, 25 and below
    double missionTimeLeft = 1;             // share of the mission's seconds still to fly, 0..1
    bool refuelling = false;                // taking on fuel at Earth
    bool hullStruck = false;                // a strike is landing on the ship, or it is destroyed
    std::vector<RadarContact> contacts;
    int targetsInView = 0;
    const RadarContact* nearest() const;    // nullptr with no contact
    bool proximity = false;                 // a rock in the view could strike within half a second
    double reactorLoad = 0;                 // 0..1: weapons in use, the drive at warp
    double speed = 0;                       // 0..1: stopped, cruising, steering, warp
    bool speaking = false;                  // the announcer's voice is on the air
    int spokenWord = 0;                     // where in its text, so the scope changes with each word
};

// `previous` is the last reading: when the clock label shows no figure ("Shields Down") the
// mission time it last showed is held.
CockpitReadings readCockpit(Game& g, const CockpitReadings& previous = {});

}  // namespace sc
