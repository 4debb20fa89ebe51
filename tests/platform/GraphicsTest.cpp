/*
 * Checks the drawing layer from files to batches: how Graphics shares, prefetches and releases
 * pictures and sheets, how images decode, how a DrawList groups its quads, and how labels,
 * animations, bars and text tables behave. The fixture writes a small picture and two sheets that
 * the tests load through the stage. Several tests overwrite a file between two calls, so that the
 * result shows whether it was read again. Weak pointers reveal what is still kept alive, and
 * takeWarnings collects what was logged along the way.
 */
#include "platform/draw/Graphics.h"

#include "platform/core/PropertyList.h"
#include "platform/draw/Animation.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "tests/platform/TestPictures.h"
#include "tests/support/StageTest.h"

#include <chrono>
#include <thread>

using namespace platform;
using support::scene;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class GraphicsTest : public support::StageTest {
protected:
    GraphicsTest()
    {
        writeAsset("sheets/quarters.pvr.ccz", quarteredPicture());
        writeAsset("sheets/a.plist", sheetWith("a.png"));
        writeAsset("sheets/b.plist", sheetWith("b.png"));
    }

    Graphics& graphics = stage().graphics();
};

TEST_F(GraphicsTest, ASheetGoesWithItsLastDropAndItsTextureWithItsLastSprite)
{
    // The same sheet is loaded twice on purpose: loads are counted, so the first drop leaves its
    // frames in place and the second removes them.
    graphics.loadSheet("sheets/a.plist");
    graphics.loadSheet("sheets/a.plist");
    graphics.loadSheet("sheets/b.plist");
    auto sprite = Sprite::create(frame("a.png"));
    // A weak pointer watches the texture without prolonging its life.
    const std::weak_ptr<Texture> texture = sprite->getPicture()->texture;
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 30}));

    graphics.dropSheet("sheets/a.plist");
    EXPECT_TRUE(graphics.findFrame("a.png"));
    graphics.dropSheet("sheets/a.plist");
    EXPECT_FALSE(graphics.findFrame("a.png"));
    EXPECT_TRUE(graphics.findFrame("b.png"));
    // The sheet is gone, but the sprite still holds the frame's picture and through it the
    // texture.
    EXPECT_FALSE(texture.expired());
    sprite.reset();
    EXPECT_TRUE(texture.expired());
}

TEST_F(GraphicsTest, SmallImagesAreKeptAndLargeOnesOnlyShared)
{
    writeAsset("large.pvr.ccz", quarteredPicture(1024));
    // The returned picture is released at once, so whatever keeps it alive from here on is the
    // store inside Graphics.
    const std::weak_ptr small = image("sheets/quarters.pvr.ccz");
    Picture held = image("large.pvr.ccz");
    const std::weak_ptr large = held;
    // While someone holds the large picture, a second request yields the same object rather than
    // another decoding.
    EXPECT_EQ(image("large.pvr.ccz"), held);
    held.reset();
    EXPECT_FALSE(small.expired());
    EXPECT_TRUE(large.expired());
}

TEST_F(GraphicsTest, WhatIsMissingIsLoggedOnceAndShowsNothing)
{
    // The file begins like a PNG but holds no image, so it is found and then fails in decoding,
    // unlike absent.png, which is not found at all.
    writeAsset("damaged.png", "\x89PNG and no more");
    // The second round repeats all four failures, yet the log below has four entries and not
    // eight.
    for (int i = 0; i < 2; ++i) {
        scene()->addChild(Sprite::create(image("absent.png")));
        scene()->addChild(Sprite::create(image("damaged.png")));
        scene()->addChild(Sprite::create(frame("absent.png")));
        graphics.loadSheet("absent.plist");
    }
    EXPECT_TRUE(draw().batches().empty());
    EXPECT_THAT(takeWarnings(), ElementsAre("missing picture: absent.png", StartsWith("missing picture: damaged.png"),
                                            "missing frame: absent.png", "missing sheet: absent.plist"));
}

TEST_F(GraphicsTest, APrefetchedPictureIsTakenUpOnceAndItsDamageIsStillTold)
{
    writeAsset("damaged.png", "\x89PNG and no more");
    for (const auto* path : {"sheets/quarters.pvr.ccz", "damaged.png", "absent.png"}) {
        graphics.prefetch(path);
    }
    const auto texture = graphics.loadTexture("sheets/quarters.pvr.ccz");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), (Size{100, 100}));
    // Loading uses up the prefetched result, so a second load makes a new texture. The first one
    // is still held here, so the two cannot share an address by chance.
    EXPECT_NE(graphics.loadTexture("sheets/quarters.pvr.ccz"), texture);
    // The prefetch fails without a word of its own; the warning comes with the load, and once.
    EXPECT_FALSE(graphics.loadTexture("damaged.png"));
    EXPECT_FALSE(graphics.loadTexture("absent.png"));
    EXPECT_THAT(takeWarnings(),
                ElementsAre(StartsWith("missing picture: damaged.png ("), "missing picture: absent.png"));
}

