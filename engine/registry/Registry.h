#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A second entry under a tag, or an entry without a tag: the start is refused with this message,
// which names the registry, the tag and both offerers.
class RegistrationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What every registry shares: its name, and the list of all registries, which tests empty
// between cases as a fresh process has them.
class ARegistry {
public:
    ARegistry(const ARegistry&) = delete;
    ARegistry& operator=(const ARegistry&) = delete;

    const std::string& Name() const { return _name; }

    // Empties every registry of the process.
    static void ResetAllForTests();

protected:
    explicit ARegistry(std::string name);
    virtual ~ARegistry();

    virtual void Clear() = 0;
    [[noreturn]] void Refuse(std::string_view tag, std::string_view first, std::string_view second) const;

private:
    std::string _name;
};

// How a lower layer reaches what the layers above it offer. The lower layer declares a registry
// of what it needs, by tag (pages, popup builders, result-window openers, HUD parts, tutorial
// steps), or of one service under the registry's own name (Install/Installed: the battle
// controller, the payment controller); each feature folder adds its entries from its own
// Register(), which the executable calls at start; the lower layer looks them up when it needs
// them. A tag offered twice is a RegistrationError naming both offerers, never silently the
// first. Entries keep their order and their addresses (a deque), so a lookup may be kept until
// the next reset.
template<class T>
class Registry final : public ARegistry {
public:
    struct Entry {
        std::string tag;
        std::string owner;
        T value;
    };

    explicit Registry(std::string name) : ARegistry(std::move(name)) {}
    // A registry whose first entries are its own layer's, offered by owner: they stay through a
    // reset, and an entry above under one of their tags is refused like any other.
    Registry(std::string name, std::string_view owner, std::vector<std::pair<std::string, T>> builtIn)
        : ARegistry(std::move(name))
    {
        for (auto& [tag, value] : builtIn)
            Add(owner, std::move(tag), std::move(value));
        _builtIn = _entries.size();
    }
    ~Registry() override = default;

    // Adds value under tag, offered by owner (the folder that offers it, for the error).
    T& Add(std::string_view owner, std::string tag, T value)
    {
        if (tag.empty())
            Refuse(tag, owner, owner);
        if (const Entry* existing = FindEntry(tag))
            Refuse(tag, existing->owner, owner);
        _entries.push_back(Entry{std::move(tag), std::string(owner), std::move(value)});
        return _entries.back().value;
    }

    const T* Find(std::string_view tag) const
    {
        const Entry* entry = FindEntry(tag);
        return entry ? &entry->value : nullptr;
    }
    T* Find(std::string_view tag)
    {
        const Entry* entry = FindEntry(tag);
        return entry ? const_cast<T*>(&entry->value) : nullptr;
    }
    bool Contains(std::string_view tag) const { return FindEntry(tag) != nullptr; }

    // The one service of a registry that holds one: its entry under the registry's own name.
    T& Install(std::string_view owner, T value) { return Add(owner, Name(), std::move(value)); }
    const T* Installed() const { return Find(Name()); }
    T* Installed() { return Find(Name()); }

    // Tests only: takes an entry back, as a fake installed for part of a test. A built-in entry
    // stays.
    void RemoveForTests(std::string_view tag)
    {
        for (auto it = _entries.begin() + static_cast<std::ptrdiff_t>(_builtIn); it != _entries.end(); ++it)
            if (it->tag == tag) {
                _entries.erase(it);
                return;
            }
    }

    // Every entry, in the order they were added.
    const std::deque<Entry>& Entries() const { return _entries; }
    std::vector<std::string> Tags() const
    {
        std::vector<std::string> tags;
        for (const Entry& entry : _entries)
            tags.push_back(entry.tag);
        return tags;
    }
    bool Empty() const { return _entries.empty(); }

protected:
    void Clear() override { _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(_builtIn), _entries.end()); }

private:
    const Entry* FindEntry(std::string_view tag) const
    {
        for (const Entry& entry : _entries)
            if (entry.tag == tag)
                return &entry;
        return nullptr;
    }

    std::deque<Entry> _entries;
    std::size_t _builtIn = 0;
};

} // namespace engine
