#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Action.h"

#include <functional>
#include <memory>

/// Jolts a node at random round the place where it stood when the shake began, and puts it back there at the end.
/// A shake begun on a node that is already shaking takes over from the running one, so the node always comes back
/// to where it stood before either.
class Shake : public platform::IntervalAction {
public:
    /// Where the target belongs now, given where it stood when the shake began.
    using Rest = std::function<platform::Vec2(const platform::Node& target, platform::Vec2 start)>;

    static std::unique_ptr<Shake> create(float durationSeconds, float strength);
    static std::unique_ptr<Shake> create(float durationSeconds, float strengthX, float strengthY);

    Shake(float durationSeconds, float strengthX, float strengthY);
    Shake(const Shake&) = delete;
    Shake& operator=(const Shake&) = delete;
    ~Shake() override;

    /// The shake jolts round this place and leaves the target there, instead of where it began: a map zoomed meanwhile
    /// belongs elsewhere.
    void setRest(Rest rest) { rest_ = std::move(rest); }

    std::unique_ptr<Shake> clone() const;

    /// The same jolts, since the offsets are drawn from a range symmetric about zero.
    std::unique_ptr<Shake> reverse() const;

protected:
    void start(platform::Node& target) override;
    void update(platform::Node& target, float progress) override;
    void stop(platform::Node& target) override;

private:
    platform::Vec2 restOf(const platform::Node& target) const;

    float durationSeconds_;
    float initialX_ = 0;
    float initialY_ = 0;
    float strengthX_ = 0;
    float strengthY_ = 0;
    platform::Node* target_ = nullptr; ///< While this shake moves it.
    Rest rest_;
};

/// A float in [min, max), from the C library's generator.
float fgRangeRand(float min, float max);
