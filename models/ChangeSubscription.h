#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace vorlApp::models {

// One registration with a model change event, owned by whoever registered: destroying the token or
// calling Reset() removes exactly that registration. The token holds its list weakly, so it may
// outlive the list (the hub's lists are statics and can be gone first at process exit).
class ChangeSubscription {
public:
    // The list side of a registration.
    class IOwner {
    public:
        virtual void Remove(std::uint64_t id) noexcept = 0;

    protected:
        ~IOwner() = default;
    };

    ChangeSubscription() = default;
    ChangeSubscription(std::weak_ptr<IOwner> owner, std::uint64_t id) : _owner(std::move(owner)), _id(id) {}
    ChangeSubscription(ChangeSubscription&& other) noexcept;
    ChangeSubscription& operator=(ChangeSubscription&& other) noexcept;
    ChangeSubscription(const ChangeSubscription&) = delete;
    ChangeSubscription& operator=(const ChangeSubscription&) = delete;
    ~ChangeSubscription() { Reset(); }

    void Reset() noexcept;
    // False for a default-made, moved-from or reset token.
    explicit operator bool() const { return _id != 0; }

private:
    std::weak_ptr<IOwner> _owner;
    std::uint64_t _id = 0;
};

} // namespace vorlApp::models
