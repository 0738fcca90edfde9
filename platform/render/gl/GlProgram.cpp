#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace bk {

namespace {
GLuint compile(GLenum type, const char* body, std::string* error) {
    // SCREEN: the interpolation of a value on a triangle lying flat on the screen, where perspective
    // correction changes nothing but costs a software renderer work at every pixel (GL ES 3.0 has
    // only the perspective-correct kind).
    const char* header = gl.es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n#define SCREEN\n"
                               : "#version 330 core\n#define SCREEN noperspective\n";
    const char* parts[2] = {header, body};
    GLuint s = gl.CreateShader(type);
    gl.ShaderSource(s, 2, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        gl.GetShaderInfoLog(s, sizeof buf, nullptr, buf);
        if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + buf;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_ && gl.DeleteProgram) gl.DeleteProgram(id_);
}

bool GlProgram::build(const char* vertexBody, const char* fragmentBody, std::initializer_list<const char*> attributes,
                      std::string* error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    id_ = gl.CreateProgram();
    gl.AttachShader(id_, vs);
    gl.AttachShader(id_, fs);
    GLuint index = 0;
    // Bindings take effect only at the next link, so they must precede it.
    for (const char* a : attributes) gl.BindAttribLocation(id_, index++, a);
    gl.LinkProgram(id_);
    // Shaders still attached are only marked for deletion here and go when the program does.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    // The compiler's own tables can go once a program is linked (several megabytes in a software
    // driver, which makes them again, quickly, for the next program).
    if (gl.ReleaseShaderCompiler) gl.ReleaseShaderCompiler();
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        gl.GetProgramInfoLog(id_, sizeof buf, nullptr, buf);
        if (error) *error = std::string("shader link: ") + buf;
        return false;
    }
    return true;
}

GLint GlProgram::loc(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint l = gl.GetUniformLocation(id_, name);
    // A location of -1 is cached too, so a missing uniform is asked for only once.
    locations_.emplace(name, l);
    return l;
}

}  // namespace bk
