#pragma once
#include <map>
#include <string>
#include <vector>
#include "platform/Behaviour.h"

namespace ka {

// Reads the level document when its scene starts: one record of name, tutorial, the four shape
// objects and the final text per "level" element, wherever it stands.
class LoadXmlData : public Behaviour {
public:
    using Record = std::map<std::string, std::string>;

    // The text resource of the document, by path without extension.
    std::string GameAsset;
    static inline std::string Cube_Character;
    static inline std::string Cylinder_Character;
    static inline std::string Capsule_Character;
    static inline std::string Sphere_Character;
    std::vector<Record> levels;
    Record obj;

    void start() override;
    // Reads the document into levels; a malformed one is logged and gives no level.
    void GetLevel();
    // The same over a document's text.
    static std::vector<Record> readLevels(const std::string& document);
};

}  // namespace ka
