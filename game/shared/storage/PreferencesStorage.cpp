/*
 * Carries typed reads and writes over to the store inside a shared PreferencesFile, so a set value
 * is in that store at once and Save only adds the object values and the flush. Booleans are kept
 * as the integers 0 and 1, while 64-bit integers and text lists travel as texts. Reads that must
 * know the stored kind go through StoredInteger and StoredText, which probe the store with chosen
 * defaults. Object values stay in the base class's containers until Save writes them out.
 */
#include "game/shared/storage/PreferencesStorage.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Velmora {
namespace {

// Stands for "no text" in the store's text getter: no stored text can be mistaken for it, because
// a text equal to it is not a number or a list either and so reads the same way.
constexpr std::string_view NotAText = "\x01velmora:not-a-text\x01";

// The whole text must be the number: "12a" stops at the "a" and throws std::invalid_argument, as
// do an empty text, a leading space and a plus sign.
std::int64_t ParseLong(std::string_view key, const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range(fmt::format("stored value of '{}' is too large for a 64-bit integer: '{}'", key, text));
    if (error != std::errc() || stop != end || text.empty())
        throw std::invalid_argument(fmt::format("stored value of '{}' is not a 64-bit integer: '{}'", key, text));
    return value;
}

} // namespace

// The reference is kept, so the file must outlive this storage.
PreferencesStorage::PreferencesStorage(PreferencesFile& file) : _file(file) {
    Load(false);
}

void PreferencesStorage::SetDontSync(std::string_view) {}

void PreferencesStorage::DeleteKeysWithPrefix(std::string_view prefix) {
    StorageBase::DeleteKeysWithPrefix(prefix);
    _file.Store().DeleteKeysWithPrefix(prefix);
}

bool PreferencesStorage::HasKey(std::string_view key) const {
    return _file.Store().HasKey(key);
}

std::optional<std::int64_t> PreferencesStorage::StoredInteger(std::string_view key) const {
    // The store answers the default for an absent key or another kind: two defaults tell them apart.
    const auto& store = _file.Store();
    // A stored 7 returns at once. A stored 0 answers 0 to both calls, while an absent key answers
    // 0 and then 1, which gives no value.
    const std::int64_t value = store.GetInt64(key, 0);
    if (value != 0) return value;
    if (store.GetInt64(key, 1) == 0) return 0;
    return std::nullopt;
}

std::optional<std::string> PreferencesStorage::StoredText(std::string_view key) const {
    std::string text = _file.Store().GetString(key, NotAText);
    if (text == NotAText) return std::nullopt;
    return text;
}

bool PreferencesStorage::GetBool(std::string_view key, bool defaultValue) const {
    const auto value = StoredInteger(key);
    // Any stored integer other than 0 reads as true; a text or a float gives the default.
    return value ? *value != 0 : defaultValue;
}

void PreferencesStorage::SetBool(std::string_view key, bool value) {
    _file.Store().SetInt(key, value ? 1 : 0);
}

int PreferencesStorage::GetInt(std::string_view key, int defaultValue) const {
    return _file.Store().GetInt(key, defaultValue);
}

void PreferencesStorage::SetInt(std::string_view key, int value) {
    _file.Store().SetInt(key, value);
}

std::int64_t PreferencesStorage::GetLong(std::string_view key, std::int64_t defaultValue) const {
    // Absence is settled first, so a key that yields neither a text nor an integer further down
    // must hold another kind and throws.
    if (!HasKey(key)) return defaultValue;
    if (const auto text = StoredText(key)) return ParseLong(key, *text);
    // Not written by SetLong: a store integer is read as it is; anything else is no integer.
    if (const auto value = StoredInteger(key)) return *value;
    throw std::invalid_argument(fmt::format("stored value of '{}' is not a 64-bit integer (a float)", key));
}

void PreferencesStorage::SetLong(std::string_view key, std::int64_t value) {
    // Being a text, this value is invisible to GetInt, which answers its default for the key.
    _file.Store().SetString(key, std::to_string(value));
}

float PreferencesStorage::GetFloat(std::string_view key, float defaultValue) const {
    return _file.Store().GetFloat(key, defaultValue);
}

void PreferencesStorage::SetFloat(std::string_view key, float value) {
    _file.Store().SetFloat(key, value);
}

std::string PreferencesStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return _file.Store().GetString(key, defaultValue);
}

void PreferencesStorage::SetString(std::string_view key, std::string_view value) {
    _file.Store().SetString(key, value);
}

void PreferencesStorage::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    // dump() throws on text that is not valid UTF-8; that happens before SetString runs, so the
    // previous list stays.
    _file.Store().SetString(key, nlohmann::json(value).dump());
}

std::optional<std::vector<std::string>> PreferencesStorage::GetStringList(std::string_view key) const {
    const auto text = StoredText(key);
    if (!text) {
        if (HasKey(key))
            engine::Log::Warning("Preferences store {}: key '{}' holds a number, not a list of texts; read as no list",
                                 _file.Store().File().string(), key);
        return std::nullopt;
    }
    // With exceptions off, malformed text parses to a discarded value, which is not an array
    // either, so the one check below covers both cases.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        engine::Log::Warning("Preferences store {}: key '{}' holds '{}', not a JSON list of texts; read as no list",
                             _file.Store().File().string(), key, *text);
        return std::nullopt;
    }
    std::vector<std::string> list;
    // Elements of other kinds are dropped: ["a",1,"b"] gives "a" and "b". A stored [] gives an
    // empty list, which differs from no list.
    for (const nlohmann::json& element : json)
        if (element.is_string()) list.push_back(element.get<std::string>());
    return list;
}

void PreferencesStorage::Clear() {
    // The object keys must go too, or the next Save would write them back into the emptied store.
    StorageBase::Clear();
    _file.Store().DeleteAll();
}

void PreferencesStorage::Save(bool) {
    // Raised before anything is collected, so values a listener sets during this call belong to
    // the same save.
    _savingEvent.Invoke();
    auto& store = _file.Store();
    store.SetString(ObjectsKey, ObjectKeysJson());
    // An object without a value or a registered type is written as an empty text, replacing what
    // the key held.
    for (const std::string& key : _objects) store.SetString(key, EnvelopeOf(key));
    _file.Flush();
}

void PreferencesStorage::Load(bool) {
    // Unboxing comes before the event so that listeners find typed objects.
    UnboxObjects();
    _loadedEvent.Invoke();
}

} // namespace Velmora
