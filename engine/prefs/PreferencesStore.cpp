// Sections:
//   1. Layout and file checks: what makes a file a store, and why one cannot be used
//   2. Impl: the open connection; opening, the statements, writes, flushing
//   3. Recovery: moving an unreadable file aside
//   4. PreferencesStore: the public operations over Impl
#include "engine/prefs/PreferencesStore.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include <fmt/ranges.h>

#include "engine/log/Log.h"

namespace engine {

// ---- 1. Layout and file checks ----

namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so that another program's database is never taken for a store.
constexpr int ApplicationId = 0x566C6D72; // "Vlmr"
constexpr int LayoutVersion = 1;
// Long enough to ride out another process's commit, short enough not to stall a boot.
constexpr int BusyTimeoutMs = 100;

constexpr const char* ValueCheckSql = "CHECK (typeof(value) IN ('integer', 'real', 'text'))";

// No column type: values keep the storage class they were bound with, which is the value's kind.
std::string CreateLayoutSql() {
    return fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {};", ApplicationId,
                       LayoutVersion) +
           "CREATE TABLE IF NOT EXISTS preferences ("
           "  key TEXT PRIMARY KEY NOT NULL,"
           "  value NOT NULL " + ValueCheckSql + ") WITHOUT ROWID;";
}

// Who the file is: an id drawn once, and a count every commit raises, so that each commit's pages in the
// journal carry the id. SQLite ties a journal to no database; a journal of another store shows its id.
constexpr const char* StoreTableSql = "CREATE TABLE store (id TEXT NOT NULL, commits INTEGER NOT NULL)";
constexpr const char* IdentitySql =
    "CREATE TABLE IF NOT EXISTS store (id TEXT NOT NULL, commits INTEGER NOT NULL);"
    "INSERT INTO store (id, commits) SELECT lower(hex(randomblob(8))), 0 WHERE NOT EXISTS (SELECT 1 FROM store)";
constexpr const char* MarkCommitSql = "UPDATE store SET commits = commits + 1";

enum class FileState { Usable, NotAStore, Inaccessible };

struct Problem {
    FileState state = FileState::Usable;
    std::string reason;
};

FileState StateOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? FileState::NotAStore
                                                                 : FileState::Inaccessible;
}

// SQLite binds a null pointer as SQL NULL; an empty view must still be an empty text.
const char* TextData(std::string_view text) {
    return text.data() ? text.data() : "";
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A statement that is reset (and its bindings cleared) when the scope that used it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator*() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

// Runs a one-row query (a pragma, a count) and returns its first column as text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    rc = sqlite3_step(statement);
    std::optional<std::string> result;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        result = "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return result;
}

Problem Failure(sqlite3* db, int rc, std::string_view doing) {
    return {StateOf(rc), fmt::format("{}: {}", doing, sqlite3_errmsg(db))};
}

// The fixed statements below fail with a plain SQLITE_ERROR only when the file itself is beyond this
// SQLite (a header claiming an unsupported file format, say): a file it cannot read, not a store.
Problem ReadFailure(sqlite3* db, int rc, std::string_view doing) {
    Problem problem = Failure(db, rc, doing);
    if ((rc & 0xff) == SQLITE_ERROR) problem.state = FileState::NotAStore;
    return problem;
}

// Every line of a PRAGMA's result.
std::optional<std::vector<std::string>> QueryLines(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    std::vector<std::string> lines;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        lines.emplace_back(text ? text : "");
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    return lines;
}

