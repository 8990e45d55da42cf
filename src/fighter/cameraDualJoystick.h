#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Camera;
class GameManager;
class GameObject;

// The fight camera: glides toward a focus point between the two fighters every frame and widens
// its view as they move apart. The game mode picks the focus point, the glide gain and the zoom.
class cameraDualJoystick : public Behaviour {
public:
    Ref<GameManager> SkinChoose;
    // The camera's offset from Joueur, kept up to date for anyone who wants it.
    Vec3 Zoom;
    // The blue and the red fighter's tracked objects.
    Ref<GameObject> Joueur;
    Ref<GameObject> Joueur2;
    // This frame's horizontal and vertical glide speeds.
    float xpos = 0;
    float ypos = 0;
    // Horizontal offset of the focus point.
    float delay = 0;
    // Half the view height in world units; the scene value is the starting size.
    float tailleCamera = 10;
    float SmouthCamera = 0;
    Ref<Camera> cam;
    // The smallest size in two-player survival.
    float TwoPlayerFocusValue = 10.5f;

    void start() override;
    void frame() override;

private:
    struct Framing {
        Vec2 focus;
        float horizontalGain;
        // False when the mode keeps the scene's size.
        bool zooms;
        float size;
    };
    Framing framing(Vec2 blue) const;
    // The size that grows by one unit per `spreadPerUnit` of extra separation.
    static float sizeForSeparation(float separation, float spreadPerUnit);
};

}  // namespace ka
