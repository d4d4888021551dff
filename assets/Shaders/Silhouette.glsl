// The inside of a body's silhouette where something in front hides the body: one colour, so that its parts that overlap
// there cannot be told apart. A deep blue, darker than the pale crowns, tusks and bones and the creatures of the world
// and unlike their hues, so that a silhouette never reads as their shading.

#ifdef VERTEX
void main() { Emit(Nearer(SwayedPosition(), HIDDEN_BEYOND)); }
#else
void main() { oColor = vec4(0.18, 0.30, 0.66, 1.0); }
#endif
