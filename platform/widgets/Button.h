#pragma once

#include "platform/draw/Sprite.h"

#include <functional>
#include <optional>

namespace platform {

/// The pictures of a button. One that is left out is the normal one.
struct Looks {
    Picture normal;
    Picture pressed = {};
    Picture disabled = {};
};

/// A picture that swallows the touches on it and calls back when one is released inside.
/// It is as large as its normal look; children below z 0 lie under the look.
class Button : public Sprite {
public:
    using Callback = std::function<void(Button&)>;

    static std::shared_ptr<Button> create(Looks looks, Callback callback)
    {
        return std::make_shared<Button>(std::move(looks), std::move(callback));
    }

    Button(Looks looks, Callback callback);

    /// A disabled button lets touches through.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setLooks(Looks looks);
    const Looks& getLooks() const { return looks_; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool accepts(const Touch& touch) const;
    void setPressed(bool pressed);
    void showLook();

    Looks looks_;
    Callback callback_;
    std::optional<int> finger_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace platform
