// The SDL_mixer sound device on the dummy driver. The final mix is captured with a post-mix hook,
// so what the listener would hear is checked sample by sample. The test sound is a ramp whose
// sample n has the value n, which makes any restart, jump, doubling or gain visible.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/adapter/MixerSoundDevice.h"

namespace sc {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Writes small WAV files, plays them through the sound device and checks the samples that come out
// of SDL_mixer. The fixture makes a temporary directory and a device for each test; a test loads a
// file, starts a MixCapture, plays, waits, and takes what was heard. nonSilent then strips the
// silence around the sound, and firstBreak or a loop compares neighbouring samples. The mix runs
// on SDL's audio thread in real time, so the sleeps matter: they let blocks already under way
// reach the capture before it is read.
std::string le32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
// Low byte first, whatever the machine's own order: 0x1234 becomes 34 12.
std::string le16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// 16-bit stereo PCM at the mixing rate: the samples reach the mix unconverted (SDL's own channel
// conversion rounds some values), the same sample on both sides.
std::string wavBytes(const std::vector<std::int16_t>& samples, std::uint32_t declaredDataBytes = 0) {
    // Each sample is written twice, left and right, at two bytes each: 20000 samples make 80000
    // bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 4);
    // Zero means the true size. Another value makes the header claim more or less data than
    // follows, for the broken-file cases.
    const std::uint32_t declared = declaredDataBytes ? declaredDataBytes : dataBytes;
    // The RIFF size counts what follows its own eight bytes: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    std::string w = "RIFF" + le32(36 + declared) + "WAVE";
    // In order: chunk size 16, PCM, two channels, 44100 frames a second, 176400 bytes a second, 4
    // bytes a frame, 16 bits a sample.
    w += "fmt " + le32(16) + le16(1) + le16(2) + le32(44100) + le32(44100 * 4) + le16(4) + le16(16);
    w += "data" + le32(declared);
    for (std::int16_t s : samples) w += le16(static_cast<std::uint16_t>(s)) + le16(static_cast<std::uint16_t>(s));
    return w;
}

// Starts at 1 because nonSilent would drop a 0. A 16-bit sample ends at 32767, so frames must not
// exceed that.
std::vector<std::int16_t> ramp(int frames) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    return s;
}

// Left-channel samples of the final mix, as the device consumed them.
class MixCapture {
public:
    // SDL_mixer holds a single post-mix hook, so only one capture can be active at a time. The
    // hook keeps this object's address, so the object must stay where it is until the destructor
    // unregisters it.
    MixCapture() { Mix_SetPostMix(&MixCapture::hook, this); }
    ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }
    std::vector<std::int16_t> take() {
        std::lock_guard<std::mutex> hold(lock_);
        // The samples are moved out while the lock is still held, which leaves the member empty,
        // so the next take returns only what was mixed since.
        return std::move(left_);
    }
    void clear() { take(); }

private:
    static void hook(void* self, Uint8* stream, int len) {
        auto* c = static_cast<MixCapture*>(self);
        const auto* s = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard<std::mutex> hold(c->lock_);
        // Takes the stream as 16-bit stereo, four bytes a frame: a block of 4096 bytes adds 1024
        // left samples, found at the even places.
        for (int i = 0; i < len / 4; ++i) c->left_.push_back(s[2 * i]);
    }
    std::mutex lock_;
    std::vector<std::int16_t> left_;
};

// Removes zeros wherever they stand, so a pause inside a sound vanishes too; what remains shows
// lost, repeated or altered samples, not timing.
std::vector<std::int16_t> nonSilent(const std::vector<std::int16_t>& mix) {
    std::vector<std::int16_t> out;
    for (std::int16_t s : mix)
        if (s != 0) out.push_back(s);
    return out;
}

// The index of the first place where the ramp does not simply go on by one, or npos.
std::size_t firstBreak(const std::vector<std::int16_t>& played) {
    // The sequence 1, 2, 3, 7 gives 3. An empty or one-sample input has no break and gives npos,
    // so callers also check that something was heard.
    for (std::size_t i = 1; i < played.size(); ++i)
        if (played[i] != played[i - 1] + 1) return i;
    return std::string::npos;
}

class MixerSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char pattern[] = "/tmp/spacecombat-mixer-XXXXXX";
        // mkdtemp writes the unique name into the array it is given, so the pattern cannot be a
        // string literal.
        dir = ::mkdtemp(pattern);
        device = makeMixerSoundDevice();
        ASSERT_TRUE(device->create());
    }
    void TearDown() override {
        // The device goes before its directory, since it may still be reading a sound from a file
        // there. The error code keeps a failed removal from throwing.
        device.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. An existing file of that name is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Poll until the buffer stops, for at most `limit`.
    bool finishes(int b, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (device->isPlaying(b)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    std::string dir;
    std::unique_ptr<SoundDevice> device;
};

TEST_F(MixerSoundDeviceTest, PlayOnceWhilePlayingNeitherRestartsNorDoublesAndAFinishedBufferStartsAgain) {
    const int frames = 20000;  // about 0.45 s
    const int b = device->load(file("ramp.wav", wavBytes(ramp(frames))));
    ASSERT_GE(b, 0);
    MixCapture mix;

    device->playOnce(b);
    // Five rounds of 30 ms end after about 150 ms, well inside the 0.45 s sound, so the buffer
    // must still be playing at each check.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(30ms);
        EXPECT_TRUE(device->isPlaying(b));
        device->playOnce(b);
    }
    ASSERT_TRUE(finishes(b, 2000ms)) << "is playing must end with the sound";
    std::this_thread::sleep_for(60ms);
    const auto first = nonSilent(mix.take());
    // An exact count: fewer samples would mean a cut, more would mean a restart.
    ASSERT_EQ(first.size(), static_cast<std::size_t>(frames));
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(firstBreak(first), std::string::npos) << "the sound restarted or doubled";

    device->playOnce(b);
    ASSERT_TRUE(finishes(b, 2000ms));
    std::this_thread::sleep_for(60ms);
    const auto again = nonSilent(mix.take());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), 1) << "a buffer that played to its end starts from the beginning";
    EXPECT_EQ(again.size(), static_cast<std::size_t>(frames));
}

