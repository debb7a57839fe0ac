#pragma once
// The player's key-value preferences: integers, floats and texts under text keys, kept in one
// SQLite file (WAL journal, synchronous=FULL).
//
// Write-through, durable on Flush:
//   - every setter writes at once; getters see the value immediately;
//   - nothing is durable until Flush(). The store keeps one write transaction open and Flush()
//     commits it (and opens the next). Close(), destruction, a crash or a kill discard every write
//     made since the last Flush().
//   The game flushes at game over, on pause and on quit; a flush costs one fsync'd commit.
//
// One store per file per process. The store claims the file's write lock for as long as it is open,
// so a second PreferencesStore on the same file (in this process or another) cannot open it: its
// Open() logs an error and falls back to a session-only store. Hold one instance and share it.
//
// Bad files never crash and are never overwritten. A file that is not a readable store (not a
// database, damaged or truncated, or a database with another layout) is renamed to
// "<file>.corrupt-YYYYMMDD-HHMMSS" next to it (its "-wal" journal goes with it, renamed to
// "<moved name>-wal"; the "-shm" index, which SQLite rebuilds, is deleted), the move is logged as an error
// naming both files, and a fresh empty store is created in its place. A file that cannot be accessed at all
// (a missing folder, no permission, locked by another store) or cannot be written (a read-only file,
// folder or mount) is left untouched; the store then keeps values for this session only (IsDurable()
// is false) and says so in the log.
//
// A "-wal" journal that belongs to another store (copied next to this file: SQLite would replay any
// journal whose pages fit) is renamed to "<file>-wal.foreign-YYYYMMDD-HHMMSS", logged as a warning
// naming both files, and the store opens with its own values. The store tells its journal by a random id
// kept in the file, which every commit also writes into the journal.
//
// Failures of the underlying file while running (disk full, I/O errors) are logged with the file
// name and make Flush() return false until every value they took has been written again and
// committed; no operation throws.
//
// Main thread only, like the rest of the engine.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferencesStore {
public:
    // The file name used inside the data folder (see DataFolder).
    static constexpr const char* DefaultFileName = "preferences.db";

    // A closed store: it holds no values and its setters do nothing until Open().
    PreferencesStore();
    // Same as constructing a closed store and calling Open(file).
    explicit PreferencesStore(const std::filesystem::path& file);
    ~PreferencesStore(); // Close()
    PreferencesStore(PreferencesStore&&) noexcept;
    PreferencesStore& operator=(PreferencesStore&&) noexcept; // closes the target first
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Opens the store kept in `file`, creating it if missing (the folder must exist). An open store is
    // closed first (its unflushed writes are discarded). Returns true when the store is backed by the
    // file, false when it fell back to a session-only store (logged); the store is usable either way.
    bool Open(const std::filesystem::path& file);
    // Discards unflushed writes and releases the file. Does nothing on a closed store.
    void Close();

    bool IsOpen() const;
    // True when writes reach the file on Flush(); false when closed or session-only.
    bool IsDurable() const;
    // The file given to the last Open(); empty when never opened.
    const std::filesystem::path& File() const;

    // Key lookups. Keys are compared byte for byte. A getter returns `defaultValue` when the key is
    // absent or holds a value of another kind (no conversion between kinds); GetInt also when the
    // stored integer does not fit in an int.
    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setters replace whatever the key held, of any kind. SetInt and SetInt64 store the same kind.
    // A float is kept exactly; infinities are kept, NaN cannot be stored (logged, key unchanged).
    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Removals, written at once and made durable by Flush() like the setters.
    void DeleteKey(std::string_view key);
    // Every key that begins with `prefix` (byte for byte); an empty prefix deletes nothing.
    void DeleteKeysWithPrefix(std::string_view prefix);
    void DeleteAll();

    // Makes every write since the last flush durable. Returns true only when all of them are: false
    // when a write or the commit failed since the last flush (logged; the writes that did succeed may
    // still have been kept), while a value an earlier failure took has not been written again (a flush
    // of other writes does not bring it back), or when the store is closed or session-only.
    bool Flush();

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
    std::filesystem::path _file;
};

} // namespace engine
