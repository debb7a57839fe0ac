#pragma once
// The renderer's GLSL sources, in the subset shared by GLSL 3.30 and GLSL ES 3.00 (no version line: the
// shader builder adds it). Attribute locations are fixed here and in the vertex layouts.

namespace engine::shaders {

// Put before every fragment shader by the shader builder.
inline constexpr const char* FragmentFunctions = R"(
float Luminance(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// 1 inside `inner`, fading to 0 at `outer`.
float SoftEdge(float d, float inner, float outer) { return 1.0 - smoothstep(inner, outer, d); }
)";

// Meshes: per vertex 0 position, 1 normal, 2 uv, 9 colour; per instance 3..6 model matrix, 7 colour,
// 8 params (x desaturate, y unlit).
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aVertexColor;
uniform mat4 uViewProjection;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor * aVertexColor;
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";

// Skinned meshes: the mesh attributes plus 10 joints and 11 weights per vertex; each joint's matrix
// takes the model's space at rest to the model's space as posed (bones without scale).
inline constexpr const char* SkinnedMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aVertexColor;
layout(location = 10) in vec4 aJoints;
layout(location = 11) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform vec4 uTexST;
uniform mat4 uJoints[32];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    mat4 skin = uJoints[int(aJoints.x)] * aWeights.x + uJoints[int(aJoints.y)] * aWeights.y +
                uJoints[int(aJoints.z)] * aWeights.z + uJoints[int(aJoints.w)] * aWeights.w;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3) * skin;
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor * aVertexColor;
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCamera;
uniform int uBlobCount;
uniform vec4 uBlobs[24];
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * vColor;
    base.rgb = mix(base.rgb, vec3(Luminance(base.rgb)), vParams.x);
    if (vParams.y > 0.5) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 l = -uLightDirection;
    float shadow = 1.0;
    for (int i = 0; i < 24; ++i) {
        if (i >= uBlobCount) break;
        vec4 blob = uBlobs[i];
        float height = blob.y - vWorld.y;
        if (height > blob.w * 0.6) {
            float d = length(vWorld.xz - blob.xz);
            float radius = blob.w * (1.0 + height * 0.08);
            float strength = 0.5 * clamp(1.2 - height * 0.12, 0.25, 1.0);
            shadow *= 1.0 - strength * SoftEdge(d, radius * 0.3, radius);
        }
    }
    float diffuse = max(dot(n, l), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 v = normalize(uCamera - vWorld);
    vec3 h = normalize(l + v);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.18 * shadow;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.18;
    vec3 lit = base.rgb * (ambient * (0.55 + 0.45 * shadow) + uLightColor * diffuse * shadow) + vec3(specular) +
               rim * uSkyAmbient;
    fragColor = vec4(lit, base.a);
}
)";

// The background: one triangle over the screen, a vertical gradient.
inline constexpr const char* SkyVertex = R"(
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = p.y * 0.5;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0);
}
)";

// Particles: per vertex 0 corner (-0.5..0.5); per instance 1 centre and size, 2 colour.
inline constexpr const char* ParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCentreSize.w;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    float a = SoftEdge(d, 0.55, 1.0);
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Screen and world UI, lines and trails: 0 position, 1 uv, 2 colour, 3 kind (0 texture, 1 glyph coverage
// in the red channel, 2 desaturated texture).
inline constexpr const char* SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vKind;
void main() {
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* SpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vKind;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vKind > 0.5 && vKind < 1.5) t = vec4(1.0, 1.0, 1.0, t.r);
    if (vKind > 1.5) t.rgb = vec3(Luminance(t.rgb));
    fragColor = t * vColor;
}
)";

// Drawn instead of a program that failed to build.
inline constexpr const char* PlaceholderFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

} // namespace engine::shaders
