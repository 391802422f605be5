#pragma once

#include "engine/event/Subscription.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An observer list. Subscribe() returns the token that keeps the handler registered; Emit() calls
// every handler registered when the emission starts, in subscription order. Handlers may subscribe
// or unsubscribe anything (themselves included) while it runs: handlers that join are first called
// by the next emission, handlers that leave before their turn are not called. An exception from a
// handler is logged and the remaining handlers still run. Main thread only.
//
// An event that calls late subscribers at once is built on top: keep the last value, Subscribe(),
// then call the handler with it.
template<class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The name appears in the log line of a failing handler.
    explicit Event(std::string name = "event") : _state(std::make_shared<State>(std::move(name))) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler)
    {
        auto id = ++_state->lastId;
        _state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return Subscription(std::weak_ptr<detail::ISubscriptionSource>(_state), id);
    }

    template<class... A>
    void Emit(A&&... args)
    {
        // Held so that a handler may destroy the event itself.
        auto state = _state;
        ++state->emitting;
        // Entries are only appended while emitting (removal is deferred), so indices stay valid
        // and the entries themselves never move.
        const auto count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = state->entries[i].get();
            if (!entry->alive)
                continue;
            try {
                entry->handler(args...);
            } catch (...) {
                LogCurrentException("handler of " + state->name);
            }
        }
        if (--state->emitting == 0 && state->dirty)
            state->Compact();
    }

    std::size_t SubscriberCount() const
    {
        return static_cast<std::size_t>(std::count_if(_state->entries.begin(), _state->entries.end(),
                                                      [](const auto& e) { return e->alive; }));
    }
    bool Empty() const { return SubscriberCount() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct State final : detail::ISubscriptionSource {
        explicit State(std::string n) : name(std::move(n)) {}

        void Unsubscribe(std::uint64_t id) override
        {
            auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
            if (it == entries.end())
                return;
            (*it)->alive = false;
            if (emitting > 0)
                dirty = true;
            else
                entries.erase(it);
        }

        void Compact()
        {
            std::erase_if(entries, [](const auto& e) { return !e->alive; });
            dirty = false;
        }

        std::string name;
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t lastId = 0;
        int emitting = 0;
        bool dirty = false;
    };

    std::shared_ptr<State> _state;
};

} // namespace engine
