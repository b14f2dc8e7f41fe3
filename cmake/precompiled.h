// What nearly every file includes: library headers and the engine's foundation. The game's own headers stay out, so
// that changing one rebuilds only its users.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
