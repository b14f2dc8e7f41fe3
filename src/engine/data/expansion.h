#pragma once
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace engine {

/// Turns content as it is written into plain records: templates placed, parameters filled in, overrides laid on.
class Expansion {
public:
    /// The key under which an expanded object lists the anchors that stand for it (`Json::Origin::anchor`).
    static constexpr std::string_view AnchorsKey = "$anchors";

    /// The list of a scene's objects.
    Json Scene(const Json& document);
    /// A template with its default parameters.
    Json Template(const Json& path);
    /// From a path, a "path#entry" or a record.
    Json Asset(const Json& value);

private:
    Json Object(Json object);
    void ExpandChildren(Json& children);
    Json UseTemplate(const Json& path, const Json& arguments, int anchor);
    Json UseAsset(const Json& path, const Json& arguments);
    void Enter(const Json& path);

    std::vector<std::string> inUse;
    int lastAnchor = 0;
};

}  // namespace engine
