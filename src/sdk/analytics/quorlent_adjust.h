#pragma once
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace QuorlentSpace {

struct Attribution;

/// Finds out which advert led to this installation and stores the answer, which every later event then carries.
class QuorlentAdjust : public engine::Component {
public:
    static void Describe(engine::Type<QuorlentAdjust>& type);

    static void Init();

    /// Stores an attribution and reports it as "conversion_data". Throws when its install referrer is not JSON.
    static void SendAttributionToQuorlent(const Attribution& attribution, int tryCount);

    /// For a native side that hands conversion data over by itself, as a map and as text. Waits for start-up.
    static void SendConversionData(std::map<std::string, std::string> values, std::string text);

private:
    engine::Routine StartUp();
};

}  // namespace QuorlentSpace
