#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on all processors. If calls throw, the rest are still made and the
/// exception of the lowest index is passed on.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
