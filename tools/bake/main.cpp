/*
 * Runs one of two tasks from the command line: with a project, a font and a baked folder it plans
 * and runs the bake jobs, and after --preview it draws one source to an image file. Exceptions
 * from either task, and the faults that the jobs hand back, end as messages on the error stream
 * and a failing exit status.
 */
#include "tools/bake/Oven.h"
#include "tools/bake/Plan.h"
#include "tools/bake/Preview.h"

#include <cstdlib>
#include <iostream>

namespace {

using bake::Path;

constexpr const char* kUsage = "usage: bake PROJECT_FOLDER FONT BAKED_FOLDER\n"
                               "       bake --preview SOURCE OUT.png [ZOOM]\n";

Path fullPath(const std::string& argument)
{
    // Weakly canonical, so a folder that does not exist yet, such as one still to be baked into,
    // resolves without an error.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(argument));
}

int bakeAll(const Path& project, const Path& font, const Path& baked)
{
    const bake::Folders folders{project / "art", project / "assets", baked};
    if (!std::filesystem::is_directory(folders.art)) {
        throw std::runtime_error("there is no art to bake");
    }
    const bake::Outcome outcome = bake::runJobs(bake::planJobs(folders, font), baked, "/proc/self/exe");
    if (outcome.jobsDone > 0) {
        std::cout << "bake: " << outcome.jobsDone << " made\n";
    }
    for (const std::string& fault : outcome.faults) {
        std::cerr << "bake: " << fault << '\n';
    }
    return outcome.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool previews = !arguments.empty() && arguments[0] == "--preview";
    // Three arguments fit both forms, as the flag, a source and an output make three too; a
    // fourth, the zoom, is accepted only after the flag.
    if (arguments.size() != 3 && !(previews && arguments.size() == 4)) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    try {
        if (!previews) {
            return bakeAll(fullPath(arguments[0]), arguments[1], fullPath(arguments[2]));
        }
        bake::preview(fullPath(arguments[1]), arguments.size() == 4 ? std::stod(arguments[3]) : 1).save(arguments[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "bake: " << arguments[previews ? 1 : 0] << ": " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
