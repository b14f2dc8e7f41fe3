/*
 * Converts plain values, colours, curves and layers to and from JSON. Codec picks a Decode or
 * Encode overload by the type of the value, and the functions in `detail` do the untemplated work
 * for the enum, reference, asset and pointer codecs. Decoders report bad input through Fail on the
 * value at fault, which does not return. Names that depend on the project, such as layers and
 * palette colours, are looked up through the reader's linker.
 */
#include "engine/data/codec.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/data/content.h"
#include "engine/data/type.h"

namespace engine {
namespace {

/// Keys of the curve that stands for an ease: enough to follow a bounce.
constexpr int EaseCurveSegments = 48;

float AsFloat(const Json& json) {
    const double number = json.AsNumber();
    // Checked before the cast, as a double outside the range of float has no defined conversion:
    // 1e39 fails here.
    if (std::abs(number) > std::numeric_limits<float>::max()) json.Fail(fmt::format("{} is too large", number));
    return static_cast<float>(number);
}

void Decode(const Json& json, bool& value, Reader&) {
    value = json.AsBool();
}
void Decode(const Json& json, float& value, Reader&) {
    value = AsFloat(json);
}
void Decode(const Json& json, double& value, Reader&) {
    value = json.AsNumber();
}
void Decode(const Json& json, std::string& value, Reader&) {
    value = json.AsString();
}
void Decode(const Json& json, Json& value, Reader&) {
    value = json;
}

template <int Size>
void Decode(const Json& json, glm::vec<Size, float>& value, Reader&) {
    // A lone number skips the length check, since it has no items. An array must have exactly one
    // number for each axis.
    if (!json.IsNumber() && json.Items().size() != Size) json.Fail(fmt::format("expected {} numbers", Size));
    for (int axis = 0; axis < Size; ++axis) value[axis] = AsFloat(json.IsNumber() ? json : json.Items()[axis]);
}

void Decode(const Json& json, Quat& value, Reader& reader) {
    Vec3 degrees;
    // Goes through the vector overload, so the length check and the single number work here too.
    Decode(json, degrees, reader);
    value = Euler(degrees);
}

void Decode(const Json& json, Bounds& value, Reader& reader) {
    for (const auto& [key, member] : json.Members()) {
        if (key != "center" && key != "size") member.Fail("bounds have a \"center\" and a \"size\"");
        // A member that is absent or null keeps what the bounds held before.
        ReadValue(member, key == "center" ? value.center : value.size, reader);
    }
}

Color NamedColor(const Json& json, Reader& reader) {
    const std::string_view text = json.AsString();
    const std::string_view name = text.substr(0, text.find('/'));
    std::optional<Color> color = Color::Parse(name);
    // The palette is asked only if the text is no colour by itself and there is a linker to ask.
    if (const Json* entry = !color && reader.linker ? reader.linker->FindColor(name) : nullptr) {
        // Without a linker, an entry can hold a colour but cannot name another entry, so entries
        // cannot lead round in a circle. A null entry leaves the colour empty and fails below.
        Reader withoutPalette;
        ReadValue(*entry, color, withoutPalette);
    }
    if (!color) json.Fail(fmt::format("there is no colour \"{}\"", name));

    const char* end = text.data() + text.size();
    // The opacity replaces the alpha that the colour came with: "sky/0.5" sets it to 0.5. Anything
    // after the number, as in "sky/0.5x", is refused.
    if (name.size() < text.size() && std::from_chars(text.data() + name.size() + 1, end, color->a).ptr != end) {
        json.Fail("expected an opacity after the slash");
    }
    return *color;
}

void Decode(const Json& json, Color& value, Reader& reader) {
    if (json.IsString()) {
        value = NamedColor(json, reader);
        return;
    }
    const Json::Array& channels = json.Items();
    if (channels.size() != 3 && channels.size() != 4) json.Fail("expected three or four channels");
    value = {AsFloat(channels[0]), AsFloat(channels[1]), AsFloat(channels[2]),
             channels.size() == 4 ? AsFloat(channels[3]) : 1};
}

Curve CurveOf(Ease ease) {
    constexpr float Step = 1.f / EaseCurveSegments;
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= EaseCurveSegments; ++i) {
        const float t = static_cast<float>(i) / EaseCurveSegments;
        // The slope is measured half a step to either side of the key. At the ends the clamp
        // leaves one half, 0 to 1/96 for the first key, so the distance is never zero.
        const float before = Clamp01(t - Step / 2), after = Clamp01(t + Step / 2);
        const float slope = (Evaluate(ease, after) - Evaluate(ease, before)) / (after - before);
        keys.push_back({t, Evaluate(ease, t), slope, slope});
    }
    return Curve(std::move(keys));
}

Curve CurveOf(const Json::Array& rows) {
    std::vector<Curve::Key> keys;
    for (const Json& row : rows) {
        const Json::Array& numbers = row.Items();
        if (numbers.size() < 2 || numbers.size() > 4) row.Fail("a key is [time, value] with up to two tangents");
        Curve::Key& key = keys.emplace_back(AsFloat(numbers[0]), AsFloat(numbers[1]));
        if (numbers.size() == 2) continue;
        key.inTangent = AsFloat(numbers[2]);
        // With three numbers the last one is also the third, so a single tangent serves both
        // sides: [0, 1, 2] has 2 going in and 2 going out.
        key.outTangent = AsFloat(numbers.back());
    }
    // A second pass, because a straight line needs the keys at both of its ends. For [[0, 0], [2,
    // 6]] the slope is 3, which becomes the first key's out tangent and the second key's in
    // tangent.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Equal times fail as well, which also keeps the division below from dividing by zero.
        if (span <= 0) rows[i].Fail("keys must be in order of time");
        const float slope = (keys[i].value - keys[i - 1].value) / span;
        // Each end is decided by its own row, so a key with tangents keeps them beside a neighbour
        // that has none.
        if (rows[i - 1].Items().size() == 2) keys[i - 1].outTangent = slope;
        if (rows[i].Items().size() == 2) keys[i].inTangent = slope;
    }
    return Curve(std::move(keys));
}

