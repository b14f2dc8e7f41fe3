/*
 * Registers the key and the translations of a text row under the names that the remote document
 * uses for them.
 */
#include "sdk/localization/localization_data.h"

#include "engine/data/type.h"

namespace QuorlentSpace {

// Another language takes a member in the struct, a line here and a case in `ColumnOf`, which picks
// the member to read.
void LocalizationData::Describe(engine::Type<LocalizationData>& type) {
    type.Field("code", &LocalizationData::code)
        .Field("ar", &LocalizationData::ar)
        .Field("de", &LocalizationData::de)
        .Field("en", &LocalizationData::en)
        .Field("fr", &LocalizationData::fr)
        .Field("hi", &LocalizationData::hi)
        .Field("it", &LocalizationData::it)
        .Field("jp", &LocalizationData::jp)
        .Field("ko", &LocalizationData::ko)
        .Field("pt", &LocalizationData::pt)
        .Field("ru", &LocalizationData::ru)
        .Field("sp", &LocalizationData::sp)
        .Field("tr", &LocalizationData::tr)
        .Field("zh", &LocalizationData::zh);
}

}  // namespace QuorlentSpace
