// The inside of a body's silhouette where something in front hides the body: one colour, so that its parts that overlap
// there cannot be told apart. A deep blue, darker than the pale crowns, tusks and bones and the creatures of the world
// and unlike their hues, so that a silhouette never reads as their shading. With OWN_COLOURS, the surface's own
// colours without light instead: for a marker, which is told by its shape and colour.

#ifdef OWN_COLOURS
VARYING vec3 vColor;
#endif

#ifdef VERTEX
void main() {
#ifdef OWN_COLOURS
    vColor = aColor.rgb * _Color.rgb * _BaseColor.rgb + _EmissionColor.rgb;
#endif
    Emit(SwayedPosition());
}
#else
void main() {
#ifdef OWN_COLOURS
    oColor = vec4(vColor, 1.0);
#else
    oColor = vec4(0.18, 0.30, 0.66, 1.0);
#endif
}
#endif
