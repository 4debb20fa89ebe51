/*
 * Checks how map files become objects and tile pieces, and that damaged ones are refused. Most
 * tests hand text straight to MapData::parse and look at the pieces, while those about objects and
 * whole maps go through TileMap. Files count y downwards from the top and the results count it
 * upwards from the bottom, so expected positions are turned over against the map's height. Tile
 * numbers start at the tileset's firstgid, 0 stands for an empty cell, and high bits mark flips.
 */
#include "platform/tilemap/TileMap.h"

#include "platform/tilemap/MapData.h"
#include "tests/support/StageTest.h"

#include <fstream>
#include <sstream>

using namespace platform;

namespace {

using TileMapTest = support::StageTest;

/// Two cells by two, of 50 pixels each.
std::string mapOf(const std::string& content)
{
    // The four tiles have the numbers 3 to 6. With a margin of 1 and a spacing of 2, columns and
    // rows start at 1 and 1 + 50 + 2 = 53, so tile 6 is cut out at 53, 53.
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="50" tileheight="50">
      <tileset firstgid="3" tilewidth="50" tileheight="50" tilecount="4" columns="2" margin="1" spacing="2"><image source="t.png"/></tileset>)" +
           content + "</map>";
}

TEST_F(TileMapTest, ObjectsArriveInOrderWithYUpAndTheirOwnProperties)
{
    writeAsset("map/test.tmx", R"(<map orientation="orthogonal" width="4" height="2" tilewidth="50" tileheight="50">
      <objectgroup name="empty"/>
      <objectgroup name="units" visible="0">
        <object id="7" x="10.5" y="30"><properties>
          <property name="id" type="int" value="30001"/>
          <property name="touch" type="bool" value="true"/><property name="direction" type="bool" value="false"/>
        </properties><point/></object>
        <object id="8" x="-60" y="30" width="5" height="20"/>
      </objectgroup></map>)");
    const auto map = TileMap::create("map/test.tmx");
    EXPECT_EQ(map->getContentSize(), (Size{200, 100}));
    EXPECT_TRUE(map->hasGroup("empty"));
    EXPECT_FALSE(map->hasGroup("absent"));
    // Asking for an unknown group gives an empty list, not a failure.
    EXPECT_TRUE(map->getObjects("absent").empty());

    // The group is marked invisible, but its objects must arrive all the same.
    const auto& units = map->getObjects("units");
    ASSERT_EQ(units.size(), 2u);
    // The map is 100 high, so y = 30 becomes 70. The second object is 20 high and is placed by its
    // lower edge: 100 - 30 - 20 = 50.
    EXPECT_EQ(units[0].position, (Vec2{10.5f, 70}));
    // This is the property, not the object's own id attribute of 7. The second object has only the
    // attribute, so it reads as 0 below.
    EXPECT_EQ(units[0].getInt("id"), 30001);
    EXPECT_TRUE(units[0].getBool("touch"));
    EXPECT_FALSE(units[0].getBool("direction"));
    EXPECT_EQ(units[1].position, (Vec2{-60, 50}));
    EXPECT_EQ(units[1].getInt("id"), 0);
    EXPECT_EQ(map->getLayersBox(), Rect{}) << "no layer draws anything";
}

TEST_F(TileMapTest, ALevelsGroundCoversTheWholeMap)
{
    const auto map = TileMap::create("map/map_1.tmx");
    const Rect ground = map->getLayersBox();
    EXPECT_LE(ground.x, 0);
    EXPECT_LE(ground.y, 0);
    EXPECT_GE(ground.maxX(), map->getContentSize().width);
    EXPECT_GE(ground.maxY(), map->getContentSize().height);
    // The upper bound rules out a box without real limits, which would pass the four checks above.
    EXPECT_LT(ground.width, 2 * map->getContentSize().width) << "a picture, not the whole plane";
}

TEST_F(TileMapTest, BothEncodingsGiveTheSameTiles)
{
    for (const std::string data :
         {"<data encoding='csv'>\n0,3,\n2147483654,0\n</data>",
          "<data encoding='base64' compression='zlib'>\n eJxjYGBgYAZiNgaGBiDFAAAC5ACK \n</data>"}) {
        // The hidden second layer must add nothing, so two pieces are expected and not four.
        const MapData map = MapData::parse(mapOf("<layer>" + data + "</layer><layer visible='0'>" + data + "</layer>"));
        ASSERT_EQ(map.pieces.size(), 2u) << data;
        // A piece is placed by its upper left corner: second column, top row of a map 100 high.
        EXPECT_EQ(map.pieces[0].position, (Vec2{50, 100}));
        EXPECT_EQ(map.pieces[0].source, (Rect{1, 1, 50, 50}));
        EXPECT_EQ(map.pieces[1].position, (Vec2{0, 50}));
        EXPECT_EQ(map.pieces[1].source, (Rect{53, 53, 50, 50}));
        // 2147483654 is 2147483648 + 6, tile 6 with the horizontal flip bit, so the left edge at 0
        // maps to 1 while y stays.
        EXPECT_EQ(map.pieces[1].flip * (Vec2{0, 1}), (Vec2{1, 1}));
    }
}

