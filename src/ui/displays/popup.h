#pragma once
#include <string_view>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A short message that scales in, holds and scales out.
class Popup : public engine::Component {
public:
    static void Describe(engine::Type<Popup>& type);

    /// While it is up, this grows only what is missing and starts the hold again.
    void ShowPopup();
    void SetText(std::string_view text);

private:
    void OnCreate() override;

    float scaleUpDuration = 0.5f;
    float scaleDownDuration = 0.5f;
    engine::Ease scaleUpEase = engine::Ease::OutSine;
    engine::Ease scaleDownEase = engine::Ease::InSine;
    float popupDuration = 1;
    engine::Ref<engine::Text> popupText;

    engine::Tween sequence;
};
