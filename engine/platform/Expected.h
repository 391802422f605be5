#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// The error half of an Expected, so that a result whose value and error have the same type
// (bytes and a message, both std::string) stays unambiguous: `return Unexpected("bad input");`.
template<class E>
struct Unexpected {
    E error;
};
template<class E>
Unexpected(E) -> Unexpected<E>;

// A value or the reason there is none: what an operation with an expected failure returns
// (I/O, parsing, decoding outside input). A stand-in for std::expected, which g++ 12 lacks.
template<class T, class E = std::string>
class Expected {
public:
    Expected(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    template<class G>
    Expected(Unexpected<G> failure) : _state(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool HasValue() const { return _state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // Reading the value of a failure (or the error of a success) throws std::bad_variant_access.
    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    const E& Error() const { return std::get<1>(_state); }

    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    T ValueOr(T fallback) const& { return HasValue() ? Value() : std::move(fallback); }

private:
    std::variant<T, E> _state;
};

} // namespace engine
