#pragma once

#include "tools/bake/Job.h"

namespace bake {

/// CSS that stands in `file`, without its comments and with each `@import` replaced by what it names.
/// The imported files are added to `inputs`.
std::string expandImports(const std::string& css, const Path& file, std::vector<Path>& inputs);

/// The same rules, holding only for the elements that also match `condition`, an attribute selector.
std::string restrictRules(const std::string& css, const std::string& condition);

} // namespace bake
