// Put in front of every shader. A shader is compiled twice, with VERTEX and with FRAGMENT defined, and in a second
// variant with TEXTURED when there is a texture to read. Textures hold, and shaders write, premultiplied alpha.
//
// The game must also run on a software rasteriser, where a pixel costs far more than a vertex: whatever can be worked
// out per vertex is.

uniform mat4 uViewProjection;  // Takes positions measured from the camera, which keeps far-off scenes steady.
uniform vec3 uOffset;          // From the camera to the point that this batch's positions are measured from.
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec2 uLens;            // The projection's scale in x and y.
uniform float uTime;
uniform float uOpacity;        // With FADED: how far a solid surface covers what lies behind it.

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _BaseColor;
uniform vec4 _SColor;
uniform vec4 _EmissionColor;
uniform vec4 _AccentColor;
uniform float _Sway;
uniform float _Speed;
uniform float _Scale;

#ifdef TEXTURED
VARYING vec2 vUv;
#endif

float Luminance(vec3 color) { return dot(color, vec3(0.30, 0.59, 0.11)); }

// Darkening _BaseColor towards grey also drains a surface's own colours: this is how a locked zone looks.
vec3 Drain(vec3 color) {
    float brightest = max(_BaseColor.r, max(_BaseColor.g, _BaseColor.b));
    float amount = clamp((1.0 - brightest) * 1.7, 0.0, 0.78);
    return mix(color, vec3(Luminance(color) * 1.25 + 0.6), amount);
}

// 0 in the shade and 1 in the light, with a narrow soft edge.
float LightBand(float facingLight) { return smoothstep(0.22, 0.34, facingLight); }

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aHullNormal;
layout(location = 5) in vec2 aEdge;

vec3 WorldPosition() { return aPosition + uOffset + uEye; }

// The vertex as seen from the camera, bent by the wind.
vec3 SwayedPosition() {
    vec3 world = WorldPosition();
    float gust = sin(uTime * 1.5 + world.x * 0.21 + world.z * 0.13) + 0.35 * sin(uTime * 3.1 + world.z * 0.9 + world.x * 0.6);
    return aPosition + uOffset + vec3(0.8, 0.0, -0.6) * (gust * _Sway * (1.0 - aColor.a));
}

// A silhouette of a body kept in sight is drawn only where what hides it stands more than this far in front of it: not
// where the ground or a tuft at its feet cuts it off, which reads as standing in them, nor where its outline's shell,
// pushed back along the line of sight, dips under the ground.
const float HIDDEN_BEYOND = 0.3;

// The point on the line of sight that far nearer to the camera, which is where it is on the screen.
vec3 Nearer(vec3 fromCamera, float by) { return fromCamera * max(1.0 - by / length(fromCamera), 0.0); }

void Emit(vec3 fromCamera) {
    gl_Position = uViewProjection * vec4(fromCamera, 1.0);
#ifdef TEXTURED
    vUv = aUv;
#endif
}
#endif

#ifdef FRAGMENT
out vec4 oColor;

// A solid surface drawn as far as uOpacity over what lies behind it, with FADED; as it is, without.
vec4 Faded(vec4 color) {
#ifdef FADED
    return color * uOpacity;
#else
    return color;
#endif
}

vec4 Texel() {
#ifdef TEXTURED
    return texture(_MainTex, vUv);
#else
    return vec4(1.0);
#endif
}
#endif
