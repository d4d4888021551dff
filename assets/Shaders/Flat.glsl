// Draw lists: sprites, particles, shadows, the interface and, with DISTANCE_FIELD, text.

VARYING vec4 vColor;
#ifdef DISTANCE_FIELD
VARYING vec2 vEdge;
#endif

#ifdef VERTEX
void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#ifdef DISTANCE_FIELD
    vEdge = aEdge;
#endif
    Emit(aPosition + uOffset);
}
#else
void main() {
#ifdef DISTANCE_FIELD
    float distance = Texel().a;
    float fade = vEdge.y + 0.5 * fwidth(distance) + 0.0001;
    oColor = Faded(vColor * smoothstep(vEdge.x - fade, vEdge.x + fade, distance));
#else
    oColor = Faded(vColor * Texel());
#endif
}
#endif
