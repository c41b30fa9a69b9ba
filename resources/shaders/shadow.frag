// Darkens the ground by a mask that was drawn through the same camera, softened by four reads about each pixel.
uniform sampler2D uTexture;
uniform vec2 uPixelSize;
uniform vec2 uReach;  // in the mask's coordinates
uniform vec4 uColor;

out vec4 outColor;

void main() {
    vec2 uv = gl_FragCoord.xy * uPixelSize;
    vec2 across = vec2(uReach.x, -uReach.y);
    float shade = 0.25 * (texture(uTexture, uv + uReach).r + texture(uTexture, uv - uReach).r +
                          texture(uTexture, uv + across).r + texture(uTexture, uv - across).r);
    outColor = vec4(uColor.rgb, 1.0) * (uColor.a * shade);
}
