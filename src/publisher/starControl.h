#pragma once
#include <array>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// The rating popup's five stars: four or five stars go to the store page and close the popup;
// fewer open the feedback panel instead.
class starControl : public Behaviour {
public:
    std::array<Ref<GameObject>, 5> starObj;
    Ref<GameObject> FeedBack;
    Ref<GameObject> khung;
    Ref<GameObject> Par;

    void start() override;

    void clickStar(int index);
    void ClosePopUp();

private:
    void showStarsUpTo(int index);
};

}  // namespace ka
