#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"

namespace vorlApp::models::types {

// Five resource amounts: money and the four trade wares. The type of every stock, storage limit,
// price, loot and reward. A value: fixed once built, compared amount by amount. Products and
// differences wrap around in 32 bits like the server's arithmetic instead of overflowing.
class Ware {
public:
    constexpr Ware() = default;
    constexpr Ware(std::int32_t money, std::int32_t whisky, std::int32_t bubbly, std::int32_t schnaps, std::int32_t beer)
        : _money(money), _whisky(whisky), _bubbly(bubbly), _schnaps(schnaps), _beer(beer)
    {
    }
    // Money alone, no trade wares.
    constexpr explicit Ware(std::int32_t money) : _money(money) {}

    constexpr std::int32_t money() const { return _money; }
    constexpr std::int32_t whisky() const { return _whisky; }
    constexpr std::int32_t bubbly() const { return _bubbly; }
    constexpr std::int32_t schnaps() const { return _schnaps; }
    constexpr std::int32_t beer() const { return _beer; }

    // The amount of the resource named "money", "whisky", "bubbly", "schnaps" or "beer"; any other
    // name throws ArgumentException("resource type " + res + " invalid").
    std::int32_t operator[](std::string_view res) const;

    // Every amount at most (at least) the other's. Neither is the negation of the other: with more
    // money and less beer than w, a ware is neither <= w nor >= w.
    bool operator<=(const Ware& other) const;
    bool operator>=(const Ware& other) const;
    bool operator==(const Ware& other) const = default;

    Ware operator*(std::int32_t n) const;
    // Amount by amount; results may be negative.
    Ware operator-(const Ware& other) const;

    // "money=N, whisky=N, bubbly=N, schnaps=N, beer=N".
    std::string ToString() const;

private:
    std::int32_t _money = 0;
    std::int32_t _whisky = 0;
    std::int32_t _bubbly = 0;
    std::int32_t _schnaps = 0;
    std::int32_t _beer = 0;
};

// Keys "money", "whisky", "bubbly", "schnaps", "beer"; an absent key is 0.
void from_json(const engine::Json& json, Ware& ware);
// The same straight from the text (engine/codec/JsonReaderFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Ware& ware);
// The amounts that are not 0, as the server writes a ware.
void to_json(engine::Json& json, const Ware& ware);

} // namespace vorlApp::models::types
