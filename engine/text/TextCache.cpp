/*
 * Keeps set texts in a list ordered by last use, newest first, with an index from key to list
 * node.
 */
#include "engine/text/TextCache.h"

namespace engine {

const TextCache::Entry* TextCache::Find(const std::string& key)
{
    auto it = _index.find(key);
    if (it == _index.end())
        return nullptr;
    // Splicing relinks the node without copying it, so the iterator held in _index stays valid.
    _items.splice(_items.begin(), _items, it->second);
    return &it->second->entry;
}

void TextCache::Add(const std::string& key, Entry entry)
{
    if (auto it = _index.find(key); it != _index.end()) {
        _pixels -= it->second->pixels;
        _items.erase(it->second);
        _index.erase(it);
    }
    const auto& bitmap = entry.image.bitmap;
    // Counted before entry is moved from, since bitmap refers into it.
    const std::size_t pixels =
        bitmap ? static_cast<std::size_t>(bitmap->Width()) * static_cast<std::size_t>(bitmap->Height()) : 0;
    _items.push_front({key, std::move(entry), pixels});
    _index[key] = _items.begin();
    _pixels += pixels;
    // The newest entry stays even when it alone exceeds MAX_PIXELS.
    while (_items.size() > 1 && (_items.size() > MAX_ENTRIES || _pixels > MAX_PIXELS)) {
        _pixels -= _items.back().pixels;
        _index.erase(_items.back().key);
        _items.pop_back();
    }
}

void TextCache::Clear()
{
    _items.clear();
    _index.clear();
    _pixels = 0;
}

} // namespace engine
