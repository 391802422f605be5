#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/codec/TypeBinder.h"

namespace vorlApp::core::actions {

// The "$type" table: which class decodes an object the server tagged with a name. One table holds
// the names of every polymorphic family the server sends (server events, profiles, payment
// products), because the server's names are unique across them; each entry also records the
// family (base class) it belongs to, so that a decode for one family refuses another family's name.
class TypeMappings {
public:
    template<class Base>
    using Decoder = typename engine::TypeBinder<Base>::Decoder;

    template<class Base, class T>
    TypeMappings& Add(std::string name)
    {
        return Add<Base>(std::move(name), engine::TypeBinder<Base>::template DecoderFor<T>());
    }
    // Replaces an entry of the same name.
    template<class Base>
    TypeMappings& Add(std::string name, Decoder<Base> decoder)
    {
        _entries.insert_or_assign(std::move(name), Entry{std::type_index(typeid(Base)), std::move(decoder)});
        return *this;
    }
    // Every name of a family's binder (the registration functions of the model folders fill one).
    template<class Base>
    TypeMappings& AddAll(const engine::TypeBinder<Base>& binder)
    {
        for (const std::string& name : binder.Names())
            Add<Base>(name, [binder](const engine::Json& json) { return binder.Decode(json); });
        return *this;
    }

    // Writes every entry of this table into `target`, replacing entries of the same name there.
    void WriteInto(TypeMappings& target) const;

    bool Contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    std::size_t Size() const { return _entries.size(); }
    std::vector<std::string> Names() const;

    // The decoder of `name` when it belongs to the family Base; null when the name is unknown or
    // belongs to another family (`known` tells which).
    template<class Base>
    const Decoder<Base>* Find(std::string_view name, bool* known = nullptr) const
    {
        auto it = _entries.find(name);
        if (known)
            *known = it != _entries.end();
        if (it == _entries.end() || it->second.base != std::type_index(typeid(Base)))
            return nullptr;
        return std::any_cast<Decoder<Base>>(&it->second.decoder);
    }

private:
    struct Entry {
        std::type_index base;
        std::any decoder;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace vorlApp::core::actions
