#pragma once

#include "platform/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 24;
    Color color = kWhite; ///< Becomes the node's colour, which does not tint the outline.
    Align align = Align::Left;
    float wrapWidth = 0; ///< Unless 0, lines break at this width and the label is this wide.
    float outline = 0;
    Color outlineColor = {0, 0, 0};
};

/// UTF-8 text in the stage's font, anchored at its centre.
class Label : public Node {
public:
    static std::shared_ptr<Label> create(std::string_view text, const TextStyle& style = {})
    {
        return std::make_shared<Label>(text, style);
    }

    Label(std::string_view text, const TextStyle& style);

    void setText(std::string_view text);
    const std::string& getText() const { return text_; }

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;

private:
    struct Letter {
        char32_t code;
        std::size_t line;
        Vec2 pen; ///< On the baseline.
    };

    void layOut();
    void drawLetters(DrawList& list, const Affine& toScene, float outline, Color color, float opacity) const;

    std::string text_;
    TextStyle style_;
    std::vector<Letter> letters_;
};

} // namespace platform