// Read-only checks, so that a file that turns out to be foreign is moved aside exactly as found.
// `badRows`: the file is sound but some rows hold a value the table's check refuses (written past it by
// another tool); those rows are dropped once the store is open instead of moving every other value aside.
Problem InspectLayout(sqlite3* db, bool& empty, bool& badRows) {
    int rc = SQLITE_OK;
    // The full check: the quick one misses keys out of order, where a lookup then finds another key's row.
    const auto check = QueryLines(db, "PRAGMA integrity_check(100)", rc);
    if (!check) return ReadFailure(db, rc, "cannot read it");
    badRows = false;
    if (check->size() != 1 || check->front() != "ok") {
        for (const std::string& line : *check)
            if (line != "CHECK constraint failed in preferences" && line != "NULL value in preferences.value")
                return {FileState::NotAStore, fmt::format("it is damaged ({})", line)};
        badRows = true;
    }

    const auto objects = QueryText(db, "SELECT count(*) FROM sqlite_schema", rc);
    if (!objects) return ReadFailure(db, rc, "cannot read its layout");
    empty = *objects == "0";
    if (empty) return {};

    const auto id = QueryText(db, "PRAGMA application_id", rc);
    if (!id) return ReadFailure(db, rc, "cannot read its header");
    if (*id != std::to_string(ApplicationId))
        return {FileState::NotAStore, "it is a database of another program"};
    const auto version = QueryText(db, "PRAGMA user_version", rc);
    if (!version) return ReadFailure(db, rc, "cannot read its header");
    if (*version != std::to_string(LayoutVersion))
        return {FileState::NotAStore,
                fmt::format("its layout version is {}, this build reads {}", *version, LayoutVersion)};
    const auto columns = QueryText(
        db, "SELECT count(*) FROM pragma_table_info('preferences') WHERE name IN ('key', 'value')", rc);
    if (!columns) return ReadFailure(db, rc, "cannot read its layout");
    if (*columns != "2") return {FileState::NotAStore, "it has no preferences table"};
    // A table of that name whose value check is another one would refuse the store's own writes.
    const auto table = QueryText(db, "SELECT sql FROM sqlite_schema WHERE name = 'preferences'", rc);
    if (!table) return ReadFailure(db, rc, "cannot read its layout");
    if (table->find(ValueCheckSql) == std::string::npos)
        return {FileState::NotAStore, "its preferences table checks its values otherwise"};
    return {};
}

} // namespace

// ---- 2. Impl ----

class PreferencesStore::Impl {
public:
    // Opens `file`; on failure returns null and says in `problem` why the file is not usable.
    static std::unique_ptr<Impl> OpenFile(const fs::path& file, Problem& problem);
    static std::unique_ptr<Impl> OpenSessionOnly(const fs::path& file);

    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    bool Durable() const { return _durable; }
    // Whether a write, or the transaction it needed, failed since the last flush.
    bool WriteFailed() const { return _writeFailed; }

    // What a key holds, as the file has it. Kept per key after its first read, so reads reach SQLite
    // once: the store is the file's only writer, and every write updates (or on failure forgets) it.
    struct Value {
        int kind = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL (another kind); 0: absent
        std::int64_t integer = 0;
        double real = 0;
        std::string text;
    };
    const Value& Lookup(std::string_view key);
    void Write(std::string_view key, std::string_view doing, auto&& bindValue, Value value);
    void Delete(std::string_view key);
    void DeletePrefix(std::string_view prefix);
    void DeleteAll();
    bool Flush();

private:
    Impl(sqlite3* db, std::string label, bool durable)
        : _db(db), _label(std::move(label)), _durable(durable) {}

    bool Prepare();
    bool BeginIfNeeded();
    bool Exec(const char* sql, std::string_view doing);
    void LogFailure(std::string_view doing) const;
    // Logs a failed write and remembers it for the next flush's result.
    void WriteFailedWhile(std::string_view doing);

    // Keys written or deleted since the last commit; on a rollback they join `_lost`.
    void Changed(std::string_view key) { _pending.emplace(key); }
    void RolledBack();

    sqlite3* _db;
    std::string _label; // names the file in every log line
    bool _durable;
    bool _writeFailed = false;
    // What a failure took and no later commit wrote again: until it is, no flush is a success (another
    // user of the store flushing its own writes does not make the lost ones durable).
    std::set<std::string, std::less<>> _pending, _lost;
    bool _pendingAll = false, _lostAll = false; // the same for deleting every key
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _deletePrefix = nullptr;
    sqlite3_stmt* _markCommit = nullptr; // durable stores only
    sqlite3_int64 _changesMarked = 0;   // SQLite's count of changed rows when the last commit was marked
    std::map<std::string, Value, std::less<>> _cache;
};

