#pragma once

#include "platform/core/Files.h"
#include "platform/draw/DrawList.h"
#include "platform/scene/Stage.h"
#include "platform/store/Store.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingDisplay.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Search.h"
#include "tests/support/SetClock.h"

#include <functional>
#include <optional>

namespace support {

/// A stage on recording devices, with the baked assets, a set clock and a scratch store. It starts on an empty scene.
class Sandbox {
public:
    static constexpr platform::Size kScreenSize{1408, 768};
    static constexpr int kStepsPerSecond = 60;

    /// A real display, which must outlive the sandbox, takes the place of the recording one.
    explicit Sandbox(platform::Display* display = nullptr);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    SetClock& clock() { return clock_; }
    platform::Store& store() { return *store_; }
    std::string storePath() const { return scratch_.path("progress.db"); }
    RecordingAudio& audio() { return *audio_; }
    const RecordingDisplay& recordingDisplay() const { return recordingDisplay_; }

    /// The store's file, opened beside the store as another program would open it, to set or see what the store's
    /// own types cannot hold.
    platform::Database storeFile() const;

    /// Lays a file over the baked assets. It must be written before the game first reads that path.
    void writeAsset(std::string_view path, std::string_view bytes);

    /// The warnings logged since they were last taken.
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    /// Replaces the running scene with an empty one.
    platform::Node* openEmptyScene();

    /// The clock moves on by a sixtieth of a second with each step, whatever the time scale.
    void step(int steps = 1);

    /// Called after every step, whichever call took it, until another or none is given.
    void onEachStep(std::function<void()> watcher) { eachStep_ = std::move(watcher); }
    void advance(double seconds);

    /// Steps until the condition holds, and answers false if it has not within the time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double seconds = 60);

    /// These three take one step each.
    void press(platform::Vec2 point, int finger = 0);
    void moveTo(platform::Vec2 point, int finger = 0);
    void release(platform::Vec2 point, int finger = 0);

    /// A press and a release: two steps.
    void tap(platform::Vec2 point);

    /// Taps where the node is, so whatever covers it gets the touch. All three throw if there is nothing to tap.
    void tap(const platform::Node* node);
    void tapPicture(std::string_view name);
    void tapText(std::string_view text);

    void drag(platform::Vec2 from, platform::Vec2 to, int moves = 10);

    /// Two fingers, side by side round the centre, go from one distance apart to another.
    void pinch(platform::Vec2 center, float fromGap, float toGap, int moves = 10);
    void wheel(platform::Vec2 point, float notches);

    /// Builds the frame, without presenting it.
    const platform::DrawList& draw();

protected:
    /// Starts over like a new process, with no scene. The clock, the saved values and the assets remain.
    void restart();

private:
    ScratchFolder scratch_;
    platform::Files files_;
    SetClock clock_;
    RecordingDisplay recordingDisplay_;
    platform::Display& display_;
    std::vector<std::string> warnings_;
    std::optional<RecordingAudio> audio_;
    std::optional<platform::Store> store_;
    std::optional<platform::Stage> stage_;
    platform::DrawList drawList_;
    std::function<void()> eachStep_;
};

} // namespace support
