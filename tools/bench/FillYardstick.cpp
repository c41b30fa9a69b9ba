/*
 * Measures how fast the current OpenGL ES context fills a fixed picture. `FillSeconds` draws into
 * a texture of its own, so the window's size and contents play no part. It warms the program up,
 * times batches that each wait for the drawing to end, and returns the fastest batch's seconds per
 * fill. A context must be current on the calling thread.
 */
#include "FillYardstick.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace corvenly::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
/// Blended layers over the whole picture in one fill, about what a drawn frame of a battle fills in all.
constexpr int kLayers = 1;
constexpr int kBatches = 20, kFillsInBatch = 5;

// Needs no vertex buffer: the three vertex numbers give (-1,-1), (3,-1) and (-1,3), one triangle
// that covers the whole picture. `#version` must stay at the very start of the string.
constexpr const char* kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// A lit gradient, a few operations a pixel as the game's own shaders are.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform float uLayer;
in vec2 vUv;
out vec4 outColor;
void main() {
    vec3 normal = normalize(vec3(vUv - 0.5, 1.0));
    float light = max(dot(normal, normalize(vec3(0.3, 0.5, 0.8))), 0.0);
    vec3 color = mix(vec3(0.9, 0.4, 0.2), vec3(0.2, 0.5, 0.9), vUv.y) * (0.4 + 0.6 * light);
    outColor = vec4(color * 0.5, 0.5) * (0.5 + 0.5 * fract(uLayer * 0.37));
})";

// The caller owns the returned shader.
GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("the fill's shader does not compile");
    return shader;
}

}  // namespace

double FillSeconds() {
    // These three are put back at the end. The blend function and clear colour keep the values set
    // here, and blending ends up off.
    GLint oldFramebuffer = 0, oldProgram = 0, oldViewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFramebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &oldProgram);
    glGetIntegerv(GL_VIEWPORT, oldViewport);

    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertex), fragment = Compile(GL_FRAGMENT_SHADER, kFragment);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLuint image = 0, framebuffer = 0, layout = 0;
    glGenTextures(1, &image);
    glBindTexture(GL_TEXTURE_2D, image);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kWidth, kHeight);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    // No attributes are read; an empty vertex array keeps the caller's own out of the draw.
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program);
    const GLint layer = glGetUniformLocation(program, "uLayer");
    // For colours already multiplied by their alpha, as the fragment shader writes them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto fill = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        for (int i = 0; i < kLayers; ++i) {
            glUniform1f(layer, float(i));
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glDisable(GL_BLEND);
    };
    fill();  // the driver compiles the program at its first draw
    // Waits, so that the warm-up does not run into the first batch's time.
    glFinish();
    double best = std::numeric_limits<double>::max();
    for (int batch = 0; batch < kBatches; ++batch) {
        // Wall time also covers the driver's own threads, which this thread's processor time would
        // miss.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kFillsInBatch; ++i) fill();
        // Draw calls may only queue work, so the wait belongs inside the timed span. It is shared
        // by five fills.
        glFinish();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / kFillsInBatch);
    }

    glDeleteVertexArrays(1, &layout);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &image);
    glDeleteProgram(program);
    // Comes after the deletion, since deleting a bound framebuffer resets the binding to 0.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(oldFramebuffer));
    glUseProgram(GLuint(oldProgram));
    glViewport(oldViewport[0], oldViewport[1], oldViewport[2], oldViewport[3]);
    return best;
}

}  // namespace corvenly::bench
