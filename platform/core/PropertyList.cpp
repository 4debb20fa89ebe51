/*
 * Turns the XML of a property list into a tree of `PropertyList` values. `parse` finds the root
 * dictionary and the reader descends from it, copying keys and text into strings, so the tree does
 * not depend on the XML document. Scalars stay text until `integer` converts them.
 */
#include "platform/core/PropertyList.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kMaxDepth = 32;

bool isNamed(pugi::xml_node element, std::string_view name)
{
    return element.name() == name;
}

} // namespace

/// Keeps the XML library out of the header.
struct PropertyListReader {
    static PropertyList read(pugi::xml_node element, int depth)
    {
        // The root is at depth 0, so a value at depth 32 is accepted and one at 33 throws. This
        // bounds the recursion.
        if (depth > kMaxDepth) {
            throw std::runtime_error("dictionaries are nested too deeply");
        }
        PropertyList value;
        if (!isNamed(element, "dict")) {
            value.text_ = element.text().get();
            return value;
        }
        // Children come in pairs, so each step skips two. The default parsing options drop
        // comments and blank text, which would otherwise upset the pairing.
        for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            const auto content = key.next_sibling();
            // A last key without a value is caught here as well, since an absent sibling is not an
            // element.
            if (!isNamed(key, "key") || content.type() != pugi::node_element || isNamed(content, "key")) {
                throw std::runtime_error("keys and values do not alternate");
            }
            value.entries_.push_back(read(content, depth + 1));
            value.entries_.back().key_ = key.text().get();
        }
        return value;
    }
};

PropertyList PropertyList::parse(std::string_view bytes)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        throw std::runtime_error(result.description());
    }
    const auto root = document.child("plist").child("dict");
    if (!root) {
        throw std::runtime_error("there is no dictionary at the root");
    }
    return PropertyListReader::read(root, 0);
}

int PropertyList::integer() const
{
    int value = 0;
    const char* end = text_.data() + text_.size();
    const auto result = std::from_chars(text_.data(), end, value);
    // Text such as "12px" stops the conversion before the end and is refused, as are empty text
    // and numbers too large for an `int`.
    if (result.ec != std::errc{} || result.ptr != end) {
        throw std::runtime_error(key_ + " is not a whole number");
    }
    return value;
}

const PropertyList& PropertyList::at(std::string_view key) const
{
    // If a key occurs twice, the first entry is found.
    const auto entry = std::ranges::find(entries_, key, &PropertyList::key_);
    if (entry == entries_.end()) {
        throw std::runtime_error(std::string("there is no key ").append(key));
    }
    return *entry;
}

StringTable readStringTable(const Files& files, std::string_view path)
{
    StringTable table;
    files.parseOptional("text table", path, [&](std::string_view bytes) {
        const PropertyList root = PropertyList::parse(bytes);
        for (const PropertyList& entry : root.entries()) {
            // Here the last of two equal keys wins. Parsing is over before the table is touched,
            // so a damaged file leaves it empty.
            table[entry.key()] = entry.text();
        }
    });
    return table;
}

} // namespace platform
