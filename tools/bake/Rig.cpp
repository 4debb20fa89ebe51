/*
 * Bakes a rig source into the skeleton, atlas and page that the game loads. The merged rig is
 * first written out in full, with positions scaled; the parts it names are then cut from the
 * drawing, packed on one page and entered as attachments. Part names are kept in a sorted set, and
 * that order ties together the images, the packed areas and the atlas lines. rigJobs() only plans,
 * and its job calls bakeRig() when it runs.
 */
#include "tools/bake/Rig.h"

#include "platform/skeleton/SkeletonData.h"
#include "tools/bake/Drawing.h"
#include "tools/bake/Files.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Render.h"
#include "tools/bake/RigSource.h"

#include <set>
#include <sstream>

namespace bake {
namespace {

using nlohmann::json;

// Pixels of the page to one unit of the skeleton, unless the rig sets its own.
constexpr double kDefaultResolution = 2;

double positiveNumber(const json& rig, const std::string& key, double fallback)
{
    const double number = rig.value(key, fallback);
    if (number <= 0) {
        throw std::runtime_error("the " + key + " must be above zero");
    }
    return number;
}

Path drawingOf(const json& rig)
{
    if (!rig.contains("drawing")) {
        throw std::runtime_error("the rig names no drawing");
    }
    return rig.at("drawing").get<std::string>();
}

// Writes out the short forms: "arm" becomes a slot whose name, bone and attachment are all "arm".
// emplace() adds only missing keys, so a slot that gives its attachment as null keeps it.
json fullSlots(const json& slots)
{
    json full = json::array();
    for (const json& written : slots) {
        json slot = written.is_string() ? json{{"name", written}} : written;
        slot.emplace("bone", slot.at("name"));
        slot.emplace("attachment", slot.at("name"));
        full.push_back(slot);
    }
    return full;
}

void scalePositions(json& skeleton, double scale)
{
    for (json& bone : skeleton["bones"]) {
        for (const char* axis : {"x", "y"}) {
            // An axis that was left out is written as 0, so every bone ends up with both.
            bone[axis] = bone.value(axis, 0.0) * scale;
        }
    }
    for (json& animation : skeleton["animations"]) {
        // emplace() returns the existing value if there is one, so animations without bones and
        // tracks without positions gain an empty entry and the loops pass over them.
        for (json& tracks : *animation.emplace("bones", json::object()).first) {
            for (json& key : *tracks.emplace("position", json::array()).first) {
                // A position key holds x and y at 1 and 2; what stands at 0 is not a length and
                // stays unscaled.
                for (const int axis : {1, 2}) {
                    key[axis] = key.at(axis).get<double>() * scale;
                }
            }
        }
    }
}

/// Every attachment that a slot ever shows.
std::set<std::string> partNames(const json& skeleton)
{
    std::set<std::string> names;
    const auto note = [&names](const json& name) {
        // A null attachment shows nothing, so there is no part to draw for it.
        if (name.is_string()) {
            names.insert(name.get<std::string>());
        }
    };
    for (const json& slot : skeleton.at("slots")) {
        note(slot.at("attachment"));
    }
    for (const json& animation : skeleton.at("animations")) {
        for (const json& tracks : animation.value("slots", json::object())) {
            for (const json& key : tracks.value("attachment", json::array())) {
                note(key.at(1));
            }
        }
    }
    return names;
}

Cutout renderPart(const Drawing& drawing, const std::string& name, double zoom)
{
    try {
        const pugi::xml_node element = drawing.find(name);
        if (!element) {
            throw std::runtime_error("the drawing has no element with that id");
        }
        return renderInk(drawing.excerpt(element).document_element(), zoom);
    } catch (const std::exception& fault) {
        // The faults of the search and the render do not say which part they concern, so the name
        // is added here.
        throw std::runtime_error("the part \"" + name + "\": " + fault.what());
    }
}

// Takes the lower left corner but stores the centre: a box of 4 by 6 at (10, 20) gets x = 12 and y
// = 23.
json rectangle(double left, double bottom, double width, double height)
{
    return {{"x", left + width / 2}, {"y", bottom + height / 2}, {"width", width}, {"height", height}};
}

/// The drawing's y points down and the skeleton's up.
json partAttachment(const std::string& name, const Cutout& part, double resolution)
{
    const int height = part.image.height();
    // The lower edge is the top plus the height, with its sign turned. At a resolution of 2, a
    // part with its top at -30 and a height of 20 has its lower edge at 5 and its centre at 10.
    json attachment = rectangle(part.left / resolution, -(part.top + height) / resolution,
                                part.image.width() / resolution, height / resolution);
    attachment["region"] = name;
    return attachment;
}

// Boxes hang on the first bone and have no region, which is how the painter tells them from parts.
void addBoxes(json& skeleton, const json& boxes)
{
    for (const auto& [name, box] : boxes.items()) {
        const json& root = skeleton.at("bones").at(0).at("name");
        skeleton["slots"].push_back({{"name", name}, {"bone", root}, {"attachment", name}});
        skeleton["attachments"][name] = rectangle(box.at(0), box.at(1), box.at(2), box.at(3));
    }
}

// Walks the names and areas side by side, so the areas must come in the set's order. The page is
// named without its folder: an output of `a/b` gives `b.png`.
std::string atlasText(const Path& output, const std::set<std::string>& names, const std::vector<Area>& areas)
{
    std::ostringstream text;
    text << output.filename().string() << ".png\n";
    auto area = areas.begin();
    for (const std::string& name : names) {
        text << name << ' ' << area->x << ' ' << area->y << ' ' << area->width << ' ' << area->height << '\n';
        ++area;
    }
    return text.str();
}

} // namespace

BakedRig bakeRig(const Path& file)
{
    const json rig = readRig(file).rig;
    const Drawing drawing(drawingOf(rig));
    const double scale = positiveNumber(rig, "scale", 1);
    const double resolution = positiveNumber(rig, "resolution", kDefaultResolution);

    json skeleton = {{"bones", rig.at("bones")},
                     {"slots", fullSlots(rig.value("slots", json::array()))},
                     {"attachments", json::object()},
                     {"animations", rig.value("animations", json::object())}};
    scalePositions(skeleton, scale);

    // Must come before addBoxes(), whose slots name attachments that the drawing does not hold.
    const std::set<std::string> names = partNames(skeleton);
    std::vector<Image> images;
    for (const std::string& name : names) {
        // The scale goes into the pixels, and only the resolution is divided out again. With a
        // scale of 0.5 and a resolution of 2, a part 100 units wide in the drawing takes about 100
        // pixels and ends up 50 units wide.
        Cutout part = renderPart(drawing, name, scale * resolution);
        skeleton["attachments"][name] = partAttachment(name, part, resolution);
        // The image is moved away here, so the attachment has to be made from the part first.
        images.push_back(std::move(part.image));
    }
    addBoxes(skeleton, rig.value("boxes", json::object()));

    Page page = pack(images);
    // The fallback name lets a rig without an output be baked for a preview.
    BakedRig baked{skeleton.dump() + '\n', atlasText(rig.value("output", "page"), names, page.areas),
                   std::move(page.image)};
    // The game's own reader is the judge of bones, slots, keys and easings.
    const platform::SkeletonData accepted(baked.skeleton, baked.atlas);
    return baked;
}

std::vector<Job> rigJobs(const Path& file, const Path& baked)
{
    const RigSource source = readRig(file);
    if (!source.rig.contains("output")) {
        return {};
    }
    // A change to the drawing, to whatever it reads or to any rig file in the chain must put the
    // job out of date.
    std::vector<Path> inputs = Drawing(drawingOf(source.rig)).inputs();
    inputs.insert(inputs.end(), source.files.begin(), source.files.end());
    const std::string stem = baked / source.rig.at("output").get<std::string>();
    // Holds only paths and reads the rig afresh when it runs. All three files are baked in memory
    // first, so a rig that fails to bake writes none of them.
    const auto run = [file, stem] {
        const BakedRig rig = bakeRig(file);
        writeFile(stem + ".json", rig.skeleton);
        writeFile(stem + ".atlas", rig.atlas);
        rig.page.save(stem + ".png");
    };
    return {{file, inputs, {stem + ".json", stem + ".atlas", stem + ".png"}, run}};
}

} // namespace bake
