/*
 * Holds object values in memory and converts them to and from JSON texts. _objects names the
 * object keys and _storage holds their values, so setting and deleting must touch both.
 * StorageObjectTypes supplies the conversions, looked up by C++ type when writing an envelope and
 * by stored name when unboxing one.
 */
#include "game/shared/storage/StorageBase.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/shared/storage/StorageObjectTypes.h"

namespace Velmora {

// The default is returned as given, even when it lies outside the range.
int StorageBase::GetIntInRange(std::string_view key, int minValue, int maxValue, int defaultValue) const {
    if (!HasKey(key)) return defaultValue;
    // Two defaults tell a stored integer from another kind (or one too large for an int).
    const int value = GetInt(key, 0);
    // A stored 0 answers 0 both times and counts as an integer; a text answers 0 and then 1, so it
    // does not.
    const bool isInt = value != 0 || GetInt(key, 1) == 0;
    if (isInt && value >= minValue && value <= maxValue) return value;
    // emplace reports true only for a key not yet in the set, which limits the warning to one per
    // key and storage object.
    if (_rangeWarned.emplace(key).second) {
        if (isInt)
            engine::Log::Warning("Stored value of '{}' is {}, outside {}..{}; using {}", key, value, minValue,
                                 maxValue, defaultValue);
        else
            engine::Log::Warning("Stored value of '{}' is not an integer in {}..{}; using {}", key, minValue,
                                 maxValue, defaultValue);
    }
    return defaultValue;
}

void StorageBase::SetObjectValue(std::string_view key, std::any value) {
    _objects.emplace(key);
    auto it = _storage.find(key);
    if (it == _storage.end()) _storage.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

// The pointer leads into _storage and dangles once the key is deleted or the storage cleared.
const std::any* StorageBase::FindObjectValue(std::string_view key) const {
    auto it = _storage.find(key);
    return it == _storage.end() || !it->second.has_value() ? nullptr : &it->second;
}

void StorageBase::DeleteKey(std::string_view key) {
    if (auto it = _storage.find(key); it != _storage.end()) _storage.erase(it);
    if (auto it = _objects.find(key); it != _objects.end()) _objects.erase(it);
}

void StorageBase::DeleteKeysWithPrefix(std::string_view prefix) {
    // Every key starts with an empty prefix, so without this return the call would wipe all
    // objects.
    if (prefix.empty()) return;
    // Keys are sorted, so the matches form one run: among "aa", "ab1", "ab2" and "b", prefix "ab"
    // starts at "ab1" and stops at "b".
    for (auto it = _storage.lower_bound(prefix); it != _storage.end() && it->first.starts_with(prefix);) it = _storage.erase(it);
    for (auto it = _objects.lower_bound(prefix); it != _objects.end() && it->starts_with(prefix);) it = _objects.erase(it);
}

void StorageBase::Clear() {
    _storage.clear();
    _objects.clear();
}

std::string StorageBase::ObjectKeysJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const std::string& key : _objects) keys.push_back(key);
    return keys.dump();
}

std::string StorageBase::EnvelopeOf(const std::string& key) const {
    const std::any* value = FindObjectValue(key);
    if (!value) return {};
    const StorageObjectTypes::Entry* type = StorageObjectTypes::Find(value->type());
    if (!type) return {};
    try {
        // The value is dumped to text first and then nested as a string: a 5 of type T becomes
        // {"json":"5","type":"T"}.
        const ObjectEntry entry{type->name, type->toJson(*value).dump()};
        return nlohmann::json{{"type", entry.type}, {"json", entry.json}}.dump();
    } catch (const std::exception&) {
        return {}; // a value that cannot be serialised is written empty
    }
}

void StorageBase::UnboxObjects() {
    for (const std::string& key : _objects) {
        auto it = _storage.find(key);
        if (it == _storage.end()) continue;
        // Only values still held as std::string are candidates, so objects already unboxed are
        // skipped when this runs again.
        const auto* text = std::any_cast<std::string>(&it->second);
        if (!text) continue;
        const nlohmann::json envelope = nlohmann::json::parse(*text, nullptr, false);
        // The contains checks must precede the indexing, because operator[] on a const JSON object
        // requires the key to exist.
        if (!envelope.is_object() || !envelope.contains("type") || !envelope.contains("json") ||
            !envelope["type"].is_string() || !envelope["json"].is_string())
            continue;
        const ObjectEntry entry{envelope["type"].get<std::string>(), envelope["json"].get<std::string>()};
        const StorageObjectTypes::Entry* type = StorageObjectTypes::Find(entry.type);
        if (!type) continue;
        const nlohmann::json json = nlohmann::json::parse(entry.json, nullptr, false);
        if (json.is_discarded()) continue;
        try {
            // The assignment happens only after fromJson returns, so a throw leaves the old text
            // untouched.
            it->second = type->fromJson(json);
        } catch (const std::exception&) {
            // A text that does not read back as its type stays a text.
        }
    }
}

} // namespace Velmora
