/*
 * Steps the game one frame at a time and, for a baseline, draws the same triangles again through
 * plain SDL calls. Stepping leaves a pointer to the draw list just made, and the quad count and
 * the triangle copy read that pointer, so a frame must have been stepped before either is asked
 * for. Battles start by saving progress first and replacing the scene second, and the clock covers
 * only the frames that follow. The party, touch and monster helpers are static because they work
 * on the game's own singletons and stage, not on the rig.
 */
#include "bench/Rig.h"

#include "battle/BattleLayer.h"
#include "battle/MonsterContainer.h"
#include "battle/RoleSelectMenu.h"
#include "enemies/Monster.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "interface/RecoverLayer.h"
#include "platform/draw/DrawList.h"
#include "platform/scene/Stage.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/widgets/Button.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/UserDate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

using namespace platform;

namespace {

constexpr int kTutorialCount = 17;
constexpr float kKeepAliveShare = 0.4f;
constexpr double kLongestLoadingSeconds = 20;
constexpr auto kWaveHeader =
    "wave,count,monsterId,spawnInterval,firstSpawnTime,pathMode,firstPathId,lastPathId,moveType,strengthened\n";

// Fractions are cut off, not rounded: an x of 10.9 becomes 10.
SDL_Rect toSdl(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

// Colours already carry their alpha, so the source factor is one. Half-transparent white, stored
// as 0.5 throughout, gives 0.5 over black; ordinary alpha blending would multiply again and give
// 0.25.
SDL_BlendMode premultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The renderer that the game's display draws with: the one of the window whose context is current.
SDL_Renderer* gameRenderer()
{
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!renderer) {
        throw std::runtime_error("the game's renderer is not OpenGL");
    }
    return renderer;
}

} // namespace

// Only the difference of two readings means anything. The steady clock is used so that a change of
// the system time cannot bend a measure.
double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Time asleep or blocked does not count. Both readings of a pair must come from the same thread.
double busy()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Takes a copy, so the caller's times keep their order. An even count gives the upper of the
// middle two: 1, 2, 3, 4 answers 3.
double median(std::vector<double> values)
{
    if (values.empty()) {
        throw std::runtime_error("nothing was measured");
    }
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Window is the first base, so the display is already built when its address goes to the session.
Rig::Rig() : support::GameSession(&display)
{
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!glFinish_) {
        throw std::runtime_error("no OpenGL to wait for");
    }
}

void Rig::finish()
{
    glFinish_();
}

double Rig::wholeFrame()
{
    const double start = now();
    const double startBusy = busy();
    step();
    lastList_ = &draw();
    display.present(*lastList_);
    finish();
    // Read after the wait, so processor time spent inside glFinish counts as busy too.
    lastFrameBusy_ = busy() - startBusy;
    return now() - start;
}

// Nothing is presented, and the busy time of the last whole frame stays as it was.
double Rig::stepAndList()
{
    const double start = now();
    step();
    lastList_ = &draw();
    return now() - start;
}

int Rig::lastQuads() const
{
    return static_cast<int>(lastList_->vertices().size()) / DrawList::kVerticesPerQuad;
}

Triangles Rig::lastTriangles() const
{
    const DrawList& list = *lastList_;
    Triangles triangles;
    triangles.vertices.reserve(list.vertices().size());
    for (const DrawList::Vertex& vertex : list.vertices()) {
        triangles.vertices.push_back({{vertex.position.x, vertex.position.y},
                                      {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                      {vertex.uv.x, vertex.uv.y}});
    }
    for (const DrawList::Batch& batch : list.batches()) {
        // The cast is unchecked: it relies on the list's textures being SdlTexture objects. The
        // handle is borrowed, so the triangles must be drawn while the game still holds its
        // textures.
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle() : nullptr;
        triangles.calls.push_back({texture, batch.blended ? premultipliedBlending() : SDL_BLENDMODE_NONE,
                                   toSdl(batch.clip), batch.firstQuad * DrawList::kVerticesPerQuad,
                                   batch.quads * DrawList::kVerticesPerQuad});
    }
    return triangles;
}

double Rig::bareFrame(const Triangles& triangles)
{
    constexpr int kIndicesPerQuad = DrawList::kQuadIndices.size();
    // The index table only grows, and before the clock starts. Its length tells which vertex comes
    // next: with four vertices and six indices a quad, 12 stored indices mean two quads, so
    // filling resumes at vertex 8.
    for (int first = static_cast<int>(quadIndices_.size()) / kIndicesPerQuad * DrawList::kVerticesPerQuad;
         first < std::ssize(triangles.vertices); first += DrawList::kVerticesPerQuad) {
        for (const int corner : DrawList::kQuadIndices) {
            quadIndices_.push_back(first + corner);
        }
    }
    SDL_Renderer* renderer = gameRenderer();
    const double start = now();
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Triangles::Call& call : triangles.calls) {
        SDL_RenderSetClipRect(renderer, &call.clip);
        // SDL_RenderGeometry blends by the texture's mode when there is a texture, and by the
        // renderer's draw mode when there is none.
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, call.blending);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, call.blending);
        }
        // Indices count from the call's own first vertex, so every call can use the same table
        // from its start.
        SDL_RenderGeometry(renderer, call.texture, &triangles.vertices[call.firstVertex], call.vertices,
                           quadIndices_.data(), call.vertices / DrawList::kVerticesPerQuad * kIndicesPerQuad);
    }
    SDL_RenderPresent(renderer);
    finish();
    return now() - start;
}