struct ResumeCase {
    const char* name;
    bool startLooping, resumeLooping;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes, so
// it has to stay in the same namespace as ResumeCase.
void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class StopKeepsPositionTest : public MixerSoundDeviceTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(StopKeepsPositionTest, PlayAfterStopContinuesWhereItStopped) {
    const ResumeCase& c = GetParam();
    const int frames = 30000;  // about 0.7 s
    const int b = device->load(file("ramp.wav", wavBytes(ramp(frames))));
    ASSERT_GE(b, 0);
    MixCapture mix;

    c.startLooping ? device->playLooping(b) : device->playOnce(b);
    // About 6600 of the 30000 samples. With the 100 ms played after the resume it stays well short
    // of the end, so no wrap of a looping case can look like a break.
    std::this_thread::sleep_for(150ms);
    device->stop(b);
    EXPECT_FALSE(device->isPlaying(b));
    // Lets the last block mixed before the stop reach the capture, so beforeStop ends at the last
    // sample heard.
    std::this_thread::sleep_for(100ms);
    const auto beforeStop = nonSilent(mix.take());
    ASSERT_FALSE(beforeStop.empty());
    ASSERT_LT(beforeStop.back(), frames) << "stopped too late to tell";
    EXPECT_EQ(firstBreak(beforeStop), std::string::npos);

    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(nonSilent(mix.take()).empty()) << "a stopped buffer is silent";

    c.resumeLooping ? device->playLooping(b) : device->playOnce(b);
    EXPECT_TRUE(device->isPlaying(b));
    std::this_thread::sleep_for(100ms);
    device->stop(b);
    std::this_thread::sleep_for(60ms);
    const auto resumed = nonSilent(mix.take());
    ASSERT_FALSE(resumed.empty());
    // If the last sample heard was 6615, the next one must be 6616: neither skipped nor played
    // again.
    EXPECT_EQ(resumed.front(), beforeStop.back() + 1) << "consumed samples: play went on from the stop";
    EXPECT_EQ(firstBreak(resumed), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, StopKeepsPositionTest,
                         ::testing::Values(ResumeCase{"OnceThenOnce", false, false},
                                           ResumeCase{"LoopThenLoop", true, true},
                                           ResumeCase{"OnceThenLoop", false, true},
                                           ResumeCase{"LoopThenOnce", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerSoundDeviceTest, LoopingWrapsToTheStartUntilStopped) {
    const int frames = 4410;  // 0.1 s
    const int b = device->load(file("ramp.wav", wavBytes(ramp(frames))));
    ASSERT_GE(b, 0);
    MixCapture mix;

    device->playLooping(b);
    std::this_thread::sleep_for(450ms);
    EXPECT_TRUE(device->isPlaying(b));
    device->stop(b);
    // With the sound 100 ms long, 450 ms should give about four wraps; asking for two leaves room
    // for a slow machine.
    std::this_thread::sleep_for(60ms);
    const auto played = nonSilent(mix.take());

    int wraps = 0;
    for (std::size_t i = 1; i < played.size(); ++i) {
        if (played[i] == played[i - 1] + 1) continue;
        // Only one jump is allowed, from the last sample 4410 back to 1.
        ASSERT_EQ(played[i - 1], frames) << "jumped at " << i;
        ASSERT_EQ(played[i], 1) << "jumped at " << i;
        ++wraps;
    }
    EXPECT_GE(wraps, 2);
}

TEST_F(MixerSoundDeviceTest, VolumeIsAnAttenuationInHundredthsOfADecibel) {
    const std::int16_t full = 20000;
    const int b = device->load(file("tone.wav", wavBytes(std::vector<std::int16_t>(44100, full))));
    ASSERT_GE(b, 0);
    MixCapture mix;
    device->playLooping(b);

    struct Level {
        // The gain is 10 to the power of this value over 2000: -600 gives 10^-0.3, or 0.501187.
        // Values above 0 are expected to act as 0.
        int hundredthsDb;
        double gain;
    };
    // 0 is the file's own level; -2000 is 20 dB (a tenth); louder than 0 is not offered.
    for (const Level& l : {Level{0, 1.0}, Level{-600, 0.501187}, Level{-2000, 0.1}, Level{-4000, 0.01}, Level{500, 1.0}}) {
        device->setVolume(b, l.hundredthsDb);
        std::this_thread::sleep_for(80ms);
        // Drops blocks still mixed at the previous level; the 80 ms before it gives the new level
        // time to take hold.
        mix.clear();
        std::this_thread::sleep_for(60ms);
        const auto played = nonSilent(mix.take());
        ASSERT_FALSE(played.empty()) << l.hundredthsDb;
        // At -600 this is 20000 * 0.501187, rounded to 10024, and each sample may differ from it
        // by one.
        const long expected = std::lround(full * l.gain);
        for (std::int16_t s : played) ASSERT_NEAR(s, expected, 1) << "level " << l.hundredthsDb;
    }
    device->stop(b);
}

// The whole mix is lowered on top of each buffer's own level, by a fade rather than a step: a
// step in a loud tone is a click.
TEST_F(MixerSoundDeviceTest, TheWholeMixIsLoweredAndRaisedAgainByAShortFade) {
    const std::int16_t full = 20000;
    const int b = device->load(file("tone.wav", wavBytes(std::vector<std::int16_t>(44100, full))));
    ASSERT_GE(b, 0);
    MixCapture mix;
    device->playLooping(b);
    std::this_thread::sleep_for(60ms);

    struct Change {
        int mixHundredthsDb;
        long from, to;
    };
    for (const Change& c : {Change{-600, full, 10024}, Change{0, 10024, full}}) {
        mix.clear();
        device->setMixAttenuation(c.mixHundredthsDb);
        std::this_thread::sleep_for(200ms);
        const auto played = nonSilent(mix.take());
        // Needs more than 100 ms of sound, the longest fade allowed below, or the fade's end might
        // not be in the capture.
        ASSERT_GT(played.size(), 4410u) << c.mixHundredthsDb;
        // The first block heard may already hold the fade's first step.
        EXPECT_NEAR(played.front(), c.from, 16) << "the change starts from where the level was";
        EXPECT_NEAR(played.back(), c.to, 1) << "and ends at the buffer's level lowered by the mix's";
        std::size_t fading = 0;
        int biggestStep = 0;
        for (std::size_t i = 1; i < played.size(); ++i) {
            biggestStep = std::max(biggestStep, std::abs(played[i] - played[i - 1]));
            // Ends as the last place still more than one away from the target. It counts from the
            // start of the capture, so samples heard before the fade began are included.
            if (std::abs(played[i] - c.to) > 1) fading = i;
        }
        // The level moves by 9976, so steps of at most 16 spread it over at least 624 samples.
        EXPECT_LE(biggestStep, 16) << "a step, not a fade";
        EXPECT_GE(fading, 20u * 44100 / 1000) << "the fade is at least 20 ms long";
        EXPECT_LE(fading, 100u * 44100 / 1000) << "and over within 100 ms";
    }

    device->setVolume(b, -2000);
    device->setMixAttenuation(-600);
    // Outlasts the 100 ms allowed for a fade, so the samples taken next are at the final level.
    std::this_thread::sleep_for(150ms);
    mix.clear();
    std::this_thread::sleep_for(60ms);
    const auto both = nonSilent(mix.take());
    ASSERT_FALSE(both.empty());
    // -20 dB and -6 dB make -26 dB, and 20000 * 0.0501 is about 1002.
    EXPECT_NEAR(both.back(), 1002, 1) << "the buffer's level and the mix's add up in dB";
    device->stop(b);
}

// A sound long enough to be read from its file as it plays (here any sound is) plays as a
// decoded one does: from its start without a break, looping round, on from where it stopped,
// at its volume; and two buffers of one file keep their own places.
TEST_F(MixerSoundDeviceTest, ASoundReadFromItsFileAsItPlaysPlaysAsADecodedOneDoes) {
    // The assignment destroys the fixture's device once the new one is made, so create() below
    // runs with the old one gone.
    device = makeMixerSoundDevice(0);
    ASSERT_TRUE(device->create());
    const int frames = 4410;  // 0.1 s
    const std::string path = file("ramp.wav", wavBytes(ramp(frames)));
    const int a = device->load(path), b = device->load(path);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    MixCapture mix;

    device->playOnce(a);
    ASSERT_TRUE(finishes(a, 2000ms));
    std::this_thread::sleep_for(60ms);
    const auto once = nonSilent(mix.take());
    ASSERT_EQ(once.size(), static_cast<std::size_t>(frames));
    EXPECT_EQ(once.front(), 1);
    EXPECT_EQ(firstBreak(once), std::string::npos);

    // Set before playing, so the first sample is already at a tenth of its level.
    device->setVolume(b, -2000);
    device->playLooping(b);
    std::this_thread::sleep_for(250ms);
    device->stop(b);
    std::this_thread::sleep_for(60ms);
    const auto looped = nonSilent(mix.take());
    ASSERT_FALSE(looped.empty());
    // At a tenth of the ramp's level: rising by at most one a sample, back to the start at its end.
    const long top = std::lround(frames * 0.1);
    int wraps = 0;
    for (std::size_t i = 1; i < looped.size(); ++i) {
        // At a tenth, about ten neighbouring samples round to the same value, so equal or one
        // higher is normal and a fall can only be the wrap.
        if (looped[i] >= looped[i - 1]) {
            ASSERT_LE(looped[i] - looped[i - 1], 1) << "jumped at " << i;
            continue;
        }
        EXPECT_EQ(looped[i - 1], top);
        // The ramp's first samples round to 0 or 1, and nonSilent has already dropped the zeros.
        EXPECT_LE(looped[i], 1);
        ++wraps;
    }
    EXPECT_GE(wraps, 1);

    // Back at full level the ramp rises by one a sample again, as firstBreak expects.
    device->setVolume(b, 0);
    mix.clear();
    device->playOnce(b);
    // The 250 ms of looping stopped about halfway through a round of 100 ms, so 40 ms more should
    // end before the next wrap.
    std::this_thread::sleep_for(40ms);
    device->stop(b);
    std::this_thread::sleep_for(60ms);
    const auto resumed = nonSilent(mix.take());
    ASSERT_FALSE(resumed.empty());
    EXPECT_GT(resumed.front(), 1) << "went on from where it stopped";
    EXPECT_EQ(firstBreak(resumed), std::string::npos);
}

TEST_F(MixerSoundDeviceTest, BuffersOfTheSameFileAreIndependentVoices) {
    // 8000 samples last about 0.18 s, longer than the calls below should take, so b is still
    // playing at the last check.
    const std::string path = file("ramp.wav", wavBytes(ramp(8000)));
    const int a = device->load(path), b = device->load(path);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_NE(a, b);
    device->playOnce(a);
    EXPECT_TRUE(device->isPlaying(a));
    EXPECT_FALSE(device->isPlaying(b));
    device->playOnce(b);
    device->stop(a);
    EXPECT_FALSE(device->isPlaying(a));
    EXPECT_TRUE(device->isPlaying(b));
}

TEST_F(MixerSoundDeviceTest, BrokenFilesAreRefusedQuicklyAndTheDeviceStillWorks) {
    const std::string good = wavBytes(ramp(1000));
    std::string notWave = good;
    // Offsets into the header from wavBytes: 8 holds WAVE, 12 the format chunk's name and 24 the
    // sample rate. Each case spoils one field and leaves the rest valid.
    notWave.replace(8, 4, "AVI ");
    std::string noFormat = good;
    noFormat.replace(12, 4, "junk");
    std::string zeroRate = good;
    zeroRate.replace(24, 4, le32(0));

    struct Broken {
        const char* name;
        std::string bytes;
    };
    const std::vector<Broken> cases{
        {"empty", ""},
        {"text", "this is not a sound at all, just some words in a file with the wrong name\n"},
        {"riff not wave", notWave},
        {"no format chunk", noFormat},
        {"zero sample rate", zeroRate},
        {"truncated data", wavBytes(ramp(100), 200000)},
        {"header only", wavBytes({})},
        {"cut mid-header", good.substr(0, 30)},
    };
    const auto start = std::chrono::steady_clock::now();
    // The cases share one file name, so each overwrites the one before.
    for (const Broken& c : cases) EXPECT_EQ(device->load(file("broken.wav", c.bytes)), -1) << c.name;
    EXPECT_EQ(device->load(dir + "/absent.wav"), -1);
    EXPECT_EQ(device->load(dir), -1) << "a directory";

    // 2 GB of zeros, made sparse so the test writes nothing; it must not be read.
    const std::string huge = dir + "/huge.wav";
    // Creates the empty file first, because resize_file works only on one that exists.
    std::ofstream(huge).close();
    fs::resize_file(huge, 2ull << 30);
    EXPECT_EQ(device->load(huge), -1);
    // A real header in front of 2 GB: refused by its size alone.
    {
        // Opening for both reading and writing does not truncate, so the header replaces the first
        // 44 bytes and the length stays 2 GB. The declared 0x7ff00000 bytes fit in that length, so
        // the file is not refused as truncated.
        std::fstream f(huge, std::ios::in | std::ios::out | std::ios::binary);
        f << wavBytes({}, 0x7ff00000u);
    }
    EXPECT_EQ(device->load(huge), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    const int b = device->load(file("good.wav", good));
    ASSERT_GE(b, 0);
    device->playOnce(b);
    EXPECT_TRUE(device->isPlaying(b));
    // Ids the device never handed out are ignored.
    device->playOnce(-1);
    // Neither id came from load: -1 is what it returns for a refused file, and 99 is far above the
    // few buffers loaded here.
    device->setVolume(99, -100);
    EXPECT_FALSE(device->isPlaying(99));
}

TEST(MixerSoundDeviceFallback, WithNoUsableDriverItRunsSilentOnTheDummyDriver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer from getenv; after that, old only
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        auto device = makeMixerSoundDevice();
        ASSERT_TRUE(device->create());
        // The name was forced to a driver SDL does not have, so reaching dummy shows that create()
        // fell back by itself.
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    // Puts the environment back for later tests once the device is gone; a variable that was unset
    // is removed rather than left empty.
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace sc
