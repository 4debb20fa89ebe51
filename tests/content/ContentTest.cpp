// The campaign's maps, waves, tables and texts, held against the rules that the battle and the screens count on.
// Every slip is reported with the file that holds it.

#include "enemies/MonsterBase.h"
#include "platform/core/Format.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Image.h"
#include "platform/tilemap/MapData.h"
#include "platform/tilemap/TileMap.h"
#include "services/CsvRow.h"
#include "services/FriendPlayerConf.h"
#include "services/Ids.h"
#include "services/MonsterConf.h"
#include "services/MonsterRefreshConf.h"
#include "services/PlayerConf.h"
#include "services/SkillConf.h"
#include "tests/support/StageTest.h"

#include <gtest/gtest-spi.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

using namespace platform;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The size in points of each map, and the field that the HUD boxes, the screen tests and the flip
// of y in describe() are measured against. checkMaps() demands exactly this size, so a map of
// another size is reported first and its later positions mean little.
constexpr float kWidth = 1408;
constexpr float kHeight = 768;

/// Where the HUD covers the field, y up: the titan and skill buttons in the lower corners, the counters along the
/// top, the energy bar at the bottom and the power button on the right.
constexpr std::array kHud{
    std::pair{"the titan buttons", Rect{0, 0, 290, 290}},
    std::pair{"the skill buttons", Rect{kWidth - 290, 0, 290, 290}},
    std::pair{"the top strip", Rect{0, kHeight - 90, kWidth, 90}},
    std::pair{"the energy bar", Rect{kWidth / 2 - 180, 0, 360, 100}},
    std::pair{"the power button", Rect{kWidth - 140, 285, 140, 135}},
};

/// Where the hand of the first battle's tap hint points, and when the hint comes.
constexpr Vec2 kTapHintHand{300, 500};
// Compared only with the first wave of level 1, where in each mode at least one spawn must fall
// strictly before it.
constexpr float kTapHintSeconds = 3;

/// The groups that the battle reads from every map, even when they stay empty.
constexpr std::array kExpectedGroups{
    "PlayerPos",          "danLeft",      "danRight",  "huoyanPos",   "bossPos", "shidongPos",
    "yanjiangqiuluodian", "shirenhua",    "dici",      "jinglinghua", "jingji",  "gunshi",
    "xianrenzhang",       "xiaoyanjiang", "dayanjiang"};
// The map units, all of them among the expected groups too. checkCampaign() records a unit by its
// index here and compares the count with the array's size, so a group added here must stand on at
// least one map.
constexpr std::array kUnitGroups{"shirenhua", "dici",         "jinglinghua",  "jingji",
                                 "gunshi",    "xianrenzhang", "xiaoyanjiang", "dayanjiang"};

/// The monster kinds with the type codes that pick their rules.
const std::map<int, int> kMonsterTypes{
    {10001, 1}, {10002, 1}, {10003, 2}, {10004, 1}, {10005, 4}, {10006, 5},  {10007, 3},  {10008, 6},  {10009, 1},
    {10010, 7}, {10041, 3}, {10042, 6}, {10051, 8}, {10052, 9}, {10053, 10}, {10054, 11}, {10081, 12}, {10082, 13},
};
// Kept in ascending order, because checkCampaign() compares it element by element with a std::set,
// which iterates in that order. The same list drives the checks of the monster cards' texts.
constexpr std::array kOrdinaryMonsters{10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010};
// Each must turn up in some level. The two bosses are left out here because checkWaves() ties them
// to particular levels.
constexpr std::array kElites{10051, 10052, 10053, 10054};

/// Count factor, first-spawn shift, interval shift and coin factor of each game mode.
struct Mode {
    // The mode's number, from 1, as it appears in the messages and in the keys of the map texts,
    // such as map_3_mode_2.
    int id;
    // Multiplies a row's count, and queue() cuts the product down to a whole number: 3 monsters
    // become int(4.5) = 4 in mode 2 and 6 in mode 3.
    float countFactor;
    float firstShift;
    // Added to the interval between two spawns of a row. In mode 3 an interval of 0.5 shrinks to
    // 0, which is why checkWaves() asks ordinary monsters for more than 0.5.
    float intervalShift;
    // Multiplies the coins a monster drops. checkTables() tests the product, since a drop that
    // suits modes 1 and 2 may not suit mode 3.
    int coinFactor;
};
constexpr std::array kModes{Mode{1, 1.0f, 0, 0, 1}, Mode{2, 1.5f, -0.5f, -0.25f, 1}, Mode{3, 2.0f, -1.0f, -0.5f, 2}};

/// Collects what is wrong, each with its file.
class Slips {
public:
    // Takes the path as the checks name it, and every message starts with it. One object serves a
    // whole file, and a check that finds fault with a second file makes another object for it.
    explicit Slips(std::string file) : file_(std::move(file)) {}

    // Reports without stopping, so one run lists all the slips of a file. Since the caller goes on
    // after a failed check, it has to guard by itself whatever depends on the condition, as the
    // path checks do with continue. The message is built by the caller even when the condition
    // holds.
    void check(bool holds, const std::string& what) const
    {
        if (!holds) {
            ADD_FAILURE() << file_ << ": " << what;
        }
    }

private:
    std::string file_;
};

/// The body of a monster that walks through the point.
constexpr Rect bodyOn(Vec2 point)
{
    // The box reaches 9 below the walking point and 57 above it, 28 to either side. At (100, 100)
    // it covers x 72 to 128 and y 91 to 157, y up.
    return {point.x - 28, point.y - 9, 56, 66};
}

/// The hero with his hit-point bar, and a monster with its bar, as they are drawn standing at a point.
constexpr Rect heroOn(Vec2 point)
{
    // Not symmetric: it reaches 50 to the left of the point and 55 to the right, 40 below it and
    // 70 above.
    return {point.x - 50, point.y - 40, 105, 110};
}
constexpr Rect drawnMonsterOn(Vec2 point)
{
    // Larger than bodyOn(), because it includes the bar above the monster. Against heroOn(), a
    // monster at the hero's height stops covering him about 95 to his left or 100 to his right.
    return {point.x - 45, point.y - 10, 90, 110};
}

/// In the editor's terms, y down.
std::string describe(Vec2 point)
{
    // Points are held y up, while a designer looks them up in the editor, so y is turned over: a
    // point at y 668 is printed as 100.
    return format("(%g, %g)", point.x, kHeight - point.y);
}

// A parsed map with its file name for the messages. Its lookups answer for groups that do not
// exist, so that one missing group does not keep the remaining checks from running.
struct Map {
    std::string file;
    MapData data;

    const std::vector<MapObject>& group(std::string_view name) const
    {
        // Static, so that the reference returned for a missing group outlives the call. Callers
        // can loop over the result without asking whether the group exists. The reference to a
        // group that does exist lasts only as long as this Map.
        static const std::vector<MapObject> none;
        const auto found = data.groups.find(name);
        return found == data.groups.end() ? none : found->second;
    }

