/*
 * Draws one picture at its own size, and gives the node that size whenever the picture is set.
 */
#include "platform/draw/Sprite.h"

#include "platform/draw/DrawList.h"

namespace platform {

Sprite::Sprite(Picture picture)
{
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    setContentSize(picture_ ? picture_->size : Size{});
}

void Sprite::draw(DrawList& list, const Affine& toScene, float opacity)
{
    if (picture_ && picture_->texture) {
        // Uses the picture's size, not the node's, so a content size changed elsewhere moves the
        // picture's centre without stretching it.
        list.addRect({picture_->texture.get(), getColor(), opacity}, toScene,
                     Rect::around(getContentSize().center(), picture_->size), picture_->region);
    }
}

} // namespace platform
