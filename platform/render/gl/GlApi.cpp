#include "platform/render/gl/GlApi.h"

#include <SDL2/SDL.h>

namespace bk {

bool GlApi::load(const char** missing) {
    bool ok = true;
#define BK_GL_LOAD(name)                                                                 \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name));          \
    if (!name && ok) {                                                                   \
        ok = false;                                                                      \
        if (missing) *missing = "gl" #name;                                              \
    }
    BK_GL_FUNCTIONS(BK_GL_LOAD)
#undef BK_GL_LOAD
    return ok;
}

}  // namespace bk
