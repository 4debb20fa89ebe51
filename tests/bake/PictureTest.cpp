/*
 * Draws small SVG sources and compares the result pixel by pixel, first picture by picture and
 * then as a packed sheet. Pictures a pixel or so high make each expected colour stand for one rule
 * of styles, references or animation. The run test works on bare XML without any files, and the
 * last two tests go through a whole bake to see the sheet and the faults.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/DrawnPictures.h"
#include "tools/bake/Run.h"

#include <zlib.h>

#include <cstring>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;

using Pictures = Workshop;

// Both files define paint, coat and a rule for rect or path, so each pixel shows whose definition
// was used. Blue is the knight's coat, which the page would paint red and its rect rule would
// hide. Green is the knight's paint, fetched from the palette. Red is the page's own path, which
// the knight's path rule would hide.
TEST_F(Pictures, BorrowedElementsKeepTheirOwnIdsAndStyles)
{
    // The braces within the comment must not be taken for a rule.
    write("art/house/inner.css", "/* a { comment } */ .coat { fill: #00f }");
    write("art/house/style.css", "@import 'inner.css';");
    draw("house/palette.svg", "<linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient>");
    draw("parts/knight.svg",
         R"x(<style>@import url(../house/style.css); rect { opacity: 1 } path { opacity: 0 }</style>
        <linearGradient id="paint" xlink:href="../house/palette.svg#paint"/>
        <g id="body"><rect class="coat" width="1" height="1"/><rect x="1" fill="url(#paint)" width="1" height="1"/></g>
        <svg id="icon" data-picture="icon.png" width="1" height="1"/>)x");
    // The offsets of 40 and 20 must not move the drawing, as a picture begins at its own corner.
    draw("ui/page.svg", R"x(<style>.coat { fill: url(#paint) } rect { opacity: 0 }</style>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <g transform="translate(40 40)"><svg data-picture="a.png" x="20" y="20" width="3" height="1">
          <use href="../parts/knight.svg#body"/><use href="../parts/knight.svg#icon"/>
          <path class="coat" d="M2 0h1v1h-1z"/>
        </svg></g>)x");

    const std::vector<Picture> pictures = drawnPictures(path("art/ui/page.svg"));
    // The icon is a picture of knight.svg, so borrowing it must not make it a picture of the page.
    ASSERT_EQ(pictures.size(), 1u);
    Image image = pictures[0].draw();
    EXPECT_THAT(image.pixels(), ElementsAre(kBlue, kGreen, kRed));
}

TEST_F(Pictures, ARunAnimatesWhatItUsesAndCarriesItsVariants)
{
    draw("run.svg", R"(<style>.dot { fill: #00f }</style>
        <rect id="dot" class="dot" width="1" height="1"><animate attributeName="fill" values="#f00;#0f0"/>
          <animateTransform type="translate" values="0 0;2 0"/></rect>
        <svg data-picture="a{4..6}.png" data-disabled="b{4..6}.png" width="3" height="1"><use href="#dot"/></svg>)");

    std::map<std::string, std::vector<std::uint32_t>> pixels;
    for (const Picture& picture : drawnPictures(path("art/run.svg"))) {
        Image image = picture.draw();
        pixels[picture.name].assign(image.pixels().begin(), image.pixels().end());
    }
    // Three frames, each in the normal and the disabled look.
    EXPECT_EQ(pixels.size(), 6u);
    EXPECT_THAT(pixels["a4.png"], ElementsAre(kRed, 0, 0));
    // The middle of three frames is half way: moved by 1 of 2, and with red and green both at
    // 127.5, rounded to 0x80. The blue of the class never shows, as the animation outranks it.
    EXPECT_THAT(pixels["a5.png"], ElementsAre(0, 0xff808000, 0));
    EXPECT_THAT(pixels["a6.png"], ElementsAre(0, 0, kGreen));
    EXPECT_THAT(pixels["b6.png"], ElementsAre(0, 0, 0xff969696));
}

TEST(Runs, SpreadTheirValuesFromFirstToLast)
{
    struct Case {
        std::string animation;
        const char* attribute;
        std::vector<std::string> expected;
    };
    // Five frames over 0, 10 and 4 are a quarter of the way apart, so the second lies half way
    // from 0 to 10; the closing semicolon adds no value. Discrete values are shared out whole, and
    // with fewer frames than values the first and the last are kept. Numbers in a path blend one
    // by one, -2 and 6 giving 2, but a reference is never blended, even if it holds a number.
    const std::vector<Case> cases = {
        {"<animate attributeName='r' values='0; 10; 4;'/>", "r", {"0", "5", "10", "7", "4"}},
        {"<animate attributeName='r' values='1;2' calcMode='discrete'/>", "r", {"1", "1", "2", "2"}},
        {"<animate attributeName='r' values='1;2;3' calcMode='discrete'/>", "r", {"1", "3"}},
        {"<animate attributeName='d' values='M0-2h.5;M4 6h1.5'/>", "d", {"M0-2h.5", "M2 2h1", "M4 6h1.5"}},
        {"<animate attributeName='href' values='#p1;#p5'/>", "href", {"#p1", "#p1", "#p5", "#p5"}},
        {"<animateTransform type='rotate' values='0;90' additive='sum'/>",
         "transform",
         {"scale(2) rotate(0)", "scale(2) rotate(45)", "scale(2) rotate(90)"}},
    };
    for (const Case& each : cases) {
        // Five expected values make the run {7..11}. It starts at 7 so that the name of a frame
        // differs from its index, which starts at 0.
        for (const RunName& picture : expandRun("{7.." + std::to_string(6 + each.expected.size()) + "}")) {
            pugi::xml_document svg;
            svg.load_string(("<text transform='scale(2)'>No. {n}" + each.animation + "</text>").c_str());
            freeze(svg.first_child(), picture.step);
            EXPECT_EQ(svg.first_child().attribute(each.attribute).value(), each.expected[picture.step.index])
                << each.animation;
            EXPECT_EQ(svg.first_child().child_value(), "No. " + picture.name);
        }
    }
}