std::unique_ptr<PreferencesStore::Impl> PreferencesStore::Impl::OpenFile(const fs::path& file,
                                                                         Problem& problem) {
    sqlite3* db = nullptr;
    const int openRc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Impl> impl(new Impl(db, file.string(), true));
    if (openRc != SQLITE_OK) {
        const int error = sqlite3_system_errno(db);
        problem = {FileState::Inaccessible,
                   fmt::format("cannot open it: {}{}{}", sqlite3_errmsg(db), error ? ": " : "",
                               error ? std::strerror(error) : "")};
        return nullptr;
    }
    // SQLite opens a file it may not write (mode 0444, a read-only mount) read-only without an error,
    // and then even begins write transactions on it: only the writes fail. Such a file is left as it is.
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = {FileState::Inaccessible, "it is read-only"};
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // Until the file is known to be ours, closing must not checkpoint a journal into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool empty = false, badRows = false;
    problem = InspectLayout(db, empty, badRows);
    if (problem.state != FileState::Usable) return nullptr;
    // Read-only only now that its header was read: the header asks for a newer SQLite to write it.
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = {FileState::NotAStore, "its header allows only a newer SQLite to write it"};
        return nullptr;
    }

    int rc = SQLITE_OK;
    const auto mode = QueryText(db, "PRAGMA journal_mode = WAL", rc);
    if (!mode || *mode != "wal") {
        problem = mode ? Problem{FileState::Inaccessible, fmt::format("cannot use a WAL journal ({})", *mode)}
                       : Failure(db, rc, "cannot switch it to a WAL journal");
        return nullptr;
    }
    // The open transaction gives every write a statement journal; on disk it costs ten times the write.
    if (sqlite3_exec(db, "PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        problem = Failure(db, sqlite3_errcode(db), "cannot set synchronous writes");
        return nullptr;
    }
    // Holding the write lock from here on is what keeps a second store off this file.
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_BUSY) {
        problem = {FileState::Inaccessible,
                   "it is in use by another preferences store; open one store per file and share it"};
        return nullptr;
    }
    if (rc != SQLITE_OK) {
        problem = Failure(db, rc, "cannot start writing to it");
        return nullptr;
    }
    if (badRows) {
        sqlite3_stmt* bad = nullptr;
        std::vector<std::string> keys;
        if (sqlite3_prepare_v2(db, "SELECT key FROM preferences WHERE value IS NULL OR typeof(value) NOT IN "
                                   "('integer', 'real', 'text')", -1, &bad, nullptr) == SQLITE_OK)
            while (sqlite3_step(bad) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(bad, 0));
                keys.emplace_back(key ? key : "");
            }
        sqlite3_finalize(bad);
        // An older store (or a damaged one) may lack the table that counts commits; it is made below.
        const auto counted = QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'store'", rc);
        const std::string drop = std::string("DELETE FROM preferences WHERE value IS NULL OR typeof(value) NOT IN "
                                             "('integer', 'real', 'text'); ") +
                                 (counted && *counted == "1" ? "UPDATE store SET commits = commits + 1; " : "") +
                                 "COMMIT; BEGIN IMMEDIATE";
        if (sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int code = sqlite3_errcode(db);
            problem = Failure(db, code, "cannot drop its rows of an unknown kind");
            // A file SQLite cannot change for reasons of its own content is no store of ours: moved aside.
            const int primary = code & 0xff;
            if (primary != SQLITE_FULL && primary != SQLITE_IOERR && primary != SQLITE_BUSY && primary != SQLITE_READONLY &&
                primary != SQLITE_CANTOPEN && primary != SQLITE_NOMEM)
                problem.state = FileState::NotAStore;
            return nullptr;
        }
        Log::Warning("Preferences store {}: dropped {} value(s) of a kind it does not hold ({}); the others are kept",
                     file.string(), keys.size(), fmt::join(keys, ", "));
    }
    if (empty) {
        if (sqlite3_exec(db, CreateLayoutSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = Failure(db, sqlite3_errcode(db), "cannot create the store in it");
            return nullptr;
        }
    }
    // Created with the store (or on the first open of an older one) and checkpointed at once, so that
    // the file alone names its store from then on.
    // A table of that name made otherwise (a check on its count, say) would refuse the store's commits.
    const auto storeTable = QueryText(db, "SELECT sql FROM sqlite_schema WHERE name = 'store'", rc);
    if (!storeTable) {
        problem = ReadFailure(db, rc, "cannot read its layout");
        return nullptr;
    }
    if (!storeTable->empty() && *storeTable != StoreTableSql) {
        problem = {FileState::NotAStore, "its store table is another one"};
        return nullptr;
    }
    if (sqlite3_exec(db, IdentitySql, nullptr, nullptr, nullptr) != SQLITE_OK ||
        (sqlite3_changes(db) > 0 &&
         sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE); BEGIN IMMEDIATE", nullptr, nullptr,
                      nullptr) != SQLITE_OK)) {
        problem = ReadFailure(db, sqlite3_errcode(db), "cannot give it its store id");
        return nullptr;
    }
    if (!impl->Prepare() ||
        sqlite3_prepare_v3(db, MarkCommitSql, -1, SQLITE_PREPARE_PERSISTENT, &impl->_markCommit, nullptr) !=
            SQLITE_OK) {
        // Our own statements fail to prepare on a file that passed the checks only when its header is
        // off (a text encoding that is none, say): not a store.
        problem = ReadFailure(db, sqlite3_errcode(db), "cannot prepare its statements");
        return nullptr;
    }
    impl->_changesMarked = sqlite3_total_changes64(db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return impl;
}

