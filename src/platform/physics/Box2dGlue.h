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

}  // namespace ka
