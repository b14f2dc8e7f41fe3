#pragma once
#include <string>

#include "engine/platform/seam.h"

namespace QuorlentSpace {

/// The publisher's native library, which stores and uploads analytics events. Any call may throw.
class Companion : public engine::Seam<Companion> {
public:
    virtual ~Companion() = default;

    virtual void Init(const std::string& appToken, const std::string& gameId) = 0;

    /// `payload` is JSON. `fps` is a list of frame-rate samples for the "ping" event, and empty for the others.
    virtual void SendEvent(const std::string& name, const std::string& payload, const std::string& fps) = 0;

    /// Starts looking up the advertising id. `CheckIdfa` is true until `IDFA` can be read.
    virtual void DetermineAdvertisingInfo() = 0;
    virtual bool CheckIdfa() = 0;
    virtual std::string IDFA() = 0;

    /// Sets up the social network's library.
    virtual void InitializeFB() = 0;

    virtual void ShowRatePopup() = 0;

    /// The advertising id of a device that has none.
    static constexpr const char* noAdvertisingId = "00000000-0000-0000-0000-000000000000";
};

}  // namespace QuorlentSpace
