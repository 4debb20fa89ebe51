/*
 * Gives each test its own temporary project folder, with helpers that write sources into it and
 * bake them into an output folder. The folder is made before the fixture's constructor writes its
 * first files and removed with everything in it when the test ends.
 */
#pragma once

#include "tools/bake/Files.h"
#include "tools/bake/Oven.h"
#include "tools/bake/Plan.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace bake {

/// A scratch project to write sources into and bake.
class Workshop : public testing::Test {
protected:
    Workshop()
    {
        write("font", "glyphs");
        write("tool", "first version");
    }

    ~Workshop() override { std::filesystem::remove_all(root_); }

    Path path(const std::string& name) const { return root_ / name; }

    void write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories(path(name).parent_path());
        writeFile(path(name), text);
    }

    void draw(const std::string& name, const std::string& body) const
    {
        write("art/" + name, "<svg xmlns='http://www.w3.org/2000/svg' width='99' height='99'>" + body + "</svg>");
    }

    // Plans afresh on each call, so a second call with the same folder meets the output of the
    // first.
    Outcome bake(const std::string& folder = "baked") const
    {
        return runJobs(planJobs({path("art"), path("assets"), path(folder)}, path("font")), path(folder), path("tool"));
    }

private:
    static Path makeRoot()
    {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string and
        // afterwards holds the folder's real name.
        std::string pattern = std::filesystem::temp_directory_path() / "bake-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        return pattern;
    }

    // Initialised before the constructor's body runs, which already writes through it.
    Path root_ = makeRoot();
};

} // namespace bake
