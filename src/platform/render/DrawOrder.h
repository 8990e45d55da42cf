#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ka {

class Drawable;

// A scene's drawables, shown or not, in the order they are drawn: the world ones by sorting layer,
// sorting order, depth (far first, so nearer draws on top) and creation, then the screen ones by
// sorting order and creation. What comes later is on top, for the eye and for the pointer.
// The sorting fields, the screen flag and the depth may change at any time, so the order is kept
// between frames and repaired before each use: one insertion pass, linear when nothing moved, and
// nothing allocated once the room is there.
class DrawOrder {
public:
    struct Key {
        bool screen = false;
        int layer = 0;  // world only
        int order = 0;
        float nearness = 0;  // minus the depth; world only
        // Ties go by creation: the object's, then the drawable's among that object's own.
        std::uint64_t objectCreation = 0;
        std::uint64_t creation = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Drawable* drawable;
        Key key;
        bool shown;  // live and not being destroyed, as of the last repair
    };

    // A new drawable joins the order at the next repair; creation counts are the scene's.
    void add(Drawable& drawable, std::uint64_t objectCreation, std::uint64_t creation);
    template <class Gone>
    void removeIf(Gone gone) {
        std::erase_if(entries_, [&gone](const Entry& e) { return gone(*e.drawable); });
        // With entries still to sort in, the screen part is found again by the next repair.
        firstScreen_ = added_ ? 0 : firstScreenEntry();
    }

    // Brings the order in line with the drawables as they are now.
    void repair();
    // As of the last repair: everything, and its screen-space tail.
    std::span<const Entry> all() const { return entries_; }
    std::span<const Entry> screen() const { return std::span<const Entry>(entries_).subspan(firstScreen_); }

private:
    static void refresh(Key& key, const Drawable& drawable);
    std::size_t firstScreenEntry() const;

    std::vector<Entry> entries_;
    std::size_t firstScreen_ = 0;
    bool added_ = false;  // entries appended since the last repair
};

}  // namespace ka
