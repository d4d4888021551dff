// Solid surfaces: two tones with a soft edge, a tinted shade and a slight rim.

uniform float _Rim;

VARYING vec3 vColor;
VARYING vec2 vFacing;  // x: towards the light; y: away from the camera.

#ifdef VERTEX
void main() {
    vec3 position = SwayedPosition();
    vColor = aColor.rgb;
    vFacing = vec2(dot(aNormal, uToLight), 1.0 + dot(aNormal, normalize(position)));
    Emit(position);
}
#else
void main() {
    vec3 albedo = Drain(vColor * Texel().rgb) * (_BaseColor.rgb * _Color.rgb);
    vec3 light = mix(_SColor.rgb, vec3(1.0), LightBand(vFacing.x)) * (0.87 + 0.17 * max(vFacing.x, 0.2));
    float rim = smoothstep(0.66, 0.78, vFacing.y) * _Rim;
    oColor = vec4(albedo * light + (albedo * 0.6 + 0.4) * rim + _EmissionColor.rgb, 1.0);
}
#endif
