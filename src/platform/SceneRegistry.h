#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ka {

class Scene;

// Scenes by name and build position, each with the builder that places its objects.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };

    // Registers (or replaces) a scene. Build positions are what loading by index uses.
    void add(std::string name, int buildIndex, Builder build);
    const Entry* byName(std::string_view name) const;
    const Entry* byIndex(int buildIndex) const;
    const std::vector<Entry>& all() const { return entries_; }

    // The scenes the game registers (filled in by the content layer at start-up).
    static SceneRegistry& game();

private:
    std::vector<Entry> entries_;
};

}  // namespace ka
