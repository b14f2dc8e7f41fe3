#pragma once
#include "engine/widgets/pointer.h"

namespace UI {

/// Shrinks the button on its object while it is pressed.
class ButtonScale : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<ButtonScale>& type);

    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    void OnCreate() override { startScale = Object().LocalScale(); }

    engine::SceneObject& Content() const { return contentSprite ? *contentSprite : Object(); }

    engine::Ref<engine::SceneObject> contentSprite;  ///< What to scale, if not the button itself.
    float scaleTo = 0.9f;

    engine::Vec3 startScale;
};

}  // namespace UI