    /// Numbered groups, from 0 up to the first gap.
    int countNumbered(std::string_view prefix) const
    {
        // With path0, path1 and path3 the answer is 2, and path3 is not reached. The prefix is
        // printed with its length because a string_view need not end in a zero.
        int count = 0;
        while (data.groups.contains(format("%.*s%d", int(prefix.size()), prefix.data(), count))) {
            ++count;
        }
        return count;
    }

    int pathCount() const { return countNumbered("path"); }
    // An id beyond the last path gives an empty list, not an error, so callers compare ids with
    // pathCount() first.
    const std::vector<MapObject>& path(int id) const { return group(format("path%d", id)); }
    // Without a PlayerPos point the hero stands at the origin. The geometry checks then still run,
    // next to the slip about PlayerPos itself.
    Vec2 hero() const { return group("PlayerPos").empty() ? Vec2{} : group("PlayerPos").back().position; }

    /// Whether a monster walking some path passes a point that the test accepts.
    template <class Test>
    bool roadPasses(Test test) const
    {
        // Walks every path segment by segment and tries sample points on it, both ends included.
        // The first accepted point ends the search. A path of fewer than two points has no segment
        // and is passed by nobody.
        for (int id = 0; id < pathCount(); ++id) {
            const auto& points = path(id);
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Vec2 from = points[i - 1].position;
                const Vec2 to = points[i].position;
                // Samples lie roughly 8 apart: a segment of 100 gets int(12.5) = 12 steps of 8.3.
                // At least one step keeps a segment shorter than 8 in the test, and keeps two
                // points on the same spot from dividing by zero below. The spacing stays under 16,
                // well within the smallest target, a circle of radius 20.
                const int steps = std::max(1, int(distance(from, to) / 8));
                for (int step = 0; step <= steps; ++step) {
                    if (test(lerp(from, to, float(step) / float(steps)))) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

Map readMap(int level)
{
    // The name stays relative to the assets, as rewrite() names its files too, so that messages
    // and expectations agree on it.
    const std::string file = format("map/map_%d.tmx", level);
    return {file, stage().files().parse(file, MapData::parse)};
}

// A wave file read in two ways: through the game's own loader, which hands out rows by wave, and
// as the bare first column, which alone still tells the order in the file.
struct WaveTable {
    std::string file;
    // Needed to see a row that stands among those of another wave, which the lookup by wave number
    // cannot show.
    std::vector<int> waveOrder; ///< The wave of every row, in file order.
    MonsterRefreshConf rows;

    int waveCount() const { return rows.getWaveCount(); }
    auto wave(int number) const { return rows.getMonsterRefreshConfMap(number); }

    // Visits wave by wave from 1, and does nothing when there are no waves. A wave number that no
    // row uses adds no visit; checkWaves() reports it separately.
    template <class Visit>
    void forEachRow(Visit visit) const
    {
        for (int number = 1; number <= waveCount(); ++number) {
            for (const MonsterRefreshUintConf* row : wave(number)) {
                visit(*row);
            }
        }
    }
};

WaveTable readWaves(int level)
{
    WaveTable table{format("config/MonsterRefreshConfig_%d.csv", level), {}, {}};
    // The first pass takes only the wave number of each row; the loader below then reads the same
    // file again for the rows themselves.
    CsvRow::forEach(table.file.c_str(), MonsterRefreshConf::kColumnsRead,
                    [&](const CsvRow& row) { table.waveOrder.push_back(row.integer(0)); });
    table.rows.loadFromFile(table.file.c_str());
    return table;
}

// Reads a table into a map by the id in column 0. If an id comes twice the first row is kept, as
// try_emplace leaves an existing entry alone.
template <class Row>
std::map<int, Row> readTable(const char* file)
{
    // The number of columns that CsvRow::forEach is told of. A row type that declares no
    // kColumnsRead passes 0 instead of failing to compile, so one template serves all the tables.
    constexpr unsigned needed = [] {
        if constexpr (requires { Row::kColumnsRead; }) {
            return Row::kColumnsRead;
        }
        return 0u;
    }();
    std::map<int, Row> rows;
    CsvRow::forEach(file, needed, [&](const CsvRow& row) { rows.try_emplace(row.integer(0), Row::read(row)); });
    return rows;
}

/// As the game asks it, by the monster's kind in its row.
bool isEliteOrBoss(int monsterId)
{
    // An id that the table lacks counts as neither elite nor boss. Such a row is then treated as
    // an ordinary monster, and the slip \"no such monster\" comes from checkWaves().
    const auto monsters = readTable<MonsterUnitConf>(MonsterConf::kPath);
    const auto found = monsters.find(monsterId);
    return found != monsters.end() && isEliteOrBossType(found->second.type);
}

/// One spawn of a wave as the spawner queues it.
struct Spawn {
    // Points at the row and does not own it. In both callers the WaveTable stays in scope for as
    // long as the queue is used.
    const MonsterRefreshUintConf* row;
    // In seconds, with the mode's shifts applied. It can be negative: a first spawn at 0.5 becomes
    // -0.5 in mode 3.
    float time;
};

std::vector<Spawn> queue(const std::vector<const MonsterRefreshUintConf*>& rows, const Mode& mode)
{
    std::vector<Spawn> spawns;
    for (const MonsterRefreshUintConf* row : rows) {
        // The floor of 1 keeps a row in play whatever its count, so a count of 0 would still send
        // one monster here; checkWaves() reports such a row by itself.
        int count = std::max(1, int(float(row->count) * mode.countFactor));
        // The mode's count factor does not apply to elites and bosses: one comes, whatever the row
        // and the mode say.
        if (isEliteOrBoss(row->monsterId)) {
            count = 1;
        }
        for (int i = 0; i < count; ++i) {
            spawns.push_back(
                {row, row->firstSpawnTime + mode.firstShift + (row->spawnInterval + mode.intervalShift) * float(i)});
        }
    }
    return spawns;
}

/// The paths a spawn can take. Spawns that fall due within one frame of each other may share a scan, and path
/// mode 3 counts on over every spawn ahead of it in that scan.
std::set<int> pathsOf(const std::vector<Spawn>& spawns, std::size_t index)
{
    const MonsterRefreshUintConf& row = *spawns[index].row;
    switch (row.pathMode) {
    // The last path is left out: a range of 0 to 2 gives 0 and 1. The first is put in beforehand,
    // so that a range of a single path, such as 1 to 1, still gives 1 and not nothing.
    case 1: {
        std::set<int> ids{row.firstPathId};
        for (int id = row.firstPathId; id < row.lastPathId; ++id) {
            ids.insert(id);
        }
        return ids;
    }
    // Here the last path belongs to the range: 0 to 2 gives 0, 1 and 2.
    case 2: {
        std::set<int> ids{row.firstPathId};
        for (int id = row.firstPathId; id <= row.lastPathId; ++id) {
            ids.insert(id);
        }
        return ids;
    }
    case 3: {
        // Counts only spawns that stand earlier in the queue and fall due within a sixtieth of a
        // second of this one. Three due together from first path 0 therefore take paths 0, 1 and
        // 2. The row's last path plays no part, which is how a crowded wave can run past the paths
        // of its map.
        const auto ahead = std::count_if(spawns.begin(), spawns.begin() + long(index), [&](const Spawn& spawn) {
            return std::abs(spawn.time - spawns[index].time) < 1.0f / 60;
        });
        return {row.firstPathId + int(ahead)};
    }
    // No paths, so the caller has nothing to test. checkWaves() has by then reported the path mode
    // itself.
    default: return {};
    }
}

// Takes each level's map on its own: first its size, picture and groups, then what must stay clear
// of the HUD and the hero, then the paths, and last whether each unit can reach a road. Nothing is
// carried from one level to the next.
void checkMaps()
{
    for (int level = 1; level <= kLevelCount; ++level) {
        const Map map = readMap(level);
        const Slips slips(map.file);
        slips.check(map.data.size == Size{kWidth, kHeight}, "the map is not 1408 x 768");
        // The whole list is compared, so a second image is a slip as much as a wrong one.
        slips.check(map.data.images == std::vector<std::string>{format("ground/%d.jpg", level)},
                    format("the only image should be ground/%d.jpg", level));
        // The group has to exist, empty or not. Which of them must hold points is tested further
        // down, or in checkWaves() for those that only a boss needs.
        for (const char* group : kExpectedGroups) {
            slips.check(map.data.groups.contains(group), format("no group %s", group));
        }
        // Finds numbered groups that countNumbered() stops short of. With path0, path1 and path3
        // the count is 2, and 3 is not below it, so path3 is reported.
        for (const auto& [name, objects] : map.data.groups) {
            if (name.starts_with("path") || name.starts_with("chuansongmen")) {
                const std::string_view prefix = name.starts_with("path") ? "path" : "chuansongmen";
                const int number = std::atoi(name.c_str() + prefix.size());
                slips.check(number < map.countNumbered(prefix), name + " follows a gap and is never read");
            }
        }
        slips.check(map.group("PlayerPos").size() == 1, "PlayerPos needs exactly one point");
        slips.check(!map.group("danLeft").empty() && !map.group("danRight").empty(), "danLeft and danRight are empty");
        // The hero may stand at y 498 at most, y up, which leaves 270 of the 768 above him.
        slips.check(map.hero().y + 270 <= kHeight, "no room for the hints above the hero");
        if (level == 1) {
            slips.check(map.roadPasses([](Vec2 p) { return distance(p, kTapHintHand) < 20; }),
                        "the tap hint points at " + describe(kTapHintHand) + ", where no monster walks");
        }

        // Tests the point alone, not the picture drawn there. The HUD boxes are tried one by one,
        // so a point under two of them gives two slips.
        const auto clear = [&](Vec2 point, const std::string& what) {
            for (const auto& [hud, area] : kHud) {
                slips.check(!area.contains(point), what + " at " + describe(point) + " lies under " + hud);
            }
        };
        clear(map.hero(), "the hero");
        // Where monsters stop, a crowd of them still leaves the hero and his bar in sight.
        const auto beside = [&](Vec2 point, const std::string& what) {
            slips.check(!drawnMonsterOn(point).intersects(heroOn(map.hero())),
                        "a monster at " + what + " " + describe(point) + " covers the hero");
        };
        for (const char* group : {"danLeft", "danRight"}) {
            for (const MapObject& spot : map.group(group)) {
                // The spots have to pass both tests, because monsters stop there: clear of the HUD
                // and away from the hero. The map units below need only the first.
                clear(spot.position, group);
                beside(spot.position, group);
            }
        }
        for (const char* group : kUnitGroups) {
            for (const MapObject& unit : map.group(group)) {
                clear(unit.position, group);
            }
        }

        // Without path0 the loop below has nothing to run over and would pass in silence.
        slips.check(map.pathCount() > 0, "no path0");
        const Rect screen{0, 0, kWidth, kHeight};
        for (int id = 0; id < map.pathCount(); ++id) {
            const auto& points = map.path(id);
            const std::string name = format("path%d", id);
            // The checks below use the first point and the last five, so a path that is too short
            // is reported and then skipped; going on could step back past the start of the list.
            if (points.size() < 8) {
                slips.check(false, name + " has fewer than 8 points");
                continue;
            }
            const Vec2 start = points.front().position;
            // A monster has to walk in from outside. A start exactly on the border is accepted as
            // well, and the four comparisons make that independent of how contains() treats an
            // edge.
            slips.check(!screen.contains(start) || start.x == 0 || start.x == kWidth || start.y == 0 ||
                            start.y == kHeight,
                        name + " starts on the screen at " + describe(start));
            // An upper bound, with the next check as the lower one: the end lies within 160 of the
            // hero, yet far enough for the drawn monster not to overlap him. At his height on the
            // left, that leaves about 95 to 160.
            slips.check(distance(points.back().position, map.hero()) <= 160, name + " ends far from the hero");
            beside(points.back().position, "the end of " + name);
            // Only the last five points have to be on the screen and clear of the HUD. Earlier
            // stretches may pass under the buttons or outside the field.
            for (auto point = points.end() - 5; point != points.end(); ++point) {
                slips.check(screen.contains(point->position),
                            name + " ends off the screen at " + describe(point->position));
                clear(point->position, name);
            }
        }
        for (int id = 0; id < map.countNumbered("chuansongmen"); ++id) {
            slips.check(map.group(format("chuansongmen%d", id)).size() >= 3,
                        format("chuansongmen%d has fewer than 3 points", id));
        }

        // The units that strike must have a road within their reach.
        for (const MapObject& flower : map.group("shirenhua")) {
            const Vec2 root = flower.position;
            // The bite is 160 wide and begins 40 away from the root, on the side that
            // \"direction\" picks. For a root at x 500 it covers 540 to 700 when the property is
            // true and 300 to 460 otherwise, so a road just beside the root is out of reach.
            const Rect bite = flower.getBool("direction") ? Rect{root.x + 40, root.y, 160, 100}
                                                          : Rect{root.x - 200, root.y, 160, 100};
            slips.check(map.roadPasses([&](Vec2 p) { return bite.intersects(bodyOn(p)); }),
                        "the shirenhua at " + describe(root) + " bites no road");
        }
        for (const MapObject& stone : map.group("gunshi")) {
            // The stone rolls to the left only, over the 300 before it, from 15 below its point to
            // 95 above. It is enough that the box of a walking monster touches this strip.
            const Rect roll{stone.position.x - 300, stone.position.y - 15, 300, 110};
            slips.check(map.roadPasses([&](Vec2 p) { return roll.intersects(bodyOn(p)); }),
                        "the gunshi at " + describe(stone.position) + " rolls over no road");
        }
        for (const char* group : {"jinglinghua", "xiaoyanjiang"}) {
            for (const MapObject& unit : map.group(group)) {
                // Unlike the bite and the roll, this measures from the unit to the walking point
                // itself, and the monster's body does not count.
                slips.check(map.roadPasses([&](Vec2 p) { return distance(p, unit.position) <= 200; }),
                            std::string(group) + " at " + describe(unit.position) + " reaches no road");
            }
        }
        for (const MapObject& vent : map.group("dayanjiang")) {
            const auto& spots = map.group("yanjiangqiuluodian");
            // With no lava spots on the map any_of is false, so each vent is reported. A map
            // without vents needs no spots.
            slips.check(
                std::ranges::any_of(
                    spots, [&](const MapObject& spot) { return distance(spot.position, vent.position) <= 300; }),
                "the dayanjiang at " + describe(vent.position) + " has no lava spot within 300");
        }
        // Maps without this group pass, as it is not among the expected ones. checkCampaign() asks
        // that all six ids appear somewhere in the campaign.
        for (const MapObject& critter : map.group("mapSprite")) {
            const int id = critter.getInt("id");
            slips.check(id >= 30001 && id <= 30006, format("a mapSprite has the id %d", id));
        }
    }
}

// Checks each wave table against its own map: the rows one by one, then the paths that the spawns
// can take in each mode, and last the elites and bosses with the points they need. The map is read
// along with the table because path ids mean something only against its path count.
void checkWaves()
{
    const auto monsters = readTable<MonsterUnitConf>(MonsterConf::kPath);
    for (int level = 1; level <= kLevelCount; ++level) {
        const Map map = readMap(level);
        const WaveTable table = readWaves(level);
        const Slips slips(table.file);
        slips.check(table.waveCount() > 0, "no waves");
        // Rows of one wave share a number, and equal neighbours count as sorted. Starting at 1
        // matters because all the lookups count waves from 1.
        slips.check(std::ranges::is_sorted(table.waveOrder) && table.waveOrder.front() == 1,
                    "the rows are not in the order of their waves");
        // A number that is skipped, as in waves 1, 2 and 4, shows up here as an empty wave.
        for (int number = 1; number <= table.waveCount(); ++number) {
            slips.check(!table.wave(number).empty(), format("wave %d is empty", number));
        }

        table.forEachRow([&](const MonsterRefreshUintConf& row) {
            const std::string where = format("wave %d, monster %d: ", row.wave, row.monsterId);
            slips.check(monsters.contains(row.monsterId), where + "no such monster");
            slips.check(row.count > 0, where + "sends nobody");
            slips.check(row.pathMode >= 1 && row.pathMode <= 3, where + "no such path mode");
            slips.check(row.moveType >= 1 && row.moveType <= 3, where + "no such move type");
            slips.check(row.firstPathId <= row.lastPathId, where + "the path range runs backwards");
            // In mode 3 the interval loses 0.5, so 0.5 would leave 0 and put the whole row into
            // one moment. Elites and bosses are exempt, since only one of them comes.
            slips.check(row.spawnInterval > 0.5f || isEliteOrBoss(row.monsterId),
                        where + "an interval of 0.5 or less comes all at once in hell");
            // Tests the range as written. The pass over the modes below tests the paths actually
            // taken, which can differ: path mode 1 leaves out the last path, and path mode 3
            // ignores it.
            if (!isEliteOrBoss(row.monsterId)) {
                // Its wave tips show every path of the range.
                slips.check(row.lastPathId < map.pathCount(), where + format("warns of path%d", row.lastPathId));
            }
        });

        // Every mode needs its own pass. Counts and times change with the mode, and with them how
        // many spawns fall due together, which decides the path under path mode 3.
        for (const Mode& mode : kModes) {
            for (int number = 1; number <= table.waveCount(); ++number) {
                const auto spawns = queue(table.wave(number), mode);
                for (std::size_t i = 0; i < spawns.size(); ++i) {
                    // Skipped before their path ids are looked at, so whatever their rows say
                    // about paths is not tested.
                    if (spawns[i].row->monsterId == MONSTER_DEMON || spawns[i].row->monsterId == MONSTER_PORTAL_BOSS) {
                        continue; // they place themselves
                    }
                    for (int id : pathsOf(spawns, i)) {
                        slips.check(id < map.pathCount(), format("in mode %d, monster %d of wave %d can take path%d",
                                                                 mode.id, spawns[i].row->monsterId, number, id));
                    }
                }
            }
        }

        // One entry for each row, not for each kind, so the same elite listed twice is also more
        // than one.
        std::vector<int> bosses;
        table.forEachRow([&](const MonsterRefreshUintConf& row) {
            if (isEliteOrBoss(row.monsterId)) {
                bosses.push_back(row.monsterId);
                slips.check(row.wave == table.waveCount(), "an elite or boss comes before the last wave");
            }
        });
        slips.check(bosses.size() <= 1, "more than one elite or boss");
        const bool endsLand = level == 2 * kLevelsPerLand || level == 4 * kLevelsPerLand;
        // Works both ways: the last level of land 2 or 4 must have a boss, and no other level may.
        // The comparison relies on the boss ids lying above those of the elites, so an elite in an
        // ordinary level does not count as a boss.
        slips.check(endsLand == std::ranges::any_of(bosses, [](int id) { return id >= MONSTER_CHARGING_BOSS; }),
                    endsLand ? "a land's last level needs a boss" : "a boss belongs at the end of land 2 or 4");
        const int needed = level == 2 * kLevelsPerLand ? MONSTER_CHARGING_BOSS : MONSTER_PORTAL_BOSS;
        // The boss that the land calls for is computed for every level but means something only
        // here. The test for an empty list comes before front(), and a missing boss has already
        // been reported above.
        if (endsLand && !bosses.empty()) {
            slips.check(bosses.front() == needed, format("land %d ends with the boss %d", level / 5, needed));
        }
        if (std::ranges::count(bosses, MONSTER_DEMON)) {
            slips.check(map.group("lieshouPath").size() > 6, "the Demon's map needs more than six lieshouPath points");
        }
        // These points belong to the map, so the slips name the map's file and not the wave table.
        // checkMaps() requires only that the groups exist; a level with this boss also needs
        // points in them.
        if (std::ranges::count(bosses, MONSTER_PORTAL_BOSS)) {
            const Slips mapSlips(map.file);
            mapSlips.check(map.group("bossPos").size() == 1, "the portal boss needs one bossPos");
            mapSlips.check(!map.group("huoyanPos").empty() && !map.group("shidongPos").empty(),
                           "the portal boss needs huoyanPos and shidongPos");
            mapSlips.check(map.countNumbered("chuansongmen") > 0, "the portal boss needs chuansongmen0");
        }
    }
}

// Looks at the campaign as a whole, where the other checks take a level at a time. The levels are
// walked in playing order, since what counts as new depends on those before. The comparisons after
// the loop name no file, because what they miss could be added to any table or map.
void checkCampaign()
{
    std::set<int> met;
    std::set<int> pathModes;
    std::set<int> moveTypes;
    std::set<int> units;
    std::set<int> critters;
    std::map<int, int> eliteLevels;
    bool strengthened = false;
    for (int level = 1; level <= kLevelCount; ++level) {
        const WaveTable table = readWaves(level);
        std::set<int> kinds;
        table.forEachRow([&](const MonsterRefreshUintConf& row) {
            pathModes.insert(row.pathMode);
            moveTypes.insert(row.moveType);
            strengthened = strengthened || row.strengthened;
            if (isEliteOrBoss(row.monsterId)) {
                // Keeps the first level at which this elite or boss was seen. A row in a later
                // level leaves the entry as it was, and the comparison below then reports it with
                // that first level.
                eliteLevels.try_emplace(row.monsterId, level);
                Slips(table.file)
                    .check(eliteLevels[row.monsterId] == level,
                           format("monster %d already had level %d", row.monsterId, eliteLevels[row.monsterId]));
            } else {
                kinds.insert(row.monsterId);
            }
        });
        std::vector<int> fresh;
        // set_difference needs both ranges sorted, which the sets provide. After levels with 10001
        // and 10002, a level that sends 10002 and 10003 has one fresh kind, 10003; with 10004 as
        // well it would have two and be reported.
        std::ranges::set_difference(kinds, met, std::back_inserter(fresh));
        Slips(table.file).check(fresh.size() <= 1, format("%zu new kinds at once", fresh.size()));
        if (level == 1) {
            Slips(table.file).check(kinds.size() == 1, "the first level should send one kind of monster");
            // Its card pauses the battle, so the tap hint, which comes later, waits for the card to close.
            for (const Mode& mode : kModes) {
                // The first row may differ in its start from mode to mode, as the mode's shift
                // moves it up to a second earlier. The unmodified mode 1 is therefore the
                // strictest for this test.
                const auto spawns = queue(table.wave(1), mode);
                const bool first =
                    std::ranges::any_of(spawns, [](const Spawn& spawn) { return spawn.time < kTapHintSeconds; });
                Slips(table.file)
                    .check(first, format("in mode %d the first monster comes after the tap hint", mode.id));
            }
        }
        // Has to come after the difference above. Merged any earlier, the level's own kinds would
        // already be known and none would ever look new.
        met.insert(kinds.begin(), kinds.end());

        const Map map = readMap(level);
        for (std::size_t kind = 0; kind < kUnitGroups.size(); ++kind) {
            if (!map.group(kUnitGroups[kind]).empty()) {
                units.insert(int(kind));
            }
        }
        for (const MapObject& critter : map.group("mapSprite")) {
            critters.insert(critter.getInt("id"));
        }
    }
    // The sets must match exactly: a kind that no table sends fails, and so does one that is sent
    // but not listed.
    EXPECT_THAT(met, testing::ElementsAreArray(kOrdinaryMonsters)) << "the ordinary monsters in the wave tables";
    EXPECT_THAT(pathModes, testing::ElementsAre(1, 2, 3)) << "the path modes in the wave tables";
    EXPECT_THAT(moveTypes, testing::ElementsAre(1, 2, 3)) << "the move types in the wave tables";
    EXPECT_TRUE(strengthened) << "no wave table strengthens a row";
    for (int elite : kElites) {
        EXPECT_TRUE(eliteLevels.contains(elite)) << "no level has the elite " << elite;
    }
    EXPECT_EQ(units.size(), kUnitGroups.size()) << "some map unit stands on no map";
    EXPECT_THAT(critters, testing::ElementsAre(30001, 30002, 30003, 30004, 30005, 30006)) << "the map sprites";
}

// Holds the shipped figures against the rules the code can state without playing. It starts from
// the ids known to this test, so a missing row is found, while rows with further ids are not
// looked at.
void checkTables()
{
    const auto monsters = readTable<MonsterUnitConf>(MonsterConf::kPath);
    const Slips monsterSlips(MonsterConf::kPath);
    for (const auto& [id, type] : kMonsterTypes) {
        const auto found = monsters.find(id);
        if (found == monsters.end()) {
            monsterSlips.check(false, format("no monster %d", id));
            continue;
        }
        const MonsterUnitConf& monster = found->second;
        monsterSlips.check(monster.type == type, format("monster %d should have the type %d", id, type));
        monsterSlips.check(monster.hp > 0 && monster.attack > 0 && monster.attackInterval > 0,
                           format("monster %d needs hit points, an attack and an interval", id));
        monsterSlips.check(monster.moveSpeed > 0, format("monster %d does not move", id));
        // A share: above 0, so that a bolt does harm, and at most 1, so that it does no more than
        // its full damage.
        monsterSlips.check(monster.lightningHurtRatio > 0 && monster.lightningHurtRatio <= 1,
                           format("monster %d takes no share of a bolt", id));
        for (const Mode& mode : kModes) {
            const int coins = monster.coinDrop * mode.coinFactor;
            // A drop has to be below 10 or a multiple of 10 after the mode's factor. 5 passes as 5
            // and as 10; 7 passes in modes 1 and 2 but makes 14 in mode 3.
            monsterSlips.check(
                coins < 10 || coins % 10 == 0,
                format("monster %d drops %d coins in mode %d, of which only tens come", id, coins, mode.id));
        }
    }

    const auto titans = readTable<PlayerUintConf>(PlayerConf::kPath);
    const Slips titanSlips(PlayerConf::kPath);
    for (int id : kRoleIds) {
        const auto found = titans.find(id);
        titanSlips.check(found != titans.end(), format("no titan %d", id));
        if (found != titans.end()) {
            const PlayerUintConf& titan = found->second;
            titanSlips.check(titan.attack > 0 && titan.hp > 0 && titan.upgradeCost > 0,
                             format("titan %d needs an attack, hit points and a level-up price", id));
            titanSlips.check(titan.critRate >= 0 && titan.critRate < 1, format("titan %d has no critical rate", id));
            // Compares two conditions for equality, so it catches both a first titan with a price
            // and any other titan without one.
            titanSlips.check((titan.price == 0) == (id == ROLE_GIANT),
                             format("titan %d: only the first titan comes free", id));
        }
    }

    const auto allies = readTable<FriendPlayerUintConf>(FriendPlayerConf::kPath);
    const auto ally = allies.find(kAllyId);
    Slips(FriendPlayerConf::kPath)
        .check(ally != allies.end() && ally->second.hpRatio > 0 && ally->second.lifeTime > 0,
               "the ally needs a share of hit points and a lifetime");

    const auto upgrades = readTable<SkillUintConf>(SkillConf::kPath);
    const StringTable texts = readStringTable(stage().files(), "config/skillinfo.xml");
    // Gives the number at the start of a text such as the one under \"<id>_sprice\". Text that
    // does not begin with a number becomes 0, which the checks of price and level below then turn
    // down.
    const auto number = [&](int id, const char* key) { return std::atoi(texts.at(format("%d_%s", id, key)).c_str()); };
    const Slips upgradeSlips("config/skillinfo.xml");
    for (int id = SKILL_ENERGY_REGEN; id <= SKILL_XIAOYANJIANG; ++id) {
        // The first level's price is not written in this file but follows from two that are: an
        // sprice of 150 with an upSprice of 100 makes 50. The other table holds the price
        // directly, and the two have to agree.
        const int first = number(id, "sprice") - number(id, "upSprice");
        upgradeSlips.check(first > 0, format("%d: sprice is not above upSprice", id));
        upgradeSlips.check(upgrades.contains(id) && upgrades.at(id).price == first,
                           format("%d: config/skillconf.csv should give the first level's price, %d", id, first));
        upgradeSlips.check(number(id, "maxLevel") >= 1, format("%d has no levels", id));
        if (id >= SKILL_SHIRENHUA) {
            upgradeSlips.check(number(id, "maxLevel") < 10, format("%d regrows a map unit in no time", id));
        }
    }
}

/// The code points of a text, one line after another.
std::vector<std::u32string> linesOf(std::string_view text)
{
    // Decodes UTF-8 by hand, because the panels are measured in characters and a Chinese character
    // takes three bytes. It starts with one line, so an empty text gives one empty line, and a
    // break at the end of a text adds an empty line that counts against the panel.
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the first byte: five for a sequence of two, four for three,
        // three for four. The full stop U+3002 is stored as E3 80 82: E3 leaves 3, and shifting in
        // six bits from each of the others gives 0x3002.
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut off at the end of the text from being read
        // past it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        if (point == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += point;
        }
    }
    return lines;
}

bool isChinese(const std::u32string& line)
{
    // Means only that the line has no Latin letters. Digits, punctuation and an empty line pass,
    // so text left in English is what this finds.
    return std::ranges::none_of(line, [](char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); });
}

// Builds one list of panels with the room each has, then holds every text against its entry. The
// punctuation and the ratings of the monster cards follow at the end, from the files already read.
// A new text on a screen needs its entry in this list to be measured.
void checkTexts()
{
    struct Panel {
        const char* file;
        std::string key;
        // The most lines the panel has room for; with ownBreak set, the exact number.
        std::size_t lines;
        // The most characters in any one line, counted as code points and not as bytes.
        std::size_t characters;
        // Demands exactly the panel's number of lines, for texts that have to carry their line
        // break themselves.
        bool ownBreak = false;
    };
    std::vector<Panel> panels;
    for (int level = 1; level <= kLevelCount; ++level) {
        panels.push_back({"config/mapinfo.xml", format("map_%d_title", level), 1, 12});
        panels.push_back({"config/mapinfo.xml", format("map_%d_info", level), 4, 12});
        for (const Mode& mode : kModes) {
            panels.push_back({"config/mapinfo.xml", format("map_%d_mode_%d", level, mode.id), 1, 5});
        }
    }
    for (int id : kOrdinaryMonsters) {
        panels.push_back({"config/monsterinfo.xml", format("%d_name", id), 1, 10});
        panels.push_back({"config/monsterinfo.xml", format("%d_info", id), 2, 10});
    }
    for (int id = SKILL_ENERGY_REGEN; id <= SKILL_XIAOYANJIANG; ++id) {
        panels.push_back({"config/skillinfo.xml", format("%d_name", id), 1, 9});
        panels.push_back({"config/skillinfo.xml", format("%d_info", id), 2, 9});
    }
    for (int id : {1, 2, 4, 17}) {
        panels.push_back({"config/tutorialinfo.xml", format("tutorial_%03d", id), 3, 17});
    }
    for (int id : {5, 6, 7, 12}) {
        panels.push_back({"config/tutorialinfo.xml", format("tutorial_%03d", id), 2, 11, true});
    }

    std::map<std::string, StringTable> files;
    for (const Panel& panel : panels) {
        // Each file is read once, when its first panel comes up. The tables live only for this
        // call, so a later call reads again and sees a file that a test has rewritten in between.
        auto [file, added] = files.try_emplace(panel.file);
        if (added) {
            file->second = readStringTable(stage().files(), panel.file);
        }
        const Slips slips(panel.file);
        const auto text = file->second.find(panel.key);
        if (text == file->second.end() || text->second.empty()) {
            slips.check(false, "no text " + panel.key);
            // A missing or empty text is one slip; measuring it as well would add nothing.
            continue;
        }
        const auto lines = linesOf(text->second);
        slips.check(
            lines.size() <= panel.lines &&
                std::ranges::all_of(lines, [&](const std::u32string& line) { return line.size() <= panel.characters; }),
            format("%s is wider than %zu lines of %zu", panel.key.c_str(), panel.lines, panel.characters));
        slips.check(!panel.ownBreak || lines.size() == panel.lines, panel.key + " should break its own line");
        slips.check(std::ranges::all_of(lines, isChinese), panel.key + " is not in Chinese");
    }
    for (int id : kOrdinaryMonsters) {
        // The cards are read one after another, so their descriptions are punctuated alike: a comma ends the first
        // line and a full stop the last.
        const std::string info = format("%d_info", id);
        const auto description = files["config/monsterinfo.xml"].find(info);
        // A missing description becomes an empty list of lines, which fails the check below
        // instead of reading past the end of the table.
        const auto lines = description == files["config/monsterinfo.xml"].end() ? std::vector<std::u32string>{}
                                                                                : linesOf(description->second);
        // The test for an empty list comes first and protects both back() and end() - 1. A
        // description of a single line needs only the full stop, since there is no earlier line to
        // end with a comma.
        Slips("config/monsterinfo.xml")
            .check(!lines.empty() && lines.back().ends_with(U'。') &&
                       std::all_of(lines.begin(), lines.end() - 1,
                                   [](const std::u32string& line) { return line.ends_with(U'，'); }),
                   info + " should end its first line with a comma and its last with a full stop");
        for (const char* rating : {"life", "attack", "speed"}) {
            const std::string key = format("%d_%s", id, rating);
            // Compared as text, so \"01\" or a number with a space beside it is a slip too.
            const auto text = files["config/monsterinfo.xml"].find(key);
            Slips("config/monsterinfo.xml")
                .check(text != files["config/monsterinfo.xml"].end() &&
                           (text->second == "0" || text->second == "1" || text->second == "2"),
                       key + " should be 0, 1 or 2");
        }
    }
}

/// The slips that a check reports, caught instead of failing the test.
std::vector<std::string> slipsOf(void (*check)())
{
    // Outlives the reporter in the block below, which writes into it.
    testing::TestPartResultArray results;
    {
        // While this object lives, failures on this thread go into the results and do not fail the
        // running test. The block ends its life before the results are read, so the expectations
        // that follow report normally again.
        const testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> slips;
    for (int i = 0; i < results.size(); ++i) {
        slips.emplace_back(results.GetTestPartResult(i).message());
    }
    return slips;
}

class ContentTest : public support::StageTest {
protected:
    /// A shipped file with one piece of it replaced.
    void rewrite(const char* path, std::string_view from, std::string_view to)
    {
        // Only the first place where the text occurs is replaced, so the piece has to be long
        // enough to single out the right spot.
        std::string bytes = stage().files().require(path);
        const auto at = bytes.find(from);
        // A piece that is no longer in the file fails here by name. The assertion leaves only this
        // function; the calling test goes on, with the file unchanged.
        ASSERT_NE(at, std::string::npos) << path << " has no " << from;
        writeAsset(path, bytes.replace(at, from.size(), to));
    }
};

TEST_F(ContentTest, EveryMapHoldsWhatTheBattleReadsAndKeepsItClearOfTheHud)
{
    checkMaps();
}

TEST_F(ContentTest, EveryWaveCanBePlayedInEveryMode)
{
    checkWaves();
}

TEST_F(ContentTest, TheCampaignBringsInOneKindAtATimeAndUsesEverything)
{
    checkCampaign();
}

TEST_F(ContentTest, TheTablesHoldEveryKindWithFiguresTheGameCanUse)
{
    checkTables();
}

TEST_F(ContentTest, TheTextsAreChineseAndFitTheirPanels)
{
    checkTexts();
}

TEST_F(ContentTest, EveryGroundReachesPastItsMapFurtherThanTheStrongestShakeMovesIt)
{
    // The ultimate strike's meteor shakes the map by up to this much on each axis.
    constexpr float kStrongestShake = 20;
    for (int level = 1; level <= kLevelCount; ++level) {
        // A new scene for each level, so that the vertices below come from this map's ground
        // alone.
        openEmptyScene()->addChild(TileMap::create(format("map/map_%d.tmx", level)));
        const auto& vertices = draw().vertices();
        // Also guards the lines below, as minmax must not be given an empty range.
        ASSERT_FALSE(vertices.empty()) << "level " << level << " draws no ground";
        const auto [left, right] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.x; });
        const auto [top, bottom] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.y; });
        // The ground must reach from -20 to 1428 across and from -20 to 788 in height. The margin
        // is the same on opposite sides, so it does not matter whether y runs up or down in the
        // drawn vertices.
        EXPECT_LE(left.position.x, -kStrongestShake) << "level " << level;
        EXPECT_GE(right.position.x, kWidth + kStrongestShake) << "level " << level;
        EXPECT_LE(top.position.y, -kStrongestShake) << "level " << level;
        EXPECT_GE(bottom.position.y, kHeight + kStrongestShake) << "level " << level;
    }
}

