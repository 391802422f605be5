/*
 * Decodes and encodes the answer envelope of a socket request. Parse first tries
 * ReadPlainEnvelope, one pass over the tokens that accepts the usual form; what it declines goes
 * to the JSON parser and from_json, which also take numeric headers and floats without a fraction,
 * and which supply the error texts. The quick pass must therefore decline whatever it would read
 * differently from from_json. The body stays compressed in the struct until
 * GetDecompressedResponse unpacks it, and the time headers stay texts until they are asked for.
 */
#include "core/HttpSocketResponse.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/Utilities.h"
#include "engine/codec/Base64.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/JsonTokenReader.h"

namespace vorlApp::core {
namespace {

// Milliseconds of 0001-01-01 and of 9999-12-31 23:59:59.999 since 1970, the range of a date-time.
constexpr std::int64_t FIRST_MS = -62'135'596'800'000;
constexpr std::int64_t LAST_MS = 253'402'300'799'999;

std::optional<engine::DateTime> EpochMilliseconds(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    auto ms = engine::ParseIntegerKey<std::int64_t>(*text);
    // Both bounds are allowed: 253402300799999 gives a time, one more gives nothing. The check
    // comes first, so the conversion only sees values a date-time can hold.
    if (!ms || *ms < FIRST_MS || *ms > LAST_MS)
        return std::nullopt;
    return engine::FromUnixMilliseconds(*ms);
}

std::int32_t ReadInt32(const engine::Json& json, const char* key)
{
    const auto* member = engine::json_detail::Member(json, key);
    if (!member)
        return 0;
    // A float passes when it has no fraction: 200.0 reads as 200, while 200.5 is an error. Whether
    // the number fits the target is left to TryGet.
    const bool integral = member->is_number_integer()
        || (member->is_number_float() && std::trunc(member->get<double>()) == member->get<double>());
    std::int32_t value = 0;
    if (!integral || !engine::json_detail::TryGet(*member, value))
        throw engine::CodecError(fmt::format("\"{}\" is not a 32-bit integer", key));
    return value;
}

// Header values are texts; numbers and booleans are taken in their JSON spelling, as a lenient
// reader would, since a header such as "x-server-in" is a number in all but type.
std::map<std::string, std::string> ReadHeaders(const engine::Json& json)
{
    std::map<std::string, std::string> headers;
    const auto* member = engine::json_detail::Member(json, "headers");
    if (!member)
        return headers;
    if (!member->is_object())
        throw engine::CodecError("\"headers\" is not an object");
    for (auto it = member->begin(); it != member->end(); ++it) {
        const auto& value = it.value();
        // The number 1700000000000 becomes the text "1700000000000" and true becomes "true". A
        // null is skipped as if the header were absent; a list or an object fails the whole
        // envelope.
        if (value.is_string())
            headers.insert_or_assign(it.key(), value.get<std::string>());
        else if (value.is_number() || value.is_boolean())
            headers.insert_or_assign(it.key(), engine::Dump(value));
        else if (!value.is_null())
            throw engine::CodecError(fmt::format("header \"{}\" is not a text", it.key()));
    }
    return headers;
}

} // namespace

std::optional<std::string> HttpSocketResponse::Header(const char* name) const
{
    auto it = headers.find(name);
    if (it == headers.end())
        return std::nullopt;
    return it->second;
}

void HttpSocketResponse::SetHeader(const char* name, std::optional<std::string> value)
{
    // Only this setter turns an empty value into absence; an envelope read from the wire may hold
    // a header whose text is empty.
    if (!value || value->empty())
        headers.erase(name);
    else
        headers.insert_or_assign(name, std::move(*value));
}

std::optional<engine::DateTime> HttpSocketResponse::GetServerIn() const
{
    return EpochMilliseconds(serverIn());
}

std::optional<engine::DateTime> HttpSocketResponse::GetServerOut() const
{
    return EpochMilliseconds(serverOut());
}

engine::Expected<std::string> HttpSocketResponse::GetDecompressedResponse() const
{
    // A missing body is a valid answer, so it must not reach Unzip, where empty data would have to
    // count as gzip.
    if (response.empty())
        return std::string();
    return Utilities::Unzip(response);
}

namespace {

// The envelope as the server writes it, read straight from the text: integer "requestID" and
// "statusCode", "headers" of texts, "response" in base64, each member once. Nothing for anything
// else (null members, other kinds, a repeated name, a fault), which the parse of the envelope
// settles as it always has; so the body is never copied through a JSON value on the way.
std::optional<HttpSocketResponse> ReadPlainEnvelope(std::string_view text)
{
    using Token = engine::JsonTokenReader::Token;
    engine::JsonTokenReader reader(text);
    if (reader.Next() != Token::BeginObject)
        return std::nullopt;
    HttpSocketResponse out;
    unsigned seen = 0;
    // Takes both kinds of whole-number token and checks the range before the cast, so 2147483648
    // is declined rather than wrapped. Any other token, a null for instance, returns false and
    // leaves the target alone.
    auto readInt32 = [&reader](Token value, std::int32_t& target) {
        if (value == Token::Unsigned && reader.Unsigned() <= std::uint64_t(std::numeric_limits<std::int32_t>::max()))
            target = std::int32_t(reader.Unsigned());
        else if (value == Token::Integer && std::in_range<std::int32_t>(reader.Integer()))
            target = std::int32_t(reader.Integer());
        else
            return false;
        return true;
    };
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        // A fault or an early end of the text is neither a key nor the closing brace, so it leaves
        // here and the loop cannot run on.
        if (token != Token::Key)
            return std::nullopt;
        const std::string_view key = reader.Text();
        // One bit for each known member: after "requestID" and "headers", seen is 1 | 4 = 5, and a
        // second "headers" finds its bit set and gives up. An unknown name gets 0, which never
        // clashes, so unknown members may repeat.
        unsigned bit = key == "requestID" ? 1u : key == "statusCode" ? 2u : key == "headers" ? 4u : key == "response" ? 8u : 0u;
        if (bit & seen)
            return std::nullopt;
        seen |= bit;
        const Token value = reader.Next();
        bool read = true;
        switch (bit) {
        case 1:
            read = readInt32(value, out.requestID);
            break;
        case 2:
            read = readInt32(value, out.statusCode);
            break;
        case 4:
            read = value == Token::BeginObject;
            // When the value is no object, the loop starts at EndObject and reads no further
            // token.
            for (Token header = read ? reader.Next() : Token::EndObject; read && header != Token::EndObject; header = reader.Next()) {
                read = header == Token::Key;
                if (!read)
                    break;
                // Copied before the next token is read, because Text() then gives the header's
                // value.
                std::string name(reader.Text());
                // emplace reports false for a name already held, so a repeated header declines the
                // envelope just as a value that is no text does.
                read = reader.Next() == Token::String && out.headers.emplace(std::move(name), std::string(reader.Text())).second;
            }
            break;
        case 8: {
            if (value != Token::String)
                return std::nullopt;
            auto bytes = engine::Base64Decode(reader.Text());
            // No error is made here; from_json decodes the same member again and names it in its
            // error.
            if (!bytes)
                return std::nullopt;
            out.response = std::move(*bytes);
            break;
        }
        default:
            // Skips a nested value whole, so that the next token is again a key or the end of the
            // envelope.
            read = reader.SkipValue(value);
        }
        if (!read)
            return std::nullopt;
    }
    // Anything after the closing brace declines the envelope too.
    if (reader.Next() != Token::End)
        return std::nullopt;
    return out;
}

} // namespace

