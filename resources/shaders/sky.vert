// The sky as a grid of cells over the whole target, on the far plane. The gradient changes slowly across the screen,
// so its colour is worked out at the corners and blended between them, which a software rasteriser fills far faster
// than a colour worked out for every pixel.
uniform vec2 uCells;  // across and up
uniform vec3 uAhead;  // the view ray is uAhead + x * uRight + y * uUp
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uHeight;
uniform uint uHidden[8];  // a bit for each cell that solids hide, counted from the lower left

out vec3 vColor;  // opaque, and one input fewer for a software rasteriser to carry

void main() {
    // Two triangles a cell: corners 0, 1, 2 and 0, 2, 3 counted from the lower left.
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID % 6;
    float across = float(cell % int(uCells.x) + int(corner == 1 || corner == 2 || corner == 4));
    float up = float(cell / int(uCells.x) + int(corner == 2 || corner == 4 || corner == 5));
    vec2 clip = vec2(across, up) / uCells * 2.0 - 1.0;

    vec3 ray = uAhead + clip.x * uRight + clip.y * uUp;
    float nearness = max(1.0 - abs(ray.y) * inversesqrt(dot(ray, ray)) / uHeight, 0.0);
    vColor = mix(ray.y > 0.0 ? uTop.rgb : uBottom.rgb, uHorizon.rgb, nearness * nearness);
    // A hidden cell's corners all fall on one point, which covers no pixel.
    bool hidden = ((uHidden[cell / 32] >> uint(cell % 32)) & 1u) != 0u;
    gl_Position = hidden ? vec4(0.0, 0.0, 1.0, 1.0) : vec4(clip, 1.0, 1.0);
}