/// One map of three cells by two, saved by the editor in each of its tile layer formats.
MapData savedMap(const std::string& name)
{
    std::ifstream file(std::string(SAVED_MAPS) + "/" + name);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // A file that cannot be opened leaves the text empty, which parse refuses with an exception.
    return MapData::parse(bytes.str());
}

TEST_F(TileMapTest, EveryTileLayerFormatOfTheEditorGivesTheSameTiles)
{
    // The CSV file is checked against written numbers first and then serves as the measure for the
    // other formats.
    const MapData csv = savedMap("csv.tmx");
    ASSERT_EQ(csv.pieces.size(), 4u);
    EXPECT_EQ(csv.pieces[0].position, (Vec2{0, 32}));
    EXPECT_EQ(csv.pieces[1].source, (Rect{16, 0, 16, 16}));
    EXPECT_EQ(csv.pieces[2].position, (Vec2{0, 16}));
    EXPECT_EQ(csv.pieces[2].flip * (Vec2{0, 0}), (Vec2{1, 0})) << "mirrored";
    for (const char* name : {"base64.tmx", "zlib.tmx", "gzip.tmx", "zstd.tmx", "xml.tmx"}) {
        const MapData map = savedMap(name);
        ASSERT_EQ(map.pieces.size(), csv.pieces.size()) << name;
        for (std::size_t i = 0; i < map.pieces.size(); ++i) {
            EXPECT_EQ(map.pieces[i].position, csv.pieces[i].position) << name << " " << i;
            EXPECT_EQ(map.pieces[i].source, csv.pieces[i].source) << name << " " << i;
            // Where the corner 0, 0 ends up tells a mirrored piece from a plain one.
            EXPECT_EQ(map.pieces[i].flip * (Vec2{0, 0}), csv.pieces[i].flip * (Vec2{0, 0})) << name << " " << i;
        }
        EXPECT_EQ(map.groups.at("PlayerPos").front().position, (Vec2{24, 24})) << name;
    }
}

TEST_F(TileMapTest, ADamagedMapIsRefused)
{
    // A map from mapOf needs exactly four cells with numbers from 3 to 6 or 0. So three or five
    // entries fail, as do 1, which lies below the first tile, and 7, which lies past the last.
    // 2147483655 is that same 7 with a flip bit, which must be taken off before the range is
    // checked. The last map has a tileset without a tilecount.
    for (const std::string& bytes : {
             std::string(),
             mapOf("").substr(0, 90),
             std::string("<map orientation='isometric' width='2' height='2'/>"),
             std::string("<map orientation='orthogonal' width='4000000000' height='4000000000'/>"),
             mapOf("<layer><data encoding='csv'>3,3,3</data></layer>"),
             mapOf("<layer><data encoding='csv'>3,3,3,1</data></layer>"),
             mapOf("<layer><data encoding='csv'>3,3,3,3,3</data></layer>"),
             mapOf("<layer><data encoding='base64' compression='zlib'>eJxj</data></layer>"),
             mapOf("<layer><data encoding='base64'>AQAAAAAAAAACAAAA</data></layer>"),
             mapOf("<layer><data encoding='base64' compression='zstd'>KLUv/SAYwQAAAQAA</data></layer>"),
             mapOf("<layer><data encoding='base64' compression='lzma'>AQAA</data></layer>"),
             mapOf("<layer><data><tile gid='3'/><tile/><tile/></data></layer>"),
             mapOf("<layer><data><tile/><tile/><tile/><tile/><tile/></data></layer>"),
             mapOf("<layer><data><tile gid='x'/><tile/><tile/><tile/></data></layer>"),
             mapOf("<layer><data><tile gid='-3'/><tile/><tile/><tile/></data></layer>"),
             mapOf("<objectgroup><object x='nan'/></objectgroup>"),
             mapOf("<layer><data encoding='csv'>3,7,0,0</data></layer>"),
             mapOf("<layer><data encoding='csv'>3,2147483655,0,0</data></layer>"),
             std::string("<map orientation='orthogonal' width='1' height='1' tilewidth='50' tileheight='50'>"
                         "<tileset firstgid='1' tilewidth='50' tileheight='50' columns='2'><image source='t.png'/>"
                         "</tileset></map>"),
         }) {
        EXPECT_THROW(MapData::parse(bytes), std::runtime_error) << bytes;
    }
    // Parsing throws, but creating a map from an absent file ends the process with code 1 and
    // names the file, so this runs as a death test in a child process.
    EXPECT_EXIT(TileMap::create("map/absent.tmx"), testing::ExitedWithCode(1), "map/absent.tmx");
}

} // namespace
