// Loaded before SDL into a program under measure: ends it as soon as its first frame is on the screen, so that whoever
// started it can time the start and read the peak memory.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    using Present = void (*)(SDL_Renderer*);
    const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    _exit(0);
}
