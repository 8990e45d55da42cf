#include "platform/Settings.h"

namespace ka {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}
float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}
bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void Settings::setInt(std::string_view key, int value) { values_[std::string(key)] = value; save(); }
void Settings::setFloat(std::string_view key, float value) { values_[std::string(key)] = value; save(); }
void Settings::setString(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); save(); }
void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    save();
}
void Settings::deleteAll() { values_.clear(); save(); }
std::filesystem::path Settings::defaultFolder() { return "."; }
void Settings::load() {}
void Settings::save() const {}

}  // namespace ka