void Decode(const Json& json, Curve& value, Reader&) {
    value = json.IsNumber()   ? Curve::Constant(AsFloat(json))
            : json.IsString() ? CurveOf(static_cast<Ease>(detail::ReadEnum(json, EnumNames<Ease>())))
                              : CurveOf(json.Items());
}

void Decode(const Json& json, Layer& value, Reader& reader) {
    // Asked first, so that an unknown name is refused before Layer::Named gets it.
    if (!reader.Links(json).HasLayer(json.AsString()))
        json.Fail(fmt::format("there is no layer \"{}\"", json.AsString()));
    value = Layer::Named(json.AsString());
}

void Decode(const Json& json, LayerMask& value, Reader& reader) {
    if (json.IsString() && json.AsString() == "all") {
        value = LayerMask::All();
        return;
    }
    std::vector<Layer> layers;
    // Read as a list of layers, so each name is checked like a single layer. The mask is replaced
    // only once the whole list has been read.
    ReadValue(json, layers, reader);
    value = {};
    for (const Layer layer : layers) value = value | LayerMask::Of(layer);
}

// Takes the types that Json can be made from directly; the others have overloads of their own
// below.
template <std::convertible_to<Json> T>
Json Encode(const T& value) {
    return value;
}

template <int Size>
Json Encode(const glm::vec<Size, float>& value) {
    Json::Array numbers;
    for (int axis = 0; axis < Size; ++axis) numbers.emplace_back(value[axis]);
    return numbers;
}

Json Encode(const Quat& value) {
    return Encode(EulerAngles(value));
}
Json Encode(const Color& value) {
    return Encode(Vec4(value.r, value.g, value.b, value.a));
}
Json Encode(const Bounds& value) {
    return Json::Object{{"center", Encode(value.center)}, {"size", Encode(value.size)}};
}
Json Encode(const Layer& value) {
    return value.Name();
}
Json Encode(const LayerMask& value) {
    return value.bits;
}

