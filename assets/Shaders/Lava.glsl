// Molten rock: dark plates adrift on a pulsing melt, with white-hot seams tinted by _AccentColor.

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
    vec2 bent = vPlace + 0.8 * sin(vPlace.yx * vec2(0.91, 0.67) + time * vec2(0.25, -0.2));
    vec3 waves = sin(vec3(bent.x * 1.2 + bent.y * 0.4, bent.y * 1.3 - bent.x * 0.3, bent.x * 0.4 - bent.y * 0.3) +
                     time * vec3(0.15, 0.2, 1.3));
    float crust = abs(waves.x + waves.y);

    vec3 color = vColor * Texel().rgb * _Color.rgb * (1.0 + 0.08 * waves.z);
    color = mix(color, color * vec3(0.72, 0.42, 0.4), smoothstep(1.05, 1.15, crust));
    float seam = 1.0 - smoothstep(0.1, 0.42 + 0.14 * waves.z, crust);
    color = mix(color, _AccentColor.rgb * vec3(1.0, 0.86, 0.3), seam * 0.85 * _AccentColor.a);
    oColor = vec4(Drain(color) * _BaseColor.rgb, 1.0);
}
#endif
