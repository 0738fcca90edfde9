#include "platform/render/gl/GlApi.h"

#ifndef __EMSCRIPTEN__
#include <SDL2/SDL.h>
#endif

namespace bk {

#ifdef __EMSCRIPTEN__
#define BK_GL_ADDRESS(name) (&::gl##name)
#else
#define BK_GL_ADDRESS(name) reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name))
#endif

bool GlApi::load(const char** missing) {
    bool ok = true;
#define BK_GL_LOAD(name)                                                                 \
    name = BK_GL_ADDRESS(name);                                                          \
    if (!name && ok) {                                                                   \
        ok = false;                                                                      \
        if (missing) *missing = "gl" #name;                                              \
    }
    BK_GL_FUNCTIONS(BK_GL_LOAD)
#undef BK_GL_LOAD
    return ok;
}

}  // namespace bk
