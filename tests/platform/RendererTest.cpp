/*
 * Draws small scenes on the real renderer and compares pixels of the captured picture with the
 * colours they must have. The scenes mostly show one picture with four coloured quarters, so a
 * single probe tells which part of it landed at a point and whether it was turned, cut off or
 * tinted. A test fills the scene first, then expectColors draws it once and checks its probes
 * against that one capture. The label test counts pixels in whole areas, and the glyph test reads
 * the draw list without capturing anything. Points are given in scene coordinates, with y running
 * upwards.
 */
#include "platform/draw/ColorLayer.h"
#include "platform/draw/DigitLabel.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/ScrollView.h"
#include "tests/platform/OffscreenTest.h"
#include "tests/platform/TestPictures.h"

using namespace platform;
using support::scene;

namespace {

class RendererTest : public OffscreenTest {
protected:
    // Runs before the test body, so quarters() finds its file from the first call on.
    RendererTest() { writeAsset("quarters.pvr.ccz", quarteredPicture()); }

    static Picture quarters() { return image("quarters.pvr.ccz"); }

    static bool shows(const Image& picture, Vec2 point, Color color)
    {
        // Picture rows are counted from the top while points count from the bottom, so y = 0 reads
        // the last row.
        const std::uint8_t* pixel =
            picture.at(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
        // The three channel differences are summed, which leaves room for rounding in blending;
        // alpha is not compared.
        return std::abs(pixel[0] - color.r) + std::abs(pixel[1] - color.g) + std::abs(pixel[2] - color.b) <= 6;
    }

    static int count(const Image& picture, const Rect& area, Color color)
    {
        int pixels = 0;
        // Both loops step by one and stop short of the far edge, so a 3 by 3 area looks at nine
        // pixels.
        for (float y = area.y; y < area.maxY(); ++y) {
            for (float x = area.x; x < area.maxX(); ++x) {
                pixels += shows(picture, {x, y}, color);
            }
        }
        return pixels;
    }

    void expectColors(std::initializer_list<std::pair<Vec2, Color>> probes)
    {
        const Image picture = display.capture(draw());
        for (const auto& [point, color] : probes) {
            EXPECT_TRUE(shows(picture, point, color)) << "at " << point.x << ", " << point.y;
        }
    }
};

// The clockwise quarter turn brings the red upper left quarter to the upper right, hence red at
// 325, 125. The 40 by 30 frame centred on 500, 100 ends at y = 115, so 500, 120 stays black. At
// 705, 75 the white quarter is tinted yellow and half faded over black, giving 128, 128, 0; where
// the half opaque blue layer covers it, that halves again to 64, 64 and gains 128 blue.
TEST_F(RendererTest, SpritesStandUprightTurnClockwiseAndBlend)
{
    writeAsset("sheet.plist", sheetWith("green.png"));
    stage().graphics().loadSheet("sheet.plist");
    scene()->addChild(Sprite::create(quarters()), {100, 100});
    scene()->addChild(Sprite::create(quarters()), {300, 100})->setRotation(90);
    scene()->addChild(Sprite::create(frame("green.png")), {500, 100});
    auto* faded = scene()->addChild(Sprite::create(quarters()), {700, 100});
    faded->setOpacity(128);
    faded->setColor({255, 255, 0});
    scene()->addChild(ColorLayer::create({0, 0, 255, 128}), {710, 0});

    expectColors({{{50, 149}, kRed},
                  {{49, 149}, kBlack},
                  {{50, 150}, kBlack},
                  {{125, 125}, kGreen},
                  {{75, 75}, kBlue},
                  {{325, 125}, kRed},
                  {{481, 86}, kGreen},
                  {{518, 113}, kGreen},
                  {{500, 120}, kBlack},
                  {{705, 75}, {128, 128, 0}},
                  {{725, 75}, {64, 64, 128}}});
}

// At 60 percent the rightward bar shows x from 50 to 110. Red still reaches up to x = 100, whereas
// a squeezed picture would change to green at 80. The radial bar at 62.5 percent sweeps 225
// degrees clockwise from the top: 470, 60 lies at about 217 degrees and shows, 460, 70 at about
// 233 and does not.
TEST_F(RendererTest, BarsUncoverTheirPictureWithoutSqueezingIt)
{
    scene()->addChild(ProgressBar::create(quarters(), Fill::Rightward), {100, 100})->setPercentage(60);
    scene()->addChild(ProgressBar::create(quarters(), Fill::Upward), {300, 100})->setPercentage(60);
    scene()->addChild(ProgressBar::create(quarters(), Fill::Radial), {500, 100})->setPercentage(62.5f);

    expectColors({{{95, 125}, kRed},
                  {{105, 125}, kGreen},
                  {{115, 125}, kBlack},
                  {{275, 95}, kBlue},
                  {{275, 105}, kRed},
                  {{275, 115}, kBlack},
                  {{547, 147}, kGreen},
                  {{547, 53}, kWhite},
                  {{470, 60}, kBlue},
                  {{460, 70}, kBlack},
                  {{495, 140}, kBlack}});
}

TEST_F(RendererTest, DigitsComeFromTheirCells)
{
    // Cells of 10 pixels divide the picture into ten, so "9" takes the last, green one and "0" the
    // first, red one. The dash has no cell but still takes up a place between them.
    scene()->addChild(DigitLabel::create("9-0", quarters(), {10, 100}), {100, 100});
    expectColors({{{90, 125}, kGreen}, {{100, 125}, kBlack}, {{110, 125}, kRed}});
}

TEST_F(RendererTest, ChineseTextIsWrappedAlignedAndOutlined)
{
    auto* label = scene()->addChild(
        Label::create(
            "四方泰",
            {.size = 60, .color = kGreen, .align = Align::Right, .wrapWidth = 150, .outline = 3, .outlineColor = kRed}),
        {300, 300});
    const Rect box = label->getBoundingBox();
    const Image picture = display.capture(draw());
    const auto cell = [&](float left, float line) {
        return Rect{box.x + left, box.maxY() - (line + 1) * box.height / 2, 60, box.height / 2};
    };

    // Two letters of 60 fit into 150, and the third wraps. Right alignment starts the first line
    // at 30 and puts the lone letter at 90, which leaves the area from 20 to 80 of the second line
    // empty.
    for (const Rect& letter : {cell(30, 0), cell(90, 0), cell(90, 1)}) {
        EXPECT_GT(count(picture, letter, kGreen), 300);
        EXPECT_GT(count(picture, letter, kRed), 300);
    }
    EXPECT_EQ(count(picture, cell(20, 1), kGreen) + count(picture, cell(20, 1), kRed), 0);

    // The outline goes all the way round: the fill touches the background nowhere.
    for (float y = box.y; y < box.maxY(); ++y) {
        for (float x = box.x; x < box.maxX(); ++x) {
            // The neighbourhood is counted only around green pixels, since the left condition is
            // tested first.
            ASSERT_FALSE(shows(picture, {x, y}, kGreen) && count(picture, {x - 1, y - 1, 3, 3}, kBlack) > 0);
        }
    }
}

TEST_F(RendererTest, GlyphsAreRenderedForThePixelsTheyCoverAndSpillOntoFurtherPages)
{
    scene()->addChild(Label::create("四方泰坦怪物森林沙漠雪山火焰岩浆", {.size = 80}), {704, 300});
    const auto firstGlyph = [](float scale) {
        DrawList list;
        // The target gets more pixels than the scene has units, as on a dense screen; vertex
        // positions come out in those pixels, so they can be compared with texels one to one.
        list.reset(kScreenSize, {kScreenSize.width * scale, kScreenSize.height * scale});
        stage().draw(list);
        const DrawList::Vertex* corners = list.vertices().data();
        const float texels = (corners[1].uv.x - corners[0].uv.x) * list.batches()[0].texture->size().width;
        EXPECT_NEAR(corners[1].position.x - corners[0].position.x, texels, 0.01);
        return std::pair{texels, list.batches().size()};
    };
    const auto plain = firstGlyph(1);
    const auto dense = firstGlyph(2);
    EXPECT_NEAR(dense.first, 2 * plain.first, 5);
    EXPECT_EQ(plain.second, 1u);
    // Glyphs of twice the size no longer fit on one page, and a change of texture begins a new
    // batch.
    EXPECT_GT(dense.second, 1u);
}

TEST_F(RendererTest, AScrollViewClipsItsContentAndNothingElse)
{
    auto* view = scene()->addChild(ScrollView::create({200, 100}, {200, 400}), {100, 200});
    // The layer starts left of and below the view's window, which spans 100 to 300 by 200 to 300,
    // so the black probes just outside show the clipping. The sprite is added after the view to
    // show that the clip ends with it.
    view->getContent()->addChild(ColorLayer::create(kBlue), {-100, -100});
    scene()->addChild(Sprite::create(quarters()), {500, 100});

    expectColors({{{100, 200}, kBlue},
                  {{299, 299}, kBlue},
                  {{99, 250}, kBlack},
                  {{300, 250}, kBlack},
                  {{200, 199}, kBlack},
                  {{200, 300}, kBlack},
                  {{475, 125}, kRed}});
}

TEST_F(RendererTest, ASkeletonIsPosedFadedAndLit)
{
    writeAsset("arm.json", kArmSkeleton);
    writeAsset("arm.atlas", kArmAtlas);
    auto* swung = scene()->addChild(SkeletonAnimation::create("arm"), {190, 180});
    swung->play("swing", false);
    swung->setOpacity(128);
    scene()->addChild(SkeletonAnimation::create("arm"), {490, 180})->play("shine", true);
    // This is past the half second of "swing", so the arm rests at 90 degrees, pointing down from
    // its shoulder at 200, 200. In "shine" the additive glow adds blue to the red beneath it,
    // giving 255, 0, 255.
    advance(0.75);

    expectColors({{{200, 180}, {128, 0, 0}},
                  {{200, 140}, {0, 128, 0}},
                  {{240, 200}, kBlack},
                  {{505, 200}, kRed},
                  {{520, 200}, {255, 0, 255}},
                  {{560, 200}, kGreen}});
}

TEST_F(RendererTest, AMapsLayersLieUnderAllItsChildren)
{
    writeAsset("map/test.tmx", R"(<map orientation="orthogonal" width="2" height="2" tilewidth="100" tileheight="100">
      <tileset firstgid="1" tilewidth="100" tileheight="100" tilecount="1" columns="1"><image source="../quarters.pvr.ccz"/></tileset>
      <imagelayer offsetx="100"><image source="../quarters.pvr.ccz"/></imagelayer>
      <layer><data encoding="csv">0,0,1,2684354561</data></layer></map>)");
    // Despite its order of -5, the yellow child must appear over the tile at 10, 10.
    auto* map = scene()->addChild(TileMap::create("map/test.tmx"));
    map->addChild(ColorLayer::create({255, 255, 0}), -5)->setContentSize({20, 20});

    // The second tile is turned a quarter clockwise.
    expectColors(
        {{{125, 175}, kRed}, {{25, 75}, kRed}, {{175, 75}, kRed}, {{175, 25}, kGreen}, {{10, 10}, {255, 255, 0}}});
}

} // namespace
