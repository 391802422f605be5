#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The error a cancelled wait is rejected with.
class PromiseCancelledError : public std::runtime_error {
public:
    PromiseCancelledError() : std::runtime_error("promise cancelled") {}
};

template<class T>
class Promise;

namespace detail {

template<class T>
struct IsPromise : std::false_type {};
template<class T>
struct IsPromise<Promise<T>> : std::true_type {};

template<class T>
using PromiseValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Logging lives in the .cpp so that this header stays free of the log.
void LogPromiseRejection(std::string_view where, const std::exception_ptr& error);
void WarnPromiseAlreadySettled();
std::exception_ptr MissingRejectionReason();

template<class T>
struct PromiseState {
    enum class Status { Pending, Resolved, Rejected };
    using Continuation = std::function<void(PromiseState&)>;

    PromiseState() = default;
    PromiseState(const PromiseState&) = delete;
    PromiseState& operator=(const PromiseState&) = delete;
    ~PromiseState()
    {
        if (status == Status::Rejected && !observed)
            LogPromiseRejection("unobserved rejected promise", error);
    }

    Status status = Status::Pending;
    std::optional<PromiseValue<T>> value;
    std::exception_ptr error;
    // Continuations get the state as an argument rather than capturing it, so a promise that never
    // settles does not keep itself alive.
    std::vector<Continuation> continuations;
    bool observed = false;
};

} // namespace detail

// A value that arrives later, or an error. A handle: copies share one state. It settles exactly
// once; resolving or rejecting a settled promise is ignored with a warning (a late answer after a
// time-out is a normal race, not a reason to fail). Continuations run synchronously: at once when
// attached to a settled promise, otherwise inside Resolve or Reject, in the order they were
// attached. T must be copyable: every continuation sees the value. A rejection nobody observed is
// logged when the last handle goes; Done() ends a chain and logs a rejection that reaches it.
// Main thread only.
template<class T>
class Promise {
    static_assert(!std::is_reference_v<T>, "a promise holds values, not references");
    using State = detail::PromiseState<T>;
    using Status = typename State::Status;
    using Stored = detail::PromiseValue<T>;

public:
    using Value = T;

    Promise() : _state(std::make_shared<State>()) {}

    static Promise Resolved() requires std::is_void_v<T>
    {
        Promise p;
        p.Resolve();
        return p;
    }
    template<class U = Stored>
    static Promise Resolved(U&& value) requires(!std::is_void_v<T>)
    {
        Promise p;
        p.Resolve(std::forward<U>(value));
        return p;
    }
    static Promise Rejected(std::exception_ptr error)
    {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }
    template<class E>
        requires std::derived_from<std::decay_t<E>, std::exception>
    static Promise Rejected(E&& error)
    {
        return Rejected(std::make_exception_ptr(std::forward<E>(error)));
    }

    void Resolve() requires std::is_void_v<T> { Settle(Status::Resolved, Stored{}, nullptr); }
    template<class U = Stored>
    void Resolve(U&& value) requires(!std::is_void_v<T>)
    {
        Settle(Status::Resolved, Stored(std::forward<U>(value)), nullptr);
    }
    void Reject(std::exception_ptr error)
    {
        Settle(Status::Rejected, std::nullopt, error ? std::move(error) : detail::MissingRejectionReason());
    }
    template<class E>
        requires std::derived_from<std::decay_t<E>, std::exception>
    void Reject(E&& error)
    {
        Reject(std::make_exception_ptr(std::forward<E>(error)));
    }

    bool IsPending() const { return _state->status == Status::Pending; }
    bool IsResolved() const { return _state->status == Status::Resolved; }
    bool IsRejected() const { return _state->status == Status::Rejected; }

