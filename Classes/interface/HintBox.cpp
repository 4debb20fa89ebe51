#include "interface/HintBox.h"

#include "platform/draw/Label.h"
#include "services/NodeFactory.h"
#include "services/TextFactory2.h"

using namespace platform;

namespace {

constexpr TextStyle kLargeText{.size = 28, .wrapWidth = 500};
constexpr TextStyle kSmallText{.size = 28};
constexpr Vec2 kLargeTextOffset{80, -40};

} // namespace

std::shared_ptr<HintBox> HintBox::createLarge(int tutorialId)
{
    return makeNode<HintBox>("common/tip_bg.png", tutorialId, kLargeText, kLargeTextOffset);
}

std::shared_ptr<HintBox> HintBox::createSmall(int tutorialId, Vec2 textOffsetFromCentre)
{
    return makeNode<HintBox>("common/tip_bg2.png", tutorialId, kSmallText, textOffsetFromCentre);
}

void HintBox::extralInit(std::string_view plate, int tutorialId, const TextStyle& style, Vec2 textOffsetFromCentre)
{
    auto* texts = TextFactory2::getInstance();
    texts->loadTutorials();
    setPicture(image(plate));
    addChild(Label::create(texts->getTutorialText(tutorialId), style),
             getContentSize().center() + textOffsetFromCentre);
}
