#pragma once

#include "Engine/Core/Math.h"

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>

// For the renderer's own sources: nothing outside this folder sees OpenGL.
namespace Desktop {

/// Owns one OpenGL object of the kind that the two functions make and delete.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders. The setters apply to it while it is in use.
class GlProgram {
public:
    /// The sources follow a preamble for the shading language of that version, 300 being OpenGL ES 3.0's.
    GlProgram(const char* vertexSource, const char* fragmentSource, int version = 300);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, Engine::Vec2 value) const;
    void Set(const char* uniform, Engine::Vec3 value) const;
    void Set(const char* uniform, Engine::Color value) const;
    void Set(const char* uniform, const Engine::Mat4& value) const;
    void Set(const char* uniform, std::span<const Engine::Mat4> values) const;

private:
    GLuint _name;
};

/// Indexed triangles in the driver's memory.
class GlGeometry {
public:
    struct Attribute {
        GLint count;
        /// Bytes reach the shader as 0 to 1.
        GLenum type;
        std::size_t offset;
    };

    /// The attributes take the shader's locations from 0 on.
    GlGeometry(GLsizei vertexSize, std::initializer_list<Attribute> attributes);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

/// The driver's copies of the engine's meshes or textures, each kept for as long as its original lives.
template <class Original, class Copy>
class GlCopies {
public:
    /// Constructs the copy from the original when first asked.
    Copy& Of(const std::shared_ptr<const Original>& original) {
        return _copies.try_emplace(original, *original).first->second;
    }

    void DropOrphans() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>> _copies;
};

} // namespace Desktop
