#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Button;
class Sprite;
class TileMap;
} // namespace platform

/// The four titan buttons in the lower-left corner: the selected titan glows, titans not owned are locked, and the
/// strike marker on the map takes the look of the selected titan. The first battle with two titans points at it.
class RoleSelectMenu : public platform::Node {
public:
    static std::shared_ptr<RoleSelectMenu> create(platform::TileMap& tileMap);
    void extralInit(platform::TileMap& tileMap);

    /// Its bounding box is the strike area.
    platform::Sprite* getStrikeMarker() const { return strikeMarker_; }

private:
    void createRoleSelectMenu(platform::TileMap& tileMap);
    void roleSelectMenuCallBack(const platform::Button& button);
    void createRoleSelectTutorial();
    void removeRoleSelectTutorial();

    platform::Sprite* strikeMarker_ = nullptr;
    platform::Node* roleTutorialBox_ = nullptr;
    platform::Node* roleTutorialHand_ = nullptr;
    bool roleTutorialPending_ = false;
};
