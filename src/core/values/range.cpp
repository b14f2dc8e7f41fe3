/*
 * Reads a number range from its three JSON forms and writes it back in the object form, whichever
 * it came from.
 */
#include "core/values/range.h"

namespace engine {

template <detail::OneOf<float, int> Number>
void Codec<NumberRange<Number>>::Read(const Json& json, NumberRange<Number>& range, Reader& reader) {
    if (json.IsNumber()) {
        ReadValue(json, range.min, reader);
        range.max = range.min;
    } else if (json.IsArray()) {
        // With exactly two items, the front and the back are the two ends.
        if (json.Items().size() != 2) json.Fail("Length of array is not 2");
        ReadValue(json.Items().front(), range.min, reader);
        ReadValue(json.Items().back(), range.max, reader);
    } else {
        // A bound that is not named keeps the value it had before the read.
        for (const auto& [key, member] : json.Members()) {
            if (key == "min" || key == "max") {
                ReadValue(member, key == "min" ? range.min : range.max, reader);
            } else if (reader.IsStrict()) {
                member.Fail("a range has only \"min\" and \"max\", not \"" + key + "\"");
            }
        }
    }
}

template <detail::OneOf<float, int> Number>
Json Codec<NumberRange<Number>>::Write(const NumberRange<Number>& range) {
    return Json::Object{{"min", range.min}, {"max", range.max}};
}

// The members are defined in this file, so other files rely on these two instantiations.
template struct Codec<RangeF>;
template struct Codec<RangeI>;

}  // namespace engine
