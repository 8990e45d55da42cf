/*
 * Turns drawing calls in output pixels with y pointing up into SDL calls with y pointing down.
 * Triangles are converted into scratch_, sifted and sent in runs through pendingIndices_, while
 * shaded rectangles, bitmaps and strings pass through three texture caches that the painter owns.
 * Using a cache entry stamps it with frame_; endFrame() advances that counter and destroys
 * textures left unused, so it belongs after the last drawing call of a frame. The SDL renderer is
 * borrowed and has to outlive the painter.
 */
#include "platform/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include "platform/render/Bitmap.h"
#include "platform/render/PixelCoverage.h"

namespace ka {
namespace {

// Text left undrawn this many frames gives its texture back.
constexpr std::uint64_t kTextKeptFrames = 120;
// Larger requests are both drawn and measured at this size.
constexpr int kLargestTextPixels = 400;
constexpr int kGradientSteps = 1024;

// The nearest of 0..255, halves rounded up (std::lround, without its library call: it runs for
// every channel of every vertex of a frame).
Uint8 channel(float v) {
    float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(scaled >= 0.0f)) return 0;  // NaN
    // The cast drops the fraction, so 0.5 gives 127.5, whole 127, and the remainder of 0.5 lifts
    // it to 128. An input of 1 gives exactly 255 with no remainder and cannot wrap to 0.
    int whole = static_cast<int>(scaled);
    return static_cast<Uint8>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
std::uint32_t packed(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 | static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

size_t SdlPainter::TextKeyHash::operator()(TextKeyView k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    // Size and weight fold into one number, 40 for size 20 regular and 41 for size 20 bold, and
    // the multiplication spreads it over the high bits. Both overloads end here, so a stored key
    // and a view of the same text hash alike, which lookup without building a string relies on.
    return h ^ (static_cast<size_t>(k.size) * 2 + (k.bold ? 1 : 0)) * 0x9e3779b97f4a7c15ull;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, FontPaths fonts) : renderer_(renderer), fonts_(std::move(fonts)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // A failed query counts as software, and the short circuit then keeps the unfilled info from
    // being read.
    software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The textures belong to the renderer, so it must still exist here. Entries whose texture could
// not be made hold null and are skipped.
SdlPainter::~SdlPainter() {
    for (auto& [key, text] : texts_) {
        if (text.texture) SDL_DestroyTexture(text.texture);
    }
    for (auto& [key, gradient] : gradients_) {
        if (gradient.texture) SDL_DestroyTexture(gradient.texture);
    }
    for (auto& [key, bitmap] : bitmaps_) {
        if (bitmap.texture) SDL_DestroyTexture(bitmap.texture);
    }
}

int SdlPainter::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlPainter::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlPainter::clear(Color c) {
    SDL_Color s = toSdl(c);
    // The colour's own alpha is ignored: the cleared output is opaque.
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::triangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    float h = static_cast<float>(height());
    scratch_.resize(vertices.size());
    bool opaque = true, invisible = true;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // SDL counts rows from the top: in an output 720 high, y = 700 becomes 20. Opacity is
        // judged on the converted 8-bit alpha, so 0.999 rounds to 255 and counts as opaque.
        scratch_[i] = SDL_Vertex{{vertices[i].position.x, h - vertices[i].position.y}, toSdl(vertices[i].color), {0, 0}};
        opaque = opaque && scratch_[i].color.a == 255;
        invisible = invisible && scratch_[i].color.a == 0;
    }
    // Blending a colour of alpha 0 leaves every pixel as it was (a faded-out screen cover).
    if (invisible) return;
    // Blending a fully opaque colour gives that colour. The software renderer is faster without
    // it; an accelerated (OpenGL) renderer pays more for each change of blend state than for blending.
    SDL_SetRenderDrawBlendMode(renderer_, opaque && software_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int outputWidth = width(), outputHeight = static_cast<int>(h);
    auto corner = [this](int i) {
        SDL_FPoint p = scratch_[static_cast<size_t>(i)].position;
        return Vec2{p.x, p.y};
    };
    pendingIndices_.clear();
    // Indices left over after the last whole triangle are ignored: with 7 indices the loop runs at
    // 0 and 3 and stops.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int* t = indices.data() + first;
        // Two triangles (a, b, c) and (a, c, d), as strokes and boxes are built.
        bool quad = first + 5 < indices.size() && t[3] == t[0] && t[4] == t[2];
        if (opaque && quad && gradientQuad(scratch_, indices, first)) {
            // Together with the loop's own step this passes over both triangles of the quad.
            first += 3;
            continue;
        }
        // An accelerated renderer sets up every triangle it is given, sliver or off screen; the software
        // renderer keeps them all, as it draws two triangles in a row that make a rectangle as one.
        if (!software_ && !mayCoverPixelCentre(corner(t[0]), corner(t[1]), corner(t[2]), outputWidth, outputHeight))
            continue;
        pendingIndices_.insert(pendingIndices_.end(), t, t + 3);
    }
    flushTriangles(scratch_);
}

// Sends the queued triangles in one call. The indices count from the start of the vertex array, so
// it has to be the array they were queued against. Emptying the queue lets triangles() go on
// collecting after a gradient has been drawn in between.
void SdlPainter::flushTriangles(std::span<const SDL_Vertex> vertices) {
    if (pendingIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), pendingIndices_.data(),
                       static_cast<int>(pendingIndices_.size()));
    pendingIndices_.clear();
}

bool SdlPainter::gradientQuad(std::span<const SDL_Vertex> vertices, std::span<const int> indices, size_t first) {
    const int* t = indices.data() + first;
    // The first triangle gives three corners and t[5], the last index of the second, gives the
    // fourth; t[3] and t[4] repeat corners already taken.
    std::array<const SDL_Vertex*, 4> corner{&vertices[static_cast<size_t>(t[0])], &vertices[static_cast<size_t>(t[1])],
                                            &vertices[static_cast<size_t>(t[2])], &vertices[static_cast<size_t>(t[5])]};
    float left = corner[0]->position.x, right = left, top = corner[0]->position.y, bottom = top;
    for (const SDL_Vertex* v : corner) {
        left = std::min(left, v->position.x);
        right = std::max(right, v->position.x);
        top = std::min(top, v->position.y);
        bottom = std::max(bottom, v->position.y);
    }
    // Every corner on the rectangle's corners, the colour set by the row alone.
    SDL_Color topColor{}, bottomColor{};
    int tops = 0, bottoms = 0;
    for (const SDL_Vertex* v : corner) {
        // Exact comparison works because the four limits were copied from these same corners. A
        // tilted quad has a corner strictly between the limits and goes back to the triangle path.
        bool onLeftOrRight = v->position.x == left || v->position.x == right;
        if (!onLeftOrRight) return false;
        if (v->position.y == top) {
            if (tops++ > 0 && !sameColor(topColor, v->color)) return false;
            topColor = v->color;
        } else if (v->position.y == bottom) {
            if (bottoms++ > 0 && !sameColor(bottomColor, v->color)) return false;
            bottomColor = v->color;
        } else {
            return false;
        }
    }
    bool distinctCorners = tops == 2 && bottoms == 2 && corner[0]->position.x != corner[2]->position.x;
    // Rectangles thinner than a pixel or of a single colour stay ordinary triangles. The height
    // check also keeps the division by bottom - top below away from zero.
    if (!distinctCorners || right - left < 1 || bottom - top < 1 || sameColor(topColor, bottomColor)) return false;

    // Only the rows on screen are copied: a rectangle reaching past the output is scaled whole
    // into a temporary surface by SDL's software renderer (a sky many screens wide).
    int outputWidth = width(), outputHeight = height();
    // Rounding an edge to the nearest whole pixel keeps the pixels whose centres lie inside: a top
    // of 10.4 starts at row 10, whose centre is 10.5. Clamping then cuts to the output, so rows
    // -100 to 900 on a 720 high output become 0 to 720.
    int x0 = std::max(0, static_cast<int>(std::lround(left))), x1 = std::min(outputWidth, static_cast<int>(std::lround(right)));
    int y0 = std::max(0, static_cast<int>(std::lround(top))), y1 = std::min(outputHeight, static_cast<int>(std::lround(bottom)));
    // The copy below is drawn immediately, so triangles queued before this quad have to go out
    // first or they would end up on top of it.
    flushTriangles(vertices);
    // Nothing of the quad is visible, yet it counts as handled, so the caller does not queue its
    // triangles.
    if (x0 >= x1 || y0 >= y1) return true;

    // The top colour fills the upper 32 bits and the bottom colour the lower, so a gradient and
    // its reverse have separate entries. Rectangles with the same two colours share one column,
    // which is refilled when their edges differ.
    std::uint64_t key = static_cast<std::uint64_t>(packed(topColor)) << 32 | packed(bottomColor);
    CachedGradient& gradient = gradients_[key];
    // The column has one texel per output row, so a change of output height needs a new texture.
    if (gradient.texture && gradient.rows != outputHeight) {
        SDL_DestroyTexture(gradient.texture);
        gradient.texture = nullptr;
    }
    if (!gradient.texture) {
        gradient.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 1, outputHeight);
        if (!gradient.texture) {
            // Erasing the entry leaves no null texture behind, and returning false makes the
            // caller draw the quad as triangles. The queue was already flushed, so the drawing
            // order still holds.
            gradients_.erase(key);
            return false;
        }
        SDL_SetTextureBlendMode(gradient.texture, SDL_BLENDMODE_NONE);
        gradient.rows = outputHeight;
        // Marks the new column as unfilled. An accepted rectangle is at least 1 high, so its two
        // edges can never both be -1 and the comparison below forces a fill.
        gradient.shownTop = gradient.shownBottom = -1;
    }
    gradient.lastUsed = frame_;
    if (gradient.shownTop != top || gradient.shownBottom != bottom) {
        // Each screen row takes the colour of one of kGradientSteps steps across the whole
        // rectangle, finer than one step of an 8-bit channel across any sky.
        scratchRows_.resize(4 * static_cast<size_t>(outputHeight));
        for (int y = 0; y < outputHeight; ++y) {
            float across = (static_cast<float>(y) + 0.5f - top) / (bottom - top);
            // For a rectangle from 0 to 720, row 360 lies 360.5 / 720 across, which is step 512
            // and at = 0.5005; a channel going from 0 to 200 gets 100. Rows outside the rectangle
            // clamp to the first or last step.
            int step = std::clamp(static_cast<int>(std::floor(across * kGradientSteps)), 0, kGradientSteps - 1);
            float at = (static_cast<float>(step) + 0.5f) / kGradientSteps;
            auto mix = [at](Uint8 a, Uint8 b) {
                return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * at));
            };
            std::uint8_t* row = &scratchRows_[4 * static_cast<size_t>(y)];
            row[0] = mix(topColor.r, bottomColor.r);
            row[1] = mix(topColor.g, bottomColor.g);
            row[2] = mix(topColor.b, bottomColor.b);
            row[3] = 255;
        }
        SDL_UpdateTexture(gradient.texture, nullptr, scratchRows_.data(), 4);
        gradient.shownTop = top;
        gradient.shownBottom = bottom;
    }
    // Texel row y holds the colour of screen row y, so source and target share their rows and the
    // copy stretches sideways only.
    SDL_Rect source{0, y0, 1, y1 - y0};
    SDL_Rect target{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(renderer_, gradient.texture, &source, &target);
    return true;
}

