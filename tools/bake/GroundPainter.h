#pragma once

#include "tools/bake/Coverage.h"
#include "tools/bake/Land.h"

namespace bake {

/// Composes a level's ground from its plan and its land: turf, roads, water, what is strewn on them, scenery, light.
class GroundPainter {
public:
    /// The plan and the land must outlive the painter.
    GroundPainter(const GroundPlan& plan, const Land& land);

    Image paint() const;

private:
    using Props = std::vector<GroundPlan::Prop>;
    using Place = std::function<bool(platform::Vec2)>;

    void paintTurf(Image& image) const;
    void paintSunken(Image& image, const Coverage& coverage, const std::string& stem, int depthPixels) const;

    void strewDetails(Props& props) const;
    void strew(Props& props, const std::string& stem, float spacing, const Place& suits) const;
    void pave(Props& props) const;
    void buildBridges(Props& props) const;
    void placeScenery(Props& props) const;

    const GroundPlan& plan_;
    const Land& land_;
    int seed_;
    Coverage roads_;
    Coverage waters_;
};

} // namespace bake
