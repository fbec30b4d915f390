// The baseline of the start and of memory: a program of its own that opens a 1280 x 720 window with an OpenGL 3.3
// core context, shows one cleared frame and quits. It prints what the game's start figure prints, so that
// bench/figures reads both alike:
//   "real_time": seconds from TARNWICK_BENCH_LAUNCH (the launch, in seconds since the epoch) to the frame shown,
//   "peakMB": the most that the process held in memory.
#include <SDL.h>
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double SecondsSinceLaunch()
{
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const char* launch = std::getenv("TARNWICK_BENCH_LAUNCH");
    return launch != nullptr ? now - std::strtod(launch, nullptr) : 0.0;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(
        "Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "OpenGL 3.3: %s\n", SDL_GetError());
        return 1;
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {}
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    const double seconds = SecondsSinceLaunch();
    std::printf("{\n  \"real_time\": %.6f,\n  \"peakMB\": %.3f\n}\n", seconds, PeakMegabytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
