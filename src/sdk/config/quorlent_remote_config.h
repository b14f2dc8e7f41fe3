#pragma once
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "sdk/config/remote_document.h"

/// Fetches, applies and caches the document through which the publisher tunes the game without a new build.
namespace QuorlentSpace::QuorlentRemoteConfig {

/// Applies the cached or the shipped document at once, then the service's if it has one. Whatever the network
/// does, it ends within the request's time-out and sets `Initialized`.
engine::Routine RemoteConfigRoutine();
bool Initialized();

/// The document in force; all defaults until one is applied. The reference holds for the run, even after a newer
/// document has replaced this one.
const QuorlentRemoteJSONConfig& Document();

/// Puts a document in force. Throws `engine::DataError`, with a message that quotes nothing of the text, when it
/// cannot be read. When only its `gdpr` value is at fault, the rest is in force all the same.
void Apply(std::string_view text);

/// The app version named by the downloaded document, or empty.
const std::string& Version();

bool IsGdprEnabled();
/// Whether the user's region requires consent.
bool IsGdprForEurope();
/// Whether consent must be asked: both of the above.
bool IsNotUserConsentSet();

/// The name of the cache in the data folder. The shipped default is "sdk/NAME.json" in the content.
std::string FileName();

}  // namespace QuorlentSpace::QuorlentRemoteConfig