TEST_F(Pictures, ASheetCollectsFramesFromSeveralFilesAndPadsThemWithTheirEdge)
{
    draw("a.svg", R"(<g data-sheet="ui/all.plist">
        <svg data-picture="a.png" width="9" height="5"><rect width="9" height="5" fill="#f00"/></svg></g>)");
    draw("b.svg", R"(<svg data-sheet="ui/all.plist" data-picture="b.png" width="4" height="7">
        <rect width="4" height="7" fill="#00f" fill-opacity=".2"/></svg>)");
    ASSERT_THAT(bake().faults, IsEmpty());

    const std::string packed = readFile(path("baked/ui/all.pvr.ccz"));
    std::vector<std::uint32_t> words(1000);
    // The buffer holds 1000 words, so with the header a sheet of more than 987 pixels would fail
    // to unpack here. The file is unpacked from its first byte, so it has to be a bare zlib
    // stream.
    uLongf size = words.size() * 4;
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(words.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
    const int headerWords = 13;
    // In a PVR version 3 header word 6 is the height and word 7 the width; the pixels follow after
    // 13 words.
    const int width = static_cast<int>(words[7]);
    EXPECT_EQ(std::memcmp(words.data(), "PVR\3\2\0\0\0rgba\10\10\10\10", 16), 0);
    ASSERT_EQ(size, (headerWords + words[6] * width) * 4);

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file(path("baked/ui/all.plist").c_str()));
    EXPECT_STREQ(list.child("plist").child("dict").child_value("string"), "all.pvr.ccz");
    const auto expectFrame = [&](const std::string& name, const Area& wanted, std::uint32_t rgba) {
        const auto field = [&](const std::string& key) {
            // Finds the frame by name, then the next key of that field and the integer after it. A
            // missing frame yields 0 and fails the comparison of sizes.
            const std::string query = "//key[.='" + name + "']/following::key[.='" + key + "']/following::integer";
            return list.select_node(query.c_str()).node().text().as_int();
        };
        ASSERT_EQ(std::pair(field("width"), field("height")), std::pair(wanted.width, wanted.height));
        // Runs from one pixel before the frame to one after it, so the border must repeat the
        // colour of the edge.
        for (int y = field("y") - 1; y <= field("y") + wanted.height; ++y) {
            for (int x = field("x") - 1; x <= field("x") + wanted.width; ++x) {
                ASSERT_EQ(words.at(headerWords + y * width + x), rgba) << name << " at " << x << ", " << y;
            }
        }
    };
    expectFrame("a.png", {0, 0, 9, 5}, 0xff0000ff);
    // Pixels are stored as red, green, blue, alpha and read here as little-endian words. An
    // opacity of .2 is 51, or 0x33, and blue is already multiplied by it, so both upper bytes are
    // 0x33.
    expectFrame("b.png", {0, 0, 4, 7}, 0x33330000);
}

TEST_F(Pictures, ABadDrawingIsNamedAndSparesTheOthers)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\n<g>", "line 2"},
        {"<use href='#nothing'/>", "nothing"},
        {"<use href='gone.svg#a'/>", "gone.svg"},
        {"<g id='twin'/><g id='twin'/>", "twin"},
        {"<style>@import url(loop.css);</style>", "imports itself"},
        {"<svg data-picture='good.png' data-sheet='s.plist' width='1' height='1'/>", "good.svg"},
        {"<svg data-picture='a.gif' width='1' height='1'/>", "a.gif"},
        {"<svg data-picture='../a.png' width='1' height='1'/>", "outside"},
        {"<svg data-picture='a.png' data-sheet='s.plist' width='0' height='1'/>", "a.png"},
        {"<svg data-picture='a{0..1}.png' data-pressed='b.png' width='1' height='1'/>", "same range"},
    };
    write("art/loop.css", "@import url(loop.css);");
    draw("good.svg", "<svg data-picture='good.png' width='1' height='1'/>");
    for (const auto& [body, fault] : cases) {
        draw("wrong.svg", body);
        EXPECT_THAT(bake().faults, ElementsAre(AllOf(HasSubstr("wrong.svg"), HasSubstr(fault)))) << body;
        // Succeeds only if good.png was there, even when wrong.svg claims the same name. Removing
        // it makes the next round prove that it is baked again.
        EXPECT_TRUE(std::filesystem::remove(path("baked/good.png"))) << body;
    }
}

} // namespace
} // namespace bake
