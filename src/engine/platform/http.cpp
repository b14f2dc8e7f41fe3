/*
 * Keeps the requests under way as futures paired with their callbacks. Send starts them through
 * the virtual Begin, and Deliver polls them and runs the callbacks on its own caller's thread.
 */
#include "engine/platform/http.h"

#include "engine/scene/guard.h"

namespace engine {

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
    pending.push_back({Begin(std::move(request)), std::move(onDone)});
}

void Http::Deliver() {
    // A callback may send again, so the ended ones leave the list first.
    std::vector<Pending> ended;
    // The old list is walked while unfinished requests go back into the emptied one, which keeps
    // their order.
    for (Pending& request : std::exchange(pending, {})) {
        const bool hasEnded = request.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        (hasEnded ? ended : pending).push_back(std::move(request));
    }
    for (Pending& request : ended) {
        Guard("HTTP callback", request.onDone.GetOwner(), [&] { request.onDone(request.response.get()); });
    }
}

void Http::WaitForRequests() const {
    for (const Pending& request : pending) request.response.wait();
}

std::future<HttpResponse> Http::Begin(HttpRequest request) {
    std::promise<HttpResponse> answer;
    // The future is ready at once, but the callback still waits for the next Deliver.
    answer.set_value(Fetch(request));
    return answer.get_future();
}

}  // namespace engine
