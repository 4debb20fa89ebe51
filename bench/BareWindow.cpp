// The least a program can do to show a frame with SDL's OpenGL renderer: the yardstick for starting the game and for
// its memory. It shows empty frames until it is stopped.
#include <SDL.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kWidth = 1408;
constexpr int kHeight = 768;

} // namespace

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "cannot open a display: " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::cerr << "cannot draw with OpenGL: " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    for (bool closed = false; !closed;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            closed = closed || event.type == SDL_QUIT;
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
