/*
 * Rewrites content JSON until no template uses, parameters, conditions or repeats are left to
 * resolve for the objects in it, working on copies of the cached files. For each use, the named
 * file is fetched, its parameters are filled in, its own uses are expanded, and the user's fields
 * are laid over the result. `inUse` holds the chain of paths being expanded, to catch loops, and
 * `lastAnchor` numbers the template uses. Doubled dollars are unescaped last, after the
 * substitution that they guard against.
 */
#include "engine/data/expansion.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/data/content_files.h"

namespace engine {
namespace {

constexpr std::string_view Splice = "$...";
constexpr std::int64_t MostRepeats = 10'000;

// Gives null when there is no such member, so callers test the result and not the key.
Json Take(Json& record, std::string_view key) {
    Json* member = record.Find(key);
    if (!member) return {};
    Json taken = std::move(*member);
    record.Erase(key);
    return taken;
}

/// A path keeps the first anchor it is given, however many templates it is handed down through.
void Anchor(Json& value, int anchor) {
    // 0 means no anchor yet. If a template placed as 1 hands its parameter to one placed as 2, the
    // value keeps 1, while the inner template's own defaults get 2.
    if (value.origin.anchor == 0) value.origin.anchor = anchor;
    if (value.IsArray()) {
        for (Json& item : value.Items()) Anchor(item, anchor);
    } else if (value.IsObject()) {
        for (Json::Member& member : value.Members()) Anchor(member.value, anchor);
    }
}

const Json& Parameter(const Json& parameters, std::string_view name, const Json& usedAt) {
    const Json* value = parameters.Find(name);
    if (!value) usedAt.Fail(fmt::format("there is no parameter \"{}\"", name));
    return *value;
}

void SubstituteText(Json& value, const Json& parameters) {
    std::string text = value.AsString();
    // Left whole for `Unescape`; nothing inside such a text is substituted, not even a "${".
    if (text.starts_with("$$")) return;
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        // A text that is just "$name" becomes the parameter itself, with its kind and origin, so a
        // number stays a number. All that follows the dollar is the name: "$bay/Lift" asks for a
        // parameter "bay/Lift", and joining needs "${bay}/Lift".
        value = Parameter(parameters, std::string_view(text).substr(1), value);
        return;
    }
    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) value.Fail("\"${\" is not closed");
        const Json& inserted = Parameter(parameters, text.substr(open + 2, close - open - 2), value);
        // One null parameter makes the whole text null, which the overlays of records and objects
        // then treat as not given.
        if (inserted.IsNull()) {
            value = inserted;
            return;
        }
        const std::string words = inserted.IsString() ? inserted.AsString() : inserted.Dump();
        // "${bay}/Lift" starts from wherever the path in `bay` starts.
        if (open == 0) value.origin.anchor = inserted.origin.anchor;
        text.replace(open, close - open + 1, words);
        // Continues behind the inserted words, so a "${" within them is not expanded. With `bay`
        // as "Left", "${bay}/Lift" becomes "Left/Lift" and the search goes on at 4.
        open += words.size();
    }
    // The assignment makes a new value, so the place in the file and the anchor are carried across
    // it.
    const Json::Origin origin = value.origin;
    value = std::move(text);
    value.origin = origin;
}

void Substitute(Json& value, const Json& parameters) {
    if (value.IsString()) {
        if (value.AsString().find('$') != std::string::npos) SubstituteText(value, parameters);
    } else if (value.IsObject()) {
        for (Json::Member& member : value.Members()) Substitute(member.value, parameters);
    } else if (value.IsArray()) {
        // The list is rebuilt because a splice changes its length: with `more` as ["b", "c"],
        // ["a", "$...more", "d"] becomes ["a", "b", "c", "d"]. A null parameter adds nothing, and
        // one that is no list adds itself. Spliced items are not substituted again.
        for (Json& item : std::exchange(value.Items(), {})) {
            if (!item.IsString() || !item.AsString().starts_with(Splice)) {
                Substitute(item, parameters);
                value.Items().push_back(std::move(item));
                continue;
            }
            const Json& spliced = Parameter(parameters, std::string_view(item.AsString()).substr(Splice.size()), item);
            if (spliced.IsArray()) {
                std::ranges::copy(spliced.Items(), std::back_inserter(value.Items()));
            } else if (!spliced.IsNull()) {
                value.Items().push_back(spliced);
            }
        }
    }
}

void Unescape(Json& value) {
    if (value.IsString() && value.AsString().starts_with("$$")) {
        const Json::Origin origin = value.origin;
        // Takes off one dollar: "$$5" becomes "$5".
        value = value.AsString().substr(1);
        value.origin = origin;
    } else if (value.IsArray()) {
        for (Json& item : value.Items()) Unescape(item);
    } else if (value.IsObject()) {
        for (Json::Member& member : value.Members()) Unescape(member.value);
    }
}