TEST_F(ContentTest, TheNumbersThatFlyOffMonstersAreLightInsideADarkOutlineAndStandTheirCellsFullHeight)
{
    // Each digit sits in a cell of 14 x 20; an outline keeps a number legible on flames, ice and other numbers, and
    // a digit that stands the cell's height keeps a small number readable in a crowd.
    constexpr int kCell = 14;
    constexpr int kDigits = 10;
    // Sixteen of the cell's 20 rows; the rest is left for the outline above and below the fill.
    constexpr int kLeastLightRows = 16;
    for (const char* strip : {"common/num_3.png", "common/num_2.png"}) {
        const Image image = Image::decode(stage().files().require(strip));
        ASSERT_EQ(image.width, kCell * kDigits) << strip;
        // Outside the image everything counts as transparent, so a digit that touches the border
        // of the strip has an edge there.
        const auto alpha = [&](int x, int y) {
            return x < 0 || y < 0 || x >= image.width || y >= image.height ? 0 : image.at(x, y)[3];
        };
        for (int digit = 0; digit < kDigits; ++digit) {
            int opaque = 0;
            int light = 0;
            int lightOnTheEdge = 0;
            int lightTop = image.height;
            int lightBottom = -1;
            for (int y = 0; y < image.height; ++y) {
                for (int x = digit * kCell; x < (digit + 1) * kCell; ++x) {
                    const std::uint8_t* pixel = image.at(x, y);
                    // Soft pixels along the rim are left out, as their blended colour says little
                    // about fill or outline.
                    if (pixel[3] < 240) {
                        continue;
                    }
                    ++opaque;
                    // How bright the pixel looks, with green weighing most and blue least.
                    // Dividing by alpha, 240 or more here, brings the sum of up to 255 into the
                    // range around 0 to 1: opaque white gives 1.
                    const float luminance = (0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2]) / pixel[3];
                    const bool edge = alpha(x - 1, y) < 128 || alpha(x + 1, y) < 128 || alpha(x, y - 1) < 128 ||
                                      alpha(x, y + 1) < 128;
                    if (luminance > 0.75f) {
                        ++light;
                        lightTop = std::min(lightTop, y);
                        lightBottom = std::max(lightBottom, y);
                    }
                    // An edge pixel, with a see-through neighbour on one of its four sides, is
                    // held to a stricter limit than the fill. Fill counts as light above 0.75, but
                    // anything above 0.5 on the edge already breaks the dark ring.
                    lightOnTheEdge += edge && luminance > 0.5f ? 1 : 0;
                }
            }
            // More than a quarter of the opaque pixels must be light. Written as a product, it
            // needs no division, and a cell with nothing opaque fails as 0 > 0.
            EXPECT_GT(light * 4, opaque) << strip << ": the fill of " << digit << " is not light";
            EXPECT_EQ(lightOnTheEdge, 0) << strip << ": " << digit << " is not ringed with a dark outline";
            // Counts rows with both ends included: light from row 2 to row 17 makes 16. With no
            // light pixel the starting values give a negative height, which fails as well.
            EXPECT_GE(lightBottom - lightTop + 1, kLeastLightRows)
                << strip << ": " << digit << " stands " << lightBottom - lightTop + 1 << " rows of " << image.height;
        }
    }
}

