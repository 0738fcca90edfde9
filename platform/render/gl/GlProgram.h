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
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; attribute i is bound to the i-th name. On failure `error` says why.
    bool build(const char* vertexBody, const char* fragmentBody, std::initializer_list<const char*> attributes,
               std::string* error);
    void use() const { gl.UseProgram(id_); }
    /// A uniform's location (cached), −1 when the program has no such uniform.
    GLint loc(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

/// The shaders of the renderer (GLSL ES 3.00 bodies without the version line).
namespace shaders {
extern const char* kLitShared;
extern const char* kLitVertex;
extern const char* kLitFragment;
extern const char* kSkyVertex;
extern const char* kSkyFragment;
extern const char* kSpriteVertex;
extern const char* kSpriteFragment;
extern const char* kUiVertex;
extern const char* kUiFragment;
}  // namespace shaders

}  // namespace bk
