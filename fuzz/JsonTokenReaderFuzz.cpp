// The client's JSON reader against the library's own parse, which defines it: for any input both
// succeed or both fail with the same message, and a value read is the same value, member order,
// kinds of numbers and all; and the token reader alone takes exactly the texts the library's
// accept() takes.
#include "FuzzSupport.h"

#include <cmath>

#include "engine/codec/Json.h"

namespace {

bool Same(const engine::Json& a, const engine::Json& b)
{
    if (a.type() != b.type())
        return false;
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !Same(x.value(), y.value()))
                return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_number_float())
        return a.get<double>() == b.get<double>() && std::signbit(a.get<double>()) == std::signbit(b.get<double>());
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    auto ours = engine::ParseJson(text);
    engine::Json reference;
    std::string referenceError;
    try {
        reference = engine::Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        referenceError = engine::DescribeJsonError(e);
    }
    if (engine::JsonTokenReader::Accepts(text) != nlohmann::json::accept(text))
        fuzz::Fail("the token reader and the library's accept() disagree");
    if (ours.HasValue() != referenceError.empty())
        fuzz::Fail(ours ? "a text the library refuses was read" : "a text the library reads was refused");
    if (!ours && ours.Error() != referenceError)
        fuzz::Fail("the fault is described differently");
    if (ours && !Same(*ours, reference))
        fuzz::Fail("the value read differs from the library's");
    return 0;
}
