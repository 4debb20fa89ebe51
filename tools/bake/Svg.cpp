/*
 * Helpers for walking and rewriting a pugixml tree. mapReferences goes through an element's
 * attributes and finds references in three forms: a whole href, a `;` list that animates an href,
 * and `url(...)` inside other text, which it leaves to mapUrls. What a reference turns into is up
 * to the caller's map.
 */
#include "tools/bake/Svg.h"

#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kUrlOpening = "url(";

void collect(pugi::xml_node element, std::vector<pugi::xml_node>& elements)
{
    elements.push_back(element);
    for (const pugi::xml_node child : element.children()) {
        // children() also yields text and comments, which are left out.
        if (child.type() == pugi::node_element) {
            collect(child, elements);
        }
    }
}

std::string trimmed(const std::string& text, const char* padding)
{
    const std::size_t first = text.find_first_not_of(padding);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(padding) + 1 - first);
}

bool isHref(std::string_view name)
{
    return name == "href" || name == "xlink:href";
}

} // namespace

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root)
{
    std::vector<pugi::xml_node> elements;
    collect(root, elements);
    return elements;
}

void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value)
{
    // Removing first lets one call both add and replace; the attribute moves to the end, and old
    // handles to it are no longer valid.
    element.remove_attribute(name.c_str());
    element.append_attribute(name.c_str()) = value.c_str();
}

std::vector<std::string> splitList(const std::string& list, char separator)
{
    std::vector<std::string> items;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, separator);) {
        if (item = trimmed(item, " \t\r\n"); !item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

std::string mapUrls(std::string text, const ReferenceMap& map)
{
    for (std::size_t at = text.find(kUrlOpening); at != std::string::npos; at = text.find(kUrlOpening, at)) {
        at += kUrlOpening.size();
        // Without a `)` the reference runs to the end of the text. Quotes are dropped: `url('#a')`
        // mapped to `#b` becomes `url(#b)`. The search goes on from the start of the replacement,
        // so a map must not return `url(` itself.
        const std::size_t length = text.find(')', at) - at;
        text.replace(at, length, map(trimmed(text.substr(at, length), " '\"")));
    }
    return text;
}

void mapReferences(pugi::xml_node element, const ReferenceMap& map)
{
    const bool animatesHref = isHref(element.attribute("attributeName").value());
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (isHref(name)) {
            attribute = map(attribute.value()).c_str();
        } else if (animatesHref && name == "values") {
            std::string values;
            for (const std::string& reference : splitList(attribute.value(), ';')) {
                // The `;` left at the end makes no extra item when splitList reads the list again.
                values += map(reference) + ';';
            }
            attribute = values.c_str();
        } else if (value.find(kUrlOpening) != std::string_view::npos) {
            attribute = mapUrls(attribute.value(), map).c_str();
        }
    }
}

} // namespace bake
