uniform sampler2D uTexture;
uniform vec2 uReach;

in vec2 vClip;
out vec4 outColor;

void main() {
    vec2 uv = vClip * 0.5 + 0.5;
    vec2 across = vec2(uReach.x, -uReach.y);
    outColor = vec4(0.25 * (texture(uTexture, uv + uReach).r + texture(uTexture, uv - uReach).r +
                            texture(uTexture, uv + across).r + texture(uTexture, uv - across).r));
}
