#pragma once

#include <memory>

/// What every factory does: constructs the node and, once it has an owner, runs its `extralInit`.
template <class T, class... Arguments>
std::shared_ptr<T> makeNode(Arguments&&... arguments)
{
    auto node = std::make_shared<T>();
    node->extralInit(std::forward<Arguments>(arguments)...);
    return node;
}
