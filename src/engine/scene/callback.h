#pragma once
#include <functional>
#include <memory>

#include "engine/scene/ref.h"

namespace engine {

/// One function to call later, unless it is empty or its owner has died. It may be replaced while it runs.
///
///     door->Open({this, [this] { StepOut(); }});
///     Quorlent::Show({this, &Offer::OnAdvertEnded});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(owner), function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Self* self, Method method)
        : Callback(Owner(self), [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return function && owner.IsAlive(); }
    Owner GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;
        (*running)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    Owner owner;
    std::shared_ptr<const Function> function;
};

}  // namespace engine
