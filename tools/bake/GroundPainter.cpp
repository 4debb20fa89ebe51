/*
 * Paints a ground from the bottom up: turf, roads, water, props and light. The constructor turns
 * the plan's curves into two coverages, and these decide both the colours of roads and water and
 * where details may lie. Details, bridges and scenery are gathered in one list before they are
 * painted together. Chance and noise are fed with positions or grid cells and mostly with `seed_`,
 * so what one step draws does not depend on how many draws came before.
 */
#include "tools/bake/GroundPainter.h"

#include "tools/bake/Noise.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace bake {
namespace {

using platform::Vec2;

constexpr float kRoadWidthPixels = 84;
constexpr float kRoadRaggedness = 0.17f;
constexpr int kRoadDepthPixels = 2;
constexpr float kStreamWidthPixels = 70;
constexpr float kShoreRaggedness = 0.11f;
constexpr int kWaterDepthPixels = 11;
constexpr platform::Size kClearingRadii{146, 92};

/// Steps of a Coverage.
constexpr float kWellOutside = 0.1f;
// From here up to kEdge runs the verge, a narrow band just outside the road.
constexpr float kJustOutside = 0.36f;
constexpr float kEdge = 0.5f;
constexpr float kWellInside = 0.86f;

// Spacings and slab pitch are whole pixels of at least 1, because the grid loops cut them to int
// and divide by them.
constexpr float kCoverSpacingPixels = 52;
constexpr float kVergeSpacingPixels = 24;
constexpr float kGritSpacingPixels = 50;
constexpr float kRippleSpacingPixels = 40;
constexpr platform::Size kSlabPitch{33, 20};

Curve clearingAround(Vec2 hero)
{
    constexpr int kCorners = 32;
    Curve outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kCorners;
        // An ellipse of 292 by 184 pixels. With y pointing down, corner 8, a quarter turn, lies 92
        // pixels below the hero. The first corner is not repeated at the end.
        outline.push_back(hero + Vec2{kClearingRadii.width * std::cos(angle), kClearingRadii.height * std::sin(angle)});
    }
    return outline;
}

std::uint32_t colourAt(const Image& ramp, float t)
{
    // On a ramp 256 pixels wide, 0.5 reads column 128, while 1 would read column 256 and is held
    // at 255. The clamp also takes in light that falls outside 0 to 1.
    return ramp.at(std::clamp(static_cast<int>(t * static_cast<float>(ramp.width())), 0, ramp.width() - 1), 0);
}

const std::string& pick(const std::vector<std::string>& names, float luck)
{
    // `luck` must be at least 0 and below 1, and `names` must not be empty, which both callers
    // check first. Of four names, 0.6 picks the third.
    return names[static_cast<std::size_t>(luck * static_cast<float>(names.size()))];
}

} // namespace

// The plan's hero already includes the bleed in x and y, so taking it off twice gives a seed that
// stays the same when the bleed changes. A hero at 480, 300 on the map with a bleed of 20 gives
// 500 + 320 - 40 = 780. The clearing belongs to the roads' shape, so that they blur into one.
GroundPainter::GroundPainter(const GroundPlan& plan, const Land& land)
    : plan_(plan), land_(land), seed_(static_cast<int>(plan.hero.x + plan.hero.y) - 2 * plan.bleed),
      roads_(plan.width, plan.height, {plan.roads, kRoadWidthPixels, {clearingAround(plan.hero)}, kRoadRaggedness}),
      waters_(plan.width, plan.height, {plan.streams, kStreamWidthPixels, plan.lakes, kShoreRaggedness})
{}

Image GroundPainter::paint() const
{
    Image image(plan_.width, plan_.height);
    paintTurf(image);
    paintSunken(image, roads_, "road", kRoadDepthPixels);
    // Water comes after the roads and so cuts through them where they cross; buildBridges spans
    // the gaps.
    paintSunken(image, waters_, "water", kWaterDepthPixels);

    Props props;
    strewDetails(props);
    buildBridges(props);
    placeScenery(props);
    land_.paintProps(image, props);
    // The light is drawn for the map and spread over the bleed too, so that no shake uncovers an unlit edge.
    land_.paintOver(
        image, "light-" + plan_.turf,
        {static_cast<float>(plan_.width - 2 * plan_.bleed), static_cast<float>(plan_.height - 2 * plan_.bleed)});
    return image;
}

