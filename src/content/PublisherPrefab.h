#pragma once

namespace ka {

class AdsManager;
class GameObject;
class Scene;
class Transform;

// The publisher's scene objects: the run's "AdsManager" with the desktop's own ad panels (every
// scene builds one; later copies remove themselves), a scene's rewarded-video placement, and the
// splash's network popup.
class PublisherPrefab {
public:
    static AdsManager& build(Scene& scene);
    static void rewardedPlacement(Scene& scene);
    // The run's rating popup opener, with its two layouts: stars side by side in a wide panel
    // (hc) or in a narrow one (vc).
    static void rateOpener(Scene& scene);
    // The popup the splash shows when the plug-in stays silent; its start button is "Start".
    static GameObject& networkPopup(Scene& scene, Transform& canvas);
};

}  // namespace ka