TEST_F(ContentTest, APictureThatTheGameMovesByItsMiddleIsDrawnAroundIt)
{
    // The stamina bolt flies from the stamina plate's painted bolt to the middle of the screen.
    struct Framed {
        const char* sheet;
        const char* frame;
    };
    constexpr Framed kCentred[] = {{"worldmap/worldmap.plist", "tili_0.png"}};
    constexpr float kSlack = 2;
    for (const Framed& framed : kCentred) {
        const PropertyList sheet = PropertyList::parse(stage().files().require(framed.sheet));
        const PropertyList& box = sheet.at("frames").at(framed.frame);
        // The picture is named relative to its sheet, so the sheet's folder goes in front:
        // \"worldmap/worldmap.plist\" gives \"worldmap/\". For a sheet without a folder, rfind()
        // returns npos, which plus 1 is 0, and the folder is empty.
        const std::string folder = std::string(framed.sheet).substr(0, std::string(framed.sheet).rfind('/') + 1);
        const Image image = Image::decode(stage().files().require(folder + sheet.at("texture").text()));
        const int left = box.at("x").integer();
        const int top = box.at("y").integer();
        const int width = box.at("width").integer();
        const int height = box.at("height").integer();
        // The starting values lie beyond either end of the frame. If no pixel counts as ink, the
        // right end stays below the left, which the assertion after the loops reports.
        int inkLeft = width;
        int inkRight = -1;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (image.at(x, y)[3] >= 128) {
                    inkLeft = std::min(inkLeft, x - left);
                    inkRight = std::max(inkRight, x - left);
                }
            }
        }
        ASSERT_GE(inkRight, inkLeft) << framed.frame << " is empty";
        // The 1 makes the right end exclusive: ink over columns 3 to 16 of a frame 20 wide has its
        // middle at (3 + 16 + 1) / 2 = 10, exactly half. Only the horizontal middle is measured.
        EXPECT_NEAR((inkLeft + inkRight + 1) / 2.0f, width / 2.0f, kSlack)
            << framed.frame << ": its ink spans x " << inkLeft << " to " << inkRight << " of " << width;
    }
}

