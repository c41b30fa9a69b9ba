#pragma once

#include <GLES3/gl3.h>
// After it: the extensions' names.
#include <GLES2/gl2ext.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameCounts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

/// Thin owners of GL objects. Between passes the blend function is premultiplied "over", and blending, face culling
/// and the scissor are off.
namespace corvenly::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id_); }
    ~Name() { Delete(1, &id_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

/// Switches a capability on for a scope.
class Enabled {
public:
    explicit Enabled(GLenum capability) : capability_(capability) { glEnable(capability); }
    ~Enabled() { glDisable(capability_); }

private:
    GLenum capability_;
};

/// Two files of `resources/shaders`, compiled on first use with the names in `defines`, apart by spaces, defined.
class Program {
public:
    /// Throws when a stage's file is missing, so that a broken install says so when drawing begins, not with a
    /// black sky at the first frame that needs the program.
    Program(const char* vertexFile, const char* fragmentFile, const char* defines = "PLAIN");
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;

    Program& Use();
    // The program must be in use, and the names literals.
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Color value) { glUniform4f(Locate(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const GLuint> values) {
        glUniform1uiv(Locate(name), GLsizei(values.size()), values.data());
    }

private:
    GLint Locate(const char* name);

    const char* vertexFile_;
    const char* fragmentFile_;
    const char* defines_;
    GLuint id_ = 0;
    std::unordered_map<std::string_view, GLint> uniforms_;
};

/// Indexed triangles. Every draw of the renderer goes through this class, `DrawScreenTriangle` or `DrawScreenGrid`,
/// and is counted.
class Geometry {
public:
    struct Attribute {
        int components;
        GLenum type;  ///< bytes read as 0..1
        size_t offset;
    };

    /// The attributes take locations 0, 1, ...
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }
    void Draw(FrameCounts& counts, size_t firstIndex, size_t indexCount) const;
    void Draw(FrameCounts& counts) const { Draw(counts, 0, indexCount_); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    Name<glGenVertexArrays, glDeleteVertexArrays> layout_;
    Name<glGenBuffers, glDeleteBuffers> vertices_, indices_;
    size_t indexCount_ = 0;
};

/// For programs that use "screen.vert".
void DrawScreenTriangle(FrameCounts& counts);
/// Two triangles for each of that many cells, for a vertex shader that places them by their index, counted along the
/// rows from the lower left; of them, `shown` are counted among the frame's triangles, the others being left empty.
void DrawScreenGrid(FrameCounts& counts, int cells, int shown);

/// The format of pictures that are written from the processor and of targets that no multisampled picture resolves
/// into: blue, green, red and alpha where the driver offers that order, which is the window's own. A software
/// rasteriser copies and blends an upright rectangle of such a picture into such a target row by row, several times
/// faster than through its general path; a graphics card reads it as it reads any other.
GLenum PictureFormat();
/// Writes rows of texels into a region of the bound texture, of `format`, the rows `rowLength` texels apart.
void WriteTexels(GLenum format, PixelRect region, const Pixel* rows, int rowLength);

/// A bilinear, clamped texture with one level; left bound when made. `format` is a sized one or `GL_BGRA_EXT`.
class Image : public Name<glGenTextures, glDeleteTextures> {
public:
    explicit Image(glm::ivec2 size, GLenum format = GL_RGBA8);
};

/// Reads the nearest texel of a clamped texture, whatever the texture's own filter, while bound to a unit.
class NearestSampler : public Name<glGenSamplers, glDeleteSamplers> {
public:
    NearestSampler();
};

/// Something to draw into: a framebuffer of its own, or a part of the window's.
class Target {
public:
    glm::ivec2 size() const { return size_; }
    /// Where it starts in its framebuffer, in pixels.
    glm::ivec2 origin() const { return origin_; }
    GLuint framebuffer() const { return framebuffer_; }
    /// Also sets the viewport.
    void Bind() const;
    /// Binds it and clears all it has; the colour is premultiplied here.
    void Clear(Color color) const;
    /// Resolves samples on the way.
    void CopyTo(GLuint framebuffer, glm::ivec2 origin = {}) const;

protected:
    explicit Target(glm::ivec2 size);
    Target(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);

private:
    std::optional<Name<glGenFramebuffers, glDeleteFramebuffers>> owned_;
    GLuint framebuffer_;
    glm::ivec2 origin_{};
    glm::ivec2 size_;
};

/// A target that can be sampled afterwards; transparent at first.
class ImageTarget : public Target {
public:
    explicit ImageTarget(glm::ivec2 size, GLenum format = GL_RGBA8);
    GLuint image() const { return image_; }

private:
    Image image_;
};

/// The part of the window's own framebuffer that the picture takes.
class WindowTarget : public Target {
public:
    WindowTarget(glm::ivec2 origin, glm::ivec2 size) : Target(0, origin, size) {}
};

/// A target with a depth buffer. Multisampled, it is copied out with `CopyTo`; otherwise its picture can be sampled.
class SceneTarget : public Target {
public:
    /// Without `seeThrough`, drawn in software, the picture keeps no alpha, which its copy then reads for nothing.
    SceneTarget(glm::ivec2 size, bool multisampled, bool seeThrough);
    bool multisampled() const { return !image_; }
    bool seeThrough() const { return seeThrough_; }
    /// Only when not multisampled.
    GLuint image() const { return *image_; }

private:
    Name<glGenRenderbuffers, glDeleteRenderbuffers> color_, depth_;
    std::optional<Image> image_;
    bool seeThrough_;
};

/// True when frames are to be drawn as a processor draws them best rather than as a graphics card does, where
/// multisampling costs as much as drawing every pixel four times. CORVENLY_DRAWING chooses, "software" or "card",
/// whatever the driver is; unset, the current context's driver decides by its name.
bool DrawsInSoftware();

/// What the renderer derives from a shared resource, kept until that resource dies.
template <class Resource, class Derived>
class Cache {
public:
    /// A missing entry is constructed from the resource, and from `extra` after it.
    template <typename... Extra>
    Derived& operator()(const std::shared_ptr<const Resource>& resource, Extra&&... extra) {
        auto found = entries_.find(resource);
        if (found == entries_.end())
            found = entries_.try_emplace(resource, *resource, std::forward<Extra>(extra)...).first;
        return found->second;
    }
    Derived& operator[](const std::shared_ptr<const Resource>& resource) { return (*this)(resource); }
    /// Drops the entries for which `drop(resource, entry)` holds.
    template <typename Drop>
    void DropIf(Drop drop) {
        std::erase_if(entries_, [&](auto& entry) {
            const auto resource = entry.first.lock();
            return !resource || drop(*resource, entry.second);
        });
    }
    void DropDead() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }
    /// Calls `visit(resource, entry)` for each entry whose resource is alive.
    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& [weak, entry] : entries_)
            if (const auto resource = weak.lock()) visit(*resource, entry);
    }

private:
    std::map<std::weak_ptr<const Resource>, Derived, std::owner_less<>> entries_;
};

}  // namespace corvenly::gl
