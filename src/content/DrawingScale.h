#pragma once

namespace ka {

// The fighter's tables and the arenas are drawn for a standing height of 2.25 and built this
// many times larger: the size the fight camera's framing is made for.
constexpr float kDrawingScale = 1.8f;

}  // namespace ka
