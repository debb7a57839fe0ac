/*
 * Compiles and links shader pairs, putting the version line and the shared fragment functions in
 * front of the sources. Build works on local objects and stores the program only after a
 * successful link, so a failed build leaves the object invalid with program 0 and the reason in
 * the log.
 */
#include "engine/render/GlShader.h"

#include <vector>

#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

GLuint Compile(GLenum type, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the closing zero and is 0 without a log; at least one zero
        // byte keeps the string conversion valid.
        std::vector<char> text_(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, text_.data());
        log = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + std::string(text_.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShader::~GlShader() {
    if (_program) glDeleteProgram(_program);
}

std::string GlShader::VersionHeader() {
    // #version has to come first in the source, and GLSL ES gives fragment shaders no default
    // float precision.
    if (!epoxy_is_desktop_gl()) return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
    return "#version 330 core\n";
}

bool GlShader::Build(const std::string& vertex, const std::string& fragment, std::string& log) {
    if (_program) glDeleteProgram(_program);
    _program = 0;
    GLuint vs = Compile(GL_VERTEX_SHADER, VersionHeader() + vertex, log);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, VersionHeader() + shaders::FragmentFunctions + fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        log = "link: " + std::string(text.data());
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

} // namespace engine
