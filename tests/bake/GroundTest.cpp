/*
 * Paints a small land from flat colours and checks single pixels, so that each one tells which
 * layer came out on top. The fixture draws the land once, and each test writes its own map around
 * the same road and hero. Two tests read the painted picture directly, while the others run a
 * whole bake and look at its files and faults.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/Grounds.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Written as alpha, red, green, blue and equal to the fills in plain.svg: #0f0 is 0xff00ff00. The
// tree has no fill there and is therefore black.
constexpr std::uint32_t kTurf = 0xff00ff00;
constexpr std::uint32_t kRoad = 0xffff0000;
constexpr std::uint32_t kWater = 0xff0000ff;
constexpr std::uint32_t kBridge = 0xffffff00;
constexpr std::uint32_t kTree = 0xff000000;
constexpr std::uint32_t kDais = 0xffffffff;

/// A land of flat colours, and a map with a road from the left edge to the hero at (700, 128).
class Grounds : public Workshop {
protected:
    Grounds()
    {
        // The name plain and the id turf-lawn match the land and turf properties in writeMap. In
        // each bed gradient the second stop has no offset and so counts as .5 too, which gives a
        // hard edge from clear to full colour.
        draw("grounds/plain.svg", R"(
            <linearGradient id="turf-lawn"><stop stop-color="#0f0"/></linearGradient>
            <linearGradient id="road-bank"><stop stop-opacity="0"/></linearGradient>
            <linearGradient id="road-bed"><stop offset=".5" stop-opacity="0"/><stop stop-color="#f00"/></linearGradient>
            <linearGradient id="water-bank" href="#road-bank"/>
            <linearGradient id="water-bed"><stop offset=".5" stop-opacity="0"/><stop stop-color="#00f"/></linearGradient>
            <rect id="bridge" x="-60" y="-20" width="120" height="40" fill="#ff0"/>
            <circle id="dais" r="20" fill="#fff"/>
            <circle id="tree" r="20"/>
            <circle id="puddle" r="40" fill="#00f" data-lies="flat"/>
            <g id="light-lawn"/><g id="preview-note"/>)");
    }

    // The map measures 25 by 12 tiles of 32, so 800 by 384 pixels. Callers add object groups and
    // attributes of the image layer; path0 is in every map.
    void writeMap(const std::string& groups, const std::string& layer = "") const
    {
        write("assets/map/map_3.tmx", R"(<map width="25" height="12" tilewidth="32" tileheight="32">
            <properties><property name="land" value="plain"/><property name="turf" value="lawn"/></properties>
            <imagelayer )" + layer + R"(><image source="ground/3.jpg"/></imagelayer>
            <objectgroup name="PlayerPos"><object x="700" y="128"/></objectgroup>
            <objectgroup name="path0"><object x="-50" y="100"/><object x="450" y="100"/></objectgroup>)" +
                                          groups + "</map>");
    }

    std::vector<Picture> pictures() const
    {
        return groundPictures(path("assets/map/map_3.tmx"), {path("art"), path("assets"), path("baked")});
    }
};

TEST_F(Grounds, RoadsRunUnderTheMonstersFeetAndCrossStreamsOnBridges)
{
    writeMap(R"(<objectgroup name="stream0"><object x="300" y="-50"/><object x="300" y="450"/></objectgroup>
        <objectgroup name="scenery"><object name="tree" x="100" y="300"/><object name="puddle" x="100" y="310"/>
        </objectgroup>)");
    const Image ground = pictures().front().draw();

    // The path has y 100, but the road is painted lower, level with the hero at 128: y 155 is
    // road, while y 75, nearer to the path itself, is still turf.
    EXPECT_EQ(ground.at(100, 75), kTurf);
    EXPECT_EQ(ground.at(100, 155), kRoad);
    EXPECT_EQ(ground.at(510, 128), kRoad) << "from the end of the path on to the hero";
    EXPECT_EQ(ground.at(700, 128), kDais);
    EXPECT_EQ(ground.at(300, 300), kWater);
    // The bridge is 120 by 40, so 50 right of the crossing at x 300 is still on it, and y 128 is
    // on it only if it is centred on the road and not on y 100.
    EXPECT_EQ(ground.at(350, 128), kBridge);
    // The puddle has radius 40 and its centre is 10 lower, so it covers this spot and comes later
    // in the map as well.
    EXPECT_EQ(ground.at(100, 300), kTree) << "what lies flat stays under what stands, even if it is nearer";
}

TEST_F(Grounds, ReachPastTheMapAsFarAsItsImageLayerIsMoved)
{
    constexpr int kBleed = 24;
    writeMap("", R"(offsetx="-24" offsety="-24")");
    const Image ground = pictures().front().draw();

    EXPECT_EQ(ground.width(), 800 + 2 * kBleed);
    EXPECT_EQ(ground.height(), 384 + 2 * kBleed);
    // Map points move by the bleed: the hero at (700, 128) is at (724, 152) in an image of 848 by
    // 432.
    EXPECT_EQ(ground.at(700 + kBleed, 128 + kBleed), kDais);
    EXPECT_EQ(ground.at(100 + kBleed, 155 + kBleed), kRoad);
    EXPECT_EQ(ground.at(kBleed / 2, 155 + kBleed), kRoad) << "the road runs on past the edge";
    EXPECT_EQ(ground.at(kBleed / 2, kBleed / 2), kTurf);

    // Unequal offsets give no single bleed, so they must be a fault.
    writeMap("", R"(offsetx="-24" offsety="-10")");
    EXPECT_THAT(bake().faults, ElementsAre(HasSubstr("bleed")));
}

TEST_F(Grounds, AreBakedWhereTheMapLooksAndAgainWhenItChanges)
{
    writeMap("");
    ASSERT_THAT(bake().faults, IsEmpty());
    const std::string before = readFile(path("baked/map/ground/3.jpg"));
    EXPECT_THAT(readFile(path("baked/worldmap/minimap.plist")), HasSubstr("map-3.jpg"));

    // The link that shows the grounds to the map editor must not feed them back as sources.
    std::filesystem::create_directory_symlink(path("baked/map/ground"), path("assets/map/ground"));
    writeMap(R"(<objectgroup name="scenery"><object name="tree" x="100" y="300"/></objectgroup>)");
    ASSERT_THAT(bake().faults, IsEmpty());
    EXPECT_NE(readFile(path("baked/map/ground/3.jpg")), before);
}

TEST_F(Grounds, ASlipIsReportedWithTheMapAndTheName)
{
    writeMap(R"(<objectgroup name="path1"><object x="0" y="0"/></objectgroup>)");
    // A path of one point has no direction to run in. Exactly one fault is expected, so the sound
    // path0 must not be blamed.
    EXPECT_THAT(bake().faults, ElementsAre(AllOf(HasSubstr("map_3.tmx"), HasSubstr("path1"))));

    writeMap(R"(<objectgroup name="scenery"><object name="teapot" x="0" y="0"/></objectgroup>)");
    EXPECT_THAT(bake().faults, testing::Contains(AllOf(HasSubstr("map_3.tmx"), HasSubstr("teapot"))));
}

} // namespace
} // namespace bake
