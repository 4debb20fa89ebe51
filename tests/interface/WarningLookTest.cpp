// The low hit-point warning drawn on the real renderer: it reddens the screen's edge, but the HUD that the player must
// read at that moment keeps its colours.

#include "battle/RoleSelectMenu.h"
#include "interface/WarningTip.h"
#include "platform/draw/Image.h"
#include "platform/widgets/Button.h"
#include "tests/interface/BattleTest.h"
#include "tests/platform/OffscreenTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

/// The energy bar's lamps that the player sees lit.
int litLamps()
{
    return static_cast<int>(support::findPictures("xuli/xuli_deng.png").size());
}

using Mean = std::array<double, 3>;

// The base order matters: OffscreenWindow is initialised first, so its display already exists when
// BattleTest takes the address of it.
class WarningLookTest : protected OffscreenWindow, public BattleTest {
protected:
    WarningLookTest() : BattleTest(&display) { setImpArrival(1000); }

    /// The mean colour of the frame over the areas, in the scene's units.
    Mean meanColour(const std::vector<Rect>& areas)
    {
        // The frame is drawn and read back once per call, so the areas are all measured in the
        // same picture.
        const Image frame = display.capture(draw());
        // One factor serves both axes, which requires the frame to have the proportions of
        // kScreenSize.
        const float scale = static_cast<float>(frame.width) / kScreenSize.width;
        Mean sum{};
        double pixels = 0;
        for (const Rect& area : areas) {
            // Scene y counts upward while image rows count down from the top, so the area's upper
            // side gives the first row. At a scale of 1, a band 24 high at the top of the screen
            // becomes rows 0 to 23.
            const int top = frame.height - static_cast<int>(area.maxY() * scale);
            const int bottom = frame.height - static_cast<int>(area.y * scale);
            for (int y = std::max(top, 0); y < std::min(bottom, frame.height); ++y) {
                // Clamping to the frame on all four sides lets an area reach past the screen; its
                // outer part is left out of the mean.
                for (int x = std::max(static_cast<int>(area.x * scale), 0);
                     x < std::min(static_cast<int>(area.maxX() * scale), frame.width); ++x) {
                    const std::uint8_t* pixel = frame.at(x, y);
                    for (int channel = 0; channel < 3; ++channel) {
                        sum[channel] += pixel[channel];
                    }
                    ++pixels;
                }
            }
        }
        // The areas together must cover at least one pixel of the frame, because the sums are
        // divided by the number of pixels read.
        for (double& channel : sum) {
            channel /= pixels;
        }
        return sum;
    }

    // The node's own rectangle is carried through its full transform, so scaling or moving by its
    // parents is included in the box.
    static Rect onScreen(const Node& node)
    {
        const Size size = node.getContentSize();
        return node.toScene().bounds(Rect{0, 0, size.width, size.height});
    }

    /// The lit crystals of the energy gauge.
    static std::vector<Rect> crystals()
    {
        std::vector<Rect> boxes;
        for (const Node* lamp : support::findPictures("xuli/xuli_deng.png")) {
            boxes.push_back(onScreen(*lamp));
        }
        return boxes;
    }

    /// The titans but the selected one, whose glow turns.
    static std::vector<Rect> portraits()
    {
        std::vector<Rect> boxes;
        for (const Button* button : support::findAll<Button>(support::find<RoleSelectMenu>())) {
            if (button->getTag() != ROLE_GIANT) {
                boxes.push_back(onScreen(*button));
            }
        }
        return boxes;
    }

    // Takes the channel that moved furthest, up or down, so that a gain in red cannot be evened
    // out by a loss in blue.
    static double largestShift(const Mean& from, const Mean& to)
    {
        double shift = 0;
        for (int channel = 0; channel < 3; ++channel) {
            shift = std::max(shift, std::abs(to[channel] - from[channel]));
        }
        return shift;
    }
};

TEST_F(WarningLookTest, TheWarningReddensTheEdgeAndLeavesTheGaugeAndTheTitansTheirColours)
{
    enterBattle();
    const auto lamps = static_cast<int>(support::findPictures("xuli/xuli_dengbg.png").size());
    // The gauge has to be full before the first measurement. A lamp lighting up later would change
    // the measured areas and pass for an effect of the warning.
    ASSERT_TRUE(stepUntil([lamps] { return litLamps() == lamps; }, 30));
    // The top edge, and the flanks between the top strip and the buttons of the lower corners.
    constexpr float kBand = 24;
    // The flanks run from 300 to 600 in scene units, 24 wide on either side.
    const std::vector<Rect> edge{{0, kScreenSize.height - kBand, kScreenSize.width, kBand},
                                 {0, 300, kBand, 300},
                                 {kScreenSize.width - kBand, 300, kBand, 300}};
    const Mean crystalsBefore = meanColour(crystals());
    const Mean portraitsBefore = meanColour(portraits());
    const Mean edgeBefore = meanColour(edge);
    // Proves that the boxes really lie on blue crystals; otherwise an unchanged colour later would
    // say nothing about the gauge.
    ASSERT_GT(crystalsBefore[2], crystalsBefore[0] + 60) << "lit crystals are blue";

    leaveHpShare(0.25f);
    step();
    ASSERT_FALSE(support::findAll<WarningTip>().empty());
    // One pulse of the glow, in tenths of a second.
    double crystalShift = 0;
    Mean worstCrystals = crystalsBefore;
    double portraitShift = 0;
    double edgeReddening = 0;
    // Sixteen steps of 0.1 s sample 1.6 s of the glow. The largest shift counts, because a single
    // sample could fall where the pulse is weak.
    for (int tenth = 0; tenth < 16; ++tenth) {
        advance(0.1);
        const Mean crystalsNow = meanColour(crystals());
        if (largestShift(crystalsBefore, crystalsNow) > crystalShift) {
            crystalShift = largestShift(crystalsBefore, crystalsNow);
            // Kept for the failure message, which prints the colours at the worst moment beside
            // the original ones.
            worstCrystals = crystalsNow;
        }
        portraitShift = std::max(portraitShift, largestShift(portraitsBefore, meanColour(portraits())));
        const Mean edgeNow = meanColour(edge);
        // Red is taken relative to green and to the state before, so mere brightening does not
        // count. From red 100 and green 90, a change to 150 and 140 gives 0, while 160 and 85
        // gives 65.
        edgeReddening = std::max(edgeReddening, (edgeNow[0] - edgeNow[1]) - (edgeBefore[0] - edgeBefore[1]));
    }
    EXPECT_LE(crystalShift, 8) << "the crystals read red " << worstCrystals[0] << ", green " << worstCrystals[1]
                               << ", blue " << worstCrystals[2] << " against " << crystalsBefore[0] << ", "
                               << crystalsBefore[1] << ", " << crystalsBefore[2];
    EXPECT_LE(portraitShift, 8) << "the titans' mean colour moves by up to " << portraitShift;
    EXPECT_GE(edgeReddening, 60) << "the screen's edge reddens by no more than " << edgeReddening;
}

} // namespace
