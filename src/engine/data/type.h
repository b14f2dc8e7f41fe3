#pragma once
#include "engine/data/codec.h"

namespace engine {

namespace detail {

template <class T>
inline constexpr ValueOps valueOps{
    [](const Json& json, void* value, Reader& reader) { Codec<T>::Read(json, *static_cast<T*>(value), reader); },
    [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const Remap& remap) {
        Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    },
};

/// A call that takes no argument, or the event's.
std::shared_ptr<const WiredCall> MakeWiredCall(std::function<void(Entity& target, const void* argument)> invoke);

template <class Value>
class CallWithConstant final : public WiredCall {
public:
    explicit CallWithConstant(std::shared_ptr<const WiredCall> call) : call(std::move(call)) {}

    void Invoke(Entity& target, const void*) const override { call->Invoke(target, &constant); }
    std::shared_ptr<const WiredCall> Remapped(const Remap& remap) const override {
        auto copy = std::make_shared<CallWithConstant>(call);
        Codec<Value>::Copy(constant, copy->constant, remap);
        return copy;
    }

    Value constant{};

private:
    std::shared_ptr<const WiredCall> call;
};

/// The class that declares the `Describe` which a type has or inherits.
template <class T>
T* DescriberOf(void (*)(Type<T>&));

}  // namespace detail

/// What a type says about itself in `static void Describe(engine::Type<T>& type)`. That one description serves content,
/// copying, wiring, save files and the driver. Include this in the .cpp file only. Names must be string literals.
/// A type without a `Describe` of its own is described like its base.
template <class T>
class Type {
public:
    /// Takes over the description of `B`. Say it first. Deriving straight from `Component` goes without saying.
    template <class B>
    Type& Base() {
        info.Inherit(TypeOf<B>(), [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); });
        return *this;
    }

    /// Read from content or a save, written to a save in this order, and copied by `Instantiate`.
    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::* member) {
        FieldInfo field{name, [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); },
                        &detail::valueOps<Value>};
        if constexpr (std::derived_from<Value, EventBase>)
            field.asEvent = [](void* value) -> EventBase* { return static_cast<Value*>(value); };
        info.fields.push_back(std::move(field));
        return *this;
    }

    /// Run-time state that only the driver's `get` shows: a member, an accessor or a function of the object.
    template <class Getter>
    Type& State(std::string_view name, Getter getter) {
        info.states.push_back({name, [getter](const void* record) {
                                   return ToJson(std::invoke(getter, *static_cast<const T*>(record)));
                               }});
        return *this;
    }

    /// An operation that content can wire to an event.
    template <class Result, class Class>
    Type& Action(std::string_view name, Result (Class::*method)()) {
        return PlainAction(name, method);
    }
    template <class Result, class Class>
    Type& Action(std::string_view name, Result (Class::*method)() const) {
        return PlainAction(name, method);
    }
    template <class Result, class Class, class Parameter>
    Type& Action(std::string_view name, Result (Class::*method)(Parameter)) {
        return ActionWith<Parameter>(name, method);
    }
    template <class Result, class Class, class Parameter>
    Type& Action(std::string_view name, Result (Class::*method)(Parameter) const) {
        return ActionWith<Parameter>(name, method);
    }
    /// For overloads and default arguments: `Action("Show", +[](Sign& sign) { sign.Show(true); })`.
    Type& Action(std::string_view name, void (*function)(T&)) { return PlainAction(name, function); }
    template <class Parameter>
    Type& Action(std::string_view name, void (*function)(T&, Parameter)) {
        return ActionWith<Parameter>(name, function);
    }

    /// Runs before each write. It may bring the fields up to date even though the record is otherwise only read.
    Type& BeforeWrite(void (T::*step)()) {
        info.beforeWrite.push_back([step](void* record) { (static_cast<T*>(record)->*step)(); });
        return *this;
    }
    /// Runs after each read or copy, and may throw. What the record refers to may not have been read yet.
    Type& AfterRead(void (T::*step)()) {
        info.afterRead.push_back([step](void* record) { (static_cast<T*>(record)->*step)(); });
        return *this;
    }
    /// For `--check-content`: looks for wiring that would fail silently, in a component that is linked but not yet
    /// created.
    Type& Check(void (T::*check)(std::vector<std::string>& problems) const) {
        info.checks.push_back(
            [check](const void* record, auto& problems) { (static_cast<const T*>(record)->*check)(problems); });
        return *this;
    }

    /// A component that only code adds, so that `--check-content` does not miss it in the content.
    Type& AddedByCode() {
        info.addedByCode = true;
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Type(TypeInfo& info) : info(info) {}

    static TypeInfo Build() {
        TypeInfo info;
        info.SetName(NameOfType<T>());
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> void* { return new T(); };
            info.destroy = [](void* record) { std::default_delete<T>()(static_cast<T*>(record)); };
        }
        if constexpr (std::derived_from<T, Component>) {
            info.isComponent = true;
            info.hooks = HookSet::Of<T>();
        }

        Type type(info);
        using Describer = std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>;
        if constexpr (!std::same_as<Describer, T>) {
            type.template Base<Describer>();
        } else {
            T::Describe(type);
            if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
                if (!info.base) type.template Base<Component>();
            }
        }
        return info;
    }

    template <class Function>
    Type& PlainAction(std::string_view name, Function function) {
        const auto call = detail::MakeWiredCall(
            [function](Entity& target, const void*) { std::invoke(function, static_cast<T&>(target)); });
        info.actions.push_back({name, nullptr, [call](const Json*, Reader&) { return call; }});
        return *this;
    }

    template <class Parameter, class Function>
    Type& ActionWith(std::string_view name, Function function) {
        using Value = std::remove_cvref_t<Parameter>;
        const auto call = detail::MakeWiredCall([function](Entity& target, const void* argument) {
            std::invoke(function, static_cast<T&>(target), *static_cast<Value*>(const_cast<void*>(argument)));
        });
        const auto bind = [call](const Json* constant,
                                 [[maybe_unused]] Reader& reader) -> std::shared_ptr<const WiredCall> {
            if (!constant) return call;
            if constexpr (std::is_polymorphic_v<Value>) {
                constant->Fail("this action takes only the event's argument");
            } else {
                auto bound = std::make_shared<detail::CallWithConstant<Value>>(call);
                ReadValue(*constant, bound->constant, reader);
                return bound;
            }
        };
        info.actions.push_back({name, &typeid(Value*), bind});
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

}  // namespace engine
