#pragma once
#include "engine/scene/component.h"

/// Keeps its object turned like the main camera, so that a sign in the world faces the viewer.
class Billboard : public engine::Component {
private:
    void OnLateFrame() override;
};
