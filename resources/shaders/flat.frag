uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 outColor;

void main() {
#ifdef TEXTURED
    outColor = texture(uTexture, vUv) * vColor;
#else
    outColor = vColor;
#endif
}
