// Brings a picture up to a larger target, each pixel the sampler's blend of the four nearest of the picture.
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 outColor;

void main() {
    outColor = texture(uTexture, vUv);
}