TEST_F(GraphicsTest, APictureOnScreenIsNotDecodedAgainAhead)
{
    writeAsset("large.pvr.ccz", quarteredPicture(1024));
    // Holding the picture is what makes the prefetch needless. A large one would otherwise be
    // released and have to be decoded again.
    const Picture shown = image("large.pvr.ccz");
    graphics.prefetch("large.pvr.ccz");
    EXPECT_FALSE(graphics.uploadPrefetched()) << "nothing to decode";
}

TEST_F(GraphicsTest, PrefetchedPicturesAreDecodedOneAtATimeAndMadeTexturesAhead)
{
    for (const std::string folder : {"first", "second"}) {
        writeAsset(folder + "/quarters.pvr.ccz", quarteredPicture());
        writeAsset(folder + "/sheet.plist", sheetWith(folder + ".png"));
    }
    graphics.prefetch("first/quarters.pvr.ccz");
    graphics.prefetch("second/quarters.pvr.ccz");
    // The second waits for the first, so it is read from its file when it is loaded.
    writeAsset("second/quarters.pvr.ccz", "damaged");
    EXPECT_FALSE(graphics.loadTexture("second/quarters.pvr.ccz"));
    // The first picture comes from its prefetch although it is asked for after the second. With
    // both taken up, nothing is left over for the sheets below.
    EXPECT_TRUE(graphics.loadTexture("first/quarters.pvr.ccz"));
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("missing picture: second/quarters.pvr.ccz (")));

    writeAsset("second/quarters.pvr.ccz", quarteredPicture());
    for (const auto* sheet : {"first/sheet.plist", "second/sheet.plist", "absent.plist"}) {
        graphics.prefetchSheet(sheet);
    }
    // True means that work is still outstanding. The short sleep leaves time for the decoding
    // between two calls.
    while (graphics.uploadPrefetched()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both are textures by now, and their files are not read again.
    for (const std::string folder : {"first", "second"}) {
        // With the picture damaged on disk, any new reading would show up as a missing texture or
        // a warning.
        writeAsset(folder + "/quarters.pvr.ccz", "damaged");
        graphics.loadSheet(folder + "/sheet.plist");
        const Picture frame = graphics.findFrame(folder + ".png");
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->texture) << folder;
    }
    // The absent sheet was prefetched too, and that alone logs nothing.
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

TEST_F(GraphicsTest, EveryFormatDecodesPremultipliedAndIsRefusedWhenCutShort)
{
    for (const std::string path : {"newUI/menu_bg.jpg", "common/combos_num.png", "sheets/quarters.pvr.ccz"}) {
        const std::string file = stage().files().require(path);
        const Image decoded = Image::decode(file);
        EXPECT_EQ(decoded.size(), Image::measure(file));
        EXPECT_EQ(decoded.opaque, path.ends_with(".jpg"));
        for (std::size_t i = 0; i < decoded.pixels.size(); i += Image::kBytesPerPixel) {
            // In premultiplied pixels a colour is already scaled by its alpha and cannot exceed
            // it: red 200 at alpha 128 is stored as about 100. The first channel stands for the
            // three.
            ASSERT_LE(decoded.pixels[i], decoded.pixels[i + 3]) << path;
        }
        // The cuts leave nothing, a few leading bytes, and half the file, so that both the header
        // and the pixel data get to end too early.
        for (const std::size_t length : {std::size_t{0}, std::size_t{12}, file.size() / 2}) {
            EXPECT_THROW(Image::decode(file.substr(0, length)), std::runtime_error) << path << " cut to " << length;
        }
    }
}

TEST_F(GraphicsTest, ACompressedPictureSkipsItsMetadataAndIsRefusedWhenDamagedWithin)
{
    const Image plain = Image::decode(quarteredPicture(8));
    // Twenty bytes of metadata lie ahead of the pixels. If the decoder did not step over exactly
    // that many, the pixels would come out shifted.
    const Image annotated = Image::decode(quarteredPicture(8, std::string(20, '\x7f')));
    EXPECT_EQ(annotated.size(), plain.size());
    EXPECT_EQ(annotated.pixels, plain.pixels);

    std::string damaged = quarteredPicture();
    // The exclusive or with a non-zero value is certain to change the byte, and the length stays
    // the same, so the damage has to be noticed from the content.
    damaged[damaged.size() / 2] ^= 0x55;
    EXPECT_THROW(Image::decode(damaged), std::runtime_error);
}

