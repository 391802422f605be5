#pragma once

#include "engine/text/TextRenderer.h"

#include <list>
#include <string>
#include <unordered_map>

namespace engine {

// The texts set most recently, by text and settings: the least recently used go once the cache
// holds too many or too many pixels. Pictures handed out stay valid (they are shared).
class TextCache {
public:
    struct Entry {
        TextImage image;
        float measure = 0;
    };

    static constexpr std::size_t MAX_ENTRIES = 4096;
    static constexpr std::size_t MAX_PIXELS = 16u << 20;

    // Marks the entry as just used; valid until the next Add or Clear.
    const Entry* Find(const std::string& key);
    void Add(const std::string& key, Entry entry);
    void Clear();
    std::size_t Size() const { return _items.size(); }

private:
    struct Item {
        std::string key;
        Entry entry;
        std::size_t pixels = 0;
    };

    std::list<Item> _items;
    std::unordered_map<std::string, std::list<Item>::iterator> _index;
    std::size_t _pixels = 0;
};

} // namespace engine
