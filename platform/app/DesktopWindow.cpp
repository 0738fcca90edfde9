/*
 * Opens an SDL window with a GL context and reports failures as text. open() has to succeed first,
 * since the icon and fullscreen calls act on the window it leaves in window_. It records in the
 * shared gl table whether it got desktop GL or GL ES, and loads the functions only once a context
 * is current. The destructor releases whatever open() left behind, also after a failed load.
 */
#include "platform/app/DesktopWindow.h"

#include <stb_image.h>

#include "platform/render/gl/GlApi.h"

namespace bk {

// The context goes before the window it was made for; either is null when open() did not get that
// far.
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
        // SDL applies these attributes when it creates the window and the context, so each attempt
        // sets them before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // The scene is drawn into the renderer's own target and only the flat UI into the
        // window, so the window needs no depth buffer (a software driver would keep one of the
        // window's size in memory).
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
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
        // The next attempt needs a window made with its own attributes. Clearing the pointer also
        // keeps the destructor from destroying this one again when no attempt succeeds.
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

bool DesktopWindow::setIcon(const std::string& pngFile, std::string* error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(pngFile.c_str(), &w, &h, &channels, 4);
    if (!px) {
        if (error) *error = "cannot read the window icon " + pngFile + " (" + stbi_failure_reason() + ")";
        return false;
    }
    // The surface borrows px, so px may be freed only after the surface. The forced four channels
    // make a row w * 4 bytes: 64 pixels take 256.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
        SDL_SetWindowIcon(window_, icon);  // SDL copies the pixels
        SDL_FreeSurface(icon);
    } else if (error) {
        *error = std::string("cannot make the window icon (") + SDL_GetError() + ")";
    }
    stbi_image_free(px);
    return icon != nullptr;
}

void DesktopWindow::toggleFullscreen() {
    // The desktop flag contains the plain SDL_WINDOW_FULLSCREEN bit, so this is true in either
    // fullscreen mode.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace bk
