// One triangle over the whole target, on the far plane. vUv runs from 0 to 1 across the target.
out vec2 vClip;
out vec2 vUv;

void main() {
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = vClip * 0.5 + 0.5;
    gl_Position = vec4(vClip, 1.0, 1.0);
}
