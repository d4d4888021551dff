// The inside of a body's silhouette where something in front hides the body: one pale colour, so that its parts that
// overlap there cannot be told apart.

#ifdef VERTEX
void main() { Emit(SwayedPosition()); }
#else
void main() { oColor = vec4(0.66, 0.90, 1.0, 1.0); }
#endif
