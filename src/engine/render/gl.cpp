/*
 * Numbers the GL contexts and wraps the calls that make, fill and delete GL objects, so that the
 * owners in the header can tell a live object from one whose context has gone. A context has to be
 * announced before anything is created, or `Create` throws. The helpers that fill a buffer or
 * texture bind it first and leave it bound.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Goes up and never back: the first context is 1, the next is 2. An object stamped 1 then no
// longer exists, and its stale name is not deleted in context 2, where it may belong to something
// else.
unsigned contextsMade = 0;
unsigned currentContext = 0;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // `#version` has to be the first thing in the source, so the defines can only follow it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    source.append(defines).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 1024> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes with the program. Doing this
    // before the check leaves no shader to free when it throws.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

void SetSampling() {
    // GL's default minifying filter reads mipmaps. Only level 0 is filled here, so a colour
    // texture would be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void ContextCreated() {
    currentContext = ++contextsMade;
}

void ContextDestroyed() {
    currentContext = 0;
}

unsigned CurrentContext() {
    return currentContext;
}

unsigned Create(Kind kind) {
    if (currentContext == 0) throw std::logic_error("drawing without a GL context");
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, unsigned name) {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

void Upload(Buffer& buffer, unsigned target, std::span<const std::byte> bytes, unsigned usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Point(unsigned attribute, int count, unsigned type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is scaled on reading: a signed byte of 127 and an unsigned byte of 255
    // both arrive as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Allocate(TextureObject& texture, int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SetSampling();
}

void AllocateDepth(TextureObject& texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    SetSampling();
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const GLuint name = program.Name();
    Attach(name, GL_VERTEX_SHADER, defines, vertex);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name);

    GLint linked = 0;
    std::array<char, 1024> log{};
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    // The member `program` is complete by now, so its destructor still deletes the GL program.
    if (!linked) throw std::runtime_error(std::string("shaders do not link: ") + log.data());
}

void Program::Use() {
    glUseProgram(program.Name());
}

int Program::Uniform(const char* name) {
    return glGetUniformLocation(program.Name(), name);
}

void Target::Bind(int newWidth, int newHeight) {
    // Has to be asked before `Name()`, which makes the framebuffer and so turns `Exists()` true.
    // In a new context the old size may still match, but the storage and attachments have to be
    // made again.
    const bool fits = framebuffer.Exists() && width == newWidth && height == newHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, newWidth, newHeight);
    if (fits) return;

    width = newWidth;
    height = newHeight;
    Allocate(color, width, height, nullptr);
    AllocateDepth(depth, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

}  // namespace engine::gl
