#pragma once
#include <string>

#include "engine/platform/seam.h"

namespace engine {

/// Shows web pages outside the game.
class Browser : public Seam<Browser> {
public:
    virtual ~Browser() = default;

    /// Addresses can come from remote text, and the system would as readily run a file, so anything but http and
    /// https is refused with a warning.
    void Open(const std::string& url);

private:
    virtual void Launch(const std::string& url) = 0;
};

/// The user's own browser.
class SystemBrowser : public Browser {
    void Launch(const std::string& url) override;
};

/// Only logs the address: for runs without a window.
class LoggingBrowser : public Browser {
    void Launch(const std::string& url) override;
};

}  // namespace engine
