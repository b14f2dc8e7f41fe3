#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

/// Owners of GL objects. They are made only while drawing, when a context is current, but may be destroyed at any
/// time: an object that outlives its context is simply forgotten. GL's own header stays out of this one.
namespace engine::gl {

/// Called by whoever makes and ends the context.
void ContextCreated();
void ContextDestroyed();

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

unsigned Create(Kind kind);
void Delete(Kind kind, unsigned name);
/// Tells one context from the next; 0 while there is none.
unsigned CurrentContext();

/// One GL object, made at first use.
template <Kind kind>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : name(other.name), context(std::exchange(other.context, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        std::swap(context, other.context);
        return *this;
    }
    ~Object() {
        if (Exists()) Delete(kind, name);
    }

    /// False before the first `Name()`, and again in a new context: the cue to fill the object.
    bool Exists() const { return context != 0 && context == CurrentContext(); }

    unsigned Name() {
        if (!Exists()) {
            name = Create(kind);
            context = CurrentContext();
        }
        return name;
    }

private:
    unsigned name = 0;
    unsigned context = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using TextureObject = Object<Kind::Texture>;
using Framebuffer = Object<Kind::Framebuffer>;

/// Replaces a buffer's contents and leaves it bound. `target` and `usage` are GL's constants.
void Upload(Buffer& buffer, unsigned target, std::span<const std::byte> bytes, unsigned usage);

/// Feeds an attribute from the bound array buffer. Whole numbers are normalised.
void Point(unsigned attribute, int count, unsigned type, std::size_t stride, std::size_t offset);

/// Gives a texture RGBA8 storage with linear filtering and clamped edges, and leaves it bound. `rgba` may be null.
void Allocate(TextureObject& texture, int width, int height, const void* rgba);
void AllocateDepth(TextureObject& texture, int width, int height);

/// A linked pair of shaders.
class Program {
public:
    /// The sources come without `#version` and `precision` lines; `defines` goes before both. Throws on an error.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    void Use();
    int Uniform(const char* name);

private:
    Object<Kind::Program> program;
};

/// A colour and a depth texture to draw into.
class Target {
public:
    /// Binds it at this size, with the viewport set. A new size loses the contents.
    void Bind(int newWidth, int newHeight);

    bool Exists() const { return framebuffer.Exists(); }
    unsigned ColorTexture() { return color.Name(); }

private:
    Framebuffer framebuffer;
    TextureObject color;
    TextureObject depth;
    int width = 0;
    int height = 0;
};

}  // namespace engine::gl
