#pragma once
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "platform/render/gl/GlApi.h"

namespace bk {

/// A linked shader program written in GLSL ES 3.00; the version line is chosen for the context
/// (desktop GL 3.3 core or GL ES 3.0), the body is the same.
class GlProgram {
public:
    GlProgram() = default;
    /// Deletes the program.
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; attribute i is bound to the i-th name. On failure `error` says why.
    bool build(const char* vertexBody, const char* fragmentBody, std::initializer_list<const char*> attributes,
               std::string* error);
    /// Makes it the program the next draws use.
    void use() const { gl.UseProgram(id_); }
    /// A uniform's location (cached), −1 when the program has no such uniform.
    GLint loc(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

/// The shaders of the renderer (GLSL ES 3.00 bodies without the version line).
namespace shaders {
/// What the lit shaders share: sun, sky ambient, point lights and distance fog.
extern const char* kLitShared;
/// The lit meshes' vertex shader.
extern const char* kLitVertex;
/// The lit meshes' fragment shader.
extern const char* kLitFragment;
/// The sky's vertex shader.
extern const char* kSkyVertex;
/// The sky's fragment shader.
extern const char* kSkyFragment;
/// The particles' and trails' vertex shader.
extern const char* kSpriteVertex;
/// The particles' and trails' fragment shader.
extern const char* kSpriteFragment;
/// The UI's vertex shader.
extern const char* kUiVertex;
/// The UI's fragment shader.
extern const char* kUiFragment;
}  // namespace shaders

}  // namespace bk
