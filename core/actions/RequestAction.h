#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/actions/FieldMap.h"
#include "core/actions/Response.h"
#include "core/actions/Result.h"
#include "core/caching/SocketHttpCacheable.h"

namespace vorlApp::core {
struct HttpSocketResponse;
}

namespace vorlApp::core::actions {

class Binder;
class HttpMethod;

template<class T = void>
class RequestAction;

// A request as the application and the link see it, whatever its result type. Requests are shared
// objects (std::make_shared): the link or the wait queue keeps one alive until its road ends.
template<>
class RequestAction<void> : public caching::SocketHttpCacheable, public std::enable_shared_from_this<RequestAction<void>> {
public:
    ~RequestAction() override = default;

    virtual const Binder& GetBinder() const = 0;
    virtual const FieldMap& GetFields() const = 0;
    virtual const FieldMap& GetHeaders() const = 0;
    // Text as it is, integers in decimal, truth values "1" and "0". A name used twice throws.
    virtual void AddField(std::string name, std::string_view value) = 0;
    virtual void AddField(std::string name, std::int32_t value) = 0;
    virtual void AddField(std::string name, bool value) = 0;
    // Without it a text literal would pick the bool overload.
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string_view(value)); }
    virtual void AddHeader(std::string name, std::string_view value) = 0;
    virtual const HttpMethod& GetHttpMethod() const = 0;

    // The four outcomes of an answer, and the time-out (no answer).
    virtual void OnHttpError(const HttpSocketResponse* response) = 0;
    virtual void OnJsonError(const std::exception& error) = 0;

    // The answer body decoded as this request's Response<T>, for the typed steps of the road.
    class DecodedAnswer {
    public:
        virtual ~DecodedAnswer() = default;
        virtual const Result& GetResult() const = 0;
    };
    // Throws for an unreadable body (not JSON, an unknown "$type", no "result").
    virtual std::unique_ptr<DecodedAnswer> DecodeAnswer(std::string_view raw) const = 0;
    virtual void OnErrorAnswer(DecodedAnswer& answer) = 0;
    virtual void OnSuccessAnswer(DecodedAnswer& answer) = 0;
    // Ends a road that none of the outcomes above ended (a failed send): the request's buttons
    // become interactable again.
    virtual void ReleaseButtons() = 0;
};

// The typed request: T is the class of its answer's "result".
template<class T>
class RequestAction : public virtual RequestAction<> {
    static_assert(std::is_base_of_v<Result, T>, "a request's result derives from Result");

public:
    virtual void OnError(Response<T>& response) = 0;
    virtual void OnSuccess(Response<T>& response) = 0;

    std::unique_ptr<DecodedAnswer> DecodeAnswer(std::string_view raw) const final
    {
        return std::make_unique<Decoded>(DecodeResponse<T>(raw, GetBinder()));
    }
    void OnErrorAnswer(DecodedAnswer& answer) final { OnError(static_cast<Decoded&>(answer).response); }
    void OnSuccessAnswer(DecodedAnswer& answer) final { OnSuccess(static_cast<Decoded&>(answer).response); }

private:
    struct Decoded final : DecodedAnswer {
        explicit Decoded(Response<T> r) : response(std::move(r)) {}
        const Result& GetResult() const override { return response.result; }
        Response<T> response;
    };
};

} // namespace vorlApp::core::actions
