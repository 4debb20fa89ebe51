/*
 * Reads, writes and finds files, and resolves references between them by path alone.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const Path& file)
{
    const std::ifstream in(file, std::ios::binary);
    // On some systems a folder opens as a stream too, hence the second test.
    if (!in || !std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only then is still caught below.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<Path> findFiles(const Path& folder, std::string_view ending)
{
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

Path resolveFrom(const Path& file, const std::string& reference)
{
    // "../c.svg" standing in "a/b.svg" gives "c.svg", whether or not that file exists.
    return (file.parent_path() / reference).lexically_normal();
}

} // namespace bake
