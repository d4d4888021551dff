// Solid surfaces: two tones with a soft edge, a tinted shade and a slight rim. RIM is defined when the material has
// a rim, and DRAINED when its _BaseColor darkens it, so that no pixel pays for what would change nothing. With FLAT,
// the corners of each triangle share their normal and colour, and all but the texture is worked out once for it.

uniform float _Rim;

#ifdef FLAT
flat VARYING vec3 vShade;
#else
VARYING vec3 vColor;  // Tinted already, unless DRAINED.
VARYING float vToLight;
#endif
#ifdef RIM
VARYING float vAway;  // From the camera.
#endif

vec3 Light(float toLight) { return mix(_SColor.rgb, vec3(1.0), LightBand(toLight)) * (0.87 + 0.17 * max(toLight, 0.2)); }

#ifdef VERTEX
void main() {
    vec3 position = SwayedPosition();
#ifdef FLAT
    vShade = aColor.rgb * (_BaseColor.rgb * _Color.rgb) * Light(dot(aNormal, uToLight));
#elif defined(DRAINED)
    vColor = aColor.rgb;
    vToLight = dot(aNormal, uToLight);
#else
    vColor = aColor.rgb * (_BaseColor.rgb * _Color.rgb);
    vToLight = dot(aNormal, uToLight);
#endif
#ifdef RIM
    vAway = 1.0 + dot(aNormal, normalize(position));
#endif
    Emit(position);
}
#else
void main() {
#ifdef FLAT
    oColor = Faded(vec4(Texel().rgb * vShade + _EmissionColor.rgb, 1.0));
#else
#ifdef DRAINED
    vec3 albedo = Drain(vColor * Texel().rgb) * (_BaseColor.rgb * _Color.rgb);
#else
    vec3 albedo = vColor * Texel().rgb;
#endif
    vec3 light = Light(vToLight);
#ifdef RIM
    float rim = smoothstep(0.66, 0.78, vAway) * _Rim;
    oColor = Faded(vec4(albedo * light + (albedo * 0.6 + 0.4) * rim + _EmissionColor.rgb, 1.0));
#else
    oColor = Faded(vec4(albedo * light + _EmissionColor.rgb, 1.0));
#endif
#endif
}
#endif
