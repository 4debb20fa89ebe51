#pragma once

#include "platform/draw/SpriteFrame.h"
#include "platform/scene/Node.h"

#include <string>
#include <string_view>

namespace platform {

/// A number set from a strip of the digits 0 to 9, anchored at its centre. Any other character leaves a gap.
class DigitLabel : public Node {
public:
    static std::shared_ptr<DigitLabel> create(std::string_view text, Picture strip, Size cell)
    {
        return std::make_shared<DigitLabel>(text, std::move(strip), cell);
    }

    DigitLabel(std::string_view text, Picture strip, Size cell);

    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;

private:
    std::string text_;
    Picture strip_;
    Size cell_;
};

} // namespace platform
