#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {

// What a subscription points back at: the handler list of one event.
class ISubscriptionSource {
public:
    virtual ~ISubscriptionSource() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

} // namespace detail

// Owns one handler's place in an event. Destroying it or calling Reset() removes the handler; it
// holds the event only weakly, so it may outlive the event safely. Keep it as a member of the
// subscriber so the handler can never run after the subscriber is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ISubscriptionSource> source, std::uint64_t id)
        : _source(std::move(source)), _id(id)
    {
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    // True while the handler is registered with an event that still exists.
    bool Active() const;
    explicit operator bool() const { return Active(); }

private:
    std::weak_ptr<detail::ISubscriptionSource> _source;
    std::uint64_t _id = 0;
};

} // namespace engine
