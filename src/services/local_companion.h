#pragma once
#include <filesystem>
#include <string>

#include "sdk/native/companion.h"

namespace services {

/// Keeps analytics events on the device, one JSON line each in "events.jsonl", and uploads nothing.
class LocalCompanion : public QuorlentSpace::Companion {
public:
    /// At this size the file becomes "events.1.jsonl", in place of the previous one.
    static constexpr size_t maxFileBytes = size_t{1024} * 1024;

    explicit LocalCompanion(const std::filesystem::path& folder);

    void SendEvent(const std::string& name, const std::string& payload, const std::string& fps) override;
    void ShowRatePopup() override;

    /// There is no account to sign in to, no advertising id and no social network.
    void Init(const std::string& /*appToken*/, const std::string& /*gameId*/) override {}
    void DetermineAdvertisingInfo() override {}
    bool CheckIdfa() override { return false; }
    std::string IDFA() override { return noAdvertisingId; }
    void InitializeFB() override {}

private:
    void Append(const std::string& line);

    std::filesystem::path file;
    std::filesystem::path previousFile;
    size_t fileBytes = 0;
    bool lastWriteFailed = false;
};

}  // namespace services
