/*
 * Wraps the GL ES 3 objects that the passes draw with: programs, vertex buffers, textures and the
 * framebuffers drawn into. A program is compiled at its first use, a geometry is filled and then
 * drawn by index ranges, and a target is bound before anything is drawn into it. Nearly all of it
 * works through GL's current bindings, which constructors and calls change and leave changed, so a
 * caller that needs an earlier binding saves and restores it. Draws add to the caller's
 * `FrameCounts`. Failures to find, compile or link a shader are thrown as `std::runtime_error`.
 */
#include "engine/render/gl/Gl.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace corvenly::gl {
namespace {

/// Every GL ES 3 driver offers this many.
constexpr int kSamples = 4;

/// The text of a shader, from its file among the resources.
std::string ShaderText(const char* file) {
    std::optional<std::string> body = ReadResource(fmt::format("shaders/{}", file));
    if (!body) throw std::runtime_error(fmt::format("the shader shaders/{} is missing, so nothing can be drawn", file));
    return std::move(*body);
}

void AttachShader(GLuint program, GLenum stage, const char* file, std::string_view defines) {
    const std::string body = ShaderText(file);
    std::string source = "#version 300 es\n";
    for (const auto name : std::views::split(defines, ' '))
        if (!name.empty()) source += fmt::format("#define {}\n", std::string_view(name.begin(), name.end()));
    // A sampler of low precision has its texels narrowed in the shader, which keeps a software rasteriser off its
    // fast path for pictures copied and blended by rows.
    source += fmt::format("precision highp float;\nprecision highp sampler2D;\n#line 1\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it: it lives until it is detached or its program
    // goes. So the status can still be read below, and a throw leaves no loose shader behind.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("{}: {}", file, log));
}

// Adds one draw call, however many triangles it holds.
void Count(FrameCounts& counts, size_t triangles) {
    ++counts.drawCalls;
    counts.triangles += int(triangles);
}

}  // namespace

Program::Program(const char* vertexFile, const char* fragmentFile, const char* defines)
    : vertexFile_(vertexFile), fragmentFile_(fragmentFile), defines_(defines) {
    // The texts are read and dropped, so that a missing file throws when the program is
    // constructed and not at its first draw. Nothing is compiled yet.
    ShaderText(vertexFile_);
    ShaderText(fragmentFile_);
}

// Builds the program at the first call; later calls only make it current. Returns itself so that
// uniforms can be set in the same expression.
Program& Program::Use() {
    if (!id_) {
        id_ = glCreateProgram();
        AttachShader(id_, GL_VERTEX_SHADER, vertexFile_, defines_);
        AttachShader(id_, GL_FRAGMENT_SHADER, fragmentFile_, defines_);
        glLinkProgram(id_);
        GLint linked = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &linked);
        if (!linked) throw std::runtime_error(fmt::format("{} and {} do not link", vertexFile_, fragmentFile_));
        // The stages, already marked for deletion, go once they are detached: a linked program needs them no more,
        // and a driver keeps each one's compiled form while it is attached. Programs are built seldom, so the
        // compiler's own tables are let go too; the software driver keeps about 2 MB of them otherwise, and sets them
        // up again in a millisecond or two.
        GLuint stages[2];
        GLsizei count = 0;
        glGetAttachedShaders(id_, 2, &count, stages);
        for (GLsizei i = 0; i < count; ++i) glDetachShader(id_, stages[i]);
        glReleaseShaderCompiler();
    }
    glUseProgram(id_);
    return *this;
}

// Asks the driver once for each name and remembers the answer, also the -1 of a uniform that the
// program lacks, which GL ignores when it is set. The program must have been linked by `Use`
// first, or a useless answer would be kept.
GLint Program::Locate(const char* name) {
    const auto [entry, added] = uniforms_.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

// Records the layout in the vertex array, along with the index buffer's binding. Locations count
// up from 0 in the order of the list, so that order must match the inputs of the vertex shader.
Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(vertexSize), reinterpret_cast<void*>(attribute.offset));
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    indexCount_ = indices.size();
    // The buffers keep their old contents, but the count is already 0.
    if (indices.empty()) return;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    // The index buffer needs no binding of its own: it came with the vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(FrameCounts& counts, size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(layout_);
    // GL takes the start in bytes: beginning after a quad's 6 indices is an offset of 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    Count(counts, indexCount / 3);
}

// No buffer feeds the three vertices, so the vertex shader must place them from `gl_VertexID`.
void DrawScreenTriangle(FrameCounts& counts) {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(counts, 1);
}

// Sends six vertices for every cell but counts two triangles only for those shown: 10 cells with 4
// shown send 60 vertices and count 8 triangles.
void DrawScreenGrid(FrameCounts& counts, int cells, int shown) {
    if (cells <= 0) return;
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 6 * cells);
    Count(counts, size_t(2 * shown));
}

