#pragma once

#include <string_view>

/// The renderer's GLSL. Light is worked out at the vertices, since pixels are what a slow device runs out of first.
namespace engine::shaders {

/// Shared by the lit and the shadow pass. With INSTANCED the vertices are in model space; without, the batcher has
/// already placed and tinted them.
inline constexpr std::string_view MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndPaint;
layout(location = 2) in vec4 color;
#ifdef INSTANCED
layout(location = 3) in vec2 uv;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec3 paint;
layout(location = 9) in vec4 emissionAndLit;
#endif

invariant gl_Position;
uniform mat4 viewProjection;
#ifndef DEPTH_ONLY
uniform mat4 toShadowMap;
uniform vec4 toSunAndLift;
uniform vec3 sunColor, skyColor, groundColor, sheenDirection;
out vec4 shadeAndAlpha;
out vec3 sunlight;
out vec3 inShadowMap;
#endif
#ifdef TEXTURED
uniform vec2 tiling;
out vec2 texel;
#endif

void main() {
#ifdef INSTANCED
    vec3 world = vec4(position, 1.0) * placement;
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 normal = normalAndPaint.xyz * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= sign(dot(x, cross(y, z))) * emissionAndLit.w * inversesqrt(max(dot(normal, normal), 1e-30));
    vec4 albedo = color * tint * vec4(mix(vec3(1.0), paint, normalAndPaint.w), 1.0);
    vec3 emission = emissionAndLit.rgb;
#else
    vec3 world = position;
    vec3 normal = normalAndPaint.xyz;
    vec4 albedo = color;
    vec3 emission = vec3(0.0);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    // A vertex without a normal glows: it keeps its colour whatever the light.
    float lit = step(0.25, dot(normal, normal));
    vec3 ambient = mix(vec3(1.0), mix(groundColor, skyColor, normal.y * 0.5 + 0.5), lit);
    float facing = max(dot(normal, toSunAndLift.xyz), 0.0);
    float sheen = smoothstep(0.9, 1.0, dot(normal, sheenDirection)) * 0.1;
    shadeAndAlpha = vec4(albedo.rgb * ambient + emission, albedo.a);
    sunlight = albedo.rgb * sunColor * facing + sheen;
    inShadowMap = (toShadowMap * vec4(world + normal * toSunAndLift.w, 1.0)).xyz;
#endif
#ifdef TEXTURED
    texel = uv * tiling;
#endif
}
)";

inline constexpr std::string_view DepthFragment = "void main() {}";

/// SHADOW_TAPS is 1 or 4. The colour comes out premultiplied.
inline constexpr std::string_view MeshFragment = R"(
in vec4 shadeAndAlpha;
in vec3 sunlight;
in vec3 inShadowMap;
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowBlur;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif
out vec4 result;

float SunAt(float x, float y) {
    return texture(shadowMap, inShadowMap + vec3(vec2(x, y) * shadowBlur, 0.0));
}

void main() {
#if SHADOW_TAPS == 1
    float sun = SunAt(0.0, 0.0);
#else
    float sun = 0.25 * (SunAt(-1.0, -1.0) + SunAt(1.0, -1.0) + SunAt(-1.0, 1.0) + SunAt(1.0, 1.0));
#endif
    result = vec4(shadeAndAlpha.rgb + sunlight * sun, 1.0) * shadeAndAlpha.a;
#ifdef TEXTURED
    result *= texture(picture, texel);
#endif
}
)";

inline constexpr std::string_view EffectVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texel;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texel = uv;
    tint = vec4(color.rgb * color.a, color.a);
}
)";

inline constexpr std::string_view EffectFragment = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;

void main() {
    result = tint * texture(picture, texel);
}
)";

/// One triangle that covers the viewport.
inline constexpr std::string_view ResolveVertex = R"(
out vec2 at;

void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// SMOOTH finds which way an edge runs from four taps at the pixel's corners, and blends along it. On flat colour the
/// direction is zero, so nothing blurs.
inline constexpr std::string_view ResolveFragment = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 at;
out vec4 result;

vec3 Corner(float x, float y) {
    return texture(picture, at + vec2(x, y) * pixel).rgb;
}

void main() {
#ifdef SMOOTH
    // Measured along the change of colour itself: many of the palette's neighbours are equally bright.
    vec3 up = Corner(0.5, 0.5) - Corner(-0.5, -0.5), down = Corner(0.5, -0.5) - Corner(-0.5, 0.5);
    vec3 change = dot(up, up) > dot(down, down) ? up : down;
    change *= inversesqrt(dot(change, change) + 1e-6);
    float rising = dot(up, change), falling = dot(down, change);
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.0, 3.0) * 0.3 * pixel;
    result = 0.5 * (texture(picture, at + along) + texture(picture, at - along));
#else
    result = texture(picture, at);
#endif
}
)";

}  // namespace engine::shaders
