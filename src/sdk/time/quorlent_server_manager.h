#pragma once

namespace QuorlentSpace::QuorlentServerManager {

inline constexpr int noServerTime = -1;

/// Unix seconds from the publisher's service, or `noServerTime`. Blocks for up to 3 s.
int GetServerTime();

}  // namespace QuorlentSpace::QuorlentServerManager
