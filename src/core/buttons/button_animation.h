#pragma once
#include "engine/scene/component.h"

/// Base of the effects that call attention to a button.
class ButtonAnimation : public engine::Component {
public:
    static void Describe(engine::Type<ButtonAnimation>& type);

    /// Does nothing while it is playing or its object is inactive.
    virtual void Play() = 0;
};
