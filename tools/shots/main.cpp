// Photographs every screen, popup, dialog and tutorial of the game, every level in mid-battle, and every skeleton's
// animations, through the real renderer, for an artist to look over.

#include "tools/shots/Shots.h"
#include "tools/shots/Studio.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: shots FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        Studio studio(argv[1]);
        studio.attempt("the first launch", [&] { shootFirstLaunch(studio); });
        studio.attempt("the screens", [&] { shootScreens(studio); });
        studio.attempt("the battles", [&] { shootBattles(studio); });
        studio.attempt("the skeletons", [&] { shootSkeletons(studio); });
        studio.quit();
        std::cerr << studio.warningCount() << " warnings\n";
        return studio.warningCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "shots: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
