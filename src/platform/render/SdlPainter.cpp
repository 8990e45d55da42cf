#include "platform/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ka {
namespace {

// Text left undrawn this many frames gives its texture back.
constexpr std::uint64_t kTextKeptFrames = 120;
constexpr int kLargestTextPixels = 400;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace

size_t SdlPainter::TextKeyHash::operator()(TextKeyView k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<size_t>(k.size) * 2 + (k.bold ? 1 : 0)) * 0x9e3779b97f4a7c15ull;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, FontPaths fonts) : renderer_(renderer), fonts_(std::move(fonts)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [key, text] : texts_) {
        if (text.texture) SDL_DestroyTexture(text.texture);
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
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::triangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    float h = static_cast<float>(height());
    scratch_.resize(vertices.size());
    bool opaque = true;
    for (size_t i = 0; i < vertices.size(); ++i) {
        scratch_[i] = SDL_Vertex{{vertices[i].position.x, h - vertices[i].position.y}, toSdl(vertices[i].color), {0, 0}};
        opaque = opaque && scratch_[i].color.a == 255;
    }
    // Blending a fully opaque colour gives that colour: skipping it is the same picture, faster.
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

const SdlPainter::CachedText& SdlPainter::cached(std::string_view utf8, float sizePixels, bool bold) {
    int size = std::clamp(static_cast<int>(std::lround(sizePixels)), 1, kLargestTextPixels);
    auto found = texts_.find(TextKeyView{utf8, size, bold});
    if (found == texts_.end()) {
        CachedText made;
        std::string text(utf8);
        if (TTF_Font* font = fonts_.face(size, bold); font && !text.empty()) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
    float top = static_cast<float>(height()) - anchor.y - 0.5f * static_cast<float>(t.height);
    SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), t.width, t.height};
    SDL_Color c = toSdl(color);
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopy(renderer_, t.texture, nullptr, &target);
}

Vec2 SdlPainter::measureText(std::string_view utf8, float sizePixels, bool bold) {
    const CachedText& t = cached(utf8, sizePixels, bold);
    return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

void SdlPainter::endFrame() {
    ++frame_;
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kTextKeptFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace ka
