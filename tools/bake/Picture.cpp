/*
 * Turns pictures into jobs: one without a sheet gets a job for its own file, and the others are
 * grouped so that a sheet is packed and written by a single job. Nothing is drawn while the jobs
 * are made; the drawing happens in their lambdas, through drawAll().
 */
#include "tools/bake/Picture.h"

#include "tools/bake/Files.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Parallel.h"

#include <pugixml.hpp>

#include <map>
#include <set>
#include <sstream>

namespace bake {
namespace {

// A property list's dictionary holds a key and its value as neighbouring elements, so the two must
// be appended together and in this order. Returns the value's element for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

// Frames and areas are matched by index, so both must be in the order in which the images were
// packed.
std::string propertyList(const Path& texture, const std::vector<Picture>& frames, const std::vector<Area>& areas)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node sheet = list.append_child("dict");
    addEntry(sheet, "texture", "string").text() = texture.filename().c_str();
    const pugi::xml_node entries = addEntry(sheet, "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const pugi::xml_node frame = addEntry(entries, frames[i].name, "dict");
        addEntry(frame, "x", "integer").text() = areas[i].x;
        addEntry(frame, "y", "integer").text() = areas[i].y;
        addEntry(frame, "width", "integer").text() = areas[i].width;
        addEntry(frame, "height", "integer").text() = areas[i].height;
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The lambda holds copies of the picture and the path, since the job runs after this call has
// returned.
Job fileJob(const Picture& picture, const Path& file)
{
    return {picture.source, picture.inputs, {file}, [picture, file] { drawAll({picture}).front().save(file); }};
}

// Expects at least one frame, as front() is read to name the job.
Job sheetJob(const std::vector<Picture>& frames, const Path& list)
{
    // Frames drawn from one source share inputs; the set lists each path once.
    std::set<Path> inputs;
    for (const Picture& frame : frames) {
        inputs.insert(frame.inputs.begin(), frame.inputs.end());
    }
    const Path texture = Path(list).replace_extension(".pvr.ccz");
    return {frames.front().sheet, {inputs.begin(), inputs.end()}, {list, texture}, [frames, list, texture] {
                const Page page = pack(drawAll(frames));
                page.image.save(texture);
                writeFile(list, propertyList(texture, frames, page.areas));
            }};
}

} // namespace

std::vector<Image> drawAll(const std::vector<Picture>& pictures)
{
    // Every slot exists before the threads start, so they write to separate elements and the
    // vector never grows under them.
    std::vector<Image> images(pictures.size(), Image(1, 1));
    inParallel(pictures.size(), [&](std::size_t i) {
        try {
            images[i] = pictures[i].draw();
        } catch (const std::exception& fault) {
            // Adds the name here because inParallel() passes on the exception alone, without its
            // index.
            throw std::runtime_error(pictures[i].name + " in " + pictures[i].source.string() + ": " + fault.what());
        }
    });
    return images;
}

std::vector<Job> pictureJobs(const std::vector<Picture>& pictures, const Path& baked)
{
    std::vector<Job> jobs;
    std::map<std::string, Path> sourcesByName;
    std::map<std::string, std::vector<Picture>> framesBySheet;
    for (const Picture& picture : pictures) {
        // The game finds a frame by its name alone, so two sheets cannot share one either.
        const auto [first, isNew] = sourcesByName.emplace(picture.name, picture.source);
        // emplace() leaves an earlier entry in place, so `first` leads to the source that claimed
        // the name. The later picture becomes a failed job, and the earlier one is still baked.
        if (!isNew) {
            jobs.push_back(failedJob(picture.source, picture.name + " is already drawn in " + first->second.string()));
        } else if (picture.sheet.empty()) {
            jobs.push_back(fileJob(picture, baked / picture.name));
        } else {
            framesBySheet[picture.sheet].push_back(picture);
        }
    }
    for (const auto& [sheet, frames] : framesBySheet) {
        jobs.push_back(sheetJob(frames, baked / sheet));
    }
    return jobs;
}

} // namespace bake
