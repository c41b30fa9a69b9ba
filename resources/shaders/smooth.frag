// Copies the scene's picture and softens the stairs of its edges, which drawing without multisampling leaves. A pixel
// at a step of a slanted edge differs from its neighbours both across and along; it takes in a share of the neighbour
// across the edge, as much as the edge would cover of it on average. Straight edges and thin lines stay crisp.
// SURROUNDED lays the surround's colour on the copy; SURROUND_ONLY gives that colour alone, to be blended over a
// picture. PLAIN_COPY leaves the edges as they are, for where the surround hides them, and SURROUND_AT_CORNERS takes
// the surround's alpha from the vertices.
#ifdef SURROUND_ONLY
#define SURROUNDED
#endif
uniform sampler2D uTexture;
uniform vec2 uSurroundMiddle;  // in pixels
// The squared radius in pixels where the colour starts, its alpha there, the rise of the alpha with the squared radius
// (a ramp that bends a little, and costs less than one along the radius), and the alpha where it stops rising.
uniform vec4 uSurroundRamp;
uniform vec4 uSurroundColor;   // straight
// Inside the circle: the squared radius where the rim's shade starts, the rise of its alpha with the squared radius,
// the alpha that it rises to, and the squared radius where it stops.
uniform vec4 uRimRamp;

in vec2 vUv;  // the picture's own coordinates, which spare a software rasteriser a division at every pixel
out vec4 outColor;

#ifdef SURROUND_AT_CORNERS
in float vSurround;  // where the dark covers all, from the corners of the cells that "surround.vert" draws
float SurroundAlpha() {
    return vSurround;
}
#elif defined(SURROUNDED)
float SurroundAlpha() {
    vec2 away = gl_FragCoord.xy - uSurroundMiddle;
    float squared = dot(away, away);
    float rim = squared < uRimRamp.w ? max((squared - uRimRamp.x) * uRimRamp.y, 0.0) : 0.0;
    return squared < uSurroundRamp.x ? rim : min(uSurroundRamp.y + (squared - uSurroundRamp.x) * uSurroundRamp.z, uSurroundRamp.w);
}
#endif

#ifdef SURROUND_ONLY
void main() {
    float alpha = SurroundAlpha();
    outColor = vec4(uSurroundColor.rgb * alpha, alpha);
}
#else
// OPAQUE copies a picture without alpha, and leaves it out of the reads.
#ifdef OPAQUE
#define Colour vec3
#define PICTURE rgb
#else
#define Colour vec4
#define PICTURE rgba
#endif

float Brightness(Colour color) {
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    // At the one level the picture has, which spares a software sampler working one out.
    Colour middle = textureLod(uTexture, vUv, 0.0).PICTURE;
#ifdef PLAIN_COPY
    Colour across = middle;
    const float share = 0.0;
#else
    Colour left = textureLodOffset(uTexture, vUv, 0.0, ivec2(-1, 0)).PICTURE;
    Colour right = textureLodOffset(uTexture, vUv, 0.0, ivec2(1, 0)).PICTURE;
    Colour down = textureLodOffset(uTexture, vUv, 0.0, ivec2(0, -1)).PICTURE;
    Colour up = textureLodOffset(uTexture, vUv, 0.0, ivec2(0, 1)).PICTURE;
    float here = Brightness(middle);
    vec4 steps = vec4(Brightness(left), Brightness(right), Brightness(down), Brightness(up)) - here;
    vec2 slope = abs(vec2(steps.y - steps.x, steps.w - steps.z));
    // Which neighbour on each axis is the other side: the one that differs more.
    Colour sideways = abs(steps.x) > abs(steps.y) ? left : right;
    Colour upright = abs(steps.z) > abs(steps.w) ? down : up;
    float contrast = max(max(abs(steps.x), abs(steps.y)), max(abs(steps.z), abs(steps.w)));
    float share = 0.5 * min(slope.x, slope.y) / max(max(slope.x, slope.y), 1e-4) * clamp((contrast - 0.03) * 11.1, 0.0, 1.0);
    Colour across = slope.y > slope.x ? upright : sideways;
#endif
#ifdef OPAQUE
    outColor = vec4(mix(middle, across, share), 1.0);
#else
    outColor = mix(middle, across, share);
#endif
#ifdef SURROUNDED
    outColor = mix(outColor, vec4(uSurroundColor.rgb, 1.0), SurroundAlpha());
#endif
}
#endif
