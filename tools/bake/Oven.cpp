/*
 * Bakes the jobs that are not fresh, side by side, and records the outcome. Faults are collected
 * per job, so one failure does not stop the others. The ledger is used only before and after the
 * parallel part, so it needs no lock.
 */
#include "tools/bake/Oven.h"

#include "tools/bake/Ledger.h"
#include "tools/bake/Parallel.h"

#include <optional>

namespace bake {
namespace {

// The first job to claim a name keeps it; a later one is replaced by a job that reports the clash.
void refuseClashes(std::vector<Job>& jobs, const Path& baked)
{
    std::map<Path, Path> sourcesByOutput;
    for (Job& job : jobs) {
        for (const Path& output : job.outputs) {
            // Normalised first, so that two spellings of one path, such as x/../a.png and a.png,
            // clash as they should.
            const Path name = output.lexically_normal().lexically_relative(baked);
            const auto [first, isNew] = sourcesByOutput.emplace(name, job.source);
            if (!isNew) {
                job = failedJob(job.source, name.string() + " is already made from " + first->second.string());
                // Needed because the assignment has just replaced the outputs that this loop
                // walks.
                break;
            }
            if (name.empty() || *name.begin() == "..") {
                job = failedJob(job.source, output.string() + " lies outside the baked folder");
                break;
            }
        }
    }
}

/// Returns the fault, if there is one.
std::optional<std::string> attempt(const Job& job)
{
    try {
        for (const Path& output : job.outputs) {
            std::filesystem::create_directories(output.parent_path());
        }
        job.run();
        return std::nullopt;
    } catch (const std::exception& fault) {
        return job.source.string() + ": " + fault.what();
    }
}

} // namespace

Outcome runJobs(std::vector<Job> jobs, const Path& baked, const Path& tool)
{
    refuseClashes(jobs, baked);
    std::filesystem::create_directories(baked);
    Ledger ledger(baked, tool);
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!ledger.isFresh(job)) {
            ledger.begin(job);
            // Points into jobs, which must not change from here on.
            due.push_back(&job);
        }
    }
    // Written before any job runs: if the bake is cut short, the outputs of the due jobs are on
    // file as unfinished and are baked again.
    ledger.save();

    std::vector<std::optional<std::string>> faults(due.size());
    // Each job writes only its own slot, and the slots exist beforehand, so the threads do not get
    // in each other's way.
    inParallel(due.size(), [&](std::size_t i) { faults[i] = attempt(*due[i]); });

    Outcome outcome;
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (faults[i]) {
            outcome.faults.push_back(*faults[i]);
        } else {
            ledger.finish(*due[i]);
            ++outcome.jobsDone;
        }
    }
    // A source that cannot be read does not say which files are its own.
    if (outcome.faults.empty()) {
        ledger.removeStale(jobs);
    }
    // Failed jobs still carry the mark from begin, so they are due again next time.
    ledger.save();
    return outcome;
}

} // namespace bake
