#pragma once

#include "models/ChangeSubscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorlApp::models {

// The handler list behind every model change event. A notification walks the list as it stood when
// the notification began: a handler removed meanwhile is still called this time, one added meanwhile
// is not. The first handler that throws ends the notification and its exception reaches the caller,
// whose road reports it. Main thread only.
template <class... Args>
class ChangeHandlers {
public:
    using Handler = std::function<void(Args...)>;

    constexpr ChangeHandlers() = default;

    [[nodiscard]] ChangeSubscription Add(Handler handler);
    // Adds the handler, then calls it alone with `args`. When that call throws, the registration is
    // withdrawn before the exception passes on: the caller never received a token to remove it with.
    [[nodiscard]] ChangeSubscription AddAndCall(Handler handler, Args... args);
    void Notify(Args... args) const;
    bool Empty() const { return !_list || _list->entries->empty(); }
    // Drops every registration; their tokens stay harmless.
    void Clear() { _list.reset(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    // Copy on write: a notification keeps the vector it started with alive, adds and removes replace it.
    class List final : public ChangeSubscription::IOwner {
    public:
        std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();
        std::uint64_t lastId = 0;

        void Remove(std::uint64_t id) noexcept override
        {
            auto found = std::find_if(entries->begin(), entries->end(), [id](const Entry& e) { return e.id == id; });
            if (found == entries->end())
                return;
            auto next = std::make_shared<Entries>();
            next->reserve(entries->size() - 1);
            for (const Entry& entry : *entries)
                if (entry.id != id)
                    next->push_back(entry);
            entries = std::move(next);
        }
    };

    // Made by the first Add, so a static list needs no dynamic initialisation.
    std::shared_ptr<List> _list;
};

template <class... Args>
ChangeSubscription ChangeHandlers<Args...>::Add(Handler handler)
{
    if (!handler)
        throw std::invalid_argument("change handler is empty");
    if (!_list)
        _list = std::make_shared<List>();
    auto next = std::make_shared<Entries>(*_list->entries);
    std::uint64_t id = ++_list->lastId;
    next->push_back(Entry{id, std::move(handler)});
    _list->entries = std::move(next);
    return ChangeSubscription(_list, id);
}

template <class... Args>
ChangeSubscription ChangeHandlers<Args...>::AddAndCall(Handler handler, Args... args)
{
    ChangeSubscription subscription = Add(std::move(handler));
    auto entries = _list->entries;
    entries->back().handler(args...);
    return subscription;
}

template <class... Args>
void ChangeHandlers<Args...>::Notify(Args... args) const
{
    if (!_list)
        return;
    auto entries = _list->entries;
    for (const Entry& entry : *entries)
        entry.handler(args...);
}

} // namespace vorlApp::models
