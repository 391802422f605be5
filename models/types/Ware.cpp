/*
 * Implements the arithmetic, comparison, lookup by name and JSON forms of a bundle of five
 * resource amounts. Since a Ware cannot be changed amount by amount, both readers fill a plain
 * struct through one shared key list and then build the ware from it. Writing goes through the
 * lookup by name, so its key list has to match the names that operator[] accepts.
 */
#include "models/types/Ware.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"

namespace vorlApp::models::types {
namespace {

// The server computes in 32 bits and wraps; so do we, without undefined behaviour.
std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b)
{
    // Unsigned arithmetic works modulo 2^32, and the cast back gives the signed value with the
    // same bits: 2000000000 * 2 becomes 4000000000 - 4294967296 = -294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    // Taking 1 from -2147483648 wraps to 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// A ware's amounts as read, before the ware is built from them.
struct Amounts {
    // The zeros matter: a key absent from the input leaves its amount at 0.
    std::int32_t money = 0;
    std::int32_t whisky = 0;
    std::int32_t bubbly = 0;
    std::int32_t schnaps = 0;
    std::int32_t beer = 0;
};

// Pairs each key with its field once for both the parsed and the token reader, so the two cannot
// drift apart. A new resource has to be added here, in FromAmounts and in the Ware functions
// below.
constexpr auto MEMBERS = [](auto& amounts, auto&& member) {
    member("money", amounts.money);
    member("whisky", amounts.whisky);
    member("bubbly", amounts.bubbly);
    member("schnaps", amounts.schnaps);
    member("beer", amounts.beer);
};

Ware FromAmounts(const Amounts& a)
{
    return Ware(a.money, a.whisky, a.bubbly, a.schnaps, a.beer);
}

} // namespace

std::int32_t Ware::operator[](std::string_view res) const
{
    // Names are compared exactly, case included: "Beer" throws.
    if (res == "money")
        return _money;
    if (res == "whisky")
        return _whisky;
    if (res == "bubbly")
        return _bubbly;
    if (res == "schnaps")
        return _schnaps;
    if (res == "beer")
        return _beer;
    throw ArgumentException(fmt::format("resource type {} invalid", res));
}

bool Ware::operator<=(const Ware& other) const
{
    // One larger amount is enough for false: money 5 and beer 1 is not <= money 9 and beer 0,
    // because 1 > 0.
    return _money <= other._money && _whisky <= other._whisky && _bubbly <= other._bubbly
        && _schnaps <= other._schnaps && _beer <= other._beer;
}

bool Ware::operator>=(const Ware& other) const
{
    return _money >= other._money && _whisky >= other._whisky && _bubbly >= other._bubbly
        && _schnaps >= other._schnaps && _beer >= other._beer;
}

Ware Ware::operator*(std::int32_t n) const
{
    // A factor of 0 empties the ware and a negative one flips the signs; nothing is clamped.
    return Ware(WrappingMultiply(_money, n), WrappingMultiply(_whisky, n), WrappingMultiply(_bubbly, n),
        WrappingMultiply(_schnaps, n), WrappingMultiply(_beer, n));
}

Ware Ware::operator-(const Ware& other) const
{
    // A shortage shows as a negative amount: 3 beer less 5 beer is -2.
    return Ware(WrappingSubtract(_money, other._money), WrappingSubtract(_whisky, other._whisky),
        WrappingSubtract(_bubbly, other._bubbly), WrappingSubtract(_schnaps, other._schnaps),
        WrappingSubtract(_beer, other._beer));
}

std::string Ware::ToString() const
{
    return fmt::format("money={}, whisky={}, bubbly={}, schnaps={}, beer={}", _money, _whisky, _bubbly, _schnaps, _beer);
}

void from_json(const engine::Json& json, Ware& ware)
{
    // Reading into a separate struct means that `ware` keeps its old value if the read throws.
    Amounts amounts;
    engine::ReadMemberList(json, amounts, MEMBERS);
    ware = FromAmounts(amounts);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Ware& ware)
{
    Amounts amounts;
    // On false, `ware` is left untouched.
    if (!engine::ReadRecordFromTokens(reader, first, amounts, MEMBERS))
        return false;
    ware = FromAmounts(amounts);
    return true;
}

void to_json(engine::Json& json, const Ware& ware)
{
    // Starting from an empty object makes a ware of zeros come out as {} and not as null.
    json = engine::Json::object();
    for (const char* name : {"money", "whisky", "bubbly", "schnaps", "beer"}) {
        // Amounts left out here are read back as 0, so writing and reading again gives an equal
        // ware. Negative amounts are written.
        if (ware[name] != 0)
            json[name] = ware[name];
    }
}

} // namespace vorlApp::models::types
