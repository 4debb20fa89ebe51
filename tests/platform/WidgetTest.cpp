/*
 * Drives buttons, a toggle and a scroll view through simulated touches and wheel turns on a test
 * stage, and checks pictures, click counts and scroll offsets. Buttons report through a callback
 * that raises a counter, so a lost, doubled or misrouted touch shows up as a wrong number. The
 * scroll view tests build on the button fixture, because a view and the buttons in its content
 * compete for the same finger. Time passes only as the tests step it, so coasting and bouncing
 * need explicit advances before the offset is read.
 */
#include "platform/widgets/Menu.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/StageTest.h"

using namespace platform;
using support::scene;

namespace {

Picture look(const char* name)
{
    return std::make_shared<SpriteFrame>(SpriteFrame{name, {100, 40}});
}

class ButtonTest : public support::StageTest {
protected:
    static constexpr Vec2 kInside{200, 200};
    // 100 above kInside, while a button 40 high reaches only 20 from its centre.
    static constexpr Vec2 kOutside{200, 300};

    // The callback keeps a reference to count, which must outlive every tap on the button.
    Button* addButton(Node* parent, Vec2 position, int& count)
    {
        return parent->addChild(Button::create({look("normal"), look("pressed")}, [&count](Button&) { ++count; }),
                                position);
    }

    int clicks = 0;
};

TEST_F(ButtonTest, ItFiresOnReleaseInsideAndLooksPressedOnlyWhileTheFingerIsOnIt)
{
    const Button* button = addButton(scene(), kInside, clicks);
    press(kInside);
    EXPECT_EQ(button->getPicture()->name, "pressed");
    moveTo(kOutside);
    EXPECT_EQ(button->getPicture()->name, "normal");
    release(kOutside);
    // A touch that begins off the button must not click, even though it ends on it.
    drag(kOutside, kInside);
    EXPECT_EQ(clicks, 0);

    press(kInside);
    moveTo(kOutside);
    moveTo(kInside);
    release(kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getPicture()->name, "normal");

    pinch(kInside, 20, 20);
    EXPECT_EQ(clicks, 2) << "two fingers make one click";
}

TEST_F(ButtonTest, ItHonoursMirroringAndRotation)
{
    Button* button = addButton(scene(), kInside, clicks);
    button->setAnchor({0, 0.5f});
    button->setScaleX(-1);
    button->setRotation(90);
    // The button's far end, local (80, 0), mirrors to (-80, 0) and then turns clockwise to (0,
    // 80). This tap would hit if both settings were ignored, the next one if only the mirroring
    // were.
    tap(kInside + Vec2{80, 0});
    tap(kInside + Vec2{0, -80});
    EXPECT_EQ(clicks, 0);
    tap(kInside + Vec2{0, 80});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HiddenDisabledOrPausedItDropsItsTouchAndLetsOthersThrough)
{
    const std::function<void(Button&)> obstacles[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.getParent()->setVisible(false); },
        [](Button& button) { button.pause(); },
    };
    for (const auto& obstruct : obstacles) {
        int clicksBehind = 0;
        addButton(openEmptyScene(), kInside, clicksBehind);
        // The menu gives this button a parent of its own, so hiding the parent leaves the button
        // behind it on show.
        Button* button = addButton(scene()->addChild(Menu::create()), kInside, clicks);
        press(kInside);
        obstruct(*button);
        release(kInside);
        EXPECT_EQ(button->getPicture()->name, "normal");
        tap(kInside);
        EXPECT_EQ(clicks, 0);
        // Exactly one: the later tap gets through, but the release of the interrupted press does
        // not count for the button behind.
        EXPECT_EQ(clicksBehind, 1);
    }
}

TEST_F(ButtonTest, ItMayReplaceTheScene)
{
    scene()->addChild(Button::create({look("leave")},
                                     [this](Button& button) {
                                         stage().replaceScene(Node::create());
                                         // The callback still uses its button and its capture
                                         // after replacing the scene, so both must last until it
                                         // returns.
                                         button.setEnabled(false);
                                         ++clicks;
                                     }),
                      kInside);
    tapPicture("leave");
    tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AToggleTurnsBeforeItCallsBackAndIsSetInSilence)
{
    std::vector<int> seen;
    auto* toggle = scene()->addChild(Toggle::create({{look("on")}, {look("off")}},
                                                    [&](Toggle& turned) { seen.push_back(turned.getSelectedIndex()); }),
                                     kInside);
    // Index 1 shows "off" and adds nothing to seen; the two taps then record 0 and 1.
    toggle->setSelectedIndex(1);
    tapPicture("off");
    tapPicture("on");
    EXPECT_THAT(seen, testing::ElementsAre(0, 1));
}

class ScrollViewTest : public ButtonTest {
protected:
    // View height less content height, 200 - 1000; offset 0 is the bottom end.
    static constexpr float kAtTop = -800;

    float offset() const { return view->getContent()->getPosition().y; }

    ScrollView* view = scene()->addChild(ScrollView::create({200, 200}, {200, 1000}), {100, 100});
};

TEST_F(ScrollViewTest, ItStartsAtTheTopClipsTouchesAndADragCancelsTheClick)
{
    int clippedClicks = 0;
    // At the top this lies at y 100 - 800 + 900 = 200, right under kInside; the next button lands
    // at 50, below the view's edge at 100.
    addButton(view->getContent(), {100, 900}, clicks);
    tap(addButton(view->getContent(), {100, 750}, clippedClicks));
    EXPECT_EQ(clippedClicks, 0);

    drag(kInside, kInside + Vec2{2, 4});
    EXPECT_EQ(clicks, 1) << "an unsteady finger still clicks";
    EXPECT_EQ(offset(), kAtTop);

    // The button scrolls along under the finger, so it is the view taking over the touch that
    // prevents a click.
    drag(kInside, kInside + Vec2{0, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(offset(), kAtTop + 40);
}

TEST_F(ScrollViewTest, AFlingCoastsButAFingerThatRestedDoesNot)
{
    press(kInside);
    moveTo(kOutside);
    advance(0.5);
    release(kOutside);
    advance(1);
    EXPECT_EQ(offset(), kAtTop + 100);

    drag(kInside, kOutside);
    advance(3);
    const float rest = offset();
    // The drag alone gives 100 more, up to kAtTop + 200; the rest must come from coasting.
    EXPECT_GT(rest, kAtTop + 250);
    advance(1);
    EXPECT_EQ(offset(), rest);
}

TEST_F(ScrollViewTest, ItBouncesBackFromBothEnds)
{
    drag(kInside, kInside - Vec2{0, 150});
    EXPECT_LT(offset(), kAtTop - 20);
    advance(1.5);
    EXPECT_EQ(offset(), kAtTop);

    // The finger covers 500 of the 800, so the fling has to carry the content to the end.
    drag(kInside, kInside + Vec2{0, 500}, 3);
    advance(3);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsOnlyOverItAndStopsAtTheEnds)
{
    wheel({500, 500}, -1);
    wheel(kInside, 1);
    EXPECT_EQ(offset(), kAtTop);
    wheel(kInside, -100);
    EXPECT_EQ(offset(), 0);
}

} // namespace
