#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/platform/url.h"

namespace engine {

void Browser::Open(const std::string& url) {
    if (WebAddress::Parse(url)) {
        Launch(url);
    } else {
        Log::Warning("A link was not opened: it is not an http or https address");
    }
}

void SystemBrowser::Launch(const std::string& url) {
    // SDL hands the address to the system's opener as one argument, with no shell in between.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser did not open: {}", SDL_GetError());
}

void LoggingBrowser::Launch(const std::string& url) {
    Log::Info("Open {}", url);
}

}  // namespace engine
