// Pictures have one level. They are read by plain `texture`: a software rasteriser copies and blends an upright
// rectangle of a picture row by row, far faster than through its general path, only for a shader that reads its
// picture so, at coordinates passed as they are.
// The colour comes first among the inputs: after the picture's coordinates, that path would read theirs in its place.
uniform sampler2D uTexture;

in vec4 vColor;
in vec2 vUv;
out vec4 outColor;

void main() {
#if defined(TEXTURED) && defined(UNTINTED)
    outColor = texture(uTexture, vUv);
#elif defined(TEXTURED)
    outColor = texture(uTexture, vUv) * vColor;
#else
    outColor = vColor;
#endif
}
