#pragma once
// The part of the storage every backend shares: the Saving / Loaded events, the one-argument
// getters (each forwards to the two-argument getter with the key table's default: false, 0, 0, 0,
// empty text), dates through the 64-bit integer operations, object values in memory, DeleteKey, the
// in-memory part of Clear, and Save() / SaveImmiediate() as Save(false) / Save(true).
//
// Object values: SetObject adds the key to the object keys and puts the value in memory; a backend
// writes every object key as an envelope text at each save (EnvelopeOf) and, on load, turns envelope
// texts back into values (UnboxObjects). An envelope is the JSON object {"type": <registered type
// name>, "json": <the value as JSON, inside a string>}; it is empty when the key has no value or the
// value cannot be serialised (its type is not a StorageObjectTypes entry, or serialising throws).

#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class StorageBase : public IStorageService {
public:
    // The key under which every save writes the JSON array of the object keys.
    static constexpr const char* ObjectsKey = "__objects";

    // The envelope in which an object value is written to the store.
    struct ObjectEntry {
        std::string type; // the registered name of the value's type
        std::string json; // the value serialised as JSON
    };

    BetterEvent<>& Saving() override { return _savingEvent; }
    BetterEvent<>& Loaded() override { return _loadedEvent; }

    using IStorageService::GetBool;
    using IStorageService::GetFloat;
    using IStorageService::GetInt;
    using IStorageService::GetLong;
    using IStorageService::GetString;
    bool GetBool(std::string_view key) const override { return GetBool(key, false); }
    int GetInt(std::string_view key) const override { return GetInt(key, 0); }
    std::int64_t GetLong(std::string_view key) const override { return GetLong(key, 0); }
    float GetFloat(std::string_view key) const override { return GetFloat(key, 0.0f); }
    std::string GetString(std::string_view key) const override { return GetString(key, {}); }
    int GetIntInRange(std::string_view key, int minValue, int maxValue, int defaultValue) const override;

    void SetDate(std::string_view key, DateTime date) override { SetLong(key, date.ticks); }
    DateTime GetDate(std::string_view key) const override { return DateTime{GetLong(key, 0)}; }

    void SetObjectValue(std::string_view key, std::any value) override;
    const std::any* FindObjectValue(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    // The object values under the prefix; a backend also deletes the stored keys.
    void DeleteKeysWithPrefix(std::string_view prefix) override;
    // Forgets every object value; a backend also wipes its store.
    void Clear() override;

    void SaveImmiediate() override { Save(true); }
    void Save() override { Save(false); }

protected:
    StorageBase() = default;

    // The backend's save; `immiediate` asks for the flush to happen now.
    virtual void Save(bool immiediate) = 0;

    // The JSON array of the object keys, in key order ("[]" when there are none).
    std::string ObjectKeysJson() const;
    // The envelope text of an object key, or empty (see above).
    std::string EnvelopeOf(const std::string& key) const;
    // Replaces every envelope text among the object values by the value it holds; texts that do not
    // parse, or name an unknown type, stay as they are.
    void UnboxObjects();

    std::map<std::string, std::any, std::less<>> _storage;
    std::set<std::string, std::less<>> _objects;
    // Keys already reported by GetIntInRange, so a value read every frame is reported once.
    mutable std::set<std::string, std::less<>> _rangeWarned;
    BetterEvent<> _savingEvent{10};
    BetterEvent<> _loadedEvent{10};
};

} // namespace Velmora
