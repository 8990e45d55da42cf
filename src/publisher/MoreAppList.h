#pragma once
#include <optional>
#include <string_view>
#include <vector>
#include "publisher/MoreAppObject.h"

namespace ka {

// The plug-in's promoted-games answer: a JSON array of records, of which "icon", "name", "id",
// "package_name", "cover" and "url" are read as text (a number gives its text, a missing key or
// any other value empty text); other keys are ignored.
class MoreAppList {
public:
    // Nothing for an empty or malformed answer (logged); elements that are not records are skipped.
    static std::optional<std::vector<MoreAppObject>> parse(std::string_view answer);
};

}  // namespace ka
