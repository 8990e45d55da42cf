#pragma once

namespace ka {

class Scene;
class Transform;

// The menu's online panels (the choice of hosting or joining, the host's wait, the join list and
// address) and the OnlineMenu that runs them, under the menu's root.
void buildOnlinePanels(Scene& scene, Transform& root);

}  // namespace ka
