/*
 * Hands out indices from one atomic counter to the calling thread and its helpers, and passes a
 * fault on only when all have finished.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index has its own element, so no lock is needed.
                faults[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> helpers;
    // Starts at 1 because the caller works too; if the processor count is unknown it is 0, and the
    // caller works alone.
    for (std::size_t i = 1; i < std::min<std::size_t>(count, std::thread::hardware_concurrency()); ++i) {
        helpers.emplace_back(takeTurns);
    }
    takeTurns();
    // Joins the helpers, so the faults are complete before they are read.
    helpers.clear();

    for (const std::exception_ptr& fault : faults) {
        if (fault) {
            std::rethrow_exception(fault);
        }
    }
}

} // namespace bake
