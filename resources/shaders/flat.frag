// Pictures have one level. They are read by plain `texture`: a software rasteriser copies and blends an upright
// rectangle of a picture row by row, far faster than through its general path, only for a shader that reads its
// picture so, at coordinates passed as they are.
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 outColor;

void main() {
#if defined(TEXTURED) && defined(UNTINTED)
    outColor = texture(uTexture, vUv);
#elif defined(TEXTURED)
    outColor = textureLod(uTexture, vUv, 0.0) * vColor;
#else
    outColor = vColor;
#endif
}
