#pragma once

#include "platform/sdl/SdlDisplay.h"
#include "tests/support/GameSession.h"

#include <SDL.h>

#include <string>
#include <vector>

class Monster;

/// Owns the window, which must be open before the game's stage exists.
struct Window {
    platform::SdlDisplay display;
};

/// One frame's triangles as bare SDL takes them, with the game's own textures.
struct Triangles {
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blending;
        SDL_Rect clip;
        int firstVertex;
        int vertices;
    };

    std::vector<SDL_Vertex> vertices;
    std::vector<Call> calls;
};

/// The real game on the real renderer, stepped on a set clock and timed frame by frame. Each time waits until the
/// renderer has finished the frame, so that it counts the drawing and not just the queueing of it.
class Rig : private Window, public support::GameSession {
public:
    Rig();

    /// Step, draw list, render: what the desktop loop does each frame. Answers the seconds it took.
    double wholeFrame();

    /// The processor seconds that the game's own thread spent on the last whole frame: far below its time, the
    /// thread was waiting for the renderer's threads or for a processor.
    double lastFrameBusy() const { return lastFrameBusy_; }

    /// Only the step and the draw list.
    double stepAndList();

    int lastQuads() const;

    /// The triangles of the last frame drawn, ready for `bareFrame`.
    Triangles lastTriangles() const;

    /// Hands the triangles to SDL_RenderGeometry, one call for each batch, and shows them.
    double bareFrame(const Triangles& triangles);

    /// Starts a battle of the level, with every hint seen and every monster met, and builds its first frame. Waves
    /// given replace the level's own. Answers the seconds from the request to the frame.
    double enterBattle(int level, const std::string& waves = "");

    /// The same battle as the world map starts it, through the loading screen, whose frames are shown. Answers the
    /// seconds of the frame in which the battle was built.
    double loadBattle(int level);

    /// Picks the first titan if the battle asks for one.
    void pickTitan();

    /// The party never falls, so that a battle can run for as long as it is measured.
    static void keepPartyAlive();

    /// Presses or releases at the point, before the next step.
    static void touch(bool down, platform::Vec2 point);

    /// The live monster nearest the hero, or null.
    static Monster* nearestMonster();

    static int liveMonsters();
    static bool battleIsOver();

private:
    static void prepareBattle(int level);
    void finish();

    const platform::DrawList* lastList_ = nullptr;
    double lastFrameBusy_ = 0;
    std::vector<int> quadIndices_;
    void (*glFinish_)() = nullptr;
};

/// Wall-clock seconds.
double now();

/// Processor seconds of the calling thread.
double busy();

double median(std::vector<double> values);
