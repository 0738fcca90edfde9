/*
 * Fills the shared table of GL entry points, from the linked functions in the browser and by name
 * through SDL elsewhere. The caller sets es and makes a context current beforehand, because load()
 * reads both es and the context's version.
 */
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
    // A failure doesn't end the loading: later pointers are still filled, and *missing keeps the
    // first absent name.
    BK_GL_FUNCTIONS(BK_GL_LOAD)
#undef BK_GL_LOAD
#ifdef __EMSCRIPTEN__
    ReleaseShaderCompiler = &::glReleaseShaderCompiler;
#else
    // The loader answers for any name, so the call is taken only where the context has it.
    GLint major = 0, minor = 0;
    if (ok) {
        GetIntegerv(GL_MAJOR_VERSION, &major);
        GetIntegerv(GL_MINOR_VERSION, &minor);
    }
    // Version 4.1 passes on its number, while 4.0 or 3.3 needs the extension.
    if (ok && (es || major > 4 || (major == 4 && minor >= 1) || SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility")))
        ReleaseShaderCompiler = BK_GL_ADDRESS(ReleaseShaderCompiler);
    else
        ReleaseShaderCompiler = nullptr;
#endif
    return ok;
}

}  // namespace bk
