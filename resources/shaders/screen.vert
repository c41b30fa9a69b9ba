// One triangle over the whole target, on the far plane. vUv runs from 0 to 1 across the target. With QUAD, two
// triangles that make the target's rectangle, six corners counted round from the lower left: a software rasteriser
// copies a picture onto such a rectangle row by row, and onto one large triangle pixel by pixel.
out vec2 vClip;
out vec2 vUv;

void main() {
#ifdef QUAD
    vUv = vec2(gl_VertexID == 1 || gl_VertexID == 2 || gl_VertexID == 4,
               gl_VertexID == 2 || gl_VertexID == 4 || gl_VertexID == 5);
    vClip = vUv * 2.0 - 1.0;
#else
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = vClip * 0.5 + 0.5;
#endif
    gl_Position = vec4(vClip, 1.0, 1.0);
}
