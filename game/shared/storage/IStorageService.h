#pragma once
// Typed values in the player's preferences store. Game code never touches the store
// directly (the A/B cohort key "vlm.debugCohort" aside); it goes through this service.
//
// Encodings (PreferencesStorage): booleans as store integers 1/0 (any non-zero reads true), 32-bit
// integers and floats natively, 64-bit integers as decimal text ("-5"), texts natively, text lists
// as a JSON array of strings, dates as a 64-bit integer tick count (see DateTime). Object values
// live in memory and are written to the store as envelope texts at every save.
//
// Every setter writes into the store at once (all instances of the service share one store, so they
// never disagree); nothing is durable until Save() / SaveImmiediate() flushes the store.
//
// Getters never fail on odd stored values: they return the default, except GetLong (and GetDate),
// which throw std::invalid_argument / std::out_of_range when the stored text is not a decimal
// 64-bit integer; the game writes such keys only through SetLong.
//
// Main thread only.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/common/events/BetterEvent.h"
#include "game/shared/storage/DateTime.h"

namespace Velmora {

class IStorageService {
public:
    virtual ~IStorageService() = default;

    // Raised at the start of every save.
    virtual BetterEvent<>& Saving() = 0;
    // Raised at the end of every load.
    virtual BetterEvent<>& Loaded() = 0;
    // Raised after every flush of the store has been carried out, by any instance of the service
    // (it is the shared store's event); the argument is true when the flushed values are durable
    // (false for a session-only store or a failed commit). It serves observers such as the
    // automation event log.
    virtual BetterEvent<bool>& Flushed() = 0;
    // False while progress cannot be saved (the store cannot be written, or the last flush failed);
    // shared by every instance, like Flushed. SavingStopped is raised once, the first time progress
    // turns out not to be savable, so an interface can tell the player.
    virtual bool CanSave() const = 0;
    virtual BetterEvent<>& SavingStopped() = 0;

    // Marks a key as kept on this device only; the preferences backend keeps no cloud copy.
    virtual void SetDontSync(std::string_view key) = 0;
    // Whether the preferences store holds the key (any kind).
    virtual bool HasKey(std::string_view key) const = 0;

    virtual bool GetBool(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;

    virtual int GetInt(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // A stored integer the caller can trust: the value when the key holds an integer in
    // [minValue, maxValue], otherwise `defaultValue`. A key that is present but out of range or of
    // another kind is logged as a warning naming the key, once per key and service instance; an
    // absent key is not. `defaultValue` itself is returned as given.
    virtual int GetIntInRange(std::string_view key, int minValue, int maxValue, int defaultValue) const = 0;

    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;

    virtual float GetFloat(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void SetStringList(std::string_view key, const std::vector<std::string>& value) = 0;
    // No list (nullopt) when the key is absent or does not hold a JSON array; otherwise the array's
    // string elements in order (other elements are skipped).
    virtual std::optional<std::vector<std::string>> GetStringList(std::string_view key) const = 0;

    virtual void SetDate(std::string_view key, DateTime date) = 0;
    // The date with tick count 0 when the key is absent.
    virtual DateTime GetDate(std::string_view key) const = 0;

    // Object values (in memory; envelopes written at every save). T must be copyable; to be
    // written into an envelope and read back its type must be registered with StorageObjectTypes.
    template <typename T> void SetObject(std::string_view key, T value) {
        SetObjectValue(key, std::any(std::move(value)));
    }
    // No in-memory value, or a value that is not a T → T{} / defaultValue.
    template <typename T> T GetObject(std::string_view key) const { return GetObject<T>(key, T{}); }
    template <typename T> T GetObject(std::string_view key, T defaultValue) const {
        const std::any* value = FindObjectValue(key);
        if (!value) return defaultValue;
        if (const T* typed = std::any_cast<T>(value)) return *typed;
        return defaultValue;
    }
    // The type-erased object operations behind SetObject / GetObject.
    virtual void SetObjectValue(std::string_view key, std::any value) = 0;
    // The in-memory value of an object key (an unboxed value, or its envelope text), or null.
    virtual const std::any* FindObjectValue(std::string_view key) const = 0;

    // Forgets an object value (deletes nothing from the store).
    virtual void DeleteKey(std::string_view key) = 0;
    // Deletes every key that begins with `prefix` from the store (and its object values), durable at
    // the next flush like any write.
    virtual void DeleteKeysWithPrefix(std::string_view prefix) = 0;
    // Wipes everything: the object values and every key of the store, whoever wrote it.
    virtual void Clear() = 0;

    // Both flush the store (the flag makes no difference).
    virtual void SaveImmiediate() = 0;
    virtual void Save() = 0;
    virtual void Load(bool isCloudSync) = 0;
};

} // namespace Velmora
