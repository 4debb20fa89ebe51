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

/// The account's home when the environment names none, so that the store does not follow the working folder.
std::filesystem::path home()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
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

void play(const std::string& storePath)
{
    Files files(assetFolders());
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
