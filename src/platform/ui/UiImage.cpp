/*
 * Draws a UI element in the painter's pixels. A download handed in earlier is first made into the
 * bitmap, then a non-empty bitmap fills the rect, or else the sprite, or else a plain shape. The
 * two build methods only fill mesh_, which draw clears before them and submits after them, so
 * neither may be called on its own.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/services/PictureDownload.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPixels.h"

namespace ka {

// A missing RectTransform is remembered too: null comes back without a new lookup until the
// structure version changes.
RectTransform* UiImage::rectTransform() const {
    if (rectFoundAt_ != GameObject::structureVersion()) {
        rect_ = gameObject().getComponent<RectTransform>();
        rectFoundAt_ = GameObject::structureVersion();
    }
    return rect_;
}

void UiImage::showWhenDrawn(std::shared_ptr<const PictureDownload> download, int maxColumns) {
    if (download == shownPicture_) return;
    pendingPicture_ = std::move(download);
    pendingColumns_ = maxColumns;
}

// Needs a pending download, which it takes out first: one that gave no picture is dropped, not
// tried again at the next draw, and the bitmap and tint stay as they were.
void UiImage::makePendingBitmap() {
    std::shared_ptr<const PictureDownload> download = std::move(pendingPicture_);
    pendingPicture_.reset();
    if (!download->picture()) return;
    bitmap = download->picture()->toBitmap(pendingColumns_);
    color = {1, 1, 1, 1};
    shownPicture_ = std::move(download);
}

void UiImage::draw(Painter& painter, const Camera&) {
    if (pendingPicture_) makePendingBitmap();
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Vec2 pixelScale = UiPixels::scaleTo(painter, *rect);
    if (bitmap && bitmap->width() > 0 && bitmap->height() > 0) {
        RectTransform::Rect target = UiPixels::toPainter(rect->canvasRect(), pixelScale);
        painter.bitmap(*bitmap, target.min, target.max, color);
        return;
    }
    mesh_.clear();
    if (sprite && !sprite->empty()) {
        buildSprite(*rect, pixelScale, painter.fitsCurvesToSize());
    } else {
        buildPlainShape(*rect, pixelScale);
    }
    if (!mesh_.empty()) painter.triangles(mesh_.vertices, mesh_.indices);
}

void UiImage::buildSprite(const RectTransform& rect, Vec2 pixelScale, bool fitCurves) {
    RectTransform::Rect target = UiPixels::toPainter(rect.canvasRect(), pixelScale);
    Sprite::Bounds bounds = sprite->bounds();
    Vec2 size = bounds.size();
    // A sprite with no extent along an axis gets stretch 0 there instead of a division by zero. A
    // 2 by 4 sprite on a 100 by 100 target stretches by 50 and 25, and curves are fitted to the
    // larger, 50.
    Vec2 stretch{size.x > 0 ? target.width() / size.x : 0, size.y > 0 ? target.height() / size.y : 0};
    const Mesh& source = sprite->mesh(fitCurves ? std::max(stretch.x, stretch.y) : 0.0f);
    for (const Vertex& v : source.vertices) {
        Vec2 from = v.position - bounds.min;
        mesh_.addVertex(target.min + Vec2{from.x * stretch.x, from.y * stretch.y}, v.color * color);
    }
    mesh_.indices = source.indices;
}

void UiImage::buildPlainShape(const RectTransform& rect, Vec2 pixelScale) {
    RectTransform::Rect target = UiPixels::toPainter(rect.canvasRect(), pixelScale);
    Vec2 center = target.center();
    float halfMin = std::min(target.width(), target.height()) * 0.5f;
    if (halfMin <= 0) return;
    if (shape == Shape::Circle) {
        mesh_.addDisc(center, halfMin, color, Mesh::segmentsForPixelRadius(halfMin));
        return;
    }
    // The radius never exceeds half the shorter side. At scale 1, a 200 by 60 target with
    // cornerRadius 50 gets 30, which makes inner (70, 0) and the short ends half circles.
    float radius = std::clamp(cornerRadius * std::min(pixelScale.x, pixelScale.y), 0.0f, halfMin);
    outline_.clear();
    if (radius <= 0) {
        outline_.insert(outline_.end(),
                        {target.min, {target.max.x, target.min.y}, target.max, {target.min.x, target.max.y}});
        mesh_.addConvex(outline_, color);
        return;
    }
    int segments = std::max(2, Mesh::segmentsForPixelRadius(radius) / 4);
    Vec2 inner = target.size() * 0.5f - Vec2{radius, radius};
    // The four arcs run on from -90 to 270 degrees, so the outline goes round once and the
    // straight sides are simply the joins between arcs. Another order would make it cross itself.
    Mesh::appendArc(outline_, center + Vec2{inner.x, -inner.y}, radius, -90, 0, segments);
    Mesh::appendArc(outline_, center + Vec2{inner.x, inner.y}, radius, 0, 90, segments);
    Mesh::appendArc(outline_, center + Vec2{-inner.x, inner.y}, radius, 90, 180, segments);
    Mesh::appendArc(outline_, center + Vec2{-inner.x, -inner.y}, radius, 180, 270, segments);
    mesh_.addConvex(outline_, color);
}

}  // namespace ka