void GroundPainter::paintTurf(Image& image) const
{
    struct Octave {
        float widthPixels;
        float strength;
    };
    constexpr std::array<Octave, 3> kOctaves{{{260, 0.19f}, {84, 0.07f}, {19, 0.022f}}};
    // The ground is seen at a slant, so its patches are wider than they are tall.
    constexpr float kSlant = 1.9f;
    constexpr float kLightInMiddle = 0.66f;
    constexpr float kShadeAtEdge = 0.27f;

    const Image ramp = land_.ramp("turf-" + plan_.turf);
    const Vec2 middle{static_cast<float>(plan_.width) / 2, static_cast<float>(plan_.height) / 2};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
            const Vec2 out{point.x / middle.x - 1, point.y / middle.y - 1};
            // Gives 0.66 in the middle, 0.39 halfway along each side and 0.12 in the corners,
            // before the noise.
            float light = kLightInMiddle - kShadeAtEdge * (out.x * out.x + out.y * out.y);
            for (const auto& [width, strength] : kOctaves) {
                // Stretching y makes the noise change faster downwards: the patches 260 pixels
                // wide are about 137 tall.
                light += strength * noise(point.x / width, kSlant * point.y / width, seed_);
            }
            image.at(x, y) = colourAt(ramp, light);
        }
    }
}

void GroundPainter::paintSunken(Image& image, const Coverage& coverage, const std::string& stem, int depthPixels) const
{
    // The bed is the same shape lowered, which leaves the far bank in sight.
    for (const auto& [part, drop] : {std::pair{"-bank", 0}, std::pair{"-bed", depthPixels}}) {
        const Image ramp = land_.ramp(stem + part);
        Image layer(image.width(), image.height());
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) {
                // A pixel is as deep in the bed as the shallower of itself and the one `drop`
                // above it. Where water begins at row 100, the bed begins at row 111 and the bank
                // shows between; the near shore stays put. Rows above the picture are answered by
                // its top row.
                layer.at(x, y) = colourAt(ramp, std::min(coverage.at(x, y), coverage.at(x, y - drop)));
            }
        }
        // Qualified, because the member `paint` hides the free function.
        bake::paint(image.canvas(), layer, 0, 0);
    }
}

void GroundPainter::strewDetails(Props& props) const
{
    const auto isDry = [this](Vec2 p) { return waters_.at(p) < kWellOutside; };
    strew(props, "cover", kCoverSpacingPixels, [&](Vec2 p) { return isDry(p) && roads_.at(p) < kWellOutside; });
    // Slabs take the place of grit, never both.
    if (plan_.paved) {
        pave(props);
    } else {
        strew(props, "grit", kGritSpacingPixels, [&](Vec2 p) { return isDry(p) && roads_.at(p) > kWellInside; });
    }
    strew(props, "verge", kVergeSpacingPixels,
          [&](Vec2 p) { return isDry(p) && roads_.at(p) > kJustOutside && roads_.at(p) < kEdge; });
    // The same lowered shape as the bed in paintSunken, so that no ripple lies on the bank.
    strew(props, "ripple", kRippleSpacingPixels, [this](Vec2 p) {
        return std::min(waters_.at(p), waters_.at(p - Vec2{0, kWaterDepthPixels})) > kWellInside;
    });
}

/// One try somewhere in each square of a grid: uneven, but without clumps or bald patches.
void GroundPainter::strew(Props& props, const std::string& stem, float spacing, const Place& suits) const
{
    constexpr float kSmallest = 0.7f;
    constexpr float kLargest = 1.15f;
    const std::vector<std::string> names = land_.variants(stem);
    // A land may leave out any of these details, whereas pave insists on its slabs.
    if (names.empty()) {
        return;
    }
    // The last row and column may reach past the picture, so that no strip stays bare: a width of
    // 1000 at a spacing of 52 gives columns 0 to 19, which end at 1040.
    for (int row = 0; row <= plan_.height / static_cast<int>(spacing); ++row) {
        for (int column = 0; column <= plan_.width / static_cast<int>(spacing); ++column) {
            // Each draw has its own number: 0 and 1 for the place, 2 for the name, 3 for the size.
            // A repeated number would tie two of them together.
            const auto luck = [&](int draw) { return chance(column, row, seed_ + draw); };
            const Vec2 point = Vec2{static_cast<float>(column) + luck(0), static_cast<float>(row) + luck(1)} * spacing;
            if (suits(point)) {
                props.push_back({pick(names, luck(2)), point, std::lerp(kSmallest, kLargest, luck(3))});
            }
        }
    }
}

