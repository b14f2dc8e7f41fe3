#pragma once
#include <cmath>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
