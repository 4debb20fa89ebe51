#pragma once

#include "tools/bake/Job.h"

#include <pugixml.hpp>

namespace bake {

/// An SVG document made whole: its style sheets and all that it borrows from other drawings are copied in, because
/// librsvg follows no reference out of a file's folder.
class Drawing {
public:
    explicit Drawing(const Path& file);
    /// A drawing composed in memory, whose references start from the folder of `file`.
    Drawing(const Path& file, const std::string& text);

    pugi::xml_node root() const { return document_.document_element(); }
    /// The file and every other that went into it.
    const std::vector<Path>& inputs() const { return inputs_; }

private:
    pugi::xml_document document_;
    std::vector<Path> inputs_;
};

} // namespace bake
