/*
 * Describes an override's fields for content and applies it: with a value of 3, a quantity of 10
 * becomes 3, 13 or 30.
 */
#include "core/values/override_float.h"

#include "engine/data/type.h"

void OverrideFloat::Describe(engine::Type<OverrideFloat>& description) {
    description.Field("type", &OverrideFloat::type).Field("value", &OverrideFloat::value);
}

float OverrideFloat::GetOverride(float initValue) const {
    switch (type) {
        case OverrideType::Override: return value;
        case OverrideType::Add: return initValue + value;
        case OverrideType::Multiply: return initValue * value;
        case OverrideType::BaseMultiply: break;
    }
    // `BaseMultiply` ends here, as does a number outside the enum.
    return initValue;
}
