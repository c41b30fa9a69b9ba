// The picture under a surround's dark as a grid of square cells, whose corners lie on the software rasteriser's tiles.
// The dark's alpha rises with the squared radius, so smoothly that it is worked out at the corners and blended between
// them, which a software rasteriser fills far faster than an alpha worked out for every pixel. Cells that the dark
// does not cover all over collapse to nothing.
uniform vec2 uSize;   // the target's, in pixels
uniform float uTile;  // a cell's side, in pixels
// As the copy's: the squared radius where the dark starts, its alpha there, its rise with the squared radius, and the
// alpha where it stops rising.
uniform vec4 uSurroundRamp;
uniform uint uHidden[16];  // a bit for each cell left out, counted along the rows from the lower left

out vec2 vUv;
out float vSurround;

void main() {
    // Two triangles a cell: corners 0, 1, 2 and 0, 2, 3 counted from the lower left.
    int columns = int(ceil(uSize.x / uTile));
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID % 6;
    vec2 place = vec2(cell % columns + int(corner == 1 || corner == 2 || corner == 4),
                      cell / columns + int(corner == 2 || corner == 4 || corner == 5));
    vec2 pixel = min(place * uTile, uSize);
    vUv = pixel / uSize;
    vec2 away = pixel - uSize / 2.0;
    vSurround = min(uSurroundRamp.y + (dot(away, away) - uSurroundRamp.x) * uSurroundRamp.z, uSurroundRamp.w);
    bool hidden = ((uHidden[cell / 32] >> uint(cell % 32)) & 1u) != 0u;
    gl_Position = hidden ? vec4(0.0, 0.0, 1.0, 1.0) : vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
