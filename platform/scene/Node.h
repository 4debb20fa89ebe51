#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/NotificationCenter.h"
#include "platform/scene/Agenda.h"
#include "platform/scene/Touch.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class DrawList;

/// A thing in the scene: it has a place, owns its children, and runs actions, timers and listeners.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Keeps the child's own z. The pointer returned is good for as long as the child stays in the tree.
    template <class T>
    T* addChild(std::shared_ptr<T> child)
    {
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }

    template <class T>
    T* addChild(std::shared_ptr<T> child, int z)
    {
        child->setZOrder(z);
        return addChild(std::move(child));
    }

    template <class T>
    T* addChild(std::shared_ptr<T> child, Vec2 position, int z = 0)
    {
        child->setPosition(position);
        return addChild(std::move(child), z);
    }

    /// Stops everything in the subtree at once. Its memory lasts until the running callback has returned.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }

    /// In drawing order: by z, then as added.
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    int getZOrder() const { return z_; }
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Place and look

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    float getRotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

    /// The point of the content, in fractions of its size, that stands on the node's position.
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    Rect getContentRect() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    void setContentSize(Size size) { contentSize_ = size; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Visible, with all its ancestors.
    bool isShown() const;

    /// A node that only shows, such as a glow round a button or a hint over a field: a search for what lies under a
    /// touch looks through it and its descendants to what stands behind.
    bool passesTouches() const { return passesTouches_; }
    void setPassesTouches(bool passes) { passesTouches_ = passes; }

    /// Opacity reaches the children too; the colour tints this node alone.
    std::uint8_t getOpacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    Affine toParent() const;
    Affine toScene() const;
    Vec2 convertToNodeSpace(Vec2 scenePoint) const { return toScene().inverse() * scenePoint; }

    /// In the parent's space.
    virtual Rect getBoundingBox() const;

    // Time

    /// In the running scene.
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    bool isLive() const { return running_ && !paused_; }

    /// Holds this node's timers, actions, animation and touches, but not its children's. Pauses are not counted.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    void run(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag) { agenda_.stopAction(*this, tag); }
    void stopAllActions() { agenda_.stopAllActions(*this); }
    bool hasAction(int tag) const { return agenda_.hasAction(tag); }

    /// A timer is known by its method, which takes the seconds that have passed or nothing.
    /// Starting one that already runs changes its interval but not its progress.
    template <auto Method>
    void every(float seconds)
    {
        startTimer(&invoke<Method>, Agenda::Rhythm::Every, seconds);
    }

    template <auto Method>
    void after(float seconds)
    {
        startTimer(&invoke<Method>, Agenda::Rhythm::Once, seconds);
    }

    template <auto Method>
    void eachFrame()
    {
        startTimer(&invoke<Method>, Agenda::Rhythm::EachFrame, 0);
    }

    template <auto Method>
    void cancel()
    {
        agenda_.cancelTimer(&invoke<Method>);
    }

    void cancelAllTimers() { agenda_.cancelAllTimers(); }

    /// Calls the method, which takes the payload or nothing, for each such notice until the node is removed.
    template <auto Method>
    void observe(std::string_view notification)
    {
        subscribe(notification, [this](const std::string& payload) { callWithOrWithout(*this, Method, payload); });
    }

    /// Adds the subtree to the list, back to front.
    void visit(DrawList& list, const Affine& parentToScene, float parentOpacity);

protected:
    /// Draws this node alone. `opacity`, from 0 to 1, already includes the node's own.
    virtual void draw(DrawList& /*list*/, const Affine& /*toScene*/, float /*opacity*/) {}

    /// Draws the node between its children. Overridden to clip them, or to draw under all of them.
    virtual void drawSubtree(DrawList& list, const Affine& toScene, float opacity);

    /// From now on `animate` is called at every step, after all timers. Cancelling timers does not end it.
    void startAnimating();
    virtual void animate(float /*seconds*/) {}

    void setTouchMode(TouchMode mode) { touchMode_ = mode; }

    /// Claims the touch by answering true.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Answers true to use up a turn of the mouse wheel; notches count away from the user.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }

    /// Whether this node's descendants can be touched at the point.
    virtual bool admitsTouch(Vec2 /*location*/) const { return true; }

    /// Answers true to take a moving touch away from the descendant that claimed it, which is cancelled.
    virtual bool interceptTouch(const Touch&) { return false; }

    /// `onTouchesMoved` gets every finger that is down, moved or not. A pause ends the touches.
    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}

private:
    friend class Scheduler;
    friend class Stage;
    friend class TouchDispatcher;

    template <class Owner, class Signature, class Argument>
    static void callWithOrWithout(Node& node, Signature Owner::*method, const Argument& argument)
    {
        auto& owner = static_cast<Owner&>(node);
        if constexpr (std::is_invocable_v<decltype(method), Owner&>) {
            (owner.*method)();
        } else {
            (owner.*method)(argument);
        }
    }

    template <auto Method>
    static void invoke(Node& node, float seconds)
    {
        callWithOrWithout(node, Method, seconds);
    }

    void adopt(std::shared_ptr<Node> child);
    void enter();
    void leave();
    void enlist();
    void startTimer(Agenda::Callback callback, Agenda::Rhythm rhythm, float seconds);
    void subscribe(std::string_view notification, NotificationCenter::Handler handler);

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool animating_ = false;
    bool enlisted_ = false;
    bool passesTouches_ = false;
    TouchMode touchMode_ = TouchMode::None;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;
    std::uint64_t arrivals_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Color color_;

    Agenda agenda_;
    std::vector<NotificationCenter::Subscription> subscriptions_;
    std::string name_;
};

/// A counted reference to a node, which keeps it readable after it has left the scene.
template <class T>
std::shared_ptr<T> retain(T* node)
{
    return node ? std::static_pointer_cast<T>(node->shared_from_this()) : nullptr;
}

/// Removes the node, if there is one, and forgets it.
template <class T>
void dismiss(T*& node)
{
    if (node) {
        node->removeFromParent();
        node = nullptr;
    }
}

} // namespace platform
