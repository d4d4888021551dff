// Surfaces that ignore the light: solid, see-through or additive.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    float alpha = (_Sway > 0.0 ? 1.0 : aColor.a) * _Color.a;
#ifdef SOLID
    alpha = 1.0;
#endif
    vColor = vec4((Drain(aColor.rgb) * _BaseColor.rgb * _Color.rgb + _EmissionColor.rgb) * alpha, alpha);
    Emit(SwayedPosition());
}
#else
void main() { oColor = Faded(vColor * Texel()); }
#endif
