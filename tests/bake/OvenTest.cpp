/*
 * Checks which jobs a bake repeats, which files it clears away and which sources it refuses. The
 * fixture links its sources through a style sheet, a shared drawing and a base rig, so that one
 * edit has to reach outputs several steps away. The tests change a file, bake again and compare
 * the job count, the faults or the folder.
 */
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Oven : public Workshop {
protected:
    Oven()
    {
        write("art/style.css", "circle { fill: red }");
        draw("parts.svg", "<style>@import url(style.css);</style><circle id='dot' r='5'/>");
        draw("a.svg", "<svg data-picture='ui/a.jpg' width='8' height='8'><use href='parts.svg#dot'/></svg>");
        draw("b.svg", "<svg data-picture='b{0..9}.png' data-sheet='b.plist' width='8' height='8'/>");
        write("art/base.rig.json", R"({"drawing": "parts.svg", "bones": [{"name": "dot"}], "slots": ["dot"]})");
        write("art/c.rig.json", R"({"extends": "base.rig.json", "output": "c"})");
        write("assets/config/level one.json", "{}");
    }

    // Keyed by the path within the folder, so that bakes into two different folders compare equal.
    std::map<Path, std::string> contents(const std::string& folder) const
    {
        std::map<Path, std::string> files;
        for (const Path& file : findFiles(path(folder), "")) {
            files[file.lexically_relative(path(folder))] = readFile(file);
        }
        return files;
    }
};

TEST_F(Oven, BakesWhatAChangeReachesAndEndsAsAFreshBakeWould)
{
    EXPECT_EQ(bake().jobsDone, 5);
    EXPECT_EQ(bake().jobsDone, 0);

    write("art/style.css", "circle { fill: blue }");
    // The style reaches a.svg and c.rig.json through parts.svg, which both of them use; the sheet
    // of b.svg is left alone.
    EXPECT_EQ(bake().jobsDone, 2);
    write("art/base.rig.json", readFile(path("art/base.rig.json")) + '\n');
    // A newline that changes no meaning still counts, and it reaches c.rig.json, which extends the
    // base.
    EXPECT_EQ(bake().jobsDone, 1);
    std::filesystem::remove(path("baked/b.pvr.ccz"));
    // A missing output is enough to repeat its job, though no source has changed.
    EXPECT_EQ(bake().jobsDone, 1);
    write("tool", "second version");
    EXPECT_EQ(bake().jobsDone, 5);

    bake("fresh");
    EXPECT_EQ(contents("baked"), contents("fresh"));
    EXPECT_EQ(readFile(path("baked/config/level one.json")), "{}");
}

TEST_F(Oven, RemovesItsOwnStaleFilesOnceEverySourceIsSound)
{
    bake();
    write("baked/notes.txt", "not baked");
    std::filesystem::remove(path("art/a.svg"));
    const std::string sheet = readFile(path("art/b.svg"));
    write("art/b.svg", "<svg");
    EXPECT_THAT(bake().faults, ElementsAre(HasSubstr("b.svg")));
    // The second bake must report the fault again and not take the broken source for done.
    EXPECT_THAT(bake().faults, ElementsAre(HasSubstr("b.svg")));
    EXPECT_TRUE(std::filesystem::exists(path("baked/b.plist")));

    write("art/b.svg", sheet);
    bake();
    EXPECT_FALSE(std::filesystem::exists(path("baked/ui/a.jpg")));
    EXPECT_TRUE(std::filesystem::exists(path("baked/notes.txt")));
}

TEST_F(Oven, RefusesTwoSourcesForOneFile)
{
    draw("d.svg", "<svg data-picture='c.png' width='8' height='8'/>");
    // The rig's output c already claims c.png, and the single fault has to name both sources.
    EXPECT_THAT(bake().faults, ElementsAre(testing::AllOf(HasSubstr("c.rig.json"), HasSubstr("d.svg"))));
}

} // namespace
} // namespace bake
