#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/actions/TypeMappings.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

// Resolves "$type" names through a TypeMappings table while an answer or a push is decoded. A
// binder is immutable; requests with names of their own get a binder over their names merged with
// the default table.
//
// Decoders of polymorphic members (a profile inside a result) reach the binder of the decode in
// progress through Current(); the road opens a Scope around every decode. Main thread only.
class Binder {
public:
    explicit Binder(TypeMappings mappings) : _mappings(std::move(mappings)) {}

    const TypeMappings& Mappings() const { return _mappings; }

    // Decodes one object of the family Base. JSON null gives nullptr. Throws engine::CodecError for
    // a value that is no object, a missing or non-text "$type", a name the table does not hold, and
    // a name of another family; the decoder's own errors pass through.
    template<class Base>
    std::unique_ptr<Base> Decode(const engine::Json& json) const
    {
        if (json.is_null())
            return nullptr;
        std::string_view name = TypeName(json);
        bool known = false;
        const auto* decoder = _mappings.Find<Base>(name, &known);
        if (!decoder)
            throw engine::CodecError(NotFoundMessage(name, known));
        return (*decoder)(json);
    }

    // Every element of a JSON array, in order; the first element that fails fails the whole array.
    template<class Base>
    std::vector<std::unique_ptr<Base>> DecodeArray(const engine::Json& json) const
    {
        if (!json.is_array())
            throw engine::CodecError(std::string("expected an array, got ") + json.type_name());
        std::vector<std::unique_ptr<Base>> out;
        out.reserve(json.size());
        for (const auto& element : json)
            out.push_back(Decode<Base>(element));
        return out;
    }

    // The binder of the innermost open Scope; the default binder outside any.
    static const Binder& Current();

    // Makes a binder current for a decode; scopes nest.
    class Scope {
    public:
        explicit Scope(const Binder& binder);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Binder* _previous;
    };

private:
    // The "$type" text of an object; throws CodecError when there is none.
    static std::string_view TypeName(const engine::Json& json);
    static std::string NotFoundMessage(std::string_view name, bool knownElsewhere);

    TypeMappings _mappings;
};

} // namespace vorlApp::core::actions
