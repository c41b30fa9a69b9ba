// MATTE leaves out the highlight, for meshes that have none, and CLEAR the fog, for meshes nearer than it starts: a
// software rasteriser pays for every pixel's inputs.
uniform vec4 uFogColor;

#if defined(BLENDED) || !defined(CLEAR)
in vec4 vColor;
#else
in vec3 vColor;
#endif
#ifndef MATTE
in vec4 vGlint;
#endif
#if !defined(CLEAR) && defined(BLENDED)
in float vFog;
#endif
#ifdef BLENDED
in float vCover;
#endif
out vec4 outColor;

void main() {
#ifdef MATTE
    const float glint = 0.0;
#else
    float spot = max(1.0 - dot(vGlint.xyz, vGlint.xyz), 0.0);
    float glint = spot * spot * vGlint.w;
#endif
#ifdef CLEAR
    const float fog = 0.0;
#else
#ifdef BLENDED
    float fog = clamp(vFog, 0.0, 1.0) * uFogColor.a;
#else
    float fog = clamp(vColor.a, 0.0, 1.0) * uFogColor.a;
#endif
#endif
#ifdef BLENDED
    vec3 color = mix(vColor.rgb, uFogColor.rgb * vCover, fog) * vColor.a;
    outColor = vec4(color + glint * (1.0 - fog), vColor.a * vCover);
#else
    outColor = vec4(mix(vColor.rgb + glint, uFogColor.rgb, fog), 1.0);
#endif
}
