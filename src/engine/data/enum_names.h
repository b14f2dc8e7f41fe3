#pragma once
#include <array>
#include <source_location>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// The enumerators from 0 up to this get their names from the compiler, so no enumeration lists them twice.
inline constexpr int NamedEnumValues = 65;

namespace detail {

template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view name = std::source_location::current().function_name();
    name.remove_prefix(name.find("Value = ") + 8);
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    // A value without a name is spelt as a cast: "(Kind)7".
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class E>
inline constexpr auto enumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, NamedEnumValues>{});

}  // namespace detail

/// By value; empty where the enumeration has a gap.
template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::enumNames<E>;
}

/// Empty for a value that has no name.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamedEnumValues ? EnumNames<E>()[index] : std::string_view{};
}

}  // namespace engine
