/*
 * Follows one finger from press to release and calls back if it is let go over the button. The
 * touch handlers share `finger_` and `pressed_`, and changes of state end in `showLook`, which
 * picks the picture.
 */
#include "platform/widgets/Button.h"

namespace platform {

Button::Button(Looks looks, Callback callback) : callback_(std::move(callback))
{
    setLooks(std::move(looks));
    setTouchMode(TouchMode::OneByOne);
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    showLook();
}

void Button::setLooks(Looks looks)
{
    looks_ = std::move(looks);
    showLook();
}

bool Button::onTouchBegan(const Touch& touch)
{
    if (!accepts(touch)) {
        return false;
    }
    // Of several fingers only the latest can click.
    finger_ = touch.id;
    setPressed(true);
    return true;
}

void Button::onTouchMoved(const Touch& touch)
{
    if (finger_ == touch.id) {
        // Sliding off shows the button released but keeps the finger, so sliding back presses it
        // again.
        setPressed(accepts(touch));
    }
}

void Button::onTouchEnded(const Touch& touch)
{
    // Worked out before the cancelling below, which forgets the finger. The callback thus finds
    // the button already released.
    const bool clicked = finger_ == touch.id && accepts(touch);
    onTouchCancelled(touch);
    if (clicked && callback_) {
        callback_(*this);
    }
}

void Button::onTouchCancelled(const Touch& touch)
{
    if (finger_ == touch.id) {
        finger_.reset();
        setPressed(false);
    }
}

bool Button::accepts(const Touch& touch) const
{
    return enabled_ && isShown() && getContentRect().contains(convertToNodeSpace(touch.location));
}

void Button::setPressed(bool pressed)
{
    pressed_ = pressed;
    showLook();
}

void Button::showLook()
{
    const Picture& look = !enabled_ ? looks_.disabled : pressed_ ? looks_.pressed : looks_.normal;
    // A look that is not given falls back to the normal one, which must therefore be there.
    setPicture(look ? look : looks_.normal);
    // The size is that of the normal look in any state, so the area that takes touches does not
    // change under the finger.
    setContentSize(looks_.normal->size);
}

} // namespace platform
