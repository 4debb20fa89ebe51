/*
 * Gives popups their shared parts and their way in and out. A popup first sets up a dimmer and a
 * sliding part, through buildBook or through addDimmer and setSlider, then calls slideIn, and
 * later close. The sliding part is kept in root with its two resting places, which slideIn and
 * close move it between; the dimmer stays outside root, so it fades without moving.
 */
#include "screens/PopupFrame.h"

#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {

constexpr Vec2 kDimmerScale{500, 300};
constexpr float kDimSeconds = 0.2f;
constexpr float kUndimSeconds = 0.3f;
constexpr Vec2 kBookHiddenAt{0, 700};
constexpr float kPagesBelowCentre = 30;
constexpr int kLinkCount = 6;
constexpr float kLinkOverlap = 19;
constexpr float kChainBelowTop = 30;
constexpr float kChainFromPageMiddle = 20;
constexpr float kPlateBelowTop = 20;
constexpr float kTitleBelowTop = 15;
constexpr float kDropSeconds = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounce = 20;
constexpr float kRiseSeconds = 0.15f;
constexpr float kCloseBelowTop = 10;

} // namespace

PopupFrame::PopupFrame()
{
    swallowTouches();
}

void PopupFrame::moveEndCallBack()
{
    removeFromParent();
}

PopupFrame::Pages PopupFrame::buildBook(std::string_view pageImage, std::string_view titleFrame)
{
    const Size visible = visibleSize();
    addDimmer();
    root = addChild(Node::create(), 1);
    setSlider(root, kBookHiddenAt, {0, 0});

    const Picture page = image(pageImage);
    const float halfPage = page->size.width / 2;
    const float pagesY = visible.height / 2 - kPagesBelowCentre;
    // Half a page to either side of the centre makes the inner edges meet there: 960 wide with
    // pages of 400 puts them at 280 and 680. The left page lies above the right one, so what it
    // carries across the seam is not covered.
    Sprite* left = root->addChild(Sprite::create(page), {visible.width / 2 - halfPage, pagesY}, 1);
    Sprite* right = root->addChild(Sprite::create(page), {visible.width / 2 + halfPage, pagesY}, 0);
    // One picture serves both pages. The flip also mirrors the right page's children: a small x
    // there lies at the outer edge, and the same chain x gives a symmetrical pair.
    right->setScaleX(-1);
    hangChain(*left, halfPage - kChainFromPageMiddle);
    hangChain(*right, halfPage - kChainFromPageMiddle);
    addTitle(*left, page->size.width, titleFrame);
    return {left, right};
}

void PopupFrame::addDimmer()
{
    dimmer = addChild(Sprite::create(frame("bg.png")), visibleSize().center(), 0);
    dimmer->setScale(kDimmerScale.x, kDimmerScale.y);
    // Starts invisible, or the dimmer would show at full strength before the fade-in takes hold.
    dimmer->setOpacity(0);
    dimmer->run(act::fadeIn(kDimSeconds));
}

void PopupFrame::setSlider(Node* slider, Vec2 hiddenAt, Vec2 shownAt)
{
    root = slider;
    hiddenAt_ = hiddenAt;
    shownAt_ = shownAt;
    root->setPosition(hiddenAt);
}

void PopupFrame::slideIn()
{
    // From above, the book falls to 20 below its place, swings to 20 above and settles, 0.4
    // seconds in all.
    root->setPosition(hiddenAt_);
    root->run(act::sequence(act::moveTo(kDropSeconds, shownAt_ + Vec2{0, -kBounce}),
                            act::moveTo(kBounceSeconds, shownAt_ + Vec2{0, kBounce}),
                            act::moveTo(kBounceSeconds, shownAt_)));
}

void PopupFrame::close(bool withClickSound)
{
    if (withClickSound) {
        SoundManager::getInstance()->playButtonSound();
    }
    // A popup closed early may still be fading in, and that fade would work against the fade-out.
    dimmer->stopAllActions();
    dimmer->run(act::fadeOut(kUndimSeconds));
    // Moves add up, so the slide-in has to stop for the book to go straight back up.
    root->stopAllActions();
    // The removal is queued behind the rise, so the popup stays alive until the book is back at
    // hiddenAt_.
    root->run(act::sequence(act::moveTo(kRiseSeconds, hiddenAt_), act::call([this] { moveEndCallBack(); })));
}

Looks PopupFrame::closeLooks()
{
    return {frame("btn_ext_0.png"), frame("btn_ext_1.png"), frame("btn_ext_0.png")};
}

std::vector<Looks> PopupFrame::toggleLooks(std::string_view offFrame, std::string_view onFrame)
{
    const Picture off = frame(offFrame);
    const Picture on = frame(onFrame);
    return {{off, on}, {on, off}};
}

Button* PopupFrame::addCloseButton(Node& parent, int z, std::function<void()> onClick)
{
    Menu* menu = parent.addChild(Menu::create(), {0, 0}, z);
    return menu->addChild(Button::create(closeLooks(), [onClick = std::move(onClick)](Button&) { onClick(); }));
}

Button* PopupFrame::addCornerCloseButton(Sprite& rightPage, int z, std::function<void()> onClick)
{
    Button* close = addCloseButton(rightPage, z, std::move(onClick));
    const Size button = close->getContentSize();
    // On the flipped page half a button from x = 0 is the outer right corner of the book.
    close->setPosition({button.width / 2, rightPage.getContentSize().height - button.height / 2 - kCloseBelowTop});
    return close;
}

void PopupFrame::hangChain(Sprite& hungFrom, float x)
{
    const float top = hungFrom.getContentSize().height;
    for (int i = 0; i < kLinkCount; ++i) {
        auto link = Sprite::create(frame("liantiao.png"));
        // Each link covers 19 of the one before, so the links look joined: a link 50 high gives
        // steps of 31. The anchor at the lower edge makes the positions count from the links'
        // bottoms.
        const float step = link->getContentSize().height - kLinkOverlap;
        link->setAnchor({0.5f, 0});
        hungFrom.addChild(std::move(link), {x, top - kChainBelowTop + static_cast<float>(i) * step}, -1);
    }
}

void PopupFrame::addTitle(Sprite& on, float x, std::string_view titleFrame)
{
    const float top = on.getContentSize().height;
    on.addChild(Sprite::create(image("worldmap/title_bg.png")), {x, top - kPlateBelowTop});
    // Added after the plate so that it is drawn over it, 5 above the plate's own position.
    on.addChild(Sprite::create(frame(titleFrame)), {x, top - kTitleBelowTop});
}
