#pragma once

#include "tools/bake/Job.h"

#include <string_view>

namespace bake {

/// Reading and writing throw std::runtime_error, naming the file.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

/// The files under a folder whose names end in `ending`, sorted; none if there is no such folder.
std::vector<Path> findFiles(const Path& folder, std::string_view ending);

/// The file that `reference` names when it stands in `file`.
Path resolveFrom(const Path& file, const std::string& reference);

} // namespace bake
