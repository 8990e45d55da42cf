#pragma once
#include <box2d/box2d.h>
#include "platform/Math.h"

namespace ka {

inline b2Vec2 toBox2d(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 fromBox2d(const b2Vec2& v) { return {v.x, v.y}; }

// Box2D removes contacts without waking anyone: what rests on a body that leaves would hover.
inline void wakeTouching(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// The engine's own contact filter replaces Box2D's, so a fixture's filter data is free to carry
// the layer of the collider's object, where the filter finds it at hand.
inline b2Filter layerFilter(int layer) {
    b2Filter filter;
    filter.groupIndex = static_cast<int16>(layer);
    return filter;
}
inline int layerOf(const b2Fixture& fixture) { return fixture.GetFilterData().groupIndex; }

}  // namespace ka
