#pragma once
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that does not fit its field.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in order, 64-bit integers stay exact, and the locale plays no part.
class Json {
public:
    /// A template only so that it can hold a `Json` before that type is complete.
    template <class Value>
    struct Keyed {
        std::string key;
        Value value;
    };
    using Member = Keyed<Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Where a value of a content file was written.
    struct Origin {
        const std::string* file = nullptr;
        int line = 0;
        int anchor = 0;  ///< For the content loader: the object that a path in this value starts from.
    };

    // Out of line, because copying and freeing the variant is slow to compile.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value(flag) {}
    template <std::integral T>
    Json(T number) : value(static_cast<std::int64_t>(number)) {}
    /// Written with the fewest digits that give the same float back.
    Json(float number);
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    /// `Json::Object{{"name", "Bay"}, {"level", 2}}`
    Json(Object members) : value(std::move(members)) {}

    /// Throws `DataError`.
    static Json Parse(std::string_view text);
    /// The same, but a string that is not well-formed UTF-8 reads as null, which leaves a record's field at its
    /// default, and a key loses the bytes that are not.
    static Json ParseMendingTexts(std::string_view text);
    /// Allows comments, and notes each value's origin. `file` must outlive the result.
    static Json ParseContent(std::string_view text, const std::string& file);
    /// Compact. Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite 0.
    std::string Dump() const;
    /// `text` as it must stand between the quotes of a JSON string.
    static std::string Escape(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    /// These throw `DataError` on a value of another kind. A whole number may be written "3.0".
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// Null when this is not an object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// A null value when there is none.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member or appends it; a null value becomes an object first.
    Json& Set(std::string_view key, Json member);
    void Erase(std::string_view key);

    /// Throws `DataError`, naming the file and line when they are known.
    [[noreturn]] void Fail(std::string_view problem) const;

    Origin origin;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
