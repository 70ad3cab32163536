/*
 * Maps linear progress onto a named curve with glm's easing functions, settling both ends before a
 * curve is asked.
 */
#include "Engine/Tweens/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float progress) {
    // Negated so that NaN, which fails both comparisons, is caught as well and gives 0. Likewise
    // -0.2 gives 0 and 1.3 gives 1.
    if (!(progress > 0 && progress < 1)) {
        return progress >= 1 ? 1 : 0;
    }
    switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::OutQuart: return glm::quarticEaseOut(progress);
    case Ease::OutExpo: return glm::exponentialEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    // Both leave the switch for the shared curve below, where 0.5 gives 0.75.
    case Ease::Unset:
    case Ease::OutQuad: break;
    }
    return glm::quadraticEaseOut(progress);
}

} // namespace Engine
