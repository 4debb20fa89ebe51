/*
 * Names the pictures of a run and fixes an animated SVG at one moment of it. expandRun turns a
 * pattern into names with their steps; freeze takes such a step and writes the resulting values
 * into the tree. For an animation, sample picks from its `values` list or has blend mix two
 * neighbours, and the result goes on the parent element. The tree is changed in place, so another
 * step needs an unfrozen one: `{n}` is gone by then and additive transforms would pile up.
 */
#include "tools/bake/Run.h"

#include "tools/bake/Svg.h"

#include <cmath>
#include <iomanip>
#include <regex>
#include <sstream>

namespace bake {
namespace {

constexpr std::string_view kNumberMark = "{n}";

/// A value taken apart: its numbers, and the text before, between and after them.
struct Numbers {
    std::vector<double> values;
    // One longer than `values`: gaps[i] stands before values[i] and the last is the tail, so `M1
    // 2` gives `M`, a space and an empty text.
    std::vector<std::string> gaps;
};

Numbers findNumbers(const std::string& text)
{
    static const std::regex kNumber(R"(-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?)");
    Numbers numbers;
    auto rest = text.cbegin();
    for (std::smatch match; std::regex_search(rest, text.cend(), match, kNumber); rest = match[0].second) {
        numbers.gaps.push_back(match.prefix());
        numbers.values.push_back(std::stod(match.str()));
    }
    numbers.gaps.emplace_back(rest, text.cend());
    return numbers;
}

/// The channels of `#rgb` or `#rrggbb`; none for any other text.
std::vector<int> hexChannels(const std::string& text)
{
    static const std::regex kColour("#(?:[0-9a-fA-F]{3}){1,2}");
    std::vector<int> channels;
    if (std::regex_match(text, kColour)) {
        const std::size_t digits = text.size() / 3;
        for (std::size_t at = 1; at < text.size(); at += digits) {
            // A single digit counts twice, as CSS has it: `f` is 15 * 0x11 = 255, the same as
            // `ff`.
            channels.push_back(std::stoi(text.substr(at, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1));
        }
    }
    return channels;
}

/// Values that have no way between them, such as names, change half way.
std::string blend(const std::string& from, const std::string& to, double share)
{
    std::ostringstream out;
    if (const auto a = hexChannels(from), b = hexChannels(to); !a.empty() && !b.empty()) {
        out << '#' << std::hex << std::setfill('0');
        for (std::size_t i = 0; i < a.size(); ++i) {
            out << std::setw(2) << std::lround(std::lerp(a[i], b[i], share));
        }
        return out.str();
    }
    const Numbers a = findNumbers(from);
    const Numbers b = findNumbers(to);
    // A `#` marks a reference such as `url(#a1)`, whose digits belong to a name and must not be
    // blended. Past this test the text around the numbers comes from `from` alone.
    if (a.values.size() != b.values.size() || a.values.empty() || from.find('#') != std::string::npos) {
        return share < 0.5 ? from : to;
    }
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        // Path data may part two numbers by nothing but a sign, which the blend can lose.
        out << (i > 0 && a.gaps[i].empty() ? " " : a.gaps[i]) << std::lerp(a.values[i], b.values[i], share);
    }
    return out.str() + a.gaps.back();
}

std::string sample(pugi::xml_node animation, const RunStep& step)
{
    const std::vector<std::string> values = splitList(animation.attribute("values").value(), ';');
    if (values.empty()) {
        throw std::runtime_error(std::string("an <") + animation.name() + "> has no values");
    }
    const int count = static_cast<int>(values.size());
    const int lastStep = step.count - 1;
    if (lastStep == 0 || animation.attribute("calcMode").value() == std::string_view("discrete")) {
        // With more values than steps the picks are spread so that the first and last both appear:
        // 5 values in 3 steps give 0, 2, 4. Otherwise values are held for several steps: 2 values
        // in 5 steps give 0, 0, 0, 1, 1. A run of one takes the first value.
        return values[count > step.count && lastStep > 0 ? step.index * (count - 1) / lastStep
                                                         : step.index * count / step.count];
    }
    // Steps are spread evenly from the first value to the last: with 3 values and 5 steps, index 1
    // gives 2 / 4, so quot 0, rem 2 and a share of 0.5. The last step has no remainder, which
    // keeps quot + 1 inside the list.
    const std::div_t place = std::div(step.index * (count - 1), lastStep);
    return place.rem == 0 ? values[place.quot]
                          : blend(values[place.quot], values[place.quot + 1], 1.0 * place.rem / lastStep);
}

bool isPaintProperty(const std::string& name)
{
    return name == "opacity" || name == "font-size" || name.starts_with("fill") || name.starts_with("stroke") ||
           name.starts_with("stop-");
}

void applyAnimate(pugi::xml_node animation, const RunStep& step)
{
    const pugi::xml_node target = animation.parent();
    const std::string name = animation.attribute("attributeName").value();
    const std::string value = sample(animation, step);
    // A paint property is added at the end of `style`, where it wins over an earlier declaration
    // of the same name.
    if (isPaintProperty(name)) {
        // An animation outranks the style sheet, which a plain attribute does not.
        setAttribute(target, "style", target.attribute("style").value() + (';' + name + ':' + value));
    } else {
        setAttribute(target, name, value);
    }
}

void applyAnimateTransform(pugi::xml_node animation, const RunStep& step)
{
    const pugi::xml_node target = animation.parent();
    const char* name = animation.attribute("attributeName").as_string("transform");
    const std::string type = animation.attribute("type").as_string("translate");
    const bool adds = animation.attribute("additive").value() == std::string_view("sum");
    // With `sum` the new transform follows what is there, including what an earlier animation of
    // the same element wrote; otherwise it replaces it.
    const std::string before = adds && target.attribute(name) ? target.attribute(name).value() + std::string(" ") : "";
    setAttribute(target, name, before + type + '(' + sample(animation, step) + ')');
}

void numberTexts(pugi::xml_node element, int number)
{
    // Direct children are enough, as freeze calls this for nested elements too.
    for (pugi::xml_node child : element.children()) {
        std::string text = child.value();
        for (std::size_t at = text.find(kNumberMark); at != std::string::npos; at = text.find(kNumberMark, at)) {
            child.set_value(text.replace(at, kNumberMark.size(), std::to_string(number)).c_str());
        }
    }
}

} // namespace

std::vector<RunName> expandRun(const std::string& pattern)
{
    // At most six digits, so std::stoi cannot overflow.
    static const std::regex kRange(R"(\{(\d{1,6})\.\.(\d{1,6})\})");
    std::smatch range;
    if (!std::regex_search(pattern, range, kRange)) {
        return {{pattern, {}}};
    }
    const int first = std::stoi(range[1]);
    const int count = std::stoi(range[2]) - first + 1;
    if (count < 1) {
        throw std::runtime_error("the range of " + pattern + " runs backwards");
    }
    std::vector<RunName> names;
    for (int index = 0; index < count; ++index) {
        // `hit_{3..5}.png` starts with index 0 and number 3. Zeros that pad the range, as in
        // `{01..03}`, are not kept.
        const int number = first + index;
        names.push_back({range.prefix().str() + std::to_string(number) + range.suffix().str(), {index, count, number}});
    }
    return names;
}

void freeze(pugi::xml_node root, const RunStep& step)
{
    for (const pugi::xml_node element : elementsOf(root)) {
        const std::string_view name = element.name();
        if (name == "animate") {
            applyAnimate(element, step);
        } else if (name == "animateTransform") {
            applyAnimateTransform(element, step);
        } else {
            numberTexts(element, step.number);
        }
    }
}

} // namespace bake
