#pragma once

#include "desktop/DesktopGame.h"
#include "desktop/PlayerHand.h"
#include "platform/Geometry.h"

#include <SDL2/SDL.h>
#include <string>

// Plays the real window in real time, the way a player's hand would: the
// mouse and keys go through SDL's own event queue and the window's letterboxing.
class Player {
public:
    explicit Player(DesktopGame& game) : m_game(game) {}

    template <class Condition>
    bool playUntil(Condition done, long limit) {
        const long until = m_game.director().framesRun() + limit;
        while (!done()) {
            if (!m_game.update() || m_game.director().framesRun() > until) return false;
            m_game.waitForNextFrame();
        }
        return true;
    }
    void frames(long count) {
        const long until = m_game.director().framesRun() + count;
        playUntil([&] { return m_game.director().framesRun() >= until; }, count + 1);
    }
    bool running(const std::string& screen) const {
        const Scene* scene = m_game.director().runningScene();
        return scene && scene->className() == screen;
    }
    void mouse(Uint32 type, Point design) {
        SDL_Event event = mouseEventAt(m_game, type, design);
        SDL_PushEvent(&event);
        m_game.update();
    }
    // Pressed, moved a little and let go a few frames later, as a finger does.
    void tap(Point at) {
        mouse(SDL_MOUSEBUTTONDOWN, at);
        frames(2);
        mouse(SDL_MOUSEMOTION, {at.x + 3, at.y - 2});
        frames(3);
        mouse(SDL_MOUSEBUTTONUP, {at.x + 3, at.y - 2});
    }
    void key(SDL_Scancode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(m_game.window());
            event.key.keysym.scancode = code;
            SDL_PushEvent(&event);
        }
        m_game.update();
    }

private:
    DesktopGame& m_game;
};
