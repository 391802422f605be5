#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/platform/Expected.h"
#include "engine/platform/Time.h"

namespace vorlApp::core {

// The answer envelope of one request, the argument of the socket event "httpResponse":
// {"requestID": 7, "statusCode": 200, "headers": {"etag": "..."}, "response": "<base64>"}.
// "response" is the gzip-compressed JSON body, base64 on the wire; it may be missing (no body).
// Header names are lower case.
struct HttpSocketResponse {
    static constexpr const char* SERVER_IN_HEADER = "x-server-in";
    static constexpr const char* SERVER_OUT_HEADER = "x-server-out";

    std::int32_t requestID = 0;
    std::int32_t statusCode = 0;
    std::map<std::string, std::string> headers;
    std::string response; // the compressed body's bytes; empty when there is none

    // The header "x-server-in" / "x-server-out" as it stands; nothing when absent.
    std::optional<std::string> serverIn() const { return Header(SERVER_IN_HEADER); }
    std::optional<std::string> serverOut() const { return Header(SERVER_OUT_HEADER); }
    // An empty or missing value removes the header, any other value replaces it.
    void SetServerIn(std::optional<std::string> value) { SetHeader(SERVER_IN_HEADER, std::move(value)); }
    void SetServerOut(std::optional<std::string> value) { SetHeader(SERVER_OUT_HEADER, std::move(value)); }

    // The server's receive and send times: the headers as decimal milliseconds since 1970 (UTC);
    // nothing when the header is absent, no integer, or outside the years 1 to 9999.
    std::optional<engine::DateTime> GetServerIn() const;
    std::optional<engine::DateTime> GetServerOut() const;

    // The body as text: "" without body, an error for data that is no gzip or inflates past
    // Utilities::UNZIP_LIMIT.
    engine::Expected<std::string> GetDecompressedResponse() const;

    // Decodes the envelope's JSON text. Missing and null members keep their defaults; a member of
    // the wrong type, a number out of range or a body that is no base64 is an error that names
    // the member but never quotes the text.
    static engine::Expected<HttpSocketResponse> Parse(std::string_view text);

    bool operator==(const HttpSocketResponse&) const = default;

private:
    std::optional<std::string> Header(const char* name) const;
    void SetHeader(const char* name, std::optional<std::string> value);
};

// Throws engine::CodecError for the faults Parse reports.
void from_json(const engine::Json& json, HttpSocketResponse& response);
// Members in wire order; "response" is left out when there is no body.
void to_json(engine::Json& json, const HttpSocketResponse& response);

} // namespace vorlApp::core