std::unique_ptr<PreferencesStore::Impl> PreferencesStore::Impl::OpenSessionOnly(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    std::unique_ptr<Impl> impl(new Impl(db, fmt::format("(session only, for {})", file.string()), false));
    if (!db || sqlite3_exec(db, CreateLayoutSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        !impl->Prepare() || sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("Preferences store {}: cannot create an in-memory store: {}", impl->_label,
                   db ? sqlite3_errmsg(db) : "out of memory");
        return nullptr;
    }
    return impl;
}

PreferencesStore::Impl::~Impl() {
    if (_db && !sqlite3_get_autocommit(_db))
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr); // unflushed writes are not kept
    for (sqlite3_stmt* statement : {_get, _set, _delete, _deleteAll, _deletePrefix, _markCommit})
        sqlite3_finalize(statement);
    sqlite3_close(_db);
}

bool PreferencesStore::Impl::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT value FROM preferences WHERE key = ?1", _get) &&
           prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", _set) &&
           prepare("DELETE FROM preferences WHERE key = ?1", _delete) &&
           prepare("DELETE FROM preferences", _deleteAll) &&
           // Keys compare as bytes (BINARY): the prefix's keys are those from it up to the first key
           // that no longer starts with it.
           prepare("DELETE FROM preferences WHERE key >= ?1 AND substr(CAST(key AS BLOB), 1, ?2) = CAST(?1 AS BLOB)",
                   _deletePrefix);
}

void PreferencesStore::Impl::LogFailure(std::string_view doing) const {
    Log::Error("Preferences store {}: {} failed: {}", _label, doing, sqlite3_errmsg(_db));
}

void PreferencesStore::Impl::WriteFailedWhile(std::string_view doing) {
    LogFailure(doing);
    _writeFailed = true;
    // An I/O error or a full disk rolls the whole transaction back, taking every write since the last
    // flush with it; the next write starts a new one.
    if (sqlite3_get_autocommit(_db)) {
        Log::Error("Preferences store {}: the writes since the last flush were lost", _label);
        RolledBack();
    }
}

void PreferencesStore::Impl::RolledBack() {
    _cache.clear(); // the values read or written since the last flush are gone from the file too
    _lost.merge(_pending);
    _pending.clear();
    _lostAll = _lostAll || _pendingAll;
    _pendingAll = false;
}

bool PreferencesStore::Impl::Exec(const char* sql, std::string_view doing) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(doing);
    return false;
}

// Normally the transaction is always open; it is missing only when a flush could not reopen it.
bool PreferencesStore::Impl::BeginIfNeeded() {
    if (!sqlite3_get_autocommit(_db)) return true;
    if (Exec(_durable ? "BEGIN IMMEDIATE" : "BEGIN", "starting a transaction")) return true;
    _writeFailed = true;
    return false;
}

