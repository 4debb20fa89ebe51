#include "interface/HintBox.h"

#include "platform/draw/Label.h"
#include "services/NodeFactory.h"
#include "services/TextFactory2.h"

using namespace platform;

namespace {

constexpr TextStyle kLargeText{.size = 28, .wrapWidth = 500};
constexpr TextStyle kSmallText{.size = 28};
constexpr Vec2 kLargeTextOffset{80, -40};
/// Wherever its caller centres the text, a small plate's text starts no further in than this, so that every battle
/// hint is indented alike, just clear of the plate's emblem.
constexpr float kSmallTextIndent = 44;

} // namespace

std::shared_ptr<HintBox> HintBox::createLarge(int tutorialId)
{
    return makeNode<HintBox>("common/tip_bg.png", tutorialId, kLargeText, kLargeTextOffset, 0.0f);
}

std::shared_ptr<HintBox> HintBox::createSmall(int tutorialId, Vec2 textOffsetFromCentre)
{
    return makeNode<HintBox>("common/tip_bg2.png", tutorialId, kSmallText, textOffsetFromCentre, kSmallTextIndent);
}

void HintBox::extralInit(std::string_view plate, int tutorialId, const TextStyle& style, Vec2 textOffsetFromCentre,
                         float textIndent)
{
    // A hint stands over the field, and a tap on it is meant for what it points at.
    setPassesTouches(true);
    auto* texts = TextFactory2::getInstance();
    texts->loadTutorials();
    setPicture(image(plate));
    const std::string text = texts->getTutorialText(tutorialId);
    const Vec2 centre = getContentSize().center() + textOffsetFromCentre;
    auto label = Label::create(text, style);
    // Left-aligned lines in a label widened to the left keep the label's centre and start at the indent.
    if (const float reach = 2 * (centre.x - textIndent); textIndent > 0 && label->getContentSize().width < reach) {
        TextStyle widened = style;
        widened.wrapWidth = reach;
        label = Label::create(text, widened);
    }
    addChild(std::move(label), centre);
}
