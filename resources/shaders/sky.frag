uniform vec3 uAhead;  // the view ray is uAhead + x * uRight + y * uUp
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uHeight;

in vec2 vClip;
out vec4 outColor;

void main() {
    vec3 ray = uAhead + vClip.x * uRight + vClip.y * uUp;
    float nearness = max(1.0 - abs(ray.y) * inversesqrt(dot(ray, ray)) / uHeight, 0.0);
    outColor = vec4(mix(ray.y > 0.0 ? uTop.rgb : uBottom.rgb, uHorizon.rgb, nearness * nearness), 1.0);
}