TEST_F(ContentTest, ABurningMonstersFlamesLeaveItsTrunkAndHeadInSight)
{
    // The flames are centred on the monster's feet. Above them stand its trunk and head, and from them its damage
    // numbers rise: the fire licks round them and leaves them readable.
    constexpr Rect kTrunk{-18, 4, 36, 38};
    // Of the 36 x 38 = 1368 pixels of the trunk, at most 136 may lie under a flame.
    constexpr float kMostCovered = 0.1f;
    const PropertyList sheet = PropertyList::parse(stage().files().require("skill/playerSkillEffect.plist"));
    const Image page = Image::decode(stage().files().require("skill/" + sheet.at("texture").text()));
    for (int frame = 1; frame <= 6; ++frame) {
        const std::string name = format("90002_crit_%d.png", frame);
        const PropertyList& box = sheet.at("frames").at(name);
        // The frame is drawn centred on the feet, so its middle in the sheet is the point from
        // which the trunk is measured.
        const int feetX = box.at("x").integer() + box.at("width").integer() / 2;
        const int feetY = box.at("y").integer() + box.at("height").integer() / 2;
        int covered = 0;
        for (int y = static_cast<int>(kTrunk.y); y < static_cast<int>(kTrunk.maxY()); ++y) {
            for (int x = static_cast<int>(kTrunk.x); x < static_cast<int>(kTrunk.maxX()); ++x) {
                // The trunk is given y up from the feet while rows of the picture run down, so y
                // is subtracted. Flames at half opacity or less count as leaving the trunk in
                // sight.
                covered += page.at(feetX + x, feetY - y)[3] > 128 ? 1 : 0;
            }
        }
        const float share = static_cast<float>(covered) / (kTrunk.width * kTrunk.height);
        EXPECT_LE(share, kMostCovered) << name << " covers " << share << " of the trunk";
    }
}

