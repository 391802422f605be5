#include "models/types/Ware.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::models::types {
namespace {

// The server computes in 32 bits and wraps; so do we, without undefined behaviour.
std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

std::int32_t Ware::operator[](std::string_view res) const
{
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
    return Ware(WrappingMultiply(_money, n), WrappingMultiply(_whisky, n), WrappingMultiply(_bubbly, n),
        WrappingMultiply(_schnaps, n), WrappingMultiply(_beer, n));
}

Ware Ware::operator-(const Ware& other) const
{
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
    std::int32_t money = 0, whisky = 0, bubbly = 0, schnaps = 0, beer = 0;
    engine::ReadMember(json, "money", money);
    engine::ReadMember(json, "whisky", whisky);
    engine::ReadMember(json, "bubbly", bubbly);
    engine::ReadMember(json, "schnaps", schnaps);
    engine::ReadMember(json, "beer", beer);
    ware = Ware(money, whisky, bubbly, schnaps, beer);
}

void to_json(engine::Json& json, const Ware& ware)
{
    json = engine::Json::object();
    for (const char* name : {"money", "whisky", "bubbly", "schnaps", "beer"}) {
        if (ware[name] != 0)
            json[name] = ware[name];
    }
}

} // namespace vorlApp::models::types