    // onResolved takes the value (nothing for Promise<void>) and returns a value, nothing, or a
    // promise to wait for; the result is a promise of that. A rejection passes through untouched;
    // an exception from onResolved rejects the result.
    template<class F>
    auto Then(F&& onResolved) const
    {
        using R = std::remove_cvref_t<decltype(CallWithValue(onResolved, std::declval<State&>()))>;
        using Next = std::conditional_t<detail::IsPromise<R>::value, R, Promise<R>>;
        Next next;
        OnSettled([next, f = std::forward<F>(onResolved)](State& s) mutable {
            if (s.status == Status::Rejected) {
                next.Reject(s.error);
                return;
            }
            try {
                if constexpr (detail::IsPromise<R>::value)
                    CallWithValue(f, s).ForwardTo(next);
                else if constexpr (std::is_void_v<R>) {
                    CallWithValue(f, s);
                    next.Resolve();
                } else
                    next.Resolve(CallWithValue(f, s));
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // onRejected takes the std::exception_ptr and recovers: it returns a T (or a Promise<T>), and
    // the result resolves with the original value or the recovered one; or it returns nothing and
    // the result is a Promise<void> that resolves either way. An exception from onRejected rejects
    // the result.
    template<class F>
    auto Catch(F&& onRejected) const
    {
        using R = std::remove_cvref_t<std::invoke_result_t<F&, std::exception_ptr>>;
        using Next = std::conditional_t<detail::IsPromise<R>::value, R, Promise<R>>;
        static_assert(std::is_void_v<R> || std::is_same_v<typename Next::Value, T>,
                      "Catch must recover with the promise's value type or return nothing");
        Next next;
        OnSettled([next, f = std::forward<F>(onRejected)](State& s) mutable {
            if (s.status == Status::Resolved) {
                if constexpr (std::is_void_v<typename Next::Value>)
                    next.Resolve();
                else
                    next.Resolve(*s.value);
                return;
            }
            try {
                if constexpr (detail::IsPromise<R>::value)
                    f(s.error).ForwardTo(next);
                else if constexpr (std::is_void_v<R>) {
                    f(s.error);
                    next.Resolve();
                } else
                    next.Resolve(f(s.error));
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    // Runs f once settled either way; the result settles like this promise, unless f throws.
    template<class F>
    Promise Finally(F&& f) const
    {
        Promise next;
        OnSettled([next, f = std::forward<F>(f)](State& s) mutable {
            try {
                f();
            } catch (...) {
                next.Reject(std::current_exception());
                return;
            }
            next.SettleFrom(s);
        });
        return next;
    }

    // Ends a chain: a rejection that reaches here, or an exception from a handler, is logged.
    void Done() const
    {
        OnSettled([](State& s) {
            if (s.status == Status::Rejected)
                detail::LogPromiseRejection("unhandled promise rejection", s.error);
        });
    }
    template<class F>
    void Done(F&& onResolved) const
    {
        Done(std::forward<F>(onResolved), [](std::exception_ptr e) {
            detail::LogPromiseRejection("unhandled promise rejection", e);
        });
    }
    template<class F, class G>
    void Done(F&& onResolved, G&& onRejected) const
    {
        OnSettled([f = std::forward<F>(onResolved), g = std::forward<G>(onRejected)](State& s) mutable {
            try {
                if (s.status == Status::Resolved)
                    CallWithValue(f, s);
                else
                    g(s.error);
            } catch (...) {
                detail::LogPromiseRejection("promise handler in Done", std::current_exception());
            }
        });
    }

    // Resolves with every value in input order once all resolve; rejects with the first rejection.
    // Promise<void>::All gives a Promise<void>.
    static auto All(const std::vector<Promise>& promises)
    {
        using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
        Promise<Result> result;
        if (promises.empty()) {
            if constexpr (std::is_void_v<T>)
                result.Resolve();
            else
                result.Resolve(std::vector<T>{});
            return result;
        }
        struct Gather {
            std::vector<std::optional<Stored>> values;
            std::size_t remaining;
        };
        auto gather = std::make_shared<Gather>(Gather{std::vector<std::optional<Stored>>(promises.size()), promises.size()});
        for (std::size_t i = 0; i < promises.size(); ++i) {
            Promise input = promises[i];
            input.OnSettled([result, gather, i](State& s) mutable {
                if (!result.IsPending())
                    return;
                if (s.status == Status::Rejected) {
                    result.Reject(s.error);
                    return;
                }
                gather->values[i] = *s.value;
                if (--gather->remaining > 0)
                    return;
                if constexpr (std::is_void_v<T>)
                    result.Resolve();
                else {
                    std::vector<T> values;
                    values.reserve(gather->values.size());
                    for (auto& v : gather->values)
                        values.push_back(std::move(*v));
                    result.Resolve(std::move(values));
                }
            });
        }
        return result;
    }

    // Settles like the first input to settle. An empty input is rejected with an argument error.
    static Promise Race(const std::vector<Promise>& promises)
    {
        if (promises.empty())
            return Rejected(std::invalid_argument("Race needs at least one promise"));
        Promise result;
        for (auto input : promises) {
            input.OnSettled([result](State& s) mutable {
                if (result.IsPending())
                    result.SettleFrom(s);
            });
        }
        return result;
    }

    // Calls each function once the promise of the one before has resolved; resolves after the last
    // and rejects at the first rejection (or exception), calling none after it.
    static Promise Sequence(const std::vector<std::function<Promise()>>& steps) requires std::is_void_v<T>
    {
        Promise chain = Resolved();
        for (const auto& step : steps)
            chain = chain.Then([step] { return step(); });
        return chain;
    }

    bool operator==(const Promise& other) const { return _state == other._state; }

private:
    template<class>
    friend class Promise;

    template<class F>
    static decltype(auto) CallWithValue(F& f, State& s)
    {
        if constexpr (std::is_void_v<T>)
            return f();
        else
            return f(std::as_const(*s.value));
    }

    void OnSettled(typename State::Continuation continuation) const
    {
        _state->observed = true;
        if (_state->status == Status::Pending)
            _state->continuations.push_back(std::move(continuation));
        else
            continuation(*_state);
    }

    void ForwardTo(Promise& next) const
    {
        OnSettled([next](State& s) mutable { next.SettleFrom(s); });
    }

    void SettleFrom(State& source)
    {
        Settle(source.status, source.value, source.error);
    }

    void Settle(Status status, std::optional<Stored> value, std::exception_ptr error)
    {
        // Held: a continuation may drop the last other handle to this state.
        auto state = _state;
        if (state->status != Status::Pending) {
            detail::WarnPromiseAlreadySettled();
            return;
        }
        state->status = status;
        state->value = std::move(value);
        state->error = std::move(error);
        auto continuations = std::move(state->continuations);
        state->continuations.clear();
        for (auto& continuation : continuations)
            continuation(*state);
    }

    std::shared_ptr<State> _state;
};

} // namespace engine
