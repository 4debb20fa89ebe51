#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/draw/Image.h"
#include "platform/scene/Application.h"
#include "platform/scene/Stage.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/store/Store.h"
#include "platform/store/StoreLock.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr auto kTitle = "四方泰坦 Four Titans";
constexpr Size kWindowSize{1408, 768};
constexpr auto kIcon = "icons/four-titans-128.png";
/// Where an install puts the assets, from the folder of the program.
constexpr auto kInstalledAssets = "../share/four-titans";

/// Beside the program in the build, or in the shared data of the prefix it was installed into.
std::vector<std::string> assetFolders()
{
    const std::string besideProgram = Files::defaultRoot();
    return {besideProgram, Files::beside(besideProgram, kInstalledAssets)};
}

void showIcon(SdlDisplay& display, const Files& files)
{
    const auto picture = files.read(kIcon);
    if (!picture) {
        log::missing("picture", kIcon);
        return;
    }
    display.setIcon(Image::decode(*picture));
}
constexpr auto kAlreadyRunning = "四方泰坦已经在运行。\nFour Titans is already running.";
constexpr auto kCannotGoOn = "四方泰坦无法继续运行：\nFour Titans cannot go on:\n\n";

/// Started from the desktop's menu the game has no terminal, so what ends it is also shown in a box. The box is
/// the end, and a signal ends it as it would have ended the game.
void showFatalErrors()
{
    log::setSink([](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        } else if (level == log::Level::Fatal) {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            SdlDisplay::tell(kTitle, std::string(kCannotGoOn).append(line));
        }
    });
}

/// The account's home when the environment names none, so that the store does not follow the working folder.
std::filesystem::path home()
{
    if (const char* named = std::getenv("HOME"); named && named[0] == '/') {
        return named;
    }
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? account->pw_dir : "/";
}

std::filesystem::path dataHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return data;
    }
    return home() / ".local/share";
}

/// Without a folder of assets nothing could be shown, not even the name of the first file missing.
void requireAssets(const std::vector<std::string>& folders)
{
    std::error_code ignored;
    if (std::none_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return std::filesystem::is_directory(folder, ignored); })) {
        std::string searched;
        for (const std::string& folder : folders) {
            searched.append("\n").append(folder);
        }
        log::fatal("the game's files are in none of these folders:" + searched);
    }
}

void play(const std::string& storePath)
{
    const std::vector<std::string> folders = assetFolders();
    requireAssets(folders);
    Files files(folders);
    SystemClock clock;
    SdlDisplay display;
    SdlAudio audio(files);
    Store store(storePath);
    Stage stage({display, audio, clock, files, store});

    // A failure from here on must not unwind: the application would save as if it had been played.
    const auto application = gameMain();
    try {
        display.open(kTitle, kWindowSize, application->contextAttributes());
        showIcon(display, files);
        display.avoidTearing();
        if (!application->launch()) {
            log::fatal("the game could not start");
        }
        MainLoop(display, *application).run();
    } catch (const std::exception& error) {
        log::fatal(error.what());
    }
    stage.endScene();
}

} // namespace

int main()
{
    showFatalErrors();
    const std::string storePath = dataHome() / "four-titans/progress.db";
    // Two copies on one store would each grant what the other has granted already.
    const StoreLock lock(storePath);
    if (lock.heldElsewhere()) {
        log::warning(kAlreadyRunning);
        SdlDisplay::tell(kTitle, kAlreadyRunning);
        return EXIT_FAILURE;
    }
    // Only a copy that plays has anything to save on the way out; the refused one ends at once, box and all.
    MainLoop::catchSignals();
    play(storePath);
    return EXIT_SUCCESS;
}
