/*
 * Reads a rig together with the files it extends and merges them into one JSON object. applyFile()
 * goes down to the bases first and lays the heirs over them, so the file closest to the request
 * has the last word. The files read are recorded on the way, both to apply them once and to serve
 * as inputs of the job.
 */
#include "tools/bake/RigSource.h"

#include "tools/bake/Files.h"

#include <algorithm>

namespace bake {
namespace {

using nlohmann::json;

json parse(const Path& file)
{
    try {
        return json::parse(readFile(file));
    } catch (const json::parse_error& fault) {
        throw std::runtime_error(file.filename().string() + ": " + fault.what());
    }
}

json::iterator findBone(json& bones, const json& name)
{
    return std::find_if(bones.begin(), bones.end(), [&name](const json& bone) { return bone.at("name") == name; });
}

// Bones are matched by name, because merge_patch() replaces an array as a whole and would lose the
// inherited ones.
void merge(json& rig, json layer)
{
    json& bones = rig["bones"];
    for (const json& bone : layer.value("bones", json::array())) {
        if (const auto inherited = findBone(bones, bone.at("name")); inherited != bones.end()) {
            inherited->merge_patch(bone);
        } else {
            bones.push_back(bone);
        }
    }
    // Already merged above; left in, they would overwrite the result.
    layer.erase("bones");
    // An output is not inherited: after the last merge, only the requested file's own remains.
    rig.erase("output");
    rig.merge_patch(layer);
}

/// Applies each file once, so that a base which two rigs share does not undo the first of them.
void applyFile(const Path& file, RigSource& source, std::vector<Path> heirs)
{
    // Has to come before the next check, since a file in a circle is already listed there and
    // would be passed over in silence. `heirs` is a copy for each branch, so two bases may share a
    // third without counting as a circle.
    if (std::ranges::find(heirs, file) != heirs.end()) {
        throw std::runtime_error(file.filename().string() + " extends itself");
    }
    if (std::ranges::find(source.files, file) != source.files.end()) {
        return;
    }
    source.files.push_back(file);
    heirs.push_back(file);

    json layer = parse(file);
    for (const json& base : layer.value("extends", json::array())) {
        applyFile(resolveFrom(file, base), source, heirs);
    }
    if (layer.contains("drawing")) {
        // Resolved here because the merged rig no longer tells which file named the drawing.
        layer["drawing"] = resolveFrom(file, layer["drawing"]).string();
    }
    merge(source.rig, std::move(layer));
}

/// A rig may hang an inherited bone on one of its own, which the merge has put last.
json parentsFirst(json bones)
{
    json sorted = json::array();
    const auto isReady = [&sorted](const json& bone) {
        return !bone.contains("parent") || findBone(sorted, bone.at("parent")) != sorted.end();
    };
    while (!bones.empty()) {
        // Takes the first bone whose parent is already placed: a hand listed before its arm waits
        // for a later round. If no bone is ready, the rest form a circle or name a parent that
        // does not exist.
        const auto next = std::find_if(bones.begin(), bones.end(), isReady);
        if (next == bones.end()) {
            throw std::runtime_error("the bone " + bones[0]["name"].dump() + " hangs on " + bones[0]["parent"].dump() +
                                     ", which leads to no root");
        }
        sorted.push_back(*next);
        bones.erase(next);
    }
    return sorted;
}

} // namespace

RigSource readRig(const Path& file)
{
    RigSource source{{{"bones", json::array()}}, {}};
    applyFile(file.lexically_normal(), source, {});
    // A rig without an output may name parents that only its heirs add, so its bones are left in
    // merged order.
    if (source.rig.contains("output")) {
        source.rig["bones"] = parentsFirst(source.rig["bones"]);
    }
    return source;
}

} // namespace bake