Json Encode(const Curve& value) {
    Json::Array rows;
    for (const Curve::Key& key : value.Keys())
        rows.push_back(Encode(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
    return rows;
}

}  // namespace

template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve, Bounds, Layer,
                        LayerMask, Json>
              T>
void Codec<T>::Read(const Json& json, T& value, Reader& reader) {
    Decode(json, value, reader);
}

template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve, Bounds, Layer,
                        LayerMask, Json>
              T>
Json Codec<T>::Write(const T& value) {
    return Encode(value);
}

// The members are defined in this file, so a type in the constraint also needs its line here, or
// code elsewhere that uses its codec will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Curve>;
template struct Codec<Bounds>;
template struct Codec<Layer>;
template struct Codec<LayerMask>;
template struct Codec<Json>;

namespace detail {

// Both limits are allowed. The integer codecs pass the limits of their own type, so their cast
// back cannot change the number.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t number = json.AsInteger();
    if (number < min || number > max) json.Fail(fmt::format("{} is not between {} and {}", number, min, max));
    return number;
}

std::int64_t ReadEnum(const Json& json, std::span<const std::string_view> names) {
    // Names and lists are understood only in values that come from a content file. Elsewhere an
    // enum has to be a number.
    const bool isContent = json.origin.file != nullptr;
    if (isContent && json.IsArray()) {
        std::int64_t flags = 0;
        // Flags are joined bit by bit: names at positions 1 and 4 give 5. An empty list gives 0.
        for (const Json& flag : json.Items()) flags |= ReadEnum(flag, names);
        return flags;
    }
    if (!isContent || !json.IsString()) return ReadInteger(json, INT32_MIN, INT32_MAX);

    const auto name = std::ranges::find(names, json.AsString());
    // The position of a name is its value. Blank entries are positions without a name, so an empty
    // string must not match one.
    if (name != names.end() && !name->empty()) return name - names.begin();
    std::string choices;
    for (const std::string_view choice : names) {
        if (!choice.empty()) choices += fmt::format(" {}", choice);
    }
    json.Fail(fmt::format("\"{}\" is not one of{}", json.AsString(), choices));
}

Json WriteEntity(Handle handle) {
    const Entity* entity = Entity::Find(handle);
    // A reference to a component is written as the path of its object. A handle that finds nothing
    // passes through both casts as null and is written as null.
    if (const auto* component = dynamic_cast<const Component*>(entity)) entity = &component->Object();
    const auto* object = dynamic_cast<const SceneObject*>(entity);
    if (!object) return {};
    return (object->IsTemplate() ? "@" : "") + object->Path();
}

Json WriteAsset(const void* record) {
    return record ? Json(Content::PathOf(record)) : Json();
}

void* ReadPolymorphic(const Json& json, const TypeInfo& base, Reader& reader) {
    const TypeInfo& type = KindOf(json, base);
    // A void pointer does not know how to destroy its record, so the guard deletes it through its
    // type if reading throws.
    const auto discard = [&type](void* record) { type.Delete(record); };
    std::unique_ptr<void, decltype(discard)> record(type.New(), discard);
    type.Read(json, record.get(), reader);
    // The caller owns the result. It points at the `base` part, which may lie at another address
    // than the record itself.
    return type.Upcast(record.release(), base);
}

// `whole` must be the start of the complete record and `kind` its actual type, since the copy is
// made by that type's description and not by the one of `base`.
void* CopyPolymorphic(const void* whole, const std::type_info& kind, const TypeInfo& base, const Remap& remap) {
    const TypeInfo& type = TypeRegistry::Shared().Get(kind);
    void* copy = type.New();
    type.Copy(whole, copy, remap);
    return type.Upcast(copy, base);
}

Json WritePolymorphic(const void* whole, const std::type_info& kind) {
    const TypeInfo& type = TypeRegistry::Shared().Get(kind);
    Json json = type.Write(whole);
    // Put in front of the record's own fields; KindOf finds the type by it when the record is
    // read.
    json.Members().insert(json.Members().begin(), {"$type", type.Name()});
    return json;
}

const TypeInfo& KindOf(const Json& record, const TypeInfo& base) {
    const Json& name = record["$type"];
    // The base is matched by its own name before the registry is asked, so it need not be
    // registered to be named.
    const TypeInfo* type =
        name.IsNull() || name.AsString() == base.Name() ? &base : TypeRegistry::Shared().Find(name.AsString());
    if (!type) name.Fail(fmt::format("there is no type \"{}\"", name.AsString()));
    if (!type->IsA(base.Name())) name.Fail(fmt::format("expected a {}, found a {}", base.Name(), type->Name()));
    // An abstract base with no "$type" also ends up here, as there would be nothing to create.
    if (type->IsAbstract()) record.Fail(fmt::format("\"$type\" must name a kind of {}", type->Name()));
    return *type;
}

}  // namespace detail
}  // namespace engine
