/*
 * Collects the jobs of a bake from the source folders: pictures, rigs, sounds, plain copies and
 * the font. Most sources are planned one at a time, so a fault in one does not keep the others
 * from being baked.
 */
#include "tools/bake/Plan.h"

#include "tools/bake/DrawnPictures.h"
#include "tools/bake/Files.h"
#include "tools/bake/Grounds.h"
#include "tools/bake/Rig.h"
#include "tools/bake/Sounds.h"

namespace bake {
namespace {

constexpr const char* kBakedFont = "fonts/fzyt.ttf";

template <typename Item>
void append(std::vector<Item>& items, const std::vector<Item>& more)
{
    items.insert(items.end(), more.begin(), more.end());
}

/// Plans each source on its own: one that fails becomes a job that says so.
void planEach(const std::vector<Path>& sources, std::vector<Job>& jobs, const std::function<void(const Path&)>& plan)
{
    for (const Path& source : sources) {
        try {
            plan(source);
        } catch (const std::exception& fault) {
            // The planning lambdas append only after their source has been read in full, so a
            // source that throws adds nothing but this job.
            jobs.push_back(failedJob(source, fault.what()));
        }
    }
}

Job copyJob(const Path& from, const Path& to)
{
    return {from, {from}, {to}, [from, to] { writeFile(to, readFile(from)); }};
}

} // namespace

std::vector<Job> planJobs(const Folders& folders, const Path& font)
{
    std::vector<Job> jobs;

    // Drawings and grounds are gathered in one list before pictureJobs() sees them. It can then
    // put frames from several sources on one sheet and notice a name used twice.
    std::vector<Picture> pictures;
    planEach(findFiles(folders.art, ".svg"), jobs, [&](const Path& file) { append(pictures, drawnPictures(file)); });
    planEach(findFiles(folders.assets, ".tmx"), jobs,
             [&](const Path& file) { append(pictures, groundPictures(file, folders)); });
    append(jobs, pictureJobs(pictures, folders.baked));

    planEach(findFiles(folders.art, kRigEnding), jobs,
             [&](const Path& file) { append(jobs, rigJobs(file, folders.baked)); });

    planEach(findFiles(folders.art, ".sounds"), jobs,
             [&](const Path& file) { append(jobs, soundJobs(file, folders.baked)); });

    for (const Path& file : findFiles(folders.assets, "")) {
        // Keeps the folder structure: `a/b.png` under the assets becomes `a/b.png` under the baked
        // folder.
        jobs.push_back(copyJob(file, folders.baked / file.lexically_relative(folders.assets)));
    }
    jobs.push_back(copyJob(font, folders.baked / kBakedFont));
    return jobs;
}

} // namespace bake
