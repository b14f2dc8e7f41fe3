#pragma once
#include <span>
#include <string>

#include "sdk/native/ad_mediation.h"

/// The analytics events about adverts. `kind` is the format's word in event names: "int", "rew" or "banner".
namespace QuorlentSpace::AdReports {

void Networks(std::span<const MediatedNetwork> networks);
void Loaded(const std::string& kind, const AdInfo& advert);
void NotLoaded(const std::string& kind, const AdError& error);

/// An event about an advert on screen, with its network and revenue.
void Impression(const std::string& eventName, const std::string& placement, const std::string& context,
                const AdInfo& advert, bool batchMode);

/// Passes the revenue on to install attribution and, when that is switched on, to push messaging.
void Revenue(const AdInfo& advert);

}  // namespace QuorlentSpace::AdReports
