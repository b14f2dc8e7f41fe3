#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace services {

class PlaceholderAdverts;

/// How to reach the publisher's service.
struct ServiceSettings {
    /// From GARAGE_SERVICE_URL, GARAGE_APP_TOKEN, GARAGE_AD_KEY and GARAGE_CA_FILE.
    static ServiceSettings FromEnvironment();

    std::string url =
        {};  ///< https, or http on loopback. Empty: the built-in stand-in, and nothing leaves the machine.
    std::string appToken = {};
    std::string adKey = {};
    std::string caFile = {};  ///< Certificates to trust in place of the system's.
};

/// A run that can be repeated exactly: a virtual wall clock, an imaginary device, requests that end between two
/// frames, and a viewer who sits through every advert.
struct Simulation {
    std::uint64_t seed = 0;
    std::optional<std::int64_t> now = {};  ///< Unix seconds at the start; by default the real time.
    bool offline = false;
};

struct OutsideSettings {
    std::filesystem::path dataFolder;
    ServiceSettings service = {};
    std::optional<Simulation> simulation = {};
};

/// Everything that lies beyond the game, plugged into its seams for as long as this lives: files, preferences,
/// clock, device, browser, network, and the stand-ins for the publisher's native libraries.
/// Make it before the engine and destroy it afterwards.
class OutsideWorld {
public:
    /// Throws a `std::runtime_error`, worded for the player, when the data folder cannot be made or is in use, or
    /// when the service's address is not acceptable.
    explicit OutsideWorld(const OutsideSettings& settings);
    ~OutsideWorld();

    /// Call before each frame, with its length: delivers the requests that have ended.
    void BeginFrame(double realSeconds);

    /// Moves the wall clock of a simulation on.
    void SkipTime(double seconds);

    PlaceholderAdverts& Adverts();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace services