/// The objects of every group, with what the game reads of them.
std::map<std::string, std::vector<std::string>> objectsOf(const MapData& map)
{
    // Texts instead of the objects themselves, so that a mismatch prints as readable positions and
    // properties. The order within a group counts. A group without objects gets no entry, and %g
    // in describe() rounds to six digits, so a coordinate written with a few more decimals still
    // compares equal.
    std::map<std::string, std::vector<std::string>> groups;
    for (const auto& [name, objects] : map.groups) {
        for (const MapObject& object : objects) {
            std::string read = describe(object.position);
            for (const auto& [key, value] : object.properties) {
                read += " " + key + "=" + value;
            }
            groups[name].push_back(read);
        }
    }
    return groups;
}

TEST_F(ContentTest, AMapSavedAgainByTheEditorReadsTheSame)
{
    // The shell's command -v fails when the program is not on the path. The test is then skipped
    // and not failed.
    if (std::system("command -v tiled >/dev/null") != 0) {
        GTEST_SKIP() << "the editor is not installed";
    }
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / format("resaved-maps-%d", ::getpid());
    fs::create_directories(folder);
    const fs::path maps = fs::path(*stage().files().fullPath("map/map_1.tmx")).parent_path();
    // The maps name their picture as ground/<level>.jpg relative to themselves, so the copies need
    // that folder beside them. A link serves without copying the pictures.
    fs::create_directory_symlink(maps / "ground", folder / "ground");
    for (int level = 1; level <= kLevelCount; ++level) {
        // Beside its ground, as a designer keeps it.
        const std::string file = format("map/map_%d.tmx", level);
        const fs::path copy = folder / "map.tmx";
        const fs::path resaved = folder / "resaved.tmx";
        // Every level goes through the same two file names, so from the second level on the copy
        // has to replace the one before.
        fs::copy_file(maps / fs::path(file).filename(), copy, fs::copy_options::overwrite_existing);
        // The offscreen platform lets the editor, a Qt program, run on a machine without a
        // display. The quotes hold paths with spaces together.
        const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map tmx '" + copy.string() + "' '" +
                                    resaved.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << file;
        const auto again = stage().files().parse(resaved.string(), MapData::parse);
        const MapData original = readMap(level).data;
        EXPECT_EQ(again.size, original.size) << file;
        EXPECT_EQ(again.images, original.images) << file;
        EXPECT_EQ(objectsOf(again), objectsOf(original)) << file;
    }
    // remove_all() does not follow symbolic links, so the link to the ground folder goes and the
    // pictures behind it stay.
    fs::remove_all(folder);
}

