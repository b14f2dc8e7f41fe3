#pragma once
#include "engine/motion/animator.h"

/// The parameters that code sets on animators. The controllers under `content/` must use the same names.
namespace AnimationHashes {

// Props and displays
inline constexpr engine::AnimatorId SHOW{"Show"};
inline constexpr engine::AnimatorId HIDE{"Hide"};
inline constexpr engine::AnimatorId OPEN{"Open"};
inline constexpr engine::AnimatorId CLOSE{"Close"};
inline constexpr engine::AnimatorId VISIBLE{"Visible"};

// Constructions: how many stages are complete
inline constexpr engine::AnimatorId STAGE{"Stage"};

// The triggers of a tyre change
inline constexpr engine::AnimatorId IN{"In"};
inline constexpr engine::AnimatorId OUT{"Out"};
inline constexpr engine::AnimatorId RESET{"Reset"};

// Pawns
inline constexpr engine::AnimatorId IN_CAR{"InCar"};
inline constexpr engine::AnimatorId DRIVING{"Driving"};
inline constexpr engine::AnimatorId CLIMB{"Climb"};
inline constexpr engine::AnimatorId JUMP{"Jump"};
inline constexpr engine::AnimatorId IDLE{"Idle"};
inline constexpr engine::AnimatorId RUN{"Run"};
inline constexpr engine::AnimatorId GROUNDED{"Grounded"};
inline constexpr engine::AnimatorId DEATH{"Death"};
inline constexpr engine::AnimatorId ACTION_TYPE{"ActionType"};
inline constexpr engine::AnimatorId SPEED_Z{"SpeedZ"};
inline constexpr engine::AnimatorId ANIM_SPEED{"AnimSpeed"};

}  // namespace AnimationHashes
