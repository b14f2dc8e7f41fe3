/*
 * Draws a random delay between two curves, and reads and writes the pair as JSON.
 */
#include "core/values/random_delay.h"

// The first draw picks the time for both curves, the second the blend. Flat curves at 2 and 4 with
// a blend of 0.25 give 2.5.
float RandomDelay::Draw() const {
    const float time = engine::Random::Shared().Value();
    const float blend = engine::Random::Shared().Value();
    return engine::Lerp(min.Evaluate(time), max.Evaluate(time), blend);
}

void engine::Codec<RandomDelay>::Read(const Json& json, RandomDelay& delay, Reader& reader) {
    if (!json.IsObject()) {
        ReadValue(json, delay.min, reader);
        delay.max = delay.min;
        return;
    }
    // With both names present, a size of two rules out any third member.
    if (!json.Find("min") || !json.Find("max") || json.Members().size() != 2) {
        json.Fail("a random delay has a \"min\" and a \"max\", and nothing else");
    }
    ReadValue(json["min"], delay.min, reader);
    ReadValue(json["max"], delay.max, reader);
}

engine::Json engine::Codec<RandomDelay>::Write(const RandomDelay& delay) {
    return Json::Object{{"min", ToJson(delay.min)}, {"max", ToJson(delay.max)}};
}
