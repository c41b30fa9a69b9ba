// Copies the scene's picture and softens the stairs of its edges, which drawing without multisampling leaves. Where
// the brightness steps, the pixel is averaged with two samples taken along the edge, as far along as the edge runs
// before it steps a pixel; straight edges and thin lines stay crisp.
uniform sampler2D uTexture;
uniform vec2 uOrigin;  // where the picture starts in its target, in pixels

out vec4 outColor;

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy - uOrigin);
    ivec2 last = textureSize(uTexture, 0) - 1;
    vec4 middle = texelFetch(uTexture, at, 0);
    float here = Brightness(middle);
    float left = Brightness(texelFetch(uTexture, ivec2(max(at.x - 1, 0), at.y), 0));
    float right = Brightness(texelFetch(uTexture, ivec2(min(at.x + 1, last.x), at.y), 0));
    float down = Brightness(texelFetch(uTexture, ivec2(at.x, max(at.y - 1, 0)), 0));
    float up = Brightness(texelFetch(uTexture, ivec2(at.x, min(at.y + 1, last.y)), 0));
    vec2 slope = vec2(right - left, up - down);
    float contrast = max(max(abs(left - here), abs(right - here)), max(abs(down - here), abs(up - here)));
    // Along the edge, a pixel for each step across it, up to four.
    vec2 along = vec2(-slope.y, slope.x) / max(min(abs(slope.x), abs(slope.y)), max(abs(slope.x), abs(slope.y)) / 4.0);
    along = clamp(along, -4.0, 4.0) * 0.5 / vec2(textureSize(uTexture, 0));
    vec2 uv = (vec2(at) + 0.5) / vec2(textureSize(uTexture, 0));
    vec4 smoothed = (texture(uTexture, uv - along) + texture(uTexture, uv + along) + 2.0 * middle) * 0.25;
    float share = smoothstep(0.03, 0.12, contrast) * step(1e-3, max(abs(slope.x), abs(slope.y)));
    outColor = mix(middle, smoothed, share);
}
