#pragma once
#include <string>

#include "engine/scene/component.h"

/// One thing that the tutorial asks of the player, ended by an event of the station where it is done (a stack's take,
/// a bin's dump, a bay's stage). The step listens to that event only while it shows, so the station knows nothing of
/// the lesson and its later takes call nothing.
class TutorialStep : public engine::Component {
public:
    static void Describe(engine::Type<TutorialStep>& type);

    /// Does nothing unless this step is showing.
    void Pass();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The source's event of that name, or null with the reason in `problem`.
    engine::EventBase* FindEvent(std::string& problem) const;
    void CheckEvent(std::vector<std::string>& problems) const;

    engine::Ref<engine::SceneObject> source;  ///< Where the step is done. None: only wiring to `Pass` ends it.
    /// An event of a component of `source`, such as "onTakeResource"; "Type.onTakeResource" when several have one.
    std::string event;
    engine::Event<> onPassed;  ///< Wire it to the next step's `SetActive`.
};
