#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// An element and every element under it, in the order of the document.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value);

/// The items of a list such as `a; b; c`, trimmed, without the empty ones.
std::vector<std::string> splitList(const std::string& list, char separator);

/// Takes a reference, `#id` or `file#id`, and returns what shall stand in its place.
using ReferenceMap = std::function<std::string(const std::string&)>;

/// Maps the reference in each `url(...)` of a text.
std::string mapUrls(std::string text, const ReferenceMap& map);
/// Maps every reference in the attributes of one element.
void mapReferences(pugi::xml_node element, const ReferenceMap& map);

} // namespace bake
