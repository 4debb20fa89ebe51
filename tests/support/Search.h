#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <string>
#include <string_view>
#include <vector>

/// Finds things under a root, which is the running scene unless one is given. Lists run from back to front, with a
/// parent before its children; of several matches, a single result is the last.
namespace support {

inline platform::Node* scene()
{
    return platform::stage().runningScene();
}

template <class T>
void collect(platform::Node* node, std::vector<T*>& found)
{
    if (T* match = dynamic_cast<T*>(node)) {
        found.push_back(match);
    }
    for (const auto& child : node->getChildren()) {
        collect(child.get(), found);
    }
}

/// Every node of the type, hidden or not.
template <class T>
std::vector<T*> findAll(platform::Node* root = scene())
{
    std::vector<T*> found;
    if (root) {
        collect(root, found);
    }
    return found;
}

/// Null if there is none.
template <class T>
T* find(platform::Node* root = scene())
{
    const auto found = findAll<T>(root);
    return found.empty() ? nullptr : found.back();
}

template <class T>
std::vector<T*> findShown(platform::Node* root = scene())
{
    auto found = findAll<T>(root);
    std::erase_if(found, [](const T* node) { return !node->isShown(); });
    return found;
}

/// Shown sprites, buttons and bars by the name of the picture, and skeletons by the path of the JSON file.
/// A button answers to its normal look too.
std::vector<platform::Node*> findPictures(std::string_view name, platform::Node* root = scene());
platform::Node* findPicture(std::string_view name, platform::Node* root = scene());

/// A shown label or digit label with exactly this text, or null.
platform::Node* findText(std::string_view text, platform::Node* root = scene());

/// The texts of all shown labels and digit labels.
std::vector<std::string> shownTexts(platform::Node* root = scene());

/// The middle of the node's content, in the scene.
platform::Vec2 centerOf(const platform::Node& node);

} // namespace support
