#pragma once

#include <string>

/// Small tile maps of 1408 x 768, written as the editor saves them, for a test to lay over a level's own.
namespace testmap {

inline std::string number(float value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

/// A point object at a map point; the file counts y down from the top.
inline std::string point(float x, float y, const std::string& properties = "")
{
    return "<object x='" + number(x) + "' y='" + number(768 - y) + "'>" +
           (properties.empty() ? "" : "<properties>" + properties + "</properties>") + "<point/></object>";
}

inline std::string property(const std::string& name, const std::string& value)
{
    return "<property name='" + name + "' value='" + value + "'/>";
}

inline std::string group(const std::string& name, const std::string& objects)
{
    return "<objectgroup name='" + name + "'>" + objects + "</objectgroup>";
}

inline std::string mapOf(const std::string& groups)
{
    return "<map orientation='orthogonal' width='22' height='12' tilewidth='64' tileheight='64'>" + groups + "</map>";
}

} // namespace testmap
