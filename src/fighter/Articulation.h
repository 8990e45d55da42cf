#pragma once
#include "platform/Component.h"

namespace ka {

// Marks a rag-doll joint object.
class Articulation : public Component {
public:
    ~Articulation() override;
};

}  // namespace ka
