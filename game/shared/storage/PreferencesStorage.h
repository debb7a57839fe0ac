#pragma once
// The storage service over the shared preferences store (see IStorageService for the encodings).
// One instance per injection container that installs the storage; all of them write through the
// one PreferencesFile at once, so they never disagree about stored values. Construction loads
// (nothing to unbox on a fresh instance) and raises Loaded before anyone can listen.
//
// Save: raises Saving, writes "__objects" (the JSON array of the object keys, "[]" when none) and
// every object key's envelope as texts, then flushes the store. The object values and envelopes are
// never read back from the store: object values last until the program ends.
//
// Odd stored values never crash a getter (they read as the default, with a warning for a text
// list that is not one), except GetLong / GetDate on a key that does not hold a decimal 64-bit
// integer text (or a store integer): std::invalid_argument, or std::out_of_range when too large.

#include "game/shared/storage/PreferencesFile.h"
#include "game/shared/storage/StorageBase.h"

namespace Velmora {

class PreferencesStorage final : public StorageBase {
public:
    explicit PreferencesStorage(PreferencesFile& file);

    BetterEvent<bool>& Flushed() override { return _file.Flushed(); }
    bool CanSave() const override { return _file.CanSave(); }
    BetterEvent<>& SavingStopped() override { return _file.SavingStopped(); }
    // Nothing to do: this backend keeps no cloud copy.
    void SetDontSync(std::string_view key) override;
    bool HasKey(std::string_view key) const override;

    using StorageBase::GetBool;
    using StorageBase::GetFloat;
    using StorageBase::GetInt;
    using StorageBase::GetLong;
    using StorageBase::GetString;
    using StorageBase::Save;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    void SetBool(std::string_view key, bool value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    void SetLong(std::string_view key, std::int64_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetStringList(std::string_view key, const std::vector<std::string>& value) override;
    std::optional<std::vector<std::string>> GetStringList(std::string_view key) const override;

    void DeleteKeysWithPrefix(std::string_view prefix) override;
    // Forgets the object values and deletes every key of the store, whoever wrote it.
    void Clear() override;
    void Load(bool isCloudSync) override;

protected:
    void Save(bool immiediate) override;

private:
    // The store integer under `key`, or none when the key is absent or holds another kind.
    std::optional<std::int64_t> StoredInteger(std::string_view key) const;
    // The store text under `key`, or none when the key is absent or holds another kind.
    std::optional<std::string> StoredText(std::string_view key) const;

    PreferencesFile& _file;
};

} // namespace Velmora
