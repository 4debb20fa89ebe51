#pragma once

#include "platform/draw/Sprite.h"

namespace platform {
struct TextStyle;
}

/// A plate with the text of a tutorial.
class HintBox : public platform::Sprite {
public:
    /// The guide with a speech plate, which wraps the text.
    static std::shared_ptr<HintBox> createLarge(int tutorialId);

    /// The battle's plain plate, whose text brings its own line break.
    static std::shared_ptr<HintBox> createSmall(int tutorialId, platform::Vec2 textOffsetFromCentre = {});

    /// A text indent of 0 leaves the text where it is centred.
    void extralInit(std::string_view plate, int tutorialId, const platform::TextStyle& style,
                    platform::Vec2 textOffsetFromCentre, float textIndent);
};
