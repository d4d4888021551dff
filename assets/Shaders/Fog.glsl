// Banks of cloud: softly lit, billowing, and thinning out where they turn away from the camera.

uniform float _Softness;

VARYING vec4 vColor;
VARYING float vFacing;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition() * _Scale;
    float time = uTime * _Speed;
    vec3 drift = sin(vec3(world.z * 0.31, world.x * 0.37 + world.z * 0.23, world.x * 0.27) + time * vec3(0.5, 0.7, 0.4));
    vec3 position = aPosition + uOffset + drift * vec3(0.5, 0.25, 0.5);

    vec3 shade = mix(_SColor.rgb, vec3(1.0), 0.4);
    vec3 light = mix(shade, vec3(1.0), smoothstep(-0.1, 0.8, dot(aNormal, uToLight))) * (0.98 + 0.02 * drift.y);
    vColor = vec4(aColor.rgb * _Color.rgb * light, aColor.a * _Color.a);
    vFacing = -dot(aNormal, normalize(position));
    Emit(position);
}
#else
void main() {
    float alpha = vColor.a * smoothstep(0.0, _Softness + 0.001, vFacing);
    oColor = vec4(vColor.rgb * alpha, alpha) * Texel();
}
#endif
