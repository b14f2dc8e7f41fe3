#pragma once
#include "engine/scene/component.h"

class Pitstop;

namespace World {

/// Whenever it is switched on, sends for the car that leads to the next garage, unless that garage is open already.
class EndCarChooser : public engine::Component {
public:
    static void Describe(engine::Type<EndCarChooser>& type);

    /// The garage that its car leads to.
    int CheckLevel() const { return checkLevel; }

private:
    void OnEnable() override;

    int checkLevel = 0;
    engine::Ref<Pitstop> pitstop;
    engine::Ref<engine::SceneObject> lastCarObj;  ///< Hidden once `checkLevel` is unlocked.
};

}  // namespace World
