#pragma once
// The OpenGL functions the renderer uses, loaded at run time through SDL so that one code path
// serves desktop GL 3.3 core and GL ES 3.0 (in the browser they are WebGL 2's, linked directly).
// Only files of the GL backend include this.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <SDL2/SDL_opengl.h>
#endif

#include <cstddef>

namespace bk {

#define BK_GL_FUNCTIONS(X)                                                                            \
    X(Clear) X(ClearColor) X(Viewport) X(Enable) X(Disable) X(BlendFunc) X(DepthMask) X(DepthFunc)     \
    X(CullFace) X(FrontFace) X(GenBuffers) X(BindBuffer) X(BufferData) X(DeleteBuffers)                \
    X(GenVertexArrays) X(BindVertexArray) X(DeleteVertexArrays) X(VertexAttribPointer)                 \
    X(EnableVertexAttribArray) X(CreateShader) X(ShaderSource) X(CompileShader) X(GetShaderiv)         \
    X(GetShaderInfoLog) X(CreateProgram) X(AttachShader) X(BindAttribLocation) X(LinkProgram)          \
    X(GetProgramiv) X(GetProgramInfoLog) X(UseProgram) X(GetUniformLocation) X(Uniform1f) X(Uniform1i) \
    X(Uniform2f) X(Uniform3f) X(Uniform4f) X(Uniform3fv) X(Uniform4fv) X(UniformMatrix4fv)             \
    X(UniformMatrix3fv) X(DrawElements) X(DrawArrays) X(GenTextures) X(BindTexture) X(TexImage2D)      \
    X(TexParameteri) X(ActiveTexture) X(PixelStorei) X(ReadPixels) X(GenerateMipmap)                   \
    X(GenFramebuffers) X(BindFramebuffer) X(FramebufferRenderbuffer) X(GenRenderbuffers)               \
    X(BindRenderbuffer) X(RenderbufferStorageMultisample) X(BlitFramebuffer)                           \
    X(CheckFramebufferStatus) X(DeleteFramebuffers) X(DeleteRenderbuffers) X(DeleteTextures)           \
    X(DeleteProgram) X(DeleteShader) X(GetString) X(GetIntegerv) X(ReadBuffer)                         \
    X(DrawElementsInstanced) X(VertexAttribDivisor) X(BufferSubData) X(Flush) X(FramebufferTexture2D)  \
    X(BlendFuncSeparate) X(Scissor)

/// Pointers to the GL entry points (members named without the "gl" prefix: gl.Clear(...)).
struct GlApi {
#define BK_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    BK_GL_FUNCTIONS(BK_GL_MEMBER)
#undef BK_GL_MEMBER
    bool es = false;   ///< a GL ES context (shaders get the ES version line)
    /// Whether handing the driver its commands during and at the end of a frame helps: a software
    /// driver's threads start filling pixels on them. Not in a browser, which hands a frame's
    /// WebGL commands over when its callback returns; a flush there only costs the page's thread.
    bool flushes = true;
    /// Lets the driver free its shader compiler's resources (GL 4.1 and ES; null where missing).
    decltype(&::glReleaseShaderCompiler) ReleaseShaderCompiler = nullptr;

    /// Draws handed to the driver and their triangles, counted by the calls below since the
    /// renderer last set them to zero.
    int drawCalls = 0;
    /// Triangles of those draws.
    long long triangles = 0;
    /// DrawArrays and DrawElementsInstanced of triangles, counted.
    void drawTriangles(GLint first, GLsizei vertices) {
        DrawArrays(GL_TRIANGLES, first, vertices);
        count(vertices, 1);
    }
    /// DrawElementsInstanced of `instances` copies of the triangles at `firstIndex`, counted.
    void drawTrianglesInstanced(GLsizei indices, GLsizei instances, size_t firstIndex = 0) {
        DrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                              reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)), instances);
        count(indices, instances);
    }

    /// Loads every function through SDL_GL_GetProcAddress (WebGL 2's own in the browser); false when
    /// one is missing.
    bool load(const char** missing);

private:
    void count(GLsizei vertices, GLsizei instances) {
        ++drawCalls;
        triangles += static_cast<long long>(vertices / 3) * instances;
    }
};

/// The process's GL entry points (one GL library per process; contexts share them).
inline GlApi gl;

}  // namespace bk