engine::Expected<HttpSocketResponse> HttpSocketResponse::Parse(std::string_view text)
{
    if (auto plain = ReadPlainEnvelope(text))
        return std::move(*plain);
    auto json = engine::ParseJson(text);
    if (!json)
        return engine::Unexpected(json.Error());
    // The decoding below reports faults by throwing; they are turned into error values here, so
    // callers of Parse need only look at the result.
    try {
        return json->get<HttpSocketResponse>();
    } catch (const engine::CodecError& e) {
        return engine::Unexpected(std::string(e.what()));
    } catch (const nlohmann::json::exception& e) {
        return engine::Unexpected(engine::DescribeJsonError(e));
    }
}

void from_json(const engine::Json& json, HttpSocketResponse& response)
{
    if (!json.is_object())
        throw engine::CodecError("an answer envelope must be a JSON object");
    // Filled apart and moved over at the end, so a throw halfway leaves the caller's object as it
    // was.
    HttpSocketResponse out;
    out.requestID = ReadInt32(json, "requestID");
    out.statusCode = ReadInt32(json, "statusCode");
    out.headers = ReadHeaders(json);
    if (const auto* body = engine::json_detail::Member(json, "response")) {
        if (!body->is_string())
            throw engine::CodecError("\"response\" is not a text");
        auto bytes = engine::Base64Decode(body->get_ref<const std::string&>());
        if (!bytes)
            throw engine::CodecError("\"response\" is not base64");
        out.response = std::move(*bytes);
    }
    response = std::move(out);
}

void to_json(engine::Json& json, const HttpSocketResponse& response)
{
    json = engine::Json::object();
    json["requestID"] = response.requestID;
    json["statusCode"] = response.statusCode;
    // Written even when there are no headers, as an empty object.
    json["headers"] = engine::Json::object();
    for (const auto& [name, value] : response.headers)
        json["headers"][name] = value;
    if (!response.response.empty())
        json["response"] = engine::Base64Encode(response.response);
}

} // namespace vorlApp::core
