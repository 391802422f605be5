// The answer road's readers: the "httpResponse" envelope, its base64 and gzip body, and the body as
// the JSON of a request's Response<T> (the models and events every answer may carry, then the
// result). The input is read both as an envelope and as a body already unwrapped, so that the
// fuzzer reaches the body's reader without having to build valid gzip.
#include "FuzzSupport.h"

#include "core/HttpSocketResponse.h"
#include "core/actions/GetBattleInfo.h"
#include "core/actions/GetBattles.h"
#include "core/actions/GetChallengeOverview.h"
#include "core/actions/GetGroup.h"
#include "core/actions/GetUser.h"

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Decodes a body as the answer of one request of class R (its binder, its result).
using Decoder = std::function<void(std::string_view body)>;

template<class R, class... Args>
Decoder DecoderOf(Args... args)
{
    auto request = std::make_shared<R>(args...);
    return [request](std::string_view body) { (void)request->DecodeAnswer(body); };
}

const std::vector<Decoder>& Requests()
{
    using namespace vorlApp::core::actions;
    static const std::vector<Decoder> requests{
        DecoderOf<GetUser>(1),
        DecoderOf<GetGroup>(1),
        DecoderOf<GetBattles>(),
        DecoderOf<GetBattleInfo>(1),
        DecoderOf<GetChallengeOverview>(),
    };
    return requests;
}

// One request per input, chosen by its size: a body with every model takes long enough to decode
// that five decodings of it could pass for a hang.
void DecodeBody(std::string_view body, std::size_t choice)
{
    const Decoder& decode = Requests()[choice % Requests().size()];
    try {
        decode(body);
    } catch (const std::exception&) {
        // An unreadable body is an expected outcome: the road reports it as a JSON error.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const std::string_view input = fuzz::Text(data, size);
    if (auto envelope = vorlApp::core::HttpSocketResponse::Parse(input)) {
        (void)envelope->GetServerIn();
        (void)envelope->GetServerOut();
        if (auto body = envelope->GetDecompressedResponse())
            DecodeBody(*body, size);
    }
    DecodeBody(input, size);
    return 0;
}
