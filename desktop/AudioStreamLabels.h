#pragma once
// How the game's two sound streams introduce themselves to a desktop sound server.

namespace sc {

enum class AudioStream { GameSounds, Announcer };

// Names the next audio device SDL opens: the application, the stream and the role a desktop
// mixer shows and sorts it by. Call just before opening the device.
void labelNextAudioDevice(AudioStream stream);

}  // namespace sc
