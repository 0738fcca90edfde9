#include "platform/app/DesktopWindow.h"

#include "platform/render/gl/GlApi.h"

namespace bk {

DesktopWindow::~DesktopWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool DesktopWindow::open(int width, int height, bool fullscreen, std::string* error) {
    struct Attempt {
        int profile, major, minor;
        bool es;
    };
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string why;
    for (const Attempt& a : attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("Bowkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window_) {
            why = SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            gl.es = a.es;
            break;
        }
        why = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) {
        if (error) *error = "cannot create an OpenGL 3.3 or GL ES 3.0 context (" + why + ")";
        return false;
    }
    const char* missing = "";
    if (!gl.load(&missing)) {
        if (error) *error = std::string("the OpenGL driver lacks ") + missing;
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    const char* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    description_ = std::string(gl.es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " on " + (renderer ? renderer : "?");
    return true;
}

void DesktopWindow::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace bk
