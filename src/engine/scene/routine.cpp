/*
 * Steps the innermost nested routine first, and resumes the outer one only once that has ended.
 */
#include "engine/scene/routine.h"

namespace engine {

Routine::~Routine() {
    if (frame) frame.destroy();
}

const Wait* Routine::Step() {
    while (frame && !frame.done()) {
        promise_type& promise = frame.promise();
        if (const Wait* wait = promise.nested.Step()) return wait;
        promise.nested = {};

        frame.resume();
        if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
        if (!frame.done() && !promise.nested) return &promise.wait;
    }
    return nullptr;
}

namespace {

Routine Nothing() {
    co_return;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    // With `nested` left empty, `Step` would return the outer routine's previous wait again; one
    // that ends at once avoids that.
    nested = inner ? std::move(inner) : Nothing();
    return {};
}

}  // namespace engine
