// Pictures have one level, so they are read at it: a software sampler then works out no level of detail.
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 outColor;

void main() {
#if defined(TEXTURED) && defined(UNTINTED)
    outColor = textureLod(uTexture, vUv, 0.0);
#elif defined(TEXTURED)
    outColor = textureLod(uTexture, vUv, 0.0) * vColor;
#else
    outColor = vColor;
#endif
}
