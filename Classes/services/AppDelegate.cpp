#include "services/AppDelegate.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/draw/Display.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"
#include "services/LoginDays.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {

constexpr Size kDesignSize{1408, 768};
constexpr float kFrameSeconds = 1.0f / 60;
constexpr auto kFirstPicture = "story/story.png";

int dayOfYear()
{
    return stage().clock().localTime().tm_yday;
}

} // namespace

std::unique_ptr<Application> gameMain()
{
    log::debug("main", __func__);
    return std::make_unique<AppDelegate>();
}

AppDelegate::AppDelegate()
{
    // The story's page is the first picture and by far the largest: it is decoded while the window opens.
    if (!stage().display().isOpen()) {
        stage().graphics().prefetch(kFirstPicture);
    }
    saveDailyDengLuTime();
}

AppDelegate::~AppDelegate()
{
    auto* progress = PlayerDateCenter::getInstance();
    if (progress->getFirstGame()) {
        progress->saveFirstGame(false);
    }
    saveDailyTuichuTime();

    // What the managers hold must not outlive the stage.
    Singletons::destroyAll();
}

bool AppDelegate::launch()
{
    if (!stage().display().isOpen()) {
        stage().display().open("My Game", kDesignSize, contextAttributes());
    }
    stage().setDesignResolution(kDesignSize);
    stage().setShowsFrameRate(true);
    stage().setFrameInterval(kFrameSeconds);
    stage().graphics().setFont("fonts/fzyt.ttf");
    SoundManager::getInstance()->preloadSounds();
    SceneManager::getInstance()->replaceScene(SCENE_STORY);
    return true;
}

void AppDelegate::enterBackground()
{
    stage().stopAnimation();
}

void AppDelegate::enterForeground()
{
    stage().startAnimation();
}

ContextAttributes AppDelegate::contextAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::saveDailyDengLuTime()
{
    // A start is a day played, even one that never reaches the world map; an older store's days are read first.
    login::seeToday();
    PlayerDateCenter::getInstance()->saveCurrentDengluDay(dayOfYear());
}

void AppDelegate::saveDailyTuichuTime()
{
    // The day it ends on was played, whatever screen it ends on.
    login::seeToday();
    PlayerDateCenter::getInstance()->saveLastDengluDay(dayOfYear());
}
