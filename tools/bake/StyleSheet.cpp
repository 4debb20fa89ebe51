/*
 * Rewrites CSS as plain text, with regular expressions and splitting rather than a parser. expand
 * works depth first: it puts an imported file, itself expanded, where its `@import` stood, and
 * lists it in `inputs`. restrictRules splits at `}`, so it needs flat rules without nested blocks.
 */
#include "tools/bake/StyleSheet.h"

#include "tools/bake/Files.h"
#include "tools/bake/Svg.h"

#include <regex>
#include <utility>

namespace bake {
namespace {

constexpr int kDeepestImport = 8;

std::string withoutComments(std::string css)
{
    for (std::size_t start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const std::size_t end = css.find("*/", start + 2);
        // A comment that is not closed runs to the end of the text.
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

std::string expand(const std::string& css, const Path& file, std::vector<Path>& inputs, int depth)
{
    static const std::regex kImport(R"(@import\s+(?:url\()?['"]?([^'")]+)['"]?\)?\s*;?)");
    // Stops a cycle of imports, and also a plain chain more than eight imports deep.
    if (depth > kDeepestImport) {
        throw std::runtime_error(file.string() + " imports itself");
    }
    std::string expanded;
    // Comments go first, so that an `@import` inside one is not followed.
    std::string rest = withoutComments(css);
    for (std::smatch match; std::regex_search(rest, match, kImport); rest = match.suffix().str()) {
        const Path imported = resolveFrom(file, match[1]);
        inputs.push_back(imported);
        expanded += match.prefix().str() + expand(readFile(imported), imported, inputs, depth + 1);
    }
    return expanded + rest;
}

} // namespace

std::string expandImports(const std::string& css, const Path& file, std::vector<Path>& inputs)
{
    return expand(css, file, inputs, 0);
}

std::string restrictRules(const std::string& css, const std::string& condition)
{
    std::string restricted;
    for (const std::string& rule : splitList(css, '}')) {
        const std::size_t body = rule.find('{');
        if (body == std::string::npos) {
            throw std::runtime_error("\"" + rule + "\" is not a style rule");
        }
        const char* separator = "";
        for (const std::string& selector : splitList(rule.substr(0, body), ',')) {
            // With the condition `[x]`, `a, b{...}` becomes `a[x],b[x]{...}`.
            restricted += std::exchange(separator, ",") + selector + condition;
        }
        restricted += rule.substr(body) + "}\n";
    }
    return restricted;
}

} // namespace bake