/// Slabs in a brick bond, with stretches where the road has lost them.
void GroundPainter::pave(Props& props) const
{
    constexpr float kStretchPixels = 70;
    constexpr float kWorn = -0.42f;
    constexpr float kTiltDegrees = 8;
    const std::vector<std::string> names = land_.variants("slab");
    if (names.empty()) {
        throw std::runtime_error("the land has no slabs to pave with");
    }
    for (int row = 0; row <= plan_.height / static_cast<int>(kSlabPitch.height); ++row) {
        for (int column = 0; column <= plan_.width / static_cast<int>(kSlabPitch.width); ++column) {
            // Odd rows move half a slab, 16.5 pixels, to the right.
            const Vec2 point{(static_cast<float>(column) + (row % 2 == 0 ? 0 : 0.5f)) * kSlabPitch.width,
                             static_cast<float>(row) * kSlabPitch.height};
            // Neighbouring slabs get similar noise, so they go missing in stretches and not one by
            // one.
            if (roads_.at(point) > kWellInside && waters_.at(point) < kWellOutside &&
                noise(point.x / kStretchPixels, point.y / kStretchPixels, seed_) > kWorn) {
                // The tilt is centred on zero: a chance from 0 to 1 turns a slab by -4 to 4
                // degrees.
                props.push_back({pick(names, chance(column, row, seed_)), point, 1,
                                 kTiltDegrees * (chance(column, row, seed_ + 1) - 0.5f)});
            }
        }
    }
}

void GroundPainter::buildBridges(Props& props) const
{
    constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
    const auto isWet = [this](Vec2 point) { return waters_.at(point) > kEdge; };
    for (const Curve& road : plan_.roads) {
        // Each unbroken run of wet points along a road gets one bridge.
        for (auto bank = std::ranges::find_if(road, isWet); bank != road.end();) {
            const auto farBank = std::find_if_not(bank, road.end(), isWet);
            // `bank` itself is wet, so `farBank` lies beyond it and has a predecessor. A single
            // wet point gives a zero span and a level bridge.
            const Vec2 span = *std::prev(farBank) - *bank;
            // A bridge looks the same from both ends, so it is never turned upside down.
            const float degrees = std::remainder(std::atan2(span.y, span.x) * kDegreesPerRadian, 180.0f);
            // The angle has been brought within -90 to 90: a road heading at 170 degrees gets a
            // bridge at -10.
            props.push_back({"bridge", *bank + span * 0.5f, 1, degrees});
            bank = std::find_if(farBank, road.end(), isWet);
        }
    }
}

void GroundPainter::placeScenery(Props& props) const
{
    // No two trees of a wood are quite the same size.
    constexpr float kSizeSpread = 0.18f;
    Props scenery = plan_.scenery;
    for (GroundPlan::Prop& prop : scenery) {
        // Luck hangs on the prop's own position, so adding or removing one prop leaves the sizes
        // of the others alone. With luck from 0 to 1, the scale changes by at most 9 percent.
        const float luck = chance(static_cast<int>(prop.position.x), static_cast<int>(prop.position.y), 0);
        prop.scale *= 1 + kSizeSpread * (luck - 0.5f);
    }
    // Added after the loop, so the dais keeps its size, but before the sort, so it takes its turn
    // among the scenery.
    scenery.push_back({"dais", plan_.hero});
    // False sorts before true, so flat things come first. Within each kind, props lower on the
    // ground come later; equal ones keep the map's order.
    std::ranges::stable_sort(scenery, {}, [this](const GroundPlan::Prop& prop) {
        return std::pair(!land_.isFlat(prop.name), prop.position.y);
    });
    props.insert(props.end(), scenery.begin(), scenery.end());
}

} // namespace bake
