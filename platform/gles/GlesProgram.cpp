/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers where its
 * uniforms are. A failed build logs the driver's message and leaves the program id at 0. Uniform
 * writes go to the program in use, so call use() before setting values.
 */
#include "platform/gles/GlesProgram.h"

#include <vector>

#include <GLES3/gl3.h>

#include "platform/Log.h"

namespace zg {
namespace {

GLuint compile(const char* name, GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the text is a valid empty string when the driver has no
        // log.
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        Log::error(cat("shader ", name, (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                       " does not compile: ", text.data()));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlesProgram::~GlesProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlesProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run reports the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL keeps attached shaders alive until the program goes, so only our own hold on them ends
    // here.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program_, sizeof text, nullptr, text);
        Log::error(cat("shader ", name, " does not link: ", text));
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

int GlesProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name);
    // A missing uniform's -1 is cached as well, which spares asking the driver again.
    uniforms_.emplace(name, loc);
    return loc;
}

void GlesProgram::use() const { glUseProgram(program_); }

}  // namespace zg
