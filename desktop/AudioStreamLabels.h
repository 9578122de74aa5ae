#pragma once
// How the game's two sound streams introduce themselves to a desktop sound server.

namespace sc {

enum class AudioStream { GameSounds, Announcer };

// Names the next audio device SDL opens: the application, the stream and the role a desktop
// mixer shows and sorts it by. Call just before opening the device.
void labelNextAudioDevice(AudioStream stream);

// Gives the labels' environment variables a place before any thread starts. Adding a variable
// can move the whole environment, freeing the old one under a thread that is reading it (the
// clipboard's X connection, a sound server's client); changing one only swaps its value.
void reserveAudioStreamLabels();

}  // namespace sc
