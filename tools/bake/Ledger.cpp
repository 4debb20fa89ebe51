/*
 * Keeps a text file with one line for each output: a fingerprint and the path relative to the
 * baked folder. The constructor reads it, the other methods change only the map in memory, and
 * save writes the map back. Saving after begin and again after finish is what lets the next bake
 * notice an interrupted one.
 */
#include "tools/bake/Ledger.h"

#include "tools/bake/Files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr std::size_t kUnfinished = 0;

Path ledgerFile(Path baked)
{
    // Appends to the name without a separator, so out/baked gives out/baked.ledger, beside the
    // folder and not in it.
    return baked += ".ledger";
}

} // namespace

Ledger::Ledger(const Path& baked, const Path& tool) : baked_(baked), tool_(tool)
{
    std::ifstream in(ledgerFile(baked_));
    std::size_t fingerprint = 0;
    // Without a ledger the first read fails, the map stays empty and everything is baked. Paths
    // are read and written in quotes, so spaces in them survive.
    for (Path output; in >> fingerprint >> output;) {
        fingerprintsByOutput_[baked_ / output] = fingerprint;
    }
}

bool Ledger::isFresh(const Job& job)
{
    const std::size_t current = fingerprint(job);
    // all_of holds for an empty list, so a job without outputs needs its own test, or it would
    // never run.
    return !job.outputs.empty() && std::ranges::all_of(job.outputs, [&](const Path& output) {
        const auto entry = fingerprintsByOutput_.find(output);
        return entry != fingerprintsByOutput_.end() && entry->second == current && std::filesystem::exists(output);
    });
}

void Ledger::begin(const Job& job)
{
    record(job, kUnfinished);
}

void Ledger::finish(const Job& job)
{
    record(job, fingerprint(job));
}

void Ledger::removeStale(const std::vector<Job>& jobs)
{
    std::set<Path> wanted;
    for (const Job& job : jobs) {
        wanted.insert(job.outputs.begin(), job.outputs.end());
    }
    for (auto entry = fingerprintsByOutput_.begin(); entry != fingerprintsByOutput_.end();) {
        if (wanted.contains(entry->first)) {
            ++entry;
        } else {
            // Removing a file that is already gone is no error.
            std::filesystem::remove(entry->first);
            entry = fingerprintsByOutput_.erase(entry);
        }
    }
}

void Ledger::save() const
{
    std::ostringstream text;
    for (const auto& [output, fingerprint] : fingerprintsByOutput_) {
        text << fingerprint << ' ' << output.lexically_relative(baked_) << '\n';
    }
    writeFile(ledgerFile(baked_), text.str());
}

std::size_t Ledger::fingerprint(const Job& job)
{
    // The tool counts as an input, so a changed tool makes every job stale.
    std::string hashes = std::to_string(contentHash(tool_));
    for (const Path& input : job.inputs) {
        hashes += ' ' + std::to_string(contentHash(input));
    }
    return std::hash<std::string>()(hashes);
}

/// Each file is hashed once, before any job runs: one that is edited during the bake is baked again next time.
std::size_t Ledger::contentHash(const Path& file)
{
    const auto [entry, isNew] = contentHashes_.try_emplace(file);
    // A missing file keeps the hash 0 that try_emplace gave it, so the fingerprint changes once
    // the file appears.
    if (isNew && std::filesystem::is_regular_file(file)) {
        entry->second = std::hash<std::string>()(readFile(file));
    }
    return entry->second;
}

void Ledger::record(const Job& job, std::size_t fingerprint)
{
    for (const Path& output : job.outputs) {
        fingerprintsByOutput_[output] = fingerprint;
    }
}

} // namespace bake
