#pragma once

#include "tools/bake/Job.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <set>

namespace bake {

/// Joins a drawing and what it borrows from other files into one document. Borrowed ids take their file's prefix, and
/// each file's style rules hold for its own elements alone.
class Linker {
public:
    Linker(const Path& file, const std::string& text);

    /// Returns the files that were read.
    std::vector<Path> linkInto(pugi::xml_document& linked);

private:
    struct Source {
        Path file;
        /// Empty for the drawing itself.
        std::string prefix;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elementsById;
    };

    struct Loan {
        const Source* source;
        pugi::xml_node element;
    };

    const Source& add(const Path& file, const std::string& text);
    const Source& sourceAt(const Path& file);
    std::string resolve(const Source& from, const std::string& reference);
    void adopt(const Source& from, pugi::xml_node copy);
    std::string rulesOf(const Source& source);

    std::deque<Source> sources_;
    std::deque<Loan> loans_;
    std::set<std::string> borrowedIds_;
    std::vector<Path> inputs_;
};

} // namespace bake
