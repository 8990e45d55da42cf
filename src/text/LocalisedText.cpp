/*
 * Looks the key up through ResourceManager once, at start; an object with both label types gets
 * the text in both.
 */
#include "text/LocalisedText.h"

#include "platform/GameObject.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UiText.h"
#include "text/ResourceManager.h"

namespace ka {

void LocalisedText::start() {
    std::string text = ResourceManager::GetString(key, args);
    if (auto* label = gameObject().getComponent<TextLabel>()) label->text = text;
    if (auto* label = gameObject().getComponent<UiText>()) label->text = text;
}

}  // namespace ka
