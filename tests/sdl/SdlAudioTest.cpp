#include "backends/sdl/ExactSound.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SoundFiles.h"
#include "platform/AssetFolder.h"
#include "tests/sdl/SdlFixtures.h"
#include "tools/assetgen/SoundRecipes.h"
#include "tools/assetgen/Tone.h"
#include "tools/assetgen/synth/Families.h"
#include "tools/assetgen/synth/Level.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

// A mono 16-bit tone of the given length, as a WAV file.
void writeTone(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    constexpr std::uint32_t kRate = 22050;
    const auto samples = std::uint32_t(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(std::uint16_t(std::int16_t(6000 * std::sin(i * 0.06))));
}

int countLines(const std::string& text, const std::string& word) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(word) != std::string::npos;
    return count;
}

class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        s_folder = new TempFolder("stash-audio");
        writeTone(s_folder->path() / "Sound/title.wav", 3.0);
        writeTone(s_folder->path() / "Sound/ending.wav", 0.2);
        for (int i = 0; i < 20; ++i)
            writeTone(s_folder->path() / ("Sound/effect" + std::to_string(i) + ".wav"), 1.5);
    }
    static void TearDownTestSuite() { delete s_folder; }
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    static TempFolder* s_folder;
    AssetFolder m_assets{s_folder->path()};
};

TempFolder* SdlAudioTest::s_folder = nullptr;

TEST_F(SdlAudioTest, PreloadReallyLoadsBothKinds) {
    SdlAudio audio(m_assets);
    ASSERT_TRUE(audio.hasDevice());
    audio.preloadMusic("Sound/title.wav");
    for (int i = 0; i < 20; ++i)
        audio.preloadEffect("Sound/effect" + std::to_string(i) + ".wav");
    audio.finishLoads();
    EXPECT_TRUE(audio.isLoaded("Sound/title.wav"));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(audio.isLoaded("Sound/effect" + std::to_string(i) + ".wav")) << i;
}

TEST_F(SdlAudioTest, OverlappingEffectsAllSoundUntilStopped) {
    SdlAudio audio(m_assets);
    for (int i = 0; i < 20; ++i)
        audio.preloadEffect("Sound/effect" + std::to_string(i) + ".wav");
    // Played while the loader may still be at work: each is taken over or
    // waited for, none is lost.
    for (int i = 0; i < 20; ++i)
        audio.playEffect("Sound/effect" + std::to_string(i) + ".wav");
    EXPECT_EQ(Mix_Playing(-1), 20);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, TitleTrackAskedForAgainGoesOnPlaying) {
    SdlAudio audio(m_assets);
    audio.playMusic("Sound/title.wav", true);
    SDL_Delay(400);
    audio.playMusic("Sound/title.wav", true);
    EXPECT_EQ(audio.musicState(), SdlAudio::Music::Playing);
    Mix_Music* playing = nullptr;  // the position of whatever is on the music channel
    EXPECT_GT(Mix_GetMusicPosition(playing), 0.2);
    // Another track, or the same one played once, starts afresh.
    audio.playMusic("Sound/title.wav", false);
    EXPECT_LT(Mix_GetMusicPosition(playing), 0.2);
}

TEST_F(SdlAudioTest, MusicControlsFollowTheirOwnState) {
    struct Step {
        const char* name;
        void (*act)(SdlAudio&);
        SdlAudio::Music state;
        bool mixerPlaying;
    };
    const std::vector<Step> steps{
        {"pause with nothing playing", [](SdlAudio& a) { a.pauseMusic(); }, SdlAudio::Music::Stopped, false},
        {"resume with nothing paused", [](SdlAudio& a) { a.resumeMusic(); }, SdlAudio::Music::Stopped, false},
        {"play", [](SdlAudio& a) { a.playMusic("Sound/title.wav", true); }, SdlAudio::Music::Playing, true},
        {"pause", [](SdlAudio& a) { a.pauseMusic(); }, SdlAudio::Music::Paused, true},
        {"stop while paused", [](SdlAudio& a) { a.stopMusic(); }, SdlAudio::Music::Stopped, false},
        {"resume after the stop", [](SdlAudio& a) { a.resumeMusic(); }, SdlAudio::Music::Stopped, false},
        // The mixer's pause from before the stop does not silence a new track.
        {"play again", [](SdlAudio& a) { a.playMusic("Sound/ending.wav", false); }, SdlAudio::Music::Playing, true},
    };
    SdlAudio audio(m_assets);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(audio);
        EXPECT_EQ(audio.musicState(), step.state);
        EXPECT_EQ(Mix_PlayingMusic() == 1, step.mixerPlaying);
    }
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(SdlAudioTest, MissingFileIsSilentWithOneWarning) {
    ::testing::internal::CaptureStderr();
    {
        SdlAudio audio(m_assets);
        audio.preloadEffect("Sound/nothere.mp3");
        audio.finishLoads();
        audio.playEffect("Sound/nothere.mp3");
        audio.playEffect("Sound/nothere.mp3");
        audio.playMusic("Sound/nomusic.mp3", true);
        audio.playMusic("Sound/nomusic.mp3", true);
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_EQ(audio.musicState(), SdlAudio::Music::Stopped);
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(warnings, "nothere.mp3"), 1) << warnings;
    EXPECT_EQ(countLines(warnings, "nomusic.mp3"), 1) << warnings;
}

