/*
 * Maps an `Ease` to the glm function of that shape through a table indexed by the enumerator's
 * value. A new enumerator needs its function at the same position in the table.
 */
#include "engine/math/ease.h"

#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Evaluate(Ease ease, float t) {
    using Function = float (*)(const float&);
    // In the order of `Ease`.
    static constexpr auto Functions = std::to_array<Function>({
        glm::linearInterpolation, glm::sineEaseIn,         glm::sineEaseOut,          glm::sineEaseInOut,
        glm::quadraticEaseIn,     glm::quadraticEaseOut,   glm::quadraticEaseInOut,   glm::cubicEaseIn,
        glm::cubicEaseOut,        glm::cubicEaseInOut,     glm::quarticEaseIn,        glm::quarticEaseOut,
        glm::quarticEaseInOut,    glm::quinticEaseIn,      glm::quinticEaseOut,       glm::quinticEaseInOut,
        glm::exponentialEaseIn,   glm::exponentialEaseOut, glm::exponentialEaseInOut, glm::circularEaseIn,
        glm::circularEaseOut,     glm::circularEaseInOut,  glm::elasticEaseIn,        glm::elasticEaseOut,
        glm::elasticEaseInOut,    glm::backEaseIn,         glm::backEaseOut,          glm::backEaseInOut,
        glm::bounceEaseIn,        glm::bounceEaseOut,      glm::bounceEaseInOut,
    });
    // Written as a negation so that NaN also gives 0. Answering both ends here makes them exactly
    // 0 and 1 whatever the formula would round to, and keeps `t` within the range that glm's
    // functions expect.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // `at` throws for a value beyond the table.
    return Functions.at(static_cast<std::size_t>(ease))(t);
}

}  // namespace engine