double Rig::enterBattle(int level, const std::string& waves)
{
    // The rows come without a header, which is put in front here. The file is written before the
    // scene is replaced and outside the measured time.
    if (!waves.empty()) {
        writeAsset("config/MonsterRefreshConfig_" + std::to_string(level) + ".csv", kWaveHeader + waves);
    }
    prepareBattle(level);
    const double start = now();
    SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
    wholeFrame();
    return now() - start;
}

double Rig::loadBattle(int level)
{
    prepareBattle(level);
    SceneManager::getInstance()->replaceScene(SCENE_LOADING);
    // The limit is counted in game steps, not in real seconds, so a slow machine gets as many
    // frames as a fast one.
    for (long left = std::lround(kLongestLoadingSeconds * kStepsPerSecond); left > 0; --left) {
        const double frame = wholeFrame();
        if (support::find<BattleLayer>()) {
            return frame;
        }
    }
    throw std::runtime_error("the loading screen did not start the battle");
}

// Both loops include their last number. A tutorial numbered above kTutorialCount would keep its
// saved state.
void Rig::prepareBattle(int level)
{
    PlayerDateCenter& progress = *PlayerDateCenter::getInstance();
    progress.saveCurrentSelectLevel(level);
    progress.saveCurrentSelectMode(MODE_NORMAL);
    for (int tutorial = 1; tutorial <= kTutorialCount; ++tutorial) {
        progress.saveTutorial(tutorial, false);
    }
    for (int id = MONSTER_WEREWOLF; id <= MONSTER_PORTAL_BOSS; ++id) {
        progress.saveNewMonster(id, false);
    }
}

// Does nothing when no menu is open or no shown button carries the first role's tag.
void Rig::pickTitan()
{
    if (auto* menu = support::find<RoleSelectMenu>()) {
        for (Button* button : support::findShown<Button>(menu)) {
            if (button->getTag() == kRoleIds.front()) {
                tap(button);
                return;
            }
        }
    }
}

void Rig::keepPartyAlive()
{
    UserDate& party = *UserDate::getInstance();
    // Heals in steps until health is at least 40 percent: with a maximum of 1000, 350 is raised to
    // 400 or more, while 400 is left alone. The loop ends only because each addhp raises health.
    while (party.getPlayerHp() < kKeepAliveShare * party.getPlayerMaxHp()) {
        party.addhp();
    }
}

// Press and release share pointer 0, so a release ends the press made before it.
void Rig::touch(bool down, Vec2 point)
{
    if (down) {
        stage().input().press(0, point);
    } else {
        stage().input().release(0, point);
    }
}

Monster* Rig::nearestMonster()
{
    const Vec2 hero = UserDate::getInstance()->getPlayerPos();
    Monster* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        const float distance = (monster->getPosition() - hero).length();
        // Hidden monsters are passed over, and of two equally near the earlier one stays. The
        // result can be null while liveMonsters is above zero, as that count does not look at
        // isShown.
        if (monster->isShown() && distance < best) {
            best = distance;
            nearest = monster;
        }
    }
    return nearest;
}

int Rig::liveMonsters()
{
    return MonsterContainer::getInstance()->getMonsterCount();
}

// The recover layer counts as an end as well, beside winning and losing.
bool Rig::battleIsOver()
{
    return support::find<GameWinLayer>() || support::find<GameLosterLayer>() || support::find<RecoverLayer>();
}
