/*
 * Reads JSON text into a `Json` tree and writes it back. Parsing ends in `Builder::Build`, where
 * the nlohmann parser pulls characters through a `LineCounter` and reports events; the builder
 * hangs each value on the innermost open container and stamps it with the line that the counter
 * last wrote. Plain text and content take the same path and differ by the file name: with one,
 * comments are allowed and a repeated key is refused. Writing recurses over the tree through the
 * `Append` overloads. The typed accessors check the kind first and report a mismatch as a
 * `DataError`.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Deeper documents are refused, because reading and freeing them recurses.
constexpr std::size_t DeepestNesting = 128;

/// Feeds the parser, and counts the line of the last character that it has taken.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *next; }
    LineCounter& operator++() {
        if (*next++ == '\n') {
            ++passed;
        } else {
            *line = passed + 1;
        }
        return *this;
    }
    bool operator==(const LineCounter& other) const { return next == other.next; }

    const char* next;
    // A pointer, so that each copy of the iterator writes to the one counter in the builder.
    int* line;
    int passed = 0;
};

class Builder final : public nlohmann::json::json_sax_t {
public:
    static Json Build(std::string_view text, const std::string* file) {
        Builder builder(file);
        const LineCounter begin{text.data(), &builder.line}, end{text.data() + text.size(), &builder.line};
        // The returned flag can be dropped, because errors leave through the exception in `Fail`.
        // The last two arguments refuse text after the value, and let comments pass only in
        // content.
        nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, file != nullptr);
        return std::move(builder.root);
    }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Past the signed range the value turns into the nearest double: 9223372036854775807 stays
        // exact, 9223372036854775808 does not stay an integer.
        return Add(number > INT64_MAX ? Json(static_cast<double>(number)) : Json(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (file && open.back()->Find(name)) Fail(fmt::format("\"{}\" is given twice", name));
        // The value is a null placeholder until the next event, when `Place` fills the last
        // member. Without a file a repeated key is kept as a second member, and `Find` returns the
        // first.
        open.back()->Members().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's own position and the text it last read are left out: a document may hold secrets.
        std::string_view problem = error.what();
        // Keeps the middle of the library's message: "... while parsing value - invalid literal;
        // last read: 'xy'" becomes "invalid literal".
        if (const auto dash = problem.find(" - "); dash != std::string_view::npos) problem.remove_prefix(dash + 3);
        Fail(fmt::format("broken JSON: {}", problem.substr(0, problem.find("; last read"))));
    }

private:
    explicit Builder(const std::string* file) : file(file) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}{}: {}", file ? *file + ":" : "line ", line, problem));
    }

    // Returns the value at its final place in the tree, since `Open` must remember that address
    // and not the argument's. With nothing open, the value is the root.
    Json& Place(Json value) {
        value.origin = {file, line};
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back();
        return parent.IsArray() ? parent.Items().emplace_back(std::move(value))
                                : parent.Members().back().value = std::move(value);
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // 128 containers may be open at once; the 129th is refused before it is placed.
        if (open.size() == DeepestNesting) Fail("nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    const std::string* file;
    int line = 1;
    Json root;
    // The path from the root to the innermost open container. The pointers hold although they
    // point into vectors: only the innermost container grows, and its earlier children are closed
    // by then, so no vector moves while an element of it is listed here.
    std::vector<Json*> open;
};

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
    // `text` must not be empty, as the lead byte is read unchecked.
    const auto byte = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Overlong forms, surrogates and code points past U+10FFFF narrow the second byte's range.
    std::size_t length = 0;
    // For example, E0 80 80 is refused because its second byte lies below A0, and ED A0 80, a
    // surrogate, because it lies above 9F. The leads C0 and C1 could only start overlong forms, so
    // they match no branch.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t index = 1; index < length; ++index) {
        if (byte(index) < (index == 1 ? low : 0x80) || byte(index) > (index == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

/// Each string that is not well-formed UTF-8 becomes null, or, as a key, loses its bad bytes.
std::string MendTexts(std::string_view text) {
    std::string mended;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '"') {
            mended += text[at++];
            continue;
        }
        std::string literal(1, '"');
        bool wellFormed = true;
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"') {
            // An escape is taken as a pair, so that the quote in \" does not end the string.
            const std::size_t length = text[end] == '\\' ? 2 : SequenceLength(text.substr(end));
            wellFormed = wellFormed && length > 0;
            literal += text.substr(end, length);
            // A bad byte has length 0: it adds nothing to `literal`, but must still be stepped
            // over or the loop would never end.
            end += std::max<std::size_t>(length, 1);
        }
        // An unclosed string is left for the parser to refuse.
        if (end >= text.size()) return mended + std::string(text.substr(at));
        literal += '"';
        at = end + 1;
        const std::size_t next = text.find_first_not_of(" \t\r\n", at);
        // A key is told by the colon after it. It cannot become null like a value, because the
        // parser would then refuse the whole document.
        const bool isKey = next != std::string_view::npos && text[next] == ':';
        mended += wellFormed || isKey ? literal : "null";
    }
    return mended;
}

// Includes the quotes. Characters outside ASCII stay as they are; without the `replace` handler,
// the library would throw on malformed UTF-8.
std::string Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(std::string& out, double number) {
    const std::string digits = fmt::format("{}", std::isfinite(number) ? number : 0);
    out += digits;
    // Keeps the kind across a round trip: 3.0 is formatted as "3", which would be read back as an
    // integer. "1e+20" already reads as a double.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

// Integers are tested before numbers, because `IsNumber` holds for both and a detour through
// double would turn 9007199254740993 into 9007199254740992.
void Append(std::string& out, const Json& json) {
    const char* separator = "";
    if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.Items()) Append(out += std::exchange(separator, ","), item);
        out += ']';
    } else if (json.IsObject()) {
        out += '{';
        for (const auto& [key, value] : json.Members())
            Append(out += std::exchange(separator, ",") + Quote(key) + ':', value);
        out += '}';
    } else if (json.IsString()) {
        out += Quote(json.AsString());
    } else if (json.IsInteger()) {
        out += std::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        Append(out, json.AsNumber());
    } else {
        out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}

[[noreturn]] void FailAs(const Json& json, std::string_view wanted) {
    const char* found = json.IsNull()     ? "nothing"
                        : json.IsBool()   ? "true or false"
                        : json.IsNumber() ? "a number"
                        : json.IsString() ? "a text"
                        : json.IsArray()  ? "a list"
                                          : "a record";
    json.Fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Goes through the shortest decimal text, so 0.1f is stored as the double 0.1. A plain conversion
// would store, and later write, 0.10000000149011612.
Json::Json(float number) {
    const std::string digits = fmt::format("{}", number);
    double widened = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    value = widened;
}

Json Json::Parse(std::string_view text) {
    // The parser would take it for the end, and accept whatever stands before it.
    if (text.find('\0') != std::string_view::npos) throw DataError("broken JSON: it holds a zero byte");
    return Builder::Build(text, nullptr);
}
Json Json::ParseMendingTexts(std::string_view text) {
    // Mending keeps zero bytes, so the check in `Parse` still refuses them.
    return Parse(MendTexts(text));
}

Json Json::ParseContent(std::string_view text, const std::string& file) {
    return Builder::Build(text, &file);
}

std::string Json::Dump() const {
    std::string out;
    Append(out, *this);
    return out;
}

std::string Json::Escape(std::string_view text) {
    const std::string quoted = Quote(text);
    return quoted.substr(1, quoted.size() - 2);
}

bool Json::AsBool() const {
    if (!IsBool()) FailAs(*this, "true or false");
    return std::get<bool>(value);
}

// Accepts a double without a fraction: 3.0 gives 3, and 2.5 fails. Beyond 2^53 doubles skip whole
// numbers, so the value might not be the one written. NaN fails the first comparison, as it
// differs from itself, and infinity the second.
std::int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    constexpr double LargestExact = 0x1p53;
    const double number = AsNumber();
    if (number != std::floor(number) || std::abs(number) > LargestExact)
        Fail(fmt::format("{} is not a whole number in range", number));
    return static_cast<std::int64_t>(number);
}

double Json::AsNumber() const {
    if (!IsNumber()) FailAs(*this, "a number");
    // This and `AsInteger` call each other, but each only for the kind that the other returns
    // directly. Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value);
}

const std::string& Json::AsString() const {
    if (!IsString()) FailAs(*this, "a text");
    return std::get<std::string>(value);
}

const Json::Array& Json::Items() const {
    if (!IsArray()) FailAs(*this, "a list");
    return std::get<Array>(value);
}

const Json::Object& Json::Members() const {
    if (!IsObject()) FailAs(*this, "a record");
    return std::get<Object>(value);
}

Json::Array& Json::Items() {
    // Casting const away is allowed, because this overload is called on an object that is not
    // const.
    return const_cast<Array&>(std::as_const(*this).Items());
}
Json::Object& Json::Members() {
    return const_cast<Object&>(std::as_const(*this).Members());
}
Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // A linear search that returns the first match. The pointer lasts only until the member list
    // grows or shrinks.
    const auto member = std::ranges::find(Members(), key, &Member::key);
    return member == Members().end() ? nullptr : &member->value;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for each missing member, so lookups can be chained: `json["a"]["b"]`
    // is null even when "a" is missing. It has no origin, so an error raised on it names no file
    // or line.
    static const Json nothing;
    const Json* member = Find(key);
    return member ? *member : nothing;
}

// Fails on a value that is neither null nor an object. A replaced member takes over the origin of
// the new value, and the returned reference lasts until the member list changes.
Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Object{};
    if (Json* existing = Find(key)) return *existing = std::move(member);
    return Members().emplace_back(std::string(key), std::move(member)).value;
}

void Json::Erase(std::string_view key) {
    // Removes all members with the key, and does nothing if there are none. Unlike `Set`, it fails
    // on null.
    std::erase_if(Members(), [key](const Member& member) { return member.key == key; });
}

void Json::Fail(std::string_view problem) const {
    throw DataError(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, problem) : std::string(problem));
}

}  // namespace engine