GLenum PictureFormat() {
    // Asked once, at the first call, which therefore needs a current context. The answer then
    // holds for the whole run.
    static const GLenum format = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        const bool offered =
            extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
        return offered ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA8);
    }();
    return format;
}

// Writes into the texture bound to `GL_TEXTURE_2D`, whose format must be `format`. `rows` points
// at the region's own first texel, and `rowLength` is the distance between rows in texels.
void WriteTexels(GLenum format, PixelRect region, const Pixel* rows, int rowLength) {
    if (region.width <= 0 || region.height <= 0) return;
    if (format != GL_BGRA_EXT) {
        // 0 means rows as wide as the region. The setting outlasts the call, so both paths set it
        // afresh.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength == region.width ? 0 : rowLength);
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows);
        return;
    }
    // Swapped a band at a time: a picture the size of the window would otherwise be held twice more while it goes up.
    constexpr size_t kBandTexels = 64 * 1024;
    // A region 1080 wide goes up 60 rows at a time, so 1920 rows take 32 bands. One wider than a
    // band still gets a row.
    const int bandRows = std::max(1, int(kBandTexels / size_t(region.width)));
    std::vector<Pixel> swapped(size_t(region.width) * size_t(std::min(bandRows, region.height)));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int top = 0; top < region.height; top += bandRows) {
        const int height = std::min(bandRows, region.height - top);
        for (int y = 0; y < height; ++y) {
            const Pixel* from = rows + size_t(top + y) * size_t(rowLength);
            Pixel* to = swapped.data() + size_t(y) * size_t(region.width);
            for (int x = 0; x < region.width; ++x) to[x] = {from[x].b, from[x].g, from[x].r, from[x].a};
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y + top, region.width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        swapped.data());
    }
}

// Leaves the new texture bound, which `SceneTarget` relies on to change its filters.
Image::Image(glm::ivec2 size, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, *this);
    if (format == GL_BGRA_EXT) {
        // Not a sized format, so it cannot be stored all at once; with one level it is complete.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    }
    // The default filter reads mipmaps, and there is only one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// While bound to a unit, a sampler overrides the texture's own filters and wrapping, so one image
// can be read either way. Its wrapping would default to repeating, hence the clamps here.
NearestSampler::NearestSampler() {
    glSamplerParameteri(*this, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(*this, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(*this, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(*this, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Makes a framebuffer and leaves it bound, for the derived constructors to attach their images to.
Target::Target(glm::ivec2 size) : owned_(std::in_place), framebuffer_(*owned_), size_(size) {
    Bind();
}

// Draws into a rectangle of a framebuffer that belongs to someone else, and binds nothing yet.
Target::Target(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size)
    : framebuffer_(framebuffer), origin_(origin), size_(size) {}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(origin_.x, origin_.y, size_.x, size_.y);
}

void Target::Clear(Color color) const {
    Bind();
    // A depth clear does nothing while depth writes are off. They stay on afterwards.
    glDepthMask(GL_TRUE);
    // Premultiplied, like the texels: white at half alpha clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Copies colour at its own size and leaves the two framebuffers bound for reading and drawing.
// From a multisampled target this resolves the samples, which GL ES allows only between equal
// formats and identical rectangles.
void Target::CopyTo(GLuint framebuffer, glm::ivec2 origin) const {
    const glm::ivec2 end = origin + size_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(origin_.x, origin_.y, origin_.x + size_.x, origin_.y + size_.y, origin.x, origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ImageTarget::ImageTarget(glm::ivec2 size, GLenum format) : Target(size), image_(size, format) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);
    // New storage holds undefined texels until it is cleared.
    Clear(kClear);
}

SceneTarget::SceneTarget(glm::ivec2 size, bool multisampled, bool seeThrough) : Target(size), seeThrough_(seeThrough) {
    // 0 samples gives the depth buffer ordinary storage, matching the single-sampled image.
    const int samples = multisampled ? kSamples : 0;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (multisampled) {
        attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        image_.emplace(size, seeThrough ? GL_RGBA8 : GL_RGB8);
        // Read texel by texel, which a software sampler does faster unfiltered.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *image_, 0);
    }
    // Floating depth is as fine as 24 bits at every distance, and a software rasteriser tests it unconverted.
    attach(depth_, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);
}

// A valid `CORVENLY_DRAWING` decides alone. Otherwise the driver's name does, which needs a
// current context; with no name the answer is a card.
bool DrawsInSoftware() {
    if (const char* chosen = std::getenv("CORVENLY_DRAWING")) {
        const std::string_view path = chosen;
        if (path == "software" || path == "card") return path == "software";
        Log::Warning("CORVENLY_DRAWING is '{}', neither 'card' nor 'software': the driver decides", path);
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "swrast"},
                               [&](std::string_view soft) { return name.find(soft) != std::string_view::npos; });
}

}  // namespace corvenly::gl
