#pragma once

#include <cstddef>
#include <string>

namespace bench {

// Answer bodies built from the stand-in's fixture world (tools/devserver/fixtures), members in the
// order the server writes them: {user, town, map, group, wares, all, i18n, con, events, result}.
class WorldBody {
public:
    // The catalogue grown to at least this many bytes of JSON, the size of a real one.
    static constexpr std::size_t SCALED_CATALOGUE_BYTES = 2 * 1024 * 1024;

    // The world as the fixtures have it.
    static const std::string& Unscaled();
    // The world with its catalogue scaled up to SCALED_CATALOGUE_BYTES.
    static const std::string& Scaled();

    // The "httpResponse" argument that carries `body`, as the stand-in sends it: requestID,
    // statusCode, the time headers (and "etag" and "expires" when `cacheable`), and the body
    // gzipped and in base64.
    static std::string Envelope(const std::string& body, bool cacheable);
};

} // namespace bench