TEST_F(GraphicsTest, NeighboursOfOneTextureShareABatchAndAnOpaqueOneIsNotBlended)
{
    const Picture ground = image("sheets/quarters.pvr.ccz");
    DrawList list;
    list.reset({100, 100}, {200, 200});
    // Five calls make three batches: the opaque plain rectangle, the half transparent one, and the
    // textured pair. The rectangle of opacity 0 adds no quad and does not part its neighbours, and
    // the additive one joins the batch of the same texture.
    list.addRect({}, {}, {0, 0, 100, 100});
    list.addRect({.opacity = 0.5f}, {}, {0, 0, 100, 100});
    list.addRect({.texture = ground->texture.get()}, {}, {0, 0, 1, 1});
    list.addRect({.opacity = 0}, {}, {0, 0, 1, 1});
    list.addRect({.texture = ground->texture.get(), .additive = true}, {}, {0, 0, 1, 1});

    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_FALSE(list.batches()[0].blended);
    EXPECT_TRUE(list.batches()[1].blended);
    EXPECT_EQ(list.batches()[2].quads, 2);
}

TEST_F(GraphicsTest, ALabelBreaksAtNewlinesAndWhereItsWidthIsFull)
{
    // Heights are expressed in multiples of one measured line, so the table does not depend on the
    // font's line height.
    const float line = Label("泰", {.size = 20}).getContentSize().height;
    // A character is 20 wide and a wrapWidth of 0 means no wrapping. Four characters fit into 80
    // exactly, but at 79 the fourth moves to a second line and the label reports 79. A line break
    // where the width is just full adds no extra line, a width of 5 still takes one character per
    // line, and a character cut off in mid-sequence counts as one line.
    const struct {
        const char* text;
        float wrapWidth;
        float width;
        float lines;
    } cases[] = {{"", 0, 0, 0},           {"四方泰坦", 0, 80, 1},    {"四\n方泰坦", 0, 60, 2}, {"四方泰坦", 80, 80, 1},
                 {"四方泰坦", 79, 79, 2}, {"四方\n泰坦", 40, 40, 2}, {"四方泰坦", 5, 5, 4},    {"\xe5\x9b", 50, 50, 1}};
    for (const auto& expected : cases) {
        const Size size = Label(expected.text, {.size = 20, .wrapWidth = expected.wrapWidth}).getContentSize();
        EXPECT_FLOAT_EQ(size.width, expected.width) << expected.text;
        EXPECT_FLOAT_EQ(size.height, expected.lines * line) << expected.text;
    }
}

TEST_F(GraphicsTest, AFrameAnimationGivesEachFrameItsTimeAndKeepsTheLast)
{
    // Each frame lasts three steps.
    Animation animation{{}, 3.0f / kStepsPerSecond};
    for (const char* name : {"c", "b", "a"}) {
        animation.frames.push_back(std::make_shared<SpriteFrame>(SpriteFrame{name}));
    }
    Sprite* sprite = scene()->addChild(Sprite::create());
    sprite->run(act::animate(animation.reversed()));
    std::string shown;
    for (int i = 0; i < 10; ++i) {
        step();
        shown += sprite->getPicture()->name;
    }
    // The name is read after each step. The third step already completes the first frame's time,
    // so a shows twice, b three times, and c from the sixth step on, including after the end at
    // the ninth.
    EXPECT_EQ(shown, "aabbbccccc");
}

TEST_F(GraphicsTest, ABarMovesOnFromWhereItStandsAndClamps)
{
    auto* bar = scene()->addChild(ProgressBar::create(image("sheets/quarters.pvr.ccz"), Fill::Upward));
    bar->run(act::progressTo(1, -100));
    // The bar is set after the action was given to it, and the action starts from the clamped 100.
    // It heads for -100 unclamped: after a quarter of a second it stands at 100 - 200 * 0.25 = 50,
    // whereas a target of 0 would give 75.
    bar->setPercentage(250);
    advance(0.25);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.01);
    advance(1);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(GraphicsTest, ATextTableKeepsItsLineBreaksAndADamagedOneReadsAsEmpty)
{
    writeAsset("good.xml",
               "<?xml version='1.0'?><!-- hints --><plist><dict><key>a</key><string>泰&#10;坦 &amp;</string>"
               "<!-- none --><key>b</key><string/></dict></plist>");
    // The second key has no string. The whole table is then refused, including the intact first
    // pair.
    writeAsset("bad.xml", "<plist><dict><key>a</key><string>x</string><key>b</key></dict></plist>");
    EXPECT_EQ(readStringTable(stage().files(), "good.xml"), (StringTable{{"a", "泰\n坦 &"}, {"b", ""}}));
    EXPECT_TRUE(readStringTable(stage().files(), "bad.xml").empty());
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("missing text table: bad.xml")));
}

} // namespace
