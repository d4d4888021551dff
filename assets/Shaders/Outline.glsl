// The back faces of a mesh, pushed outwards on the screen so that they show as a line around it. With HIDDEN, the line
// around a silhouette: in one dark colour, whatever the surface.

uniform vec4 _OutlineColor;   // Its alpha is how far it replaces a darkened surface colour.
uniform float _OutlineWidth;  // In 1920ths of the picture's height, at the distance from which the game is played.

flat VARYING vec3 vColor;

#ifdef VERTEX
const float PLAYING_MAGNIFICATION = 0.063;

void main() {
#ifdef HIDDEN
    vColor = vec3(0.13, 0.20, 0.42);
#else
    vColor = mix(aColor.rgb * _Color.rgb * _BaseColor.rgb * 0.4, _OutlineColor.rgb, _OutlineColor.a);
#endif
    vec3 position = SwayedPosition();
    Emit(position);

    // Lines grow as the camera closes in, but more slowly than the model does.
    float closeness = uLens.y / (gl_Position.w * PLAYING_MAGNIFICATION);
    float width = _OutlineWidth / 960.0 * clamp(pow(max(closeness, 0.01), 0.6), 0.7, 5.0);

#ifdef HIDDEN
    Emit(Nearer(position, HIDDEN_BEYOND));
#else
    // Pushed back along the line of sight, or the back of a thin leaf would cover its front.
    Emit(position * (1.0 + 2.0 * width / uLens.y));
#endif
    vec2 outwards = (uViewProjection * vec4(aHullNormal, 0.0)).xy / uLens;
    outwards /= max(length(outwards), 0.35);
    gl_Position.xy += outwards * vec2(uLens.x / uLens.y, 1.0) * width * gl_Position.w;
}
#else
void main() { oColor = Faded(vec4(vColor, 1.0)); }
#endif