// The pack's title tune comes back to its start without a gap: its info tag
// tells the decoder how much the encoder put before and after it, and the
// decoder drops that, so what plays is exactly the loop, ending where it began.
TEST_F(SdlAudioTest, ThePacksTitleTuneDecodesToExactlyItsLoop) {
    constexpr int kPackRate = 22050;
    constexpr double kLoopSeconds = 16.0;  // eight bars of the title tune at 120 beats a minute
    // Decoded at the pack's own rate and in mono, so what comes out is the
    // decoder's alone, not blurred by the mixer's resampling.
    ASSERT_EQ(Mix_OpenAudio(kPackRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    Mix_Chunk* tune = Mix_LoadWAV(STASH_ASSET_DIR "/Sound/backmainandroid.mp3");
    ASSERT_TRUE(tune) << Mix_GetError();
    const auto* samples = reinterpret_cast<const std::int16_t*>(tune->abuf);
    const std::size_t count = tune->alen / sizeof(std::int16_t);
    EXPECT_EQ(count, std::size_t(kLoopSeconds * kPackRate));
    ASSERT_GT(count, std::size_t(kPackRate));
    int largestStep = 0;
    for (std::size_t i = 1; i < kPackRate / 10; ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        largestStep = std::max(largestStep, std::abs(samples[count - i] - samples[count - i - 1]));
    }
    EXPECT_LE(std::abs(samples[0] - samples[count - 1]), largestStep);
    Mix_FreeChunk(tune);
    Mix_CloseAudio();
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where a sound first passes -40 dBFS.
std::size_t onsetOf(const std::vector<std::int16_t>& samples) {
    auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) > 327; });
    return std::size_t(first - samples.begin());
}

// Every effect of the pack, loaded as the game loads it (SDL_mixer at the
// game's mixer format, cut by the file's info tag), is what its recipe made:
// it starts where the recipe's sound starts, not 50 ms later behind the
// encoder's silence, lasts exactly as long, and peaks under -1 dBTP.
TEST_F(SdlAudioTest, EveryEffectLoadsAsExactlyTheSoundItsRecipeMade) {
    ASSERT_EQ(Mix_OpenAudioDevice(kMixerRate, MIX_DEFAULT_FORMAT, 2, 256, nullptr, 0), 0) << Mix_GetError();
    std::string problem;
    auto recipes = loadSoundRecipes(STASH_SOUND_RECIPES, problem);
    ASSERT_TRUE(recipes) << problem;
    const std::size_t slack = (kMixerRate * 2 + 999) / 1000;  // 2 ms, in whole samples
    for (const Recipe& recipe : recipes->recipes) {
        if (loops(recipe) || recipe.family == "tune") continue;  // the music streams: its own test below
        const std::vector<std::int16_t> made = synthesize(recipe);
        Mix_Chunk* chunk = decodeExactSound(bytesOf(STASH_ASSET_DIR "/" + recipe.file), kLongestEffectSeconds, problem);
        ASSERT_TRUE(chunk) << recipe.file << ": " << problem;
        std::vector<std::int16_t> left(chunk->alen / 4);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = reinterpret_cast<const std::int16_t*>(chunk->abuf)[2 * i];
        Mix_FreeChunk(chunk);
        EXPECT_EQ(left.size(), made.size()) << recipe.file;
        const std::size_t onset = onsetOf(left), madeOnset = onsetOf(made);
        EXPECT_LE(onset, madeOnset + slack) << recipe.file << " starts late";
        EXPECT_GE(onset + slack, madeOnset) << recipe.file << " starts early";
        EXPECT_LT(measure(left).truePeak, -1.0) << recipe.file;
    }
    Mix_CloseAudio();
}

