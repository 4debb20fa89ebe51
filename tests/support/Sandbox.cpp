/*
 * Drives a stage by hand on devices that record or wait to be told. The constructor routes the log
 * here, then builds the devices and the stage through `restart`. The gestures pass their events to
 * the stage's input and then call `step`, which moves the clock, steps the stage and calls the
 * watcher, so time passes only as these calls make it.
 */
#include "tests/support/Sandbox.h"

#include "platform/core/Log.h"
#include "platform/draw/Graphics.h"

#include <cstdlib>

using namespace platform;

namespace support {
namespace {

// Turns a failed search into an exception that names what was sought, before the null is
// dereferenced.
const Node& expected(const Node* node, std::string_view what)
{
    if (!node) {
        throw std::runtime_error(std::string("nothing to tap: ").append(what));
    }
    return *node;
}

} // namespace

Sandbox::Sandbox(Display* display)
    : files_({scratch_.path("assets"), Files::defaultRoot()}), display_(display ? *display : recordingDisplay_)
{
    log::setSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) {
            warnings_.emplace_back(line);
        }
    });
    // This must come before the check below, since it resets the recording display to a closed
    // one.
    restart();
    if (!display_.isOpen()) {
        display_.open("Sandbox", kScreenSize, {});
    }
    stage_->setDesignResolution(kScreenSize);
    stage_->graphics().setFont("fonts/fzyt.ttf");
    openEmptyScene();
}

Sandbox::~Sandbox()
{
    // The stage goes first, while the sink can still keep its last warnings. The sink captures
    // `this`, so it must not outlive the sandbox.
    stage_.reset();
    log::setSink({});
}

void Sandbox::restart()
{
    // The stage was built on the devices replaced below, so it has to go before them.
    stage_.reset();
    recordingDisplay_ = {};
    audio_.emplace(files_);
    store_.emplace(storePath());
    stage_.emplace(Devices{display_, *audio_, clock_, files_, *store_});
    // The same seed each time makes the sequence of `std::rand` repeat from run to run.
    std::srand(1);
}

platform::Database Sandbox::storeFile() const
{
    return {scratch_.path("progress.db"), platform::Database::Access::ReadWrite};
}

void Sandbox::writeAsset(std::string_view path, std::string_view bytes)
{
    scratch_.write(std::string("assets/").append(path), bytes);
}

Node* Sandbox::openEmptyScene()
{
    stage_->endScene();
    stage_->replaceScene(Node::create());
    return scene();
}

void Sandbox::step(int steps)
{
    for (int i = 0; i < steps; ++i) {
        // The clock moves first, so the stage's step already sees the new time.
        clock_.advance(1.0 / kStepsPerSecond);
        stage_->step();
        if (eachStep_) {
            eachStep_();
        }
    }
}

void Sandbox::advance(double seconds)
{
    // Rounds to the nearest whole step: 0.99 seconds is 59.4 steps and takes 59.
    step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

bool Sandbox::stepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last. One second allows 60
    // steps and 61 tests, and a condition that already holds takes no step.
    for (long left = std::lround(seconds * kStepsPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Sandbox::press(Vec2 point, int finger)
{
    stage_->input().press(finger, point);
    step();
}

void Sandbox::moveTo(Vec2 point, int finger)
{
    stage_->input().move(finger, point);
    step();
}

void Sandbox::release(Vec2 point, int finger)
{
    stage_->input().release(finger, point);
    step();
}

void Sandbox::tap(Vec2 point)
{
    press(point);
    release(point);
}

void Sandbox::tap(const Node* node)
{
    tap(centerOf(expected(node, "a null node")));
}

void Sandbox::tapPicture(std::string_view name)
{
    tap(centerOf(expected(findPicture(name), name)));
}

void Sandbox::tapText(std::string_view text)
{
    tap(centerOf(expected(findText(text), text)));
}

void Sandbox::drag(Vec2 from, Vec2 to, int moves)
{
    press(from);
    for (int i = 1; i <= moves; ++i) {
        // With 10 moves the first goes a tenth of the way and the last lands on `to`. With the
        // press and the release, that makes 12 steps.
        moveTo(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
    release(to);
}

void Sandbox::pinch(Vec2 center, float fromGap, float toGap, int moves)
{
    const auto withBothFingers = [&](auto event, float gap) {
        (stage_->input().*event)(0, center - Vec2{gap / 2, 0});
        (stage_->input().*event)(1, center + Vec2{gap / 2, 0});
        // One step serves both fingers, so the stage never steps with only one of them moved.
        step();
    };
    withBothFingers(&TouchDispatcher::press, fromGap);
    for (int i = 1; i <= moves; ++i) {
        withBothFingers(&TouchDispatcher::move,
                        std::lerp(fromGap, toGap, static_cast<float>(i) / static_cast<float>(moves)));
    }
    withBothFingers(&TouchDispatcher::release, toGap);
}

void Sandbox::wheel(Vec2 point, float notches)
{
    stage_->input().wheel(point, notches);
    step();
}

const DrawList& Sandbox::draw()
{
    // The list is reused, so the next call overwrites the frame that an earlier one returned.
    drawList_.reset(stage_->visibleSize(), display_.pixelSize());
    stage_->draw(drawList_);
    return drawList_;
}

} // namespace support
