/*
 * Looks a name up among the pictures already made and, on a miss, in the manifest, then keeps the
 * new sprite or the marker under that name. One State, guarded by its mutex, holds the manifest
 * and the pictures. Get only prepares a sprite: the callback it hands over paints later and takes
 * the same mutex, so pixels must not be asked for while that mutex is held. PaintWaiting therefore
 * collects the unpainted sprites under the lock and paints them after releasing it.
 */
#include "engine/art/SpriteLibrary.h"

#include "engine/art/ArtManifest.h"
#include "engine/art/SpriteMaker.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

// The methods do not lock; their caller must already hold mutex.
struct State {
    std::mutex mutex;
    ArtManifest manifest;
    bool loaded = false;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> made;
    std::set<std::string, std::less<>> logged;
    // Whether every picture in made is painted.
    bool allPainted = true;

    // Load leaves logged alone, so a line stays silent when a later manifest has the same problem.
    void LogOnce(const std::string& line)
    {
        if (logged.insert(line).second)
            Log::Error(line);
    }

    void Load(std::string_view json)
    {
        std::vector<std::string> problems;
        manifest = ArtManifest::Parse(json, problems);
        for (const auto& problem : problems)
            LogOnce(problem);
        // Names have to be looked up again in the new manifest.
        made.clear();
        allPainted = true;
        loaded = true;
    }

    // Parses the built-in manifest at first need, unless LoadManifest has already supplied one.
    ArtManifest& Manifest()
    {
        if (!loaded)
            Load(ArtManifest::BuiltIn());
        return manifest;
    }
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (auto it = state.made.find(name); it != state.made.end())
        return it->second;
    std::vector<long long> numbers;
    // entry points into the manifest, which LoadManifest may replace before the picture is
    // painted, so the callback captures a copy.
    const ArtEntry* entry = state.Manifest().Find(name, numbers);
    std::shared_ptr<const Sprite> sprite;
    if (!entry) {
        state.LogOnce("art: no picture named '" + std::string(name) + "'");
        // Kept in made like a real picture, so the next request for this name ends at the first
        // lookup.
        sprite = Marker();
    } else {
        // Painted under the library's lock, as the text renderer it draws glyphs with is shared;
        // what it cannot draw is logged then.
        sprite = SpriteMaker::Make(std::string(name), *entry, [name = std::string(name), entry = *entry, numbers] {
            State& library = GetState();
            std::lock_guard painting(library.mutex);
            std::vector<std::string> problems;
            auto bitmap = SpriteMaker::Paint(name, entry, numbers, problems);
            for (const auto& problem : problems)
                library.LogOnce(problem);
            return bitmap;
        });
    }
    state.made.emplace(std::string(name), sprite);
    state.allPainted = state.allPainted && sprite->texture.Painted();
    return sprite;
}

void SpriteLibrary::PaintWaiting(double seconds)
{
    const auto start = std::chrono::steady_clock::now();
    State& state = GetState();
    std::vector<std::shared_ptr<const Sprite>> waiting;
    {
        std::lock_guard lock(state.mutex);
        if (state.allPainted)
            return;
        for (const auto& [name, sprite] : state.made)
            if (!sprite->texture.Painted())
                waiting.push_back(sprite);
    }
    // Painting takes the library's lock itself.
    std::size_t painted = 0;
    for (; painted < waiting.size(); ++painted) {
        // Checked before each picture: the last one started may run past the limit, and a limit of
        // 0 paints none.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        waiting[painted]->texture.Get();
    }
    if (painted == waiting.size()) {
        std::lock_guard lock(state.mutex);
        // Counted afresh, since another thread may have added pictures while the lock was free.
        state.allPainted = std::all_of(state.made.begin(), state.made.end(),
                                       [](const auto& entry) { return entry.second->texture.Painted(); });
    }
}

bool SpriteLibrary::Has(std::string_view name)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::vector<long long> numbers;
    return state.Manifest().Find(name, numbers) != nullptr;
}

std::shared_ptr<const Sprite> SpriteLibrary::Marker()
{
    static const std::shared_ptr<const Sprite> marker = SpriteMaker::MakeMarker();
    return marker;
}

std::vector<std::string> SpriteLibrary::Names()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.Manifest().Names();
}

void SpriteLibrary::LoadManifest(std::string_view json)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.Load(json);
}

void SpriteLibrary::LoadBuiltInManifest()
{
    LoadManifest(ArtManifest::BuiltIn());
}

} // namespace engine
