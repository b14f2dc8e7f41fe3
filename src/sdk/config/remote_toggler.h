#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Switches objects on or off, once, by a flag of the remote configuration.
class RemoteToggler : public engine::Component {
public:
    static void Describe(engine::Type<RemoteToggler>& type);

private:
    void OnStart() override;

    std::string remoteFieldName;  ///< A flag of `RemoteGameConfig`.
    std::vector<engine::Ref<engine::SceneObject>> toggleObjects;
};
