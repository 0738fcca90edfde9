#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace bk {

/// The game window with its GL context: OpenGL 3.3 core where available, else GL ES 3.0.
class DesktopWindow {
public:
    /// Not open yet (open()).
    DesktopWindow() = default;
    /// Closes the window and its GL context.
    ~DesktopWindow();
    /// One window, never copied.
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Opens the window and loads the GL functions; false with `error` when it cannot.
    bool open(int width, int height, bool fullscreen, std::string* error);
    /// Shows the picture in `pngFile` as the window's icon; false with `error` when it cannot be read.
    bool setIcon(const std::string& pngFile, std::string* error);
    /// SDL's window, or null before open().
    SDL_Window* window() const { return window_; }
    /// The drawable area in pixels (larger than the window on high-DPI screens).
    void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
    /// The window in screen points.
    void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    /// Between full screen (at the desktop's size) and a window.
    void toggleFullscreen();
    /// Shows the frame drawn in the back buffer.
    void swap() {
        SDL_GL_SwapWindow(window_);
        ++presented_;
    }
    /// Frames shown so far.
    int presented() const { return presented_; }
    /// "OpenGL 3.3 core" or "OpenGL ES 3.0", with the driver's renderer string.
    const std::string& description() const { return description_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string description_;
    int presented_ = 0;
};

}  // namespace bk
