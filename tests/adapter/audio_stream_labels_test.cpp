// Labelling a sound stream while other threads read the environment: once the labels' places are
// reserved, labelling only changes values, and the environment's array stays where it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/AudioStreamLabels.h"

extern char** environ;

namespace sc {
namespace {

TEST(AudioStreamLabels, LabellingAfterTheReserveLeavesTheEnvironmentInPlace) {
    ::unsetenv("PULSE_PROP_media.role");
    ::unsetenv("PULSE_PROP_application.icon_name");
    reserveAudioStreamLabels();
    char** const reserved = environ;
    labelNextAudioDevice(AudioStream::Announcer);
    EXPECT_STREQ(std::getenv("PULSE_PROP_media.role"), "a11y");
    labelNextAudioDevice(AudioStream::GameSounds);
    EXPECT_STREQ(std::getenv("PULSE_PROP_media.role"), "game");
    EXPECT_NE(std::getenv("PULSE_PROP_application.icon_name"), nullptr);
    EXPECT_EQ(environ, reserved) << "a label added a variable, moving the environment under its readers";
}

}  // namespace
}  // namespace sc