/// Takes the declarations out of `document` and fills them in. A default may use the parameters before it.
void FillParameters(Json& document, std::string_view declarationsKey, const Json& arguments, int anchor) {
    Json parameters = Take(document, declarationsKey);
    if (!arguments.IsNull()) {
        // Called only for its failure: an argument that the template does not declare is an error
        // at the argument.
        for (const auto& [name, value] : arguments.Members()) Parameter(parameters, name, value);
    }
    if (!parameters.IsNull()) {
        for (auto& [name, value] : parameters.Members()) {
            // A null argument counts as left out, so a user can pass on an optional parameter of
            // its own and still get the default here.
            if (arguments[name].IsNull()) {
                Substitute(value, parameters);
            } else {
                // Arguments are not substituted here, as their names belong to the user's
                // parameters and not to this document's.
                value = arguments[name];
            }
            Anchor(value, anchor);
        }
    }
    Substitute(document, parameters);
}

bool IsWanted(const Json& object) {
    const Json* condition = object.Find("if");
    if (!condition) return !object.IsNull();
    // False, null, an empty list and an empty text drop the object. Any other value keeps it, even
    // the number 0.
    if (condition->IsBool()) return condition->AsBool();
    if (condition->IsArray()) return !condition->Items().empty();
    if (condition->IsString()) return !condition->AsString().empty();
    return !condition->IsNull();
}

