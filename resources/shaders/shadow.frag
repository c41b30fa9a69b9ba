// Darkens the ground by a mask that was drawn through the same camera.
uniform sampler2D uTexture;
uniform vec2 uPixelSize;
uniform vec4 uColor;

out vec4 outColor;

void main() {
    outColor = vec4(uColor.rgb, 1.0) * (uColor.a * texture(uTexture, gl_FragCoord.xy * uPixelSize).r);
}
