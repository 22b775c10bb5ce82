// stash in the browser: the game on the page's canvas (index.html starts it,
// with the page address's query as arguments).

#include "backends/sdl/SdlDevice.h"
#include "web/Page.h"
#include "web/TestSession.h"
#include "web/WebGame.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <memory>
#include <string>

namespace {

// The browser keeps calling into the game after main has returned.
std::unique_ptr<WebGame> g_game;
std::unique_ptr<TestSession> g_test;

WebOptions parseOptions(int argc, char** argv) {
    WebOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--test") options.test = true;
        if (arg == "--lang" && i + 1 < argc) options.language = languageOfCode(argv[++i]);
    }
    return options;
}

void pushEvent(SDL_Event event) {
    SDL_PushEvent(&event);
}

}  // namespace

// What the page calls on the game.
extern "C" {

// The browser's back button, as the back key.
EMSCRIPTEN_KEEPALIVE void stash_web_back() {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    pushEvent(event);
}

// The browser's preferred languages changed.
EMSCRIPTEN_KEEPALIVE void stash_web_languages_changed() {
    SDL_Event event{};
    event.type = SDL_LOCALECHANGED;
    pushEvent(event);
}

// What the game takes the browser's preferred language for: 0 another, 1
// Korean, 2 Japanese.
EMSCRIPTEN_KEEPALIVE int stash_web_language() {
    if (!g_game) return 0;
    switch (g_game->device().language()) {
    case Language::Korean:
        return 1;
    case Language::Japanese:
        return 2;
    case Language::Other:
        break;
    }
    return 0;
}

// Where the player is, for the page's notice of a new build: 0 in a stage
// (its entry card included), 1 on the title or the stage grid, 2 elsewhere.
EMSCRIPTEN_KEEPALIVE int stash_web_place() {
    const Scene* scene = g_game ? g_game->director().runningScene() : nullptr;
    if (!scene) return 2;
    const std::string name = scene->className();
    if (name == "IntroScene" || name == "SelectScene") return 1;
    return name.rfind("Stage", 0) == 0 ? 0 : 2;
}

// Figures for the benchmark: the mean and the longest cost of a displayed
// frame that ran game logic, in milliseconds, since the last reset.
EMSCRIPTEN_KEEPALIVE double stash_web_frame_cost_mean() {
    if (!g_game) return 0;
    const WebGame::FrameCost& cost = g_game->frameCost();
    return cost.frames > 0 ? cost.totalMs / cost.frames : 0;
}

EMSCRIPTEN_KEEPALIVE double stash_web_frame_cost_longest() {
    if (!g_game) return 0;
    return g_game->frameCost().longestMs;
}

EMSCRIPTEN_KEEPALIVE int stash_web_frames_measured() {
    if (!g_game) return 0;
    return g_game->frameCost().frames;
}

// Logic frames run since the start.
EMSCRIPTEN_KEEPALIVE double stash_web_logic_frames() {
    if (!g_game) return 0;
    return double(g_game->director().framesRun());
}

// Frames drawn since the start: a still screen draws none.
EMSCRIPTEN_KEEPALIVE double stash_web_frames_drawn() {
    if (!g_game) return 0;
    return double(g_game->framesDrawn());
}

EMSCRIPTEN_KEEPALIVE void stash_web_frame_cost_reset() {
    if (g_game) g_game->resetFrameCost();
}

// What the sound engine holds: sounds ready to play, files that failed, and
// whether the wanted music has been handed to the mixer.
EMSCRIPTEN_KEEPALIVE int stash_web_sounds_ready() {
    if (!g_game) return 0;
    return g_game->audio().readyCount();
}

EMSCRIPTEN_KEEPALIVE int stash_web_sounds_failed() {
    if (!g_game) return 0;
    return g_game->audio().failedCount();
}

EMSCRIPTEN_KEEPALIVE int stash_web_music_started() {
    if (!g_game) return 0;
    return g_game->audio().musicStarted() ? 1 : 0;
}

// What the mixer holds of a sound: its length in frames and its first
// frame above -40 dBFS, -1 before it is ready.
EMSCRIPTEN_KEEPALIVE long stash_web_sound_frames(const char* file) {
    return g_game ? g_game->audio().held(file).frames : -1;
}

EMSCRIPTEN_KEEPALIVE long stash_web_sound_first_heard(const char* file) {
    return g_game ? g_game->audio().held(file).firstHeard : -1;
}

}  // extern "C"

int main(int argc, char** argv) {
    const WebOptions options = parseOptions(argc, argv);
    std::string error;
    g_game = WebGame::open(options, error);
    if (!g_game) {
        page::failed(error);
        return 1;
    }
    if (options.test) {
        g_test = std::make_unique<TestSession>(*g_game);
        page::testReady();
        return 0;
    }
    g_game->boot();
    g_game->runInBrowser();
    return 0;
}