void OverlayRecord(Json& base, Json over) {
    for (auto& [key, value] : over.Members()) {
        if (value.IsNull()) continue;
        Json* existing = base.Find(key);
        // {"y": 5} over {"x": 1, "y": 2} gives {"x": 1, "y": 5}. A record with its own "$type" or
        // "$use" replaces the old one whole, as the old fields may not belong to it. Lists are
        // replaced too.
        if (existing && existing->IsObject() && value.IsObject() && !value.Find("$type") && !value.Find("$use")) {
            OverlayRecord(*existing, std::move(value));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

void OverlayObject(Json& base, Json over);

void OverlayComponents(Json& base, Json over) {
    for (auto& [type, fields] : over.Members()) {
        // Here null removes the inherited component, whereas in records and objects it changes
        // nothing.
        if (fields.IsNull()) {
            base.Erase(type);
        } else if (base[type].IsObject()) {
            OverlayRecord(*base.Find(type), std::move(fields));
        } else {
            base.Set(type, std::move(fields));
        }
    }
}

void OverlayChildren(Json::Array& base, Json::Array over) {
    // Only inherited children are matched by name, so two new ones with the same name both stay.
    // It is a count because `push_back` may invalidate iterators.
    const auto inherited = std::ssize(base);
    for (Json& child : over) {
        const auto namesake = std::find_if(base.begin(), base.begin() + inherited, [&](const Json& candidate) {
            return child["name"].IsString() && candidate["name"].IsString() &&
                   candidate["name"].AsString() == child["name"].AsString();
        });
        if (namesake == base.begin() + inherited) {
            base.push_back(std::move(child));
        } else {
            OverlayObject(*namesake, std::move(child));
        }
    }
}

void OverlayObject(Json& base, Json over) {
    for (auto& [key, value] : over.Members()) {
        if (value.IsNull()) continue;
        // A member that is there but null is replaced like a missing one, since there is nothing
        // to merge with.
        Json* existing = base[key].IsNull() ? nullptr : base.Find(key);
        if (existing && key == "components") {
            OverlayComponents(*existing, std::move(value));
        } else if (existing && key == "children") {
            OverlayChildren(existing->Items(), std::move(value.Items()));
        } else if (existing && key == Expansion::AnchorsKey) {
            // The inner uses come first: if use 1 places a template whose root is itself use 2,
            // the list ends as [2, 1].
            std::ranges::copy(value.Items(), std::back_inserter(existing->Items()));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

/// `position` plus `times` times `offset`.
Json Moved(const Json& position, const Json& offset, double times) {
    const auto axis = [](const Json& vector, std::size_t index) {
        // A missing position or offset counts as zero.
        if (vector.IsNull()) return 0.0;
        if (vector.Items().size() != 3) vector.Fail("expected 3 numbers");
        return vector.Items()[index].AsNumber();
    };
    Json::Array moved;
    for (std::size_t index = 0; index < 3; ++index)
        moved.emplace_back(axis(position, index) + axis(offset, index) * times);
    return moved;
}

Json::Array Repeated(Json object) {
    const Json repeat = Take(object, "repeat");
    Json::Array copies;
    const auto add = [&](const Json& offset, double times) {
        copies.emplace_back(object).Set("position", Moved(object["position"], offset, times));
    };
    if (repeat.IsNull()) {
        copies.push_back(std::move(object));
    } else if (repeat.IsArray()) {
        // A list gives one copy per offset, so an empty list gives none.
        for (const Json& offset : repeat.Items()) add(offset, 1);
    } else {
        if (!repeat["count"].IsInteger() || repeat["count"].AsInteger() > MostRepeats)
            repeat.Fail("\"repeat\" needs a sensible \"count\"");
        // Counts from 0, so the first copy stays in place: position [1, 0, 0], step [2, 0, 0] and
        // count 3 give x of 1, 3 and 5. A count of 0 or less gives no copies.
        for (int i = 0; i < repeat["count"].AsInteger(); ++i) add(repeat["step"], i);
    }
    return copies;
}

}  // namespace

Json Expansion::Scene(const Json& document) {
    Json scene = document;
    FillParameters(scene, "params", {}, 0);
    Json objects = Take(scene, "objects");
    if (!objects.IsArray()) document.Fail("a scene needs a list of \"objects\"");
    // The known members have been taken out, so whatever is left is a mistake in the file.
    for (const auto& [key, value] : scene.Members()) value.Fail(fmt::format("a scene has no field \"{}\"", key));
    ExpandChildren(objects);
    // Any earlier, "$$name" would turn into "$name" and be taken for a parameter.
    Unescape(objects);
    return objects;
}

Json Expansion::Template(const Json& path) {
    Json object = Object(Json::Object{{"use", path}});
    Unescape(object);
    return object;
}

Json Expansion::Object(Json object) {
    if (!object.IsObject()) object.Fail("expected an object");
    // Children were already tested in `ExpandChildren`; the condition on a template's own root is
    // dropped without being asked.
    object.Erase("if");
    // These are the user's children. They are expanded before the overlay, because those of the
    // template arrive expanded and must not go through it twice.
    if (!object["children"].IsNull()) ExpandChildren(*object.Find("children"));

    const Json path = Take(object, "use");
    const Json arguments = Take(object, "with");
    if (path.IsNull()) return object;

    // Numbered before the template is expanded, so an outer use has a lower number than those
    // inside it.
    const int anchor = ++lastAnchor;
    Json placed = UseTemplate(path, arguments, anchor);
    object.Set(AnchorsKey, Json::Array{anchor});
    // Errors then point at the place of use. `Template` passes an object without a file, so there
    // the template's own origin stays.
    if (object.origin.file) placed.origin = object.origin;
    OverlayObject(placed, std::move(object));
    return placed;
}

void Expansion::ExpandChildren(Json& children) {
    for (Json& child : std::exchange(children.Items(), {})) {
        if (!IsWanted(child)) continue;
        // Repeats are unrolled before the template is used, so each copy is expanded separately
        // and gets its own anchor.
        for (Json& copy : Repeated(std::move(child))) children.Items().push_back(Object(std::move(copy)));
    }
}

void Expansion::Enter(const Json& path) {
    // If "a" uses "b" and "b" uses "a", the second "a" fails here. A throw leaves the chain
    // filled, so an `Expansion` that has thrown is not to be used again; `ContentLibrary` makes a
    // new one for each call.
    if (std::ranges::count(inUse, path.AsString()) != 0) path.Fail(fmt::format("{} uses itself", path.AsString()));
    inUse.push_back(path.AsString());
}

Json Expansion::UseTemplate(const Json& path, const Json& arguments, int anchor) {
    Enter(path);
    Json document = ContentFiles::Shared().Get(path.AsString(), path);
    if (document.Find("$type") || document.Find("objects"))
        path.Fail(fmt::format("{} is not a template", path.AsString()));
    FillParameters(document, "params", arguments, anchor);
    // "items/tire" is named "tire". Without a slash, `npos` + 1 wraps to 0 and the whole path is
    // the name. The user's own name, if any, replaces it in the overlay.
    if (document["name"].IsNull()) document.Set("name", path.AsString().substr(path.AsString().rfind('/') + 1));
    Json placed = Object(std::move(document));
    inUse.pop_back();
    return placed;
}

Json Expansion::Asset(const Json& value) {
    // A plain path takes no arguments, so each parameter gets its default.
    if (value.IsString()) return UseAsset(value, {});

    Json record = value;
    const Json path = Take(record, "$use");
    const Json arguments = Take(record, "$with");
    if (!path.IsNull()) {
        Json used = UseAsset(path, arguments);
        OverlayRecord(used, std::move(record));
        record = std::move(used);
    }
    if (inUse.empty()) Unescape(record);
    return record;
}

Json Expansion::UseAsset(const Json& path, const Json& arguments) {
    // The whole path is entered, with its "#" part, so one entry may use another of the same file.
    Enter(path);
    const std::string_view text = path.AsString();
    const auto hash = text.find('#');
    const Json& file = ContentFiles::Shared().Get(text.substr(0, hash), path);
    if (!file.Find("$type")) path.Fail(fmt::format("{} is not an asset", text));

    const Json* entry = hash == std::string_view::npos ? &file : file["$entries"].Find(text.substr(hash + 1));
    // A file with "$entries" is no asset itself and can only be used through a "#" path.
    if (!entry || entry->Find("$entries")) path.Fail(fmt::format("there is no asset {}", text));
    Json record = *entry;
    // An entry inherits the file's type and parameters unless it declares its own.
    if (!record.Find("$type")) record.Set("$type", file["$type"]);
    if (!record.Find("$params")) record.Set("$params", file["$params"]);
    FillParameters(record, "$params", arguments, 0);
    // Resolves the record's own "$use" while this path is still in `inUse`, so that a loop is
    // noticed.
    record = Asset(record);
    inUse.pop_back();
    if (inUse.empty()) Unescape(record);
    return record;
}

}  // namespace engine
