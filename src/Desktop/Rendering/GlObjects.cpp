/*
 * Wraps shader programs and indexed geometry for the renderer's passes. A program is compiled and
 * linked in its constructor, which throws with the driver's messages on failure, so one that
 * exists can be used. Use has to come before Set, because OpenGL sets uniforms on the program in
 * use. Geometry fixes its vertex layout once, after which Upload replaces the contents and Draw
 * picks a range of indices.
 */
#include "Desktop/Rendering/GlObjects.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Rendering/Mesh.h"

#include <array>

namespace Desktop {

using namespace Engine;

namespace {

void AttachShader(GLuint program, GLenum stage, const char* source, int version) {
    // The version has to be the first thing in a shader, so the sources themselves must not state
    // one.
    const std::string preamble =
        fmt::format("#version {} es\nprecision highp float;\nconst int MAX_BONES = {};\n", version, MAX_BONES);
    const std::array sources{preamble.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, so Complaints can still read its log, and
    // goes with the program.
    glDeleteShader(shader);
}

/// What the compiler and the linker had to say.
std::string Complaints(GLuint program) {
    std::array<char, 1024> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string complaints = text.data();

    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        // OpenGL ends the text with a null, so nothing of a longer one before it shows.
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaints += text.data();
    }
    return complaints;
}

/// OpenGL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, int version) : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, vertexSource, version);
    AttachShader(_name, GL_FRAGMENT_SHADER, fragmentSource, version);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so one check covers both.
    if (linked == GL_FALSE) {
        const std::string complaints = Complaints(_name);
        // The destructor does not run when the constructor throws. The messages are fetched first,
        // as they go with the program.
        glDeleteProgram(_name);
        throw InvalidOperationException("The graphics driver refused a shader: {}", complaints);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Use() const {
    glUseProgram(_name);
}

// A name that the program lacks gives location -1, which OpenGL ignores without an error. This
// holds for the other setters too.
void GlProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(_name, uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    Set(uniform, std::span(&value, 1));
}

// Needs at least one matrix, since the address is taken from the first.
void GlProgram::Set(const char* uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), GLsizei(values.size()), GL_FALSE, &values[0][0].x);
}

GlGeometry::GlGeometry(GLsizei vertexSize, std::initializer_list<Attribute> attributes) {
    // The vertex array remembers the index buffer, and for each attribute the vertex buffer bound
    // when its pointer is set. So both are bound before the loop.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (GLuint location = 0; const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: a byte of 255 arrives as 1.0.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, vertexSize, BufferOffset(offset));
    }
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                        GLenum usage) const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    // Binding the layout has bound its index buffer as well.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void GlGeometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_layout);
    // The offset is in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Desktop
