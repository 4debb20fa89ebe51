/*
 * Joins a drawing and what it links to into one document, indexes the elements by id, and cuts
 * single elements out as documents of their own. An excerpt takes the style sheet first, then the
 * element inside copies of its ancestors, and last the definitions that these refer to. The index
 * is filled after linking, and its nodes are handles into `document_`.
 */
#include "tools/bake/Drawing.h"

#include "tools/bake/Files.h"
#include "tools/bake/Linker.h"
#include "tools/bake/Svg.h"

#include <array>
#include <set>

namespace bake {
namespace {

/// What places a group on the page, as opposed to what its members inherit from it.
constexpr std::array kLayoutAttributes = {"id", "transform", "display", "clip-path", "mask"};

/// Repeats the groups round an element under `root`, and returns the innermost.
pugi::xml_node copyAncestors(pugi::xml_node element, pugi::xml_node root)
{
    const pugi::xml_node parent = element.parent();
    if (parent.type() != pugi::node_element) {
        return root;
    }
    // Climbs to the top before making a group, so outer groups come first. The page's root element
    // becomes a group too: a picture inside one group of the page lands in two nested groups under
    // `root`.
    pugi::xml_node group = copyAncestors(parent, root).append_child("g");
    for (const pugi::xml_attribute attribute : parent.attributes()) {
        group.append_copy(attribute);
    }
    // Without its id, the bare group is not mistaken by copyReferences for the full element that a
    // reference asks for.
    for (const char* name : kLayoutAttributes) {
        group.remove_attribute(name);
    }
    return group;
}

} // namespace

Drawing::Drawing(const Path& file) : Drawing(file, readFile(file)) {}

Drawing::Drawing(const Path& file, const std::string& text)
{
    inputs_ = Linker(file, text).linkInto(document_);
    for (const pugi::xml_node element : elementsOf(root())) {
        if (const pugi::xml_attribute id = element.attribute("id")) {
            // Of several elements with the same id, the first is kept.
            elementsById_.emplace(id.value(), element);
        }
    }
}

pugi::xml_node Drawing::find(const std::string& id) const
{
    const auto found = elementsById_.find(id);
    return found == elementsById_.end() ? pugi::xml_node() : found->second;
}

pugi::xml_document Drawing::excerpt(pugi::xml_node element) const
{
    pugi::xml_document excerpt;
    pugi::xml_node svg = excerpt.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_copy(root().child("style"));
    const pugi::xml_node definitions = svg.append_child("defs");

    pugi::xml_node copy = copyAncestors(element, svg).append_copy(element);
    if (copy.attribute("data-picture")) {
        copy.remove_attribute("x");
        copy.remove_attribute("y");
    }
    copyReferences(svg, definitions);
    return excerpt;
}

void Drawing::copyReferences(pugi::xml_node from, pugi::xml_node definitions) const
{
    std::set<std::string> present;
    std::vector<std::string> wanted;
    const ReferenceMap want = [&wanted](const std::string& reference) {
        if (reference.starts_with('#')) {
            wanted.push_back(reference.substr(1));
        }
        return reference;
    };
    const auto survey = [&](pugi::xml_node tree) {
        for (const pugi::xml_node element : elementsOf(tree)) {
            present.insert(element.attribute("id").value());
            mapReferences(element, want);
        }
    };

    // The style sheet was copied whole, so its urls count as references whichever rules the
    // element uses.
    mapUrls(from.child_value("style"), want);
    survey(from);
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // An id already in the excerpt is not copied again. Each copy is surveyed in turn, so a
        // symbol whose members use a gradient brings the gradient along.
        if (!present.contains(id)) {
            survey(definitions.append_copy(find(id)));
        }
    }
}

} // namespace bake
