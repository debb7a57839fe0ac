#pragma once
// A linked GL program built from one vertex and one fragment source written in the subset shared by
// OpenGL 3.3 core and OpenGL ES 3.0 / WebGL 2; the version line (and, for fragment shaders, the shared
// functions of BuiltinShaders.h) is prepended here. Internal to the
// render library (GL types never leave it).

#include <string>

#include <epoxy/gl.h>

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

} // namespace engine
