#pragma once

#include "tools/bake/Job.h"

#include <pugixml.hpp>

#include <map>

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
    /// The element with that id, or an empty node.
    pugi::xml_node find(const std::string& id) const;

    /// A document without a size that draws one element, away from its place on the page. It holds no more than that
    /// element needs, so a picture from a crowded page is as quick to render as any other.
    pugi::xml_document excerpt(pugi::xml_node element) const;

private:
    void copyReferences(pugi::xml_node from, pugi::xml_node definitions) const;

    pugi::xml_document document_;
    std::vector<Path> inputs_;
    std::map<std::string, pugi::xml_node> elementsById_;
};

} // namespace bake
