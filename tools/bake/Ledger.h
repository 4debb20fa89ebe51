#pragma once

#include "tools/bake/Job.h"

#include <map>

namespace bake {

/// Remembers what each baked file was made from. It goes by contents, not dates, so that switching branches back and
/// forth or relinking the tool bakes nothing again.
class Ledger {
public:
    /// The ledger lies beside the baked folder, which holds only what the game loads.
    Ledger(const Path& baked, const Path& tool);

    bool isFresh(const Job& job);
    /// Marks a job's outputs as ours but not to be trusted, in case the bake is cut short.
    void begin(const Job& job);
    void finish(const Job& job);
    /// Deletes the files that were once baked and that none of these jobs makes.
    void removeStale(const std::vector<Job>& jobs);
    void save() const;

private:
    std::size_t fingerprint(const Job& job);
    std::size_t contentHash(const Path& file);
    void record(const Job& job, std::size_t fingerprint);

    Path baked_;
    Path tool_;
    std::map<Path, std::size_t> fingerprintsByOutput_;
    std::map<Path, std::size_t> contentHashes_;
};

} // namespace bake
