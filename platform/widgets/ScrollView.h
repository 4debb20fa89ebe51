#pragma once

#include "platform/scene/Node.h"

#include <optional>

namespace platform {

/// A window on taller content, which is dragged, flung or wheeled up and down and bounces at its ends.
/// It is anchored at its lower left, starts at the top, and clips drawing and touches.
class ScrollView : public Node {
public:
    static std::shared_ptr<ScrollView> create(Size viewSize, Size innerSize)
    {
        return std::make_shared<ScrollView>(viewSize, innerSize);
    }

    ScrollView(Size viewSize, Size innerSize);

    /// The parent of whatever scrolls: of the inner size, but no smaller than the view.
    Node* getContent() const { return content_; }

protected:
    void drawSubtree(DrawList& list, const Affine& toScene, float opacity) override;
    void animate(float seconds) override;

    bool admitsTouch(Vec2 location) const override;
    bool interceptTouch(const Touch& touch) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

private:
    void grab(const Touch& touch);
    float withinEnds(float y) const;
    float overshoot() const;
    void scrollTo(float y) { content_->setPosition({0, y}); }
    void scrollBy(float distance) { scrollTo(content_->getPosition().y + distance); }

    Node* content_;
    std::optional<int> finger_;
    float draggedThisStep_ = 0;
    float velocity_ = 0;
};

} // namespace platform
