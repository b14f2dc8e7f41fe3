/*
 * Looks up one flag by its key when the component starts, and switches the listed objects to
 * match.
 */
#include "sdk/config/remote_toggler.h"

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "sdk/quorlent.h"

void RemoteToggler::Describe(engine::Type<RemoteToggler>& type) {
    type.Field("remoteFieldName", &RemoteToggler::remoteFieldName)
        .Field("toggleObjects", &RemoteToggler::toggleObjects);
}

void RemoteToggler::OnStart() {
    // As JSON, the configuration can be searched with a key that is only known as text.
    const engine::Json config = engine::ToJson(Quorlent::RemoteConfig());
    const engine::Json* field = config.Find(remoteFieldName);
    if (!field) {
        // After either error the objects keep the state they had.
        engine::Log::Error("Remote field - {} does not exist ({})", remoteFieldName, Object().Path());
    } else if (!field->IsBool()) {
        engine::Log::Error("Remote field - {} is not a flag ({})", remoteFieldName, Object().Path());
    } else {
        for (const auto& target : toggleObjects) target->SetActive(field->AsBool());
    }
}
