/*
 * Searches the shown nodes by picture or by text. The lists come from `findShown`, which walks the
 * tree with parents first; the functions here filter them and, where one result is wanted, keep
 * the last match.
 */
#include "tests/support/Search.h"

#include "platform/draw/DigitLabel.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Button.h"

using namespace platform;

namespace support {
namespace {

bool showsPicture(const Node* node, std::string_view name)
{
    // A button with another normal look is not refused here but goes on to the casts below, so it
    // can still match by the picture it shows now if it is a sprite too.
    if (const auto* button = dynamic_cast<const Button*>(node); button && button->getLooks().normal->name == name) {
        return true;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // A sprite without a picture matches no name, not even an empty one.
        return sprite->getPicture() && sprite->getPicture()->name == name;
    }
    if (const auto* bar = dynamic_cast<const ProgressBar*>(node)) {
        return bar->getPicture()->name == name;
    }
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(node);
    return skeleton && skeleton->getPath() == name;
}

// Points to the node's own string. Null means that the node is no label, which keeps it apart from
// a label with empty text.
const std::string* textOf(const Node* node)
{
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        return &label->getText();
    }
    const auto* digits = dynamic_cast<const DigitLabel*>(node);
    return digits ? &digits->getText() : nullptr;
}

} // namespace

std::vector<Node*> findPictures(std::string_view name, Node* root)
{
    auto found = findShown<Node>(root);
    std::erase_if(found, [name](const Node* node) { return !showsPicture(node, name); });
    return found;
}

Node* findPicture(std::string_view name, Node* root)
{
    const auto found = findPictures(name, root);
    return found.empty() ? nullptr : found.back();
}

Node* findText(std::string_view text, Node* root)
{
    Node* found = nullptr;
    for (Node* node : findShown<Node>(root)) {
        if (const std::string* shown = textOf(node); shown && *shown == text) {
            // Goes on after a match, so a later one replaces it.
            found = node;
        }
    }
    return found;
}

std::vector<std::string> shownTexts(Node* root)
{
    std::vector<std::string> texts;
    for (const Node* node : findShown<Node>(root)) {
        if (const std::string* text = textOf(node)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

Vec2 centerOf(const Node& node)
{
    // The content's center is in the node's own coordinates; the transform takes it to those of
    // the scene.
    return node.toScene() * node.getContentSize().center();
}

} // namespace support
