#pragma once
#include "engine/widgets/pointer.h"

namespace engine {

/// Makes its rectangle clickable. What is drawn on it darkens while it is pressed, and dims while it is not
/// interactable; it catches touches even then.
class Button final : public Widget, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) {
        if (std::exchange(interactable, on) != on) NoteChange();
    }

    Event<> onClick;

private:
    void OnDisable() override { Press(false); }
    void OnPointerDown() override { Press(true); }
    void OnPointerUp() override { Press(false); }
    void Press(bool on) {
        if (std::exchange(pressed, on) != on) NoteChange();
    }
    void OnPointerClick() override;
    void Affect(widgets::Frame& frame) const override;
    bool CatchesTouches() const override { return true; }

    bool interactable = true;
    Color pressedTint{0.88f, 0.88f, 0.9f, 1};
    Color disabledTint{0.68f, 0.68f, 0.72f, 1};

    bool pressed = false;
};

}  // namespace engine
