// Lighting is done per vertex; only the highlight and the fog need the pixel. MATTE leaves out the highlight, CLEAR
// the fog.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFinish;  // gloss, glow, unfogged, additive

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalModel;
uniform vec4 uTint;
uniform vec4 uFinish;
uniform vec4 uEye;  // a place, or with w = 0 the direction towards an orthographic camera
uniform vec3 uTowardsSun;
uniform vec4 uSunColor;
uniform vec4 uSkyFill;
uniform vec4 uGroundFill;
uniform vec4 uFogRamp;  // a plane: 0 where the fog starts, 1 where it is thickest

// Opaque meshes need no alpha, and a software rasteriser pays for every input it carries to the pixels: where an
// opaque mesh is fogged, the fog rides in its colour's fourth channel, which a software rasteriser sets up with the
// colour for each triangle.
#if defined(BLENDED) || !defined(CLEAR)
out vec4 vColor;
#else
out vec3 vColor;
#endif
#ifndef MATTE
out vec4 vGlint;  // how far the normal is from mirroring the sun, in highlight radii; the highlight's strength
#endif
#if !defined(CLEAR) && defined(BLENDED)
out float vFog;
#endif
#ifdef BLENDED
out float vCover;
#endif

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = mat3(uNormalModel) * aNormal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    vec3 toEye = normalize(uEye.xyz - world.xyz * uEye.w);
    vec4 finish = max(aFinish, uFinish);
    float gloss = finish.x;
    float lit = 1.0 - finish.y;
    vec4 base = aColor * uTint;

    float sun = max(dot(normal, uTowardsSun) * 0.85 + 0.15, 0.0);
    vec3 light = mix(uGroundFill.rgb, uSkyFill.rgb, normal.y * 0.5 + 0.5) + uSunColor.rgb * sun;
    // Shade deepens a colour instead of greying it, as light scatters inside plastic.
    vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
    light *= mix(hue, vec3(1.0), min(0.35 + 0.65 * light.g, 1.0));
    float edge = 1.0 - abs(dot(normal, toEye));
    float rim = edge * edge * edge * gloss * lit;
    vec3 color = base.rgb * mix(vec3(1.0), light, lit) + uSkyFill.rgb * rim * 0.4;
#ifdef BLENDED
    vColor = vec4(color, base.a);
#elif !defined(CLEAR)
    vColor = vec4(color, dot(uFogRamp, world) * (1.0 - finish.z));
#else
    vColor = color;
#endif

#ifndef MATTE
    vec3 mirror = normalize(uTowardsSun + toEye * 1.001);
    vGlint = vec4((normal - mirror) * mix(2.2, 4.2, gloss), gloss * lit * 0.75);
#endif
#if !defined(CLEAR) && defined(BLENDED)
    vFog = dot(uFogRamp, world) * (1.0 - finish.z);
#endif
#ifdef BLENDED
    // Glass is denser towards its outline, and its highlight fades only as the whole thing does.
    vColor.a = clamp(base.a * (1.0 + rim * 1.5), 0.0, 1.0);
#ifndef MATTE
    vGlint.w *= clamp(base.a * 4.0, 0.0, 1.0);
#endif
    vCover = 1.0 - finish.w;
#endif
    gl_Position = uViewProjection * world;
}