void SdlPainter::bitmap(const Bitmap& pixels, Vec2 min, Vec2 max, Color tint) {
    int w = pixels.width(), h = pixels.height();
    // The upload reads 4 bytes for each of w * h pixels, so a shorter buffer is turned away first.
    // Multiplying as size_t keeps a large bitmap from overflowing int.
    if (w <= 0 || h <= 0 || pixels.rgba().size() < static_cast<size_t>(w) * h * 4) return;
    // Pixels are read only when the id is not cached, so altered pixels under a cached id are not
    // uploaded while its entry lives.
    auto found = bitmaps_.find(pixels.id());
    if (found == bitmaps_.end()) {
        CachedBitmap made;
        made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (made.texture) {
            SDL_UpdateTexture(made.texture, nullptr, pixels.rgba().data(), 4 * w);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
        }
        // A null texture is stored as well, so a failed upload is not tried again at every draw.
        found = bitmaps_.emplace(pixels.id(), made).first;
    }
    found->second.lastUsed = frame_;
    if (!found->second.texture) return;
    SDL_Color c = toSdl(tint);
    // The tint stays on the texture between draws, so it is set anew each time.
    SDL_SetTextureColorMod(found->second.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(found->second.texture, c.a);
    float outputHeight = static_cast<float>(height());
    // The rectangle's top in SDL terms comes from max.y: on a 720 high output, y from 100 to 300
    // starts at 420 and is 200 high.
    SDL_FRect target{min.x, outputHeight - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderCopyF(renderer_, found->second.texture, nullptr, &target);
}

// Finds or renders the string at a whole pixel size, so 20.3 and 19.8 share one entry. The
// returned reference survives later insertions into the map but not the erasing in endFrame().
const SdlPainter::CachedText& SdlPainter::cached(std::string_view utf8, float sizePixels, bool bold) {
    int size = std::clamp(static_cast<int>(std::lround(sizePixels)), 1, kLargestTextPixels);
    auto found = texts_.find(TextKeyView{utf8, size, bold});
    if (found == texts_.end()) {
        CachedText made;
        // SDL_ttf needs a terminated string, which a view does not promise. The copy then becomes
        // the stored key.
        std::string text(utf8);
        if (TTF_Font* font = fonts_.face(size, bold); font && !text.empty()) {
            // White glyphs let the colour modulation in text() produce any colour from one
            // texture.
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                // The size is kept even if the texture could not be made, so measuring still works
                // while drawing does nothing.
                made.width = surface->w;
                made.height = surface->h;
                SDL_FreeSurface(surface);
                if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            }
        }
        found = texts_.emplace(TextKey{std::move(text), size, bold}, made).first;
    }
    found->second.lastUsed = frame_;
    return found->second;
}

void SdlPainter::text(std::string_view utf8, Vec2 anchor, float sizePixels, Color color, TextAlign align, bool bold) {
    const CachedText& t = cached(utf8, sizePixels, bold);
    if (!t.texture) return;
    float left = anchor.x;
    if (align == TextAlign::Center) left -= 0.5f * static_cast<float>(t.width);
    if (align == TextAlign::Right) left -= static_cast<float>(t.width);
    // The anchor marks the vertical middle of the text: with output height 720, anchor.y 100 and
    // text 20 high, the top is 720 - 100 - 10 = 610.
    float top = static_cast<float>(height()) - anchor.y - 0.5f * static_cast<float>(t.height);
    // Whole-pixel placement at the texture's own size copies the glyphs without scaling.
    SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), t.width, t.height};
    SDL_Color c = toSdl(color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopy(renderer_, t.texture, nullptr, &target);
}

// Measuring renders and caches the text, so drawing it afterwards at the same size and weight
// reuses that texture. Empty text measures zero by zero.
Vec2 SdlPainter::measureText(std::string_view utf8, float sizePixels, bool bold) {
    const CachedText& t = cached(utf8, sizePixels, bold);
    return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

// All three caches follow the same rule. An entry last used in frame 10 survives while frame_ is
// at most 130 and goes when it reaches 131; its texture is destroyed before the map drops the only
// pointer to it.
void SdlPainter::endFrame() {
    ++frame_;
    auto expire = [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextKeptFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    };
    std::erase_if(texts_, expire);
    std::erase_if(gradients_, expire);
    std::erase_if(bitmaps_, expire);
}

}  // namespace ka
