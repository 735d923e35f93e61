#pragma once
// The persistent key-value settings store: typed values in one SQLite database file.
// Values set are seen at once by the getters; flush() commits everything set since the last flush as
// one transaction, so after a crash or power cut every key holds the value of one complete flush, and
// a flush that returned true is on disk. The database keeps a write-ahead log ("-wal", with its index
// "-shm") synced at every commit: a flush appends only the pages it changed and syncs once. The log is
// folded into the file at open and when it grows; SQLite replays a log left by a crash at open.
// What stands in the store's place and cannot serve as the store (a file that is not a readable
// database, a database of another shape, a directory) is moved aside (never deleted) with its log
// files, and a fresh store starts. Only where no file can be written at all is the store kept in
// memory: every flush then fails, so a caller never takes a value for saved when it is not.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    enum class Type { Bool, Int, Float, Text };
    using Value = std::variant<bool, int, float, std::string>;

    /// The process-wide store, opened on first use at the path given by setDefaultPath (default
    /// "settings.db" in the working directory).
    static SettingsStore* getInstance();
    static void setDefaultPath(const std::string& path);
    /// Closes the shared store (pending values are NOT flushed); the next getInstance() opens it again.
    static void resetInstance();

    explicit SettingsStore(const std::string& path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Missing keys read as false, 0, 0.0 or "" (or the default given).
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    /// The stored value with its type, or nothing for a missing key.
    std::optional<Value> get(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value) { set(key, value); }
    void setIntegerForKey(const std::string& key, int value) { set(key, value); }
    void setFloatForKey(const std::string& key, float value) { set(key, value); }
    void setStringForKey(const std::string& key, const std::string& value) { set(key, value); }
    void setStringForKey(const std::string& key, std::string&& value) { set(key, std::move(value)); }
    void set(const std::string& key, Value value);

    /// Commits every value set since the last flush in one transaction. False (and a log line) when
    /// the disk refuses or the store is kept in memory; the values stay pending for the next flush.
    bool flush();
    /// False when no file could be opened and the values live in memory only.
    bool persistent() const { return persistent_; }
    /// Copies the database file as it is now (with its log) to a free "<file>.broken-<n>", for a
    /// caller that found damage SQLite cannot see; the store itself goes on. The copy's path, or ""
    /// when it could not be made (logged either way).
    std::string keepCopyAside();

    const std::string& path() const { return path_; }
    /// Where a broken file was moved at open, or "" when the file was fine.
    const std::string& movedAsidePath() const { return movedAside_; }

private:
    bool openDatabase();
    bool configure();
    bool createTable();
    bool prepareStatements();
    void openInMemory();
    bool loadAll();
    void closeDatabase();
    void moveAsideAndStartFresh();
    bool standsInTheWay() const;
    /// False (lastError_ set to SQLITE_CORRUPT) when SQLite's quick check finds the file damaged.
    bool passesQuickCheck();
    void moveAsideOrphanedLog();

    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    // Prepared once per open database.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    int lastError_ = 0;
    bool persistent_ = true;
    std::map<std::string, Value> values_;
    /// The keys set since the last flush; their values are in values_.
    std::set<std::string> pending_;
};

}  // namespace engine
