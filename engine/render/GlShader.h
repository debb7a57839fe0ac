#pragma once
// A linked GL program built from one vertex and one fragment source written in the subset shared by
// OpenGL 3.3 core and OpenGL ES 3.0 / WebGL 2; the version line (and, for fragment shaders, the shared
// functions of BuiltinShaders.h) is prepended here. Internal to the
// render library (GL types never leave it).

#include <string>

#include <epoxy/gl.h>

#include "engine/effects/CompareFunction.h"

namespace engine {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False with `log` set to the compiler's or linker's output when the sources do not build.
    bool Build(const std::string& vertex, const std::string& fragment, std::string& log);
    GLuint Id() const { return _program; }
    bool Valid() const { return _program != 0; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    void Use() const { glUseProgram(_program); }

    // "#version 330 core" on desktop GL, "#version 300 es" with precision lines on GL ES.
    static std::string VersionHeader();

private:
    GLuint _program = 0;
};

// A material's depth test as GL's depth function (Disabled draws as Always; the depth test stays on).
inline GLenum GlDepthFunction(CompareFunction f) {
    switch (f) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    case CompareFunction::Always:
    case CompareFunction::Disabled: return GL_ALWAYS;
    case CompareFunction::LessEqual:
    default: return GL_LEQUAL;
    }
}

// The vertex layout of the UI and the world's strips (trails, lines): ten packed floats — position (3),
// uv (2), colour (4) and a kind the shader switches on (1) — in attributes 0 to 3 of the bound array.
inline void SetStripVertexLayout() {
    constexpr GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(9 * sizeof(float)));
}

} // namespace engine
