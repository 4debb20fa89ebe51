/*
 * Reads a level's map into a plan and smooths its rows of points into curves. A missing node or
 * attribute reads as empty instead of failing, so what must be there passes through `required`,
 * which throws. The hero is read before the roads, because each road ends there. Everything stays
 * in the map's coordinates until `widen` moves it all at once, as the last step.
 */
#include "tools/bake/GroundPlan.h"

#include <pugixml.hpp>

#include <algorithm>
#include <span>

namespace bake {
namespace {

using platform::Vec2;

/// A path guides the middle of a monster's body; its feet are about this much lower.
constexpr Vec2 kBodyToFeet{0, 28};
constexpr float kCurveStepPixels = 6;

pugi::xml_attribute propertyOf(pugi::xml_node owner, const char* name)
{
    // If the owner, its properties or the named one is missing, the result is an empty attribute,
    // which lets callers choose between an error and a default.
    return owner.child("properties").find_child_by_attribute("property", "name", name).attribute("value");
}

std::string required(pugi::xml_attribute attribute, const std::string& what)
{
    // An absent attribute and an empty one are refused alike.
    if (*attribute.value() == '\0') {
        throw std::runtime_error("the map has no " + what);
    }
    return attribute.value();
}

pugi::xml_node groupOf(pugi::xml_node map, const std::string& name)
{
    return map.find_child_by_attribute("objectgroup", "name", name.c_str());
}

Vec2 positionOf(pugi::xml_node object)
{
    return {object.attribute("x").as_float(), object.attribute("y").as_float()};
}

/// The points of the groups `stem`0, `stem`1 and so on, up to the first that is missing.
std::vector<std::vector<Vec2>> numberedGroups(pugi::xml_node map, const std::string& stem)
{
    std::vector<std::vector<Vec2>> groups;
    // The number of groups found so far is also the number of the next one to look for.
    while (const pugi::xml_node group = groupOf(map, stem + std::to_string(groups.size()))) {
        std::vector<Vec2>& points = groups.emplace_back();
        for (const pugi::xml_node object : group.children("object")) {
            points.push_back(positionOf(object));
        }
        if (points.size() < 2) {
            throw std::runtime_error(std::string(group.attribute("name").value()) + " has fewer than two points");
        }
    }
    return groups;
}

/// A Catmull-Rom spline, which passes through every point.
Curve curveThrough(std::span<const Vec2> points, bool closed)
{
    const int count = static_cast<int>(points.size());
    // Spans at the ends need neighbours that may not exist. A closed curve wraps round: of four
    // points, -1 is the last and 5 the second. An open one repeats its end point.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int spans = closed ? count : count - 1;
    Curve curve;
    for (int i = 0; i < spans; ++i) {
        const Vec2 from = point(i);
        const Vec2 to = point(i + 1);
        // The spline's span as a cubic Bezier: each inner control point lies off its end by a
        // sixth of the way between that end's two neighbours.
        const Vec2 leaving = from + (to - point(i - 1)) * (1.0f / 6);
        const Vec2 arriving = to - (point(i + 2) - from) * (1.0f / 6);
        // Points 100 pixels apart give 17 steps. Two points in the same place give none, so the
        // division below never meets a zero.
        const int steps = static_cast<int>(std::ceil(distance(from, to) / kCurveStepPixels));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 middle = lerp(leaving, arriving, t);
            // De Casteljau's construction: three rounds of blending bring the four control points
            // down to one.
            curve.push_back(lerp(lerp(lerp(from, leaving, t), middle, t), lerp(middle, lerp(arriving, to, t), t), t));
        }
    }
    // Each span leaves out its own end, where the next begins, so the last is added here. On a
    // closed curve it is the first point again.
    curve.push_back(point(spans));
    return curve;
}

std::vector<Curve> curvesOf(pugi::xml_node map, const std::string& stem, bool closed)
{
    std::vector<Curve> curves;
    for (const std::vector<Vec2>& points : numberedGroups(map, stem)) {
        curves.push_back(curveThrough(points, closed));
    }
    return curves;
}

std::vector<Curve> roadsOf(pugi::xml_node map, Vec2 hero)
{
    std::vector<Curve> roads;
    for (const char* stem : {"path", "chuansongmen"}) {
        for (std::vector<Vec2>& points : numberedGroups(map, stem)) {
            for (Vec2& point : points) {
                // Done before the hero is added, whose position is not that of a body on a path
                // and must not be lowered.
                point += kBodyToFeet;
            }
            points.push_back(hero);
            roads.push_back(curveThrough(points, false));
        }
    }
    return roads;
}

/// From the map's corner to the ground's.
void widen(GroundPlan& plan)
{
    const Vec2 margin{static_cast<float>(plan.bleed), static_cast<float>(plan.bleed)};
    // The bleed lies on both sides, so 960 with a bleed of 20 becomes 1000, while positions move
    // by 20 only. A second call would shift everything again.
    plan.width += 2 * plan.bleed;
    plan.height += 2 * plan.bleed;
    plan.hero += margin;
    for (std::vector<Curve>* curves : {&plan.roads, &plan.streams, &plan.lakes}) {
        for (Curve& curve : *curves) {
            for (Vec2& point : curve) {
                point += margin;
            }
        }
    }
    for (GroundPlan::Prop& prop : plan.scenery) {
        prop.position += margin;
    }
}

} // namespace

GroundPlan::GroundPlan(const Path& map)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(map.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    const pugi::xml_node root = document.child("map");
    width = root.attribute("width").as_int() * root.attribute("tilewidth").as_int();
    height = root.attribute("height").as_int() * root.attribute("tileheight").as_int();
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("the map has no size");
    }
    const pugi::xml_node layer = root.child("imagelayer");
    picture = required(layer.child("image").attribute("source"), "image layer");
    // An offset of -20 means a bleed of 20; a layer without offsets has none.
    bleed = -layer.attribute("offsetx").as_int();
    if (bleed < 0 || layer.attribute("offsety").as_int() != -bleed) {
        throw std::runtime_error("the image layer should be moved up and left by the same bleed");
    }
    land = required(propertyOf(root, "land"), "property \"land\"");
    turf = required(propertyOf(root, "turf"), "property \"turf\"");
    paved = propertyOf(root, "paved").as_bool();

    // Of several objects in the group, the last is the hero. If the group is missing or empty, the
    // next line throws.
    const pugi::xml_node heroObject = groupOf(root, "PlayerPos").last_child();
    required(heroObject.attribute("x"), "point in PlayerPos");
    hero = positionOf(heroObject);
    roads = roadsOf(root, hero);
    streams = curvesOf(root, "stream", false);
    lakes = curvesOf(root, "lake", true);
    for (const pugi::xml_node object : groupOf(root, "scenery").children("object")) {
        // Without a scale of its own, a prop keeps the size it was drawn in.
        scenery.push_back({object.attribute("name").value(), positionOf(object),
                           propertyOf(object, "scale").as_float(1), object.attribute("rotation").as_float()});
    }
    widen(*this);
}

} // namespace bake
