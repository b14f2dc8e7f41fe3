#pragma once

namespace engine {
template <class T>
class Type;
}

enum class OverrideType { Override, Add, Multiply, BaseMultiply };

/// How a buff or an upgrade changes a quantity. Several apply in order, each to the result of the one before.
class OverrideFloat {
public:
    static void Describe(engine::Type<OverrideFloat>& description);

    OverrideFloat() = default;
    OverrideFloat(OverrideType type, float value) : type(type), value(value) {}

    OverrideType Type() const { return type; }
    float Value() const { return value; }

    /// `BaseMultiply` leaves the quantity as it is.
    float GetOverride(float initValue) const;

private:
    OverrideType type = OverrideType::Override;
    float value = 0;
};
