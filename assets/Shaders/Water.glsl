// Solid cartoon water: slow swells of two tones, crossed by bright wavering lines of _AccentColor.

VARYING vec3 vColor;
VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
    vColor = aColor.rgb;
    vPlace = WorldPosition().xz * _Scale;
    Emit(aPosition + uOffset);
}
#else
void main() {
    float time = uTime * _Speed;
    vec2 bent = vPlace + 0.75 * sin(vPlace.yx * vec2(0.83, 0.71) + time * vec2(0.7, -0.55));
    vec2 waves = sin(vec2(bent.x * 1.05 + bent.y * 0.45, bent.y * 1.2 - bent.x * 0.35) + time * vec2(0.35, 0.5));
    float swell = waves.x + waves.y;
    float glint = (1.0 - smoothstep(0.04, 0.12, abs(swell - 0.55))) * smoothstep(-0.3, 0.7, sin(bent.x * 0.5 - bent.y * 0.7 + time));

    vec3 color = vColor * Texel().rgb * _Color.rgb * (0.96 + 0.07 * smoothstep(0.45, 0.6, swell));
    oColor = vec4(Drain(mix(color, _AccentColor.rgb, glint * 0.6 * _AccentColor.a)) * _BaseColor.rgb, 1.0);
}
#endif
