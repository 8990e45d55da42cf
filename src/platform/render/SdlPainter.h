#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/render/Fonts.h"
#include "platform/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace ka {

// The painter over an SDL renderer: triangles through SDL_RenderGeometry, text as cached SDL_ttf
// textures (rendered white once per string, size and weight, then tinted), so that a label that
// does not change is never set again. Used by the window and by the offscreen surface alike.
// An opaque upright rectangle shaded from top to bottom (a sky) is copied from a prepared
// gradient texture instead, its rows on screen only: shading every pixel of a full-screen pair
// of triangles is slow. Bitmaps are uploaded once into textures and copied.
class SdlPainter : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, FontPaths fonts);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    int width() const override;
    int height() const override;
    void clear(Color c) override;
    void triangles(std::span<const Vertex> vertices, std::span<const int> indices) override;
    void bitmap(const Bitmap& pixels, Vec2 min, Vec2 max, Color tint) override;
    void text(std::string_view utf8, Vec2 anchor, float sizePixels, Color color, TextAlign align,
              bool bold = false) override;
    Vec2 measureText(std::string_view utf8, float sizePixels, bool bold = false) override;

    // Ends a frame: drops the text not drawn or measured for a while.
    void endFrame();
    size_t cachedTextCount() const { return texts_.size(); }

private:
    struct TextKeyView {
        std::string_view text;
        int size;
        bool bold;
    };
    struct TextKey {
        std::string text;
        int size;
        bool bold;
        operator TextKeyView() const { return {text, size, bold}; }
    };
    struct TextKeyHash {
        using is_transparent = void;
        size_t operator()(TextKeyView k) const;
        size_t operator()(const TextKey& k) const { return (*this)(TextKeyView(k)); }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        bool operator()(TextKeyView a, TextKeyView b) const {
            return a.size == b.size && a.bold == b.bold && a.text == b.text;
        }
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;  // null for text that renders to nothing
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    const CachedText& cached(std::string_view utf8, float sizePixels, bool bold);
    // Draws triangles first and first + 1, a quad (a, b, c) and (a, c, d), as a gradient copy
    // when they make such a rectangle.
    bool gradientQuad(std::span<const SDL_Vertex> vertices, std::span<const int> indices, size_t first);
    void flushTriangles(std::span<const SDL_Vertex> vertices);

    // One column of the output's height, the rectangle's rows on screen as last drawn.
    struct CachedGradient {
        SDL_Texture* texture = nullptr;
        int rows = 0;
        float shownTop = -1, shownBottom = -1;
        std::uint64_t lastUsed = 0;
    };

    // A bitmap uploaded once, kept while it is drawn.
    struct CachedBitmap {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    Fonts fonts_;
    std::unordered_map<TextKey, CachedText, TextKeyHash, TextKeyEqual> texts_;
    std::unordered_map<std::uint64_t, CachedGradient> gradients_;  // by top and bottom colour
    std::unordered_map<std::uint64_t, CachedBitmap> bitmaps_;  // by bitmap id
    std::vector<SDL_Vertex> scratch_;
    std::vector<std::uint8_t> scratchRows_;  // a gradient column, 4 bytes a row
    std::vector<int> pendingIndices_;
    std::uint64_t frame_ = 0;
    bool software_ = true;  // SDL's software renderer (the offscreen surface, or a window without an accelerated renderer)
};

}  // namespace ka
