// Darkens the ground by a mask that was drawn through the same camera, softened by four reads about each pixel, at
// the mask's one level.
uniform sampler2D uTexture;
uniform vec2 uPixelSize;
uniform vec2 uReach;  // in the mask's coordinates
uniform vec4 uColor;

out vec4 outColor;

void main() {
    vec2 uv = gl_FragCoord.xy * uPixelSize;
    vec2 across = vec2(uReach.x, -uReach.y);
    float shade = 0.25 * (textureLod(uTexture, uv + uReach, 0.0).r + textureLod(uTexture, uv - uReach, 0.0).r +
                          textureLod(uTexture, uv + across, 0.0).r + textureLod(uTexture, uv - across, 0.0).r);
    outColor = vec4(uColor.rgb, 1.0) * (uColor.a * shade);
}
