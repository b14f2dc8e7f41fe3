/*
 * Holds shader property and keyword names as compile-time constants, so that each is spelled in
 * one place. The strings have to match the names in the shaders exactly, leading underscores
 * included.
 */
#pragma once
#include <string_view>

#include "engine/render/material.h"

/// The material properties and keywords that code writes.
namespace ShaderHash {

inline constexpr engine::PropertyId MAIN_TEX{"_MainTex"};
inline constexpr engine::PropertyId VISIBILITY{"_Visibility"};
inline constexpr engine::PropertyId COLOR{"_Color"};
inline constexpr engine::PropertyId EMISSION_COLOR{"_EmissionColor"};
inline constexpr engine::PropertyId PAINT_COLOR{"_PaintColor"};

inline constexpr std::string_view EMISSION_KEYWORD = "_EMISSION";
inline constexpr std::string_view TRANSPARENCY_KEYWORD = "TRANSPARENCY";

}  // namespace ShaderHash
