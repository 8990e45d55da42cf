#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace ka {

class PictureDownload;
class RectTransform;

// A UI picture filling its RectTransform: a bitmap or else a sprite stretched to the rect, tinted
// by color, or, without either, a plain rounded rectangle or a circle in color. Only raycast targets take
// pointer events; a disabled image neither draws nor takes them.
class UiImage : public Drawable {
public:
    enum class Shape { RoundedBox, Circle };

    UiImage() { screenSpace = true; }

    Color color{1, 1, 1, 1};
    SpritePtr sprite;
    // Copied whole rather than drawn as shapes: a picture of many pixels.
    BitmapPtr bitmap;
    Shape shape = Shape::RoundedBox;
    float cornerRadius = 0;  // pixels, for the plain rounded rectangle
    bool raycastTarget = true;

    // A downloaded picture to show from its first draw, as a bitmap of at most maxColumns cells
    // across (Picture::toBitmap), untinted. It is decoded and scaled then, not before: a picture
    // never drawn (headless runs draw nothing) costs nothing. A failed download changes nothing,
    // and the picture shown already is not made again.
    void showWhenDrawn(std::shared_ptr<const PictureDownload> download, int maxColumns);

    void draw(Painter& painter, const Camera& camera) override;
    RectTransform* rectTransform() const;

private:
    void buildPlainShape(const RectTransform& rect, Vec2 pixelScale);
    void buildSprite(const RectTransform& rect, Vec2 pixelScale, bool fitCurves);

    void makePendingBitmap();

    std::shared_ptr<const PictureDownload> pendingPicture_;
    int pendingColumns_ = 0;
    std::shared_ptr<const PictureDownload> shownPicture_;
    // Its rect, kept until the scene's structure changes (GameObject::structureVersion).
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectFoundAt_ = 0;
    // Rebuilt every frame; kept to reuse their storage.
    Mesh mesh_;
    std::vector<Vec2> outline_;
};

}  // namespace ka
