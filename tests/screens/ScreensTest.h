#pragma once

#include "platform/widgets/Button.h"
#include "screens/MapSelectScene.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "tests/support/GameTest.h"

#include <string>

/// The screens between battles by themselves on the empty scene, with the real assets and store.
class ScreensTest : public support::GameTest {
protected:
    static constexpr double kSlideSeconds = 0.5;

    static PlayerDateCenter& progress() { return *PlayerDateCenter::getInstance(); }

    /// What the start-up does at every launch: it stamps the day of the year.
    void stampLaunchDay() { progress().saveCurrentDengluDay(clock().localTime().tm_yday); }

    /// Today's gift is taken and the hints are seen, so that the map opens nothing by itself.
    void settleIn()
    {
        stampLaunchDay();
        progress().saveLastDengluDay(progress().getCurrentDengluDay());
        progress().saveDayliyLingquState(true);
        for (int tutorial = 1; tutorial <= 17; ++tutorial) {
            progress().saveTutorial(tutorial, false);
        }
    }

    /// Titans of fixed figures, so that prices stay put while the game's balance moves: the first titan's level-up
    /// base is 10, and the lava titan has an attack of 37 and a level-up base of 100.
    void useTitanTable()
    {
        writeAsset("config/Role.csv", "id,name,attack,hp,price,upgradeCost,critRate,spare7\n"
                                      "90001,绿巨人,20,300,0,10,0.12,0\n"
                                      "90002,熔岩巨兽,37,120,3000,100,0,0\n"
                                      "90003,冰霜守卫,18,120,1000,10,0.25,0\n"
                                      "90004,机械终结者,72,140,6000,10,0.35,0\n");
    }

    /// A fresh world map, as the scene switcher builds it, once its popups have slid in.
    MapSelectScene* openMap()
    {
        platform::Node* empty = openEmptyScene();
        MapSelectScene* map = empty->addChild(MapSelectScene::create());
        advance(kSlideSeconds);
        return map;
    }

    /// A popup over a new world map, once it has slid in.
    template <class Popup, class... Arguments>
    Popup* openOverMap(Arguments... arguments)
    {
        MapSelectScene* map = openMap();
        Popup* opened = map->addChild(makeNode<Popup>(arguments...), 100);
        advance(kSlideSeconds);
        return opened;
    }

    /// By the plus button of the stamina plate.
    void openStaminaShop()
    {
        for (platform::Node* node : support::findAll<platform::Node>(top<MapSelectScene>())) {
            if (node->getName() == "menu") {
                tap(node->getChildren().front().get());
                advance(kSlideSeconds);
                return;
            }
        }
        throw std::runtime_error("no plus button on the stamina plate");
    }

    /// Where the node's box lies in the scene.
    static platform::Rect sceneBox(const platform::Node& node)
    {
        const platform::Node* parent = node.getParent();
        return parent ? parent->toScene().bounds(node.getBoundingBox()) : node.getBoundingBox();
    }

    /// The front-most node of the type, or null.
    template <class T>
    static T* top()
    {
        return support::find<T>();
    }

    template <class T>
    static int count()
    {
        return static_cast<int>(support::findAll<T>().size());
    }

    /// Taps the shown button of the tag under the root, and lets a popup that it opens slide in.
    void tapTagged(int tag, platform::Node* root = support::scene())
    {
        for (platform::Button* button : support::findShown<platform::Button>(root)) {
            if (button->getTag() == tag) {
                tap(button);
                advance(kSlideSeconds);
                return;
            }
        }
        throw std::runtime_error("no shown button with tag " + std::to_string(tag));
    }

    void tapNamed(std::string_view name)
    {
        for (platform::Button* button : support::findShown<platform::Button>()) {
            if (button->getName() == name) {
                tap(button);
                advance(kSlideSeconds);
                return;
            }
        }
        throw std::runtime_error("no shown button named " + std::string(name));
    }

    /// Closes the front popup by its cross.
    void closeTop()
    {
        tapPicture("btn_ext_0.png");
        advance(kSlideSeconds);
    }

    std::vector<std::string> clicks() { return audio().takeEffects(); }
};