TEST_F(ContentTest, ASlipIsReportedWithItsFile)
{
    // Breaks one file for each kind of check and looks for the one message it must bring. The
    // changes stay in place from step to step, and Contains lets other slips stand beside the
    // expected one.
    rewrite("map/map_1.tmx", R"(name="gunshi"/>)",
            R"(name="gunshi"><object id="900" x="100" y="100"><point/></object></objectgroup>)");
    // The stone's strip runs 300 to the left of x 100, most of it off the field, and meets no
    // road. The position comes back as it was written in the file, which also shows that
    // describe() turns y over correctly.
    EXPECT_THAT(slipsOf(checkMaps), Contains(HasSubstr("map/map_1.tmx: the gunshi at (100, 100) rolls over no road")));

    // Abreast on three paths where the map has two.
    rewrite("config/MonsterRefreshConfig_2.csv", "3,4,10002,2.4,2.0,3,0,1,2,0\n",
            "3,4,10002,2.4,2.0,3,0,1,2,0\n3,4,10002,2.4,2.0,3,0,1,2,0\n");
    // Under path mode 3, spawns due together count up from the first path, so the third of them
    // takes path2, while a map with two paths ends at path1.
    EXPECT_THAT(
        slipsOf(checkWaves),
        Contains(HasSubstr("config/MonsterRefreshConfig_2.csv: in mode 1, monster 10002 of wave 3 can take path2")));

    // A drop of 7 passes as it is in modes 1 and 2. Doubled in mode 3 it makes 14, neither below
    // 10 nor a multiple of it.
    rewrite("config/MonsterConf.csv", ",4,10002,10002,", ",7,10002,10002,");
    EXPECT_THAT(slipsOf(checkTables),
                Contains(HasSubstr("config/MonsterConf.csv: monster 10002 drops 14 coins in mode 3")));

    // The reference &#10; is the line break within the attribute. Without it the text is a single
    // line, and its panel demands exactly two.
    rewrite("config/tutorialinfo.xml", "点击护盾，&#10;", "点击护盾");
    EXPECT_THAT(slipsOf(checkTexts),
                Contains(HasSubstr("config/tutorialinfo.xml: tutorial_006 should break its own line")));
}

} // namespace