TEST(SdlAudioWithoutDeviceTest, GameRunsSilentlyAfterOneWarning) {
    TempFolder folder("stash-silent");
    AssetFolder assets(folder.path());
    ::testing::internal::CaptureStderr();
    {
        // SDL's audio was never started: there is no device to play on.
        SdlAudio audio(assets);
        EXPECT_FALSE(audio.hasDevice());
        audio.preloadEffect("Sound/hit.mp3");
        audio.playEffect("Sound/hit.mp3");
        audio.playMusic("Sound/backmainandroid.mp3", true);
        audio.pauseMusic();
        audio.stopAllEffects();
        audio.collectLoads();
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(warnings, "warning"), 1) << warnings;
    EXPECT_EQ(countLines(warnings, "no sound device"), 1) << warnings;
}

}  // namespace

// Files under sounds' names that must never reach the decoder: a pipe (the
// loader would wait on it for ever, and the game's end with it), a device
// that never ends, and sizes no sound of the game comes near (an effect is
// decoded whole: a 20 MB one would take more than a gigabyte), and what
// an effect decodes to, whatever its size.
TEST_F(SdlAudioTest, PipesDevicesAndOversizedFilesAreSilentWithOneWarningEach) {
    TempFolder folder("stash-hostile-sounds");
    const std::filesystem::path sound = folder.path() / "Sound";
    std::filesystem::create_directories(sound);
    ASSERT_EQ(mkfifo((sound / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", sound / "zero.mp3");
    writeTone(sound / "huge-effect.wav", 1.0);
    std::filesystem::resize_file(sound / "huge-effect.wav", 5u << 20);
    writeTone(sound / "huge-tune.wav", 1.0);
    std::filesystem::resize_file(sound / "huge-tune.wav", 40u << 20);
    // Within the limits, however large for an effect, a sound still plays.
    writeTone(sound / "long-effect.wav", 60.0);
    // Small files that decode to far more than an effect lasts: a minute and
    // a second of plain samples, and 3.7 MB of MP3 frames of the lowest rate
    // (8 kbit/s at 8 kHz, 72 ms each), an hour of silence that would take
    // 600 MB in the mixer.
    writeTone(sound / "minute-and-more.wav", 61.0);
    {
        std::ofstream out(sound / "hour.mp3", std::ios::binary);
        const std::string frame = std::string("\xff\xe3\x18\xc0", 4) + std::string(68, '\0');
        for (int i = 0; i < 52000; ++i)
            out << frame;
    }
    AssetFolder assets(folder.path());

    struct Case {
        bool tune;
        const char* file;
        const char* warning;
    };
    const std::vector<Case> cases{
        {false, "Sound/pipe.mp3", "pipe.mp3 is not a plain file"},
        {true, "Sound/pipe.mp3", "pipe.mp3 is not a plain file"},
        {false, "Sound/zero.mp3", "zero.mp3 is not a plain file"},
        {true, "Sound/zero.mp3", "zero.mp3 is not a plain file"},
        {false, "Sound/huge-effect.wav", "huge-effect.wav cannot be played (it is 5 MB, more than the 4 MB an effect"},
        {true, "Sound/huge-tune.wav", "huge-tune.wav cannot be played (it is 40 MB, more than the 32 MB a tune"},
        {false, "Sound/minute-and-more.wav",
         "minute-and-more.wav cannot be played (it decodes to 61 s, more than the 60 s"},
        {false, "Sound/hour.mp3", "hour.mp3 cannot be played (it decodes to 3744 s, more than the 60 s"},
    };
    ::testing::internal::CaptureStderr();
    {
        SdlAudio audio(assets);
        for (const Case& c : cases)
            c.tune ? audio.preloadMusic(c.file) : audio.preloadEffect(c.file);
        audio.preloadEffect("Sound/long-effect.wav");
        audio.finishLoads();
        for (const Case& c : cases) {
            c.tune ? audio.playMusic(c.file, true) : audio.playEffect(c.file);
            EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0) << c.file;
        }
        audio.playEffect("Sound/long-effect.wav");
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    for (const Case& c : cases)
        EXPECT_EQ(countLines(warnings, c.warning), 1) << c.file << '\n' << warnings;
    EXPECT_EQ(countLines(warnings, "long-effect.wav"), 0) << warnings;
}
