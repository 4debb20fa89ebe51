/*
 * Copies the drawing into a new document and gathers under one defs element whatever it refers to
 * in other files. resolve renames a reference and queues the element as a loan; adopt rewrites a
 * copy and may queue more through resolve; linkInto goes on until no loan and no unread style
 * rules are left. The parsed sources are never altered, only the copies. Loans and callers hold on
 * to sources while more are added, which works because a deque does not move its elements when it
 * grows at the end.
 */
#include "tools/bake/Linker.h"

#include "tools/bake/Files.h"
#include "tools/bake/StyleSheet.h"
#include "tools/bake/Svg.h"

#include <algorithm>

namespace bake {
namespace {

/// Says which file an element comes from, for the style rules to select by.
const std::string kOriginAttribute = "data-origin";

void parse(pugi::xml_document& document, const Path& file, const std::string& text)
{
    // The space between two spans of a text is part of the text.
    const pugi::xml_parse_result result =
        document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto end = text.begin() + std::min(result.offset, std::ssize(text));
        throw std::runtime_error(file.filename().string() + ", line " +
                                 std::to_string(std::count(text.begin(), end, '\n') + 1) + ": " + result.description());
    }
}

} // namespace

Linker::Linker(const Path& file, const std::string& text)
{
    add(file.lexically_normal(), text);
}

// Call it once for each Linker: borrowedIds_ keeps its entries, so a second call would queue no
// loans again.
std::vector<Path> Linker::linkInto(pugi::xml_document& linked)
{
    pugi::xml_node root = linked.append_copy(sources_.front().document.document_element());
    adopt(sources_.front(), root);
    pugi::xml_node definitions = root.append_child("defs");

    // A loan can bring in another file, and that file's rules can ask for further loans.
    std::string rules;
    // Goes by index because resolve can append sources while the loop runs; iterators would not
    // survive that. Each source gives its rules once.
    for (std::size_t styled = 0; styled < sources_.size(); ++styled) {
        rules += rulesOf(sources_[styled]);
        for (; !loans_.empty(); loans_.pop_front()) {
            adopt(*loans_.front().source, definitions.append_copy(loans_.front().element));
        }
    }

    for (pugi::xml_node element : elementsOf(definitions)) {
        element.remove_attribute("data-picture");
    }
    // The rules were already collected from the sources. A style element left in a copy would
    // apply to the whole document, without the restriction to its own file.
    for (const pugi::xpath_node& style : root.select_nodes("//style")) {
        style.parent().remove_child(style.node());
    }
    root.prepend_child("style").text() = rules.c_str();

    std::ranges::sort(inputs_);
    inputs_.erase(std::unique(inputs_.begin(), inputs_.end()), inputs_.end());
    return inputs_;
}

const Linker::Source& Linker::add(const Path& file, const std::string& text)
{
    // The drawing comes first and keeps its ids. The next file gets file1--, so its leaf becomes
    // file1--leaf and cannot be confused with a leaf of the drawing.
    const std::string prefix = sources_.empty() ? "" : "file" + std::to_string(sources_.size()) + "--";
    Source& source = sources_.emplace_back();
    source.file = file;
    source.prefix = prefix;
    parse(source.document, file, text);
    for (const pugi::xml_node element : elementsOf(source.document.document_element())) {
        const std::string id = element.attribute("id").value();
        // emplace refuses an id that is already there, which is how duplicates are found; elements
        // without an id are passed over.
        if (!id.empty() && !source.elementsById.emplace(id, element).second) {
            throw std::runtime_error(file.filename().string() + " has two elements with the id \"" + id + '"');
        }
    }
    inputs_.push_back(file);
    return source;
}

const Linker::Source& Linker::sourceAt(const Path& file)
{
    const auto known = std::ranges::find(sources_, file, &Source::file);
    return known != sources_.end() ? *known : add(file, readFile(file));
}

std::string Linker::resolve(const Source& from, const std::string& reference)
{
    const std::size_t mark = reference.find('#');
    if (mark == std::string::npos) {
        throw std::runtime_error("the reference \"" + reference + "\" names no element");
    }
    // A reference such as #leaf stays within the file it was found in; one with a file name before
    // the mark reads that file if it is not yet known.
    const Source& source = mark == 0 ? from : sourceAt(resolveFrom(from.file, reference.substr(0, mark)));
    const std::string id = reference.substr(mark + 1);
    const auto found = source.elementsById.find(id);
    if (found == source.elementsById.end()) {
        throw std::runtime_error(source.file.filename().string() + " has no element with the id \"" + id + '"');
    }
    // Elements of the drawing are in the linked document already, so they are never lent. For
    // others the set lets only the first reference queue a loan, which also ends circles of
    // elements that refer to each other.
    if (!source.prefix.empty() && borrowedIds_.insert(source.prefix + id).second) {
        loans_.push_back({&source, found->second});
    }
    return '#' + source.prefix + id;
}

void Linker::adopt(const Source& from, pugi::xml_node copy)
{
    for (const pugi::xml_node element : elementsOf(copy)) {
        // Elements of the drawing get the attribute too, with an empty value, so that its own
        // rules can select them.
        setAttribute(element, kOriginAttribute, from.prefix);
        if (pugi::xml_attribute id = element.attribute("id")) {
            id = (from.prefix + id.value()).c_str();
        }
        // The old spelling would need its namespace declared wherever the element goes.
        element.attribute("xlink:href").set_name("href");
        mapReferences(element, [&](const std::string& reference) { return resolve(from, reference); });
    }
}

std::string Linker::rulesOf(const Source& source)
{
    std::string css;
    for (const pugi::xpath_node& style : source.document.select_nodes("//style")) {
        for (const pugi::xml_node text : style.node().children()) {
            css += expandImports(text.value(), source.file, inputs_);
        }
    }
    // Comes after the imports are expanded, so that references in imported rules are resolved as
    // well.
    css = mapUrls(css, [&](const std::string& reference) { return resolve(source, reference); });
    // For the second source the selector is [data-origin="file1--"], for the drawing
    // [data-origin=""].
    return restrictRules(css, '[' + kOriginAttribute + "=\"" + source.prefix + "\"]");
}

} // namespace bake