const PreferencesStore::Impl::Value& PreferencesStore::Impl::Lookup(std::string_view key) {
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    Value value;
    StatementUse use(_get);
    sqlite3_bind_text64(*use, 1, TextData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW) {
        sqlite3_stmt* row = *use;
        value.kind = sqlite3_column_type(row, 0);
        if (value.kind == SQLITE_INTEGER) value.integer = sqlite3_column_int64(row, 0);
        else if (value.kind == SQLITE_FLOAT) value.real = sqlite3_column_double(row, 0);
        else if (value.kind == SQLITE_TEXT) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 0));
            value.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        } else {
            value.kind = SQLITE_NULL;
        }
    } else if (rc != SQLITE_DONE) {
        LogFailure(fmt::format("reading key '{}'", key));
        static const Value absent;
        return absent; // not kept: the next read tries the file again
    }
    return _cache.emplace(std::string(key), std::move(value)).first->second;
}

void PreferencesStore::Impl::Write(std::string_view key, std::string_view doing, auto&& bindValue, Value value) {
    // Until the write is known to have landed, the file is what a read must see.
    if (auto it = _cache.find(key); it != _cache.end()) _cache.erase(it);
    if (!BeginIfNeeded()) {
        _lost.emplace(key);
        return;
    }
    StatementUse use(_set);
    sqlite3_bind_text64(*use, 1, TextData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    bindValue(*use, 2);
    if (sqlite3_step(*use) != SQLITE_DONE) {
        _lost.emplace(key);
        WriteFailedWhile(fmt::format("{} key '{}'", doing, key));
        return;
    }
    Changed(key);
    _cache.emplace(std::string(key), std::move(value));
}

void PreferencesStore::Impl::Delete(std::string_view key) {
    if (auto it = _cache.find(key); it != _cache.end()) _cache.erase(it);
    if (!BeginIfNeeded()) {
        _lost.emplace(key);
        return;
    }
    StatementUse use(_delete);
    sqlite3_bind_text64(*use, 1, TextData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(*use) == SQLITE_DONE) return Changed(key);
    _lost.emplace(key);
    WriteFailedWhile(fmt::format("deleting key '{}'", key));
}

void PreferencesStore::Impl::DeletePrefix(std::string_view prefix) {
    if (prefix.empty()) return;
    for (auto it = _cache.lower_bound(prefix); it != _cache.end() && it->first.starts_with(prefix);) it = _cache.erase(it);
    if (!BeginIfNeeded()) return;
    StatementUse use(_deletePrefix);
    sqlite3_bind_text64(*use, 1, TextData(prefix), prefix.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int64(*use, 2, static_cast<sqlite3_int64>(prefix.size()));
    if (sqlite3_step(*use) != SQLITE_DONE) WriteFailedWhile(fmt::format("deleting the keys beginning with '{}'", prefix));
}

void PreferencesStore::Impl::DeleteAll() {
    _cache.clear();
    if (!BeginIfNeeded()) {
        _lostAll = true;
        return;
    }
    StatementUse use(_deleteAll);
    if (sqlite3_step(*use) == SQLITE_DONE) {
        _pendingAll = true;
        _pending.clear();
        return;
    }
    _lostAll = true;
    WriteFailedWhile("deleting every key");
}

bool PreferencesStore::Impl::Flush() {
    bool committed = true;
    // Every commit that writes anything also writes the store's id, into the journal with its pages.
    if (_markCommit && !sqlite3_get_autocommit(_db) && sqlite3_total_changes64(_db) != _changesMarked) {
        StatementUse use(_markCommit);
        if (sqlite3_step(*use) != SQLITE_DONE) WriteFailedWhile("marking the commit as the store's");
    }
    if (!sqlite3_get_autocommit(_db)) committed = Exec("COMMIT", "flushing");
    // A failed commit that SQLite kept open is retried by the next flush; one it rolled back is gone.
    if (!committed && sqlite3_get_autocommit(_db)) {
        Log::Error("Preferences store {}: the writes since the last flush were lost", _label);
        RolledBack();
    }
    if (!committed) _cache.clear(); // what the file holds now is read again
    if (committed) {
        // Written again and committed: no longer lost.
        if (_pendingAll) {
            _lost.clear();
            _lostAll = false;
        }
        for (const std::string& key : _pending) _lost.erase(key);
        _pending.clear();
        _pendingAll = false;
    }
    // A commit after a failed write makes only the writes that succeeded durable: not a success.
    _changesMarked = sqlite3_total_changes64(_db);
    const bool flushed = committed && !_writeFailed && _lost.empty() && !_lostAll;
    _writeFailed = false;
    BeginIfNeeded();
    return flushed;
}

// ---- 3. Recovery ----

namespace {

// Moves `file` (and its journal) to a free "<file>.corrupt-<time>" name; returns that name.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = LocalTimestamp();
    fs::path target;
    std::error_code ec;
    for (int attempt = 1;; ++attempt) {
        target = WithSuffix(file, ".corrupt-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : ""));
        if (!fs::exists(target, ec) && !fs::exists(WithSuffix(target, "-wal"), ec)) break;
    }
    // The journal goes first: left behind, it would be lost or mixed into the fresh store.
    const fs::path journal = WithSuffix(file, "-wal");
    const bool hasJournal = fs::exists(journal, ec);
    if (hasJournal) {
        fs::rename(journal, WithSuffix(target, "-wal"), ec);
        if (ec) {
            error = fmt::format("cannot move {}: {}", journal.string(), ec.message());
            return std::nullopt;
        }
    }
    fs::rename(file, target, ec);
    if (ec) {
        error = fmt::format("cannot move it: {}", ec.message());
        std::error_code ignored;
        if (hasJournal) fs::rename(WithSuffix(target, "-wal"), journal, ignored);
        return std::nullopt;
    }
    // The shared-memory index only caches the journal; SQLite rebuilds it.
    fs::remove(WithSuffix(file, "-shm"), ec);
    return target;
}

// A file name as an SQLite URI, which then takes parameters.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) uri += static_cast<char>(c);
        else uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

// The store id as the file alone has it (`withJournal` false: SQLite leaves the journal unread) or as
// SQLite sees the file with its journal. Empty when it cannot be read; `rc` then says why.
std::optional<std::string> StoreId(const fs::path& file, bool withJournal, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2((FileUri(file) + (withJournal ? "?mode=ro" : "?immutable=1")).c_str(), &db,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::optional<std::string> id;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        id = QueryText(db, "SELECT id FROM store LIMIT 1", rc);
        if (id && id->empty()) id.reset();
    }
    sqlite3_close(db);
    return id;
}

// A journal copied from another store next to this file would be replayed into it: one whose commits
// show another store's id, or whose pages do not fit this file, is moved aside before the store opens.
void MoveForeignJournal(const fs::path& file) {
    constexpr std::uintmax_t JournalHeaderSize = 32; // a journal of no commits replays nothing
    const fs::path journal = WithSuffix(file, "-wal");
    std::error_code ec;
    if (!fs::is_regular_file(journal, ec) || fs::file_size(journal, ec) <= JournalHeaderSize || ec) return;
    int rc = SQLITE_OK;
    const auto own = StoreId(file, false, rc);
    if (!own) return; // no id in the file (yet): nothing to tell a journal by; the checks at open apply
    const auto seen = StoreId(file, true, rc);
    const int failure = rc & 0xff;
    // Our own journal never hides the id or damages the file; a failure to read at all is left alone.
    if (seen ? *seen == *own : failure != SQLITE_ERROR && failure != SQLITE_CORRUPT && failure != SQLITE_NOTADB)
        return;
    const std::string stamp = LocalTimestamp();
    fs::path target;
    for (int attempt = 1;; ++attempt) {
        target = WithSuffix(journal, ".foreign-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : ""));
        if (!fs::exists(target, ec)) break;
    }
    fs::rename(journal, target, ec);
    if (ec) {
        Log::Error("Preferences store {}: the journal {} is another store's, and cannot be moved: {}",
                   file.string(), journal.string(), ec.message());
        return;
    }
    fs::remove(WithSuffix(file, "-shm"), ec); // indexes the journal that left
    Log::Warning("Preferences store {}: the journal {} belongs to another store ({}); moved it to {}",
                 file.string(), journal.string(), seen ? "store " + *seen : "its pages do not fit this file",
                 target.string());
}

} // namespace

// ---- 4. PreferencesStore ----

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(const fs::path& file) {
    Open(file);
}

PreferencesStore::~PreferencesStore() = default;

PreferencesStore::PreferencesStore(PreferencesStore&&) noexcept = default;

PreferencesStore& PreferencesStore::operator=(PreferencesStore&&) noexcept = default;

bool PreferencesStore::Open(const fs::path& file) {
    Close();
    _file = file;
    MoveForeignJournal(file);
    Problem problem;
    _impl = Impl::OpenFile(file, problem);
    if (_impl) return true;

    if (problem.state == FileState::NotAStore) {
        std::string moveError;
        if (const auto movedTo = MoveAside(file, moveError)) {
            Log::Error("Preferences store {} is not readable ({}); moved it to {} and started a fresh store",
                       file.string(), problem.reason, movedTo->string());
            Problem retry;
            _impl = Impl::OpenFile(file, retry);
            if (_impl) return true;
            problem = retry;
        } else {
            problem.reason += "; left in place: " + moveError;
        }
    }
    Log::Error("Preferences store {} cannot be used ({}); preferences are kept for this session only",
               file.string(), problem.reason);
    _impl = Impl::OpenSessionOnly(file);
    return false;
}

void PreferencesStore::Close() {
    _impl.reset();
}

bool PreferencesStore::IsOpen() const {
    return _impl != nullptr;
}

bool PreferencesStore::IsDurable() const {
    return _impl && _impl->Durable();
}

const fs::path& PreferencesStore::File() const {
    return _file;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return _impl && _impl->Lookup(key).kind != 0;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const std::int64_t value = GetInt64(key, std::int64_t{std::numeric_limits<int>::max()} + 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

std::int64_t PreferencesStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    if (!_impl) return defaultValue;
    const auto& value = _impl->Lookup(key);
    return value.kind == SQLITE_INTEGER ? value.integer : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!_impl) return defaultValue;
    const auto& value = _impl->Lookup(key);
    return value.kind == SQLITE_FLOAT ? static_cast<float>(value.real) : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!_impl) return std::string(defaultValue);
    const auto& value = _impl->Lookup(key);
    return value.kind == SQLITE_TEXT ? value.text : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    SetInt64(key, value);
}

void PreferencesStore::SetInt64(std::string_view key, std::int64_t value) {
    if (_impl)
        _impl->Write(
            key, "writing integer", [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); },
            Impl::Value{SQLITE_INTEGER, value, 0, {}});
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!_impl) return;
    // SQLite turns NaN into NULL, which is no kind at all.
    if (std::isnan(value)) {
        Log::Error("Preferences store {}: NaN cannot be stored under key '{}'; the key is unchanged",
                   _file.string(), key);
        return;
    }
    _impl->Write(
        key, "writing float", [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); },
        Impl::Value{SQLITE_FLOAT, 0, static_cast<double>(value), {}});
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    if (_impl)
        _impl->Write(
            key, "writing text",
            [value](sqlite3_stmt* s, int i) {
                sqlite3_bind_text64(s, i, TextData(value), value.size(), SQLITE_STATIC, SQLITE_UTF8);
            },
            Impl::Value{SQLITE_TEXT, 0, 0, std::string(value)});
}

void PreferencesStore::DeleteKey(std::string_view key) {
    if (_impl) _impl->Delete(key);
}

void PreferencesStore::DeleteKeysWithPrefix(std::string_view prefix) {
    if (_impl) _impl->DeletePrefix(prefix);
}

void PreferencesStore::DeleteAll() {
    if (_impl) _impl->DeleteAll();
}

bool PreferencesStore::Flush() {
    return _impl && _impl->Flush() && _impl->Durable();
}

} // namespace engine
