#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"

#include <sqlite3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string& defaultPath() {
    static std::string path = "settings.db";
    return path;
}

std::unique_ptr<SettingsStore>& sharedStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

/// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { result_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return result_ == SQLITE_OK; }
    int prepareResult() const { return result_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int result_ = SQLITE_ERROR;
};

bool exec(sqlite3* db, const char* sql, int* code = nullptr) {
    int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code) *code = result;
    return result == SQLITE_OK;
}

/// Runs a prepared statement that returns no rows, ready to run again.
int run(sqlite3_stmt* statement) {
    int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result == SQLITE_ROW ? SQLITE_DONE : result;
}

/// The files SQLite keeps beside a database in write-ahead mode, and a rollback journal left by
/// an older version of the store.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

/// A number read back as an int: truncated, stopping at the int range's ends (NaN gives 0).
int clampedToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

bool isBrokenFile(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string freeBrokenName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".broken-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    auto& store = sharedStore();
    if (!store) store = std::make_unique<SettingsStore>(defaultPath());
    return store.get();
}

void SettingsStore::setDefaultPath(const std::string& path) { defaultPath() = path; }

void SettingsStore::resetInstance() { sharedStore().reset(); }

SettingsStore::SettingsStore(const std::string& path) : path_(path) {
    if (openDatabase() && loadAll()) return;
    if (standsInTheWay()) {
        moveAsideAndStartFresh();
    } else {
        // Not broken, only unreachable (locked, no permission): never touch the player's file.
        log("settings store \"%s\" is unavailable (%s): settings are kept in memory only", path_.c_str(),
            sqlite3_errstr(lastError_));
        openInMemory();
    }
}

SettingsStore::~SettingsStore() { closeDatabase(); }

bool SettingsStore::openDatabase() {
    std::error_code error;
    auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    moveAsideOrphanedLog();
    lastError_ = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lastError_ != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, 2000);
    return configure() && createTable() && prepareStatements();
}

bool SettingsStore::configure() {
    // Reading the header first tells a broken file before the journal mode is touched.
    if (!exec(db_, "SELECT count(*) FROM sqlite_schema", &lastError_)) return false;
    // A damaged page opens without complaint and takes the next flush down with it; the quick check
    // (cheap on a store this size) finds it before anything is written.
    if (!passesQuickCheck()) return false;
    // Write-ahead log, synced at every commit: atomic and durable with one sync per flush.
    Statement mode(db_, "PRAGMA journal_mode=WAL");
    lastError_ = mode.prepareResult();
    if (!mode.ok()) return false;
    int step = sqlite3_step(mode.get());
    if (step != SQLITE_ROW) {
        lastError_ = step;
        return false;
    }
    const auto* chosen = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!chosen || std::string(chosen) != "wal")
        log("settings store \"%s\": no write-ahead log here (%s), each flush rewrites through a journal", path_.c_str(),
            chosen ? chosen : "?");
    if (!exec(db_, "PRAGMA synchronous=FULL", &lastError_)) return false;
    // Every commit is copied into the file at once: a log lost with the power (its directory entry
    // never synced) then takes at most the flush it was writing, not every flush since the start.
    if (!exec(db_, "PRAGMA wal_autocheckpoint=1", &lastError_)) return false;
    // What the last session left in the log goes into the file now, and the log starts empty.
    exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    return true;
}

bool SettingsStore::createTable() {
    return exec(db_,
                "CREATE TABLE IF NOT EXISTS settings("
                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                &lastError_);
}

bool SettingsStore::prepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        lastError_ = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        return lastError_ == SQLITE_OK;
    };
    return prepare("BEGIN IMMEDIATE", &begin_) &&
           // An update in place (not a delete and insert) of a value of unchanged size rewrites
           // only the pages whose bytes changed: a save that changed a few numbers logs a page or two.
           prepare(
               "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
               &insert_) &&
           prepare("COMMIT", &commit_) && prepare("ROLLBACK", &rollback_);
}

bool SettingsStore::passesQuickCheck() {
    Statement check(db_, "PRAGMA quick_check");
    lastError_ = check.prepareResult();
    if (!check.ok()) return false;
    const int step = sqlite3_step(check.get());
    const auto* verdict =
        step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)) : nullptr;
    if (verdict && std::string(verdict) == "ok") return true;
    lastError_ = (step == SQLITE_ROW || step == SQLITE_DONE) ? SQLITE_CORRUPT : step;
    return false;
}

bool SettingsStore::standsInTheWay() const {
    // A directory or other non-file in the file's place; a file SQLite cannot read as a database;
    // a database whose settings table has another shape (statements on it do not compile).
    std::error_code error;
    auto status = std::filesystem::symlink_status(path_, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return true;
    if (!std::filesystem::exists(status)) return false;
    int primary = lastError_ & 0xff;
    return isBrokenFile(lastError_) || primary == SQLITE_ERROR || primary == SQLITE_MISMATCH ||
           primary == SQLITE_SCHEMA || primary == SQLITE_FORMAT;
}

void SettingsStore::openInMemory() {
    persistent_ = false;
    closeDatabase();
    sqlite3_open(":memory:", &db_);
    createTable();
    prepareStatements();
}

bool SettingsStore::loadAll() {
    Statement select(db_, "SELECT key, type, value FROM settings");
    lastError_ = select.prepareResult();
    if (!select.ok()) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (static_cast<Type>(sqlite3_column_int(row, 1))) {
        case Type::Bool: values_[key] = sqlite3_column_int(row, 2) != 0; break;
        case Type::Int: values_[key] = sqlite3_column_int(row, 2); break;
        case Type::Float: values_[key] = static_cast<float>(sqlite3_column_double(row, 2)); break;
        case Type::Text: {
            const void* bytes = sqlite3_column_blob(row, 2);
            int size = sqlite3_column_bytes(row, 2);
            values_[key] =
                bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
            break;
        }
        default: log("settings store: key \"%s\" has an unknown type, ignored", key.c_str()); break;
        }
    }
    if (step != SQLITE_DONE) {
        lastError_ = step;
        return false;
    }
    return true;
}

void SettingsStore::closeDatabase() {
    for (sqlite3_stmt** statement : {&begin_, &insert_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // The last connection to close folds the log into the file and removes "-wal" and "-shm".
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SettingsStore::moveAsideOrphanedLog() {
    // A store always writes its file before its log, so a log beside a missing or empty file is
    // left from a store that was deleted: replayed, it would bring that store back.
    std::error_code error;
    const std::string walPath = path_ + "-wal";
    if (!std::filesystem::exists(walPath, error)) return;
    const auto size = std::filesystem::file_size(path_, error);
    if (!error && size > 0) return;
    const std::string aside = freeBrokenName(path_);
    for (const char* suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(path_ + suffix, error))
            std::filesystem::rename(path_ + suffix, aside + suffix, error);
    }
    log("settings store \"%s\": a log without its database moved aside to \"%s-wal\"", path_.c_str(), aside.c_str());
}

void SettingsStore::moveAsideAndStartFresh() {
    values_.clear();
    std::error_code error;
    // The files move while the connection is still open: closing it would delete the log.
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, error))) {
        std::string aside = freeBrokenName(path_);
        std::filesystem::rename(path_, aside, error);
        if (error) {
            closeDatabase();
            log("settings store \"%s\" is broken and cannot be moved aside (%s): settings are kept in memory only",
                path_.c_str(), error.message().c_str());
            openInMemory();
            return;
        }
        // A log or journal left by the broken file belongs to it: replayed into the fresh store it
        // would bring the broken pages back.
        for (const char* suffix : kCompanionSuffixes) {
            if (std::filesystem::exists(path_ + suffix, error))
                std::filesystem::rename(path_ + suffix, aside + suffix, error);
            if (error) std::filesystem::remove(path_ + suffix, error);
        }
        closeDatabase();
        movedAside_ = aside;
        log("settings store \"%s\" is not a usable database (%s): moved aside to \"%s\", starting a fresh store",
            path_.c_str(), sqlite3_errstr(lastError_), aside.c_str());
    }
    closeDatabase();
    if (!openDatabase()) {
        log("settings store \"%s\": a fresh store cannot be created, settings are kept in memory only", path_.c_str());
        openInMemory();
    }
}

std::optional<SettingsStore::Value> SettingsStore::get(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto value = get(key);
    if (!value) return fallback;
    if (auto* b = std::get_if<bool>(&*value)) return *b;
    if (auto* i = std::get_if<int>(&*value)) return *i != 0;
    if (auto* f = std::get_if<float>(&*value)) return *f != 0;
    return std::get<std::string>(*value) == "true";
}

int SettingsStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto value = get(key);
    if (!value) return fallback;
    if (auto* i = std::get_if<int>(&*value)) return *i;
    if (auto* b = std::get_if<bool>(&*value)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&*value)) return clampedToInt(*f);
    return clampedToInt(std::strtod(std::get<std::string>(*value).c_str(), nullptr));
}

float SettingsStore::getFloatForKey(const std::string& key, float fallback) const {
    auto value = get(key);
    if (!value) return fallback;
    if (auto* f = std::get_if<float>(&*value)) return *f;
    if (auto* i = std::get_if<int>(&*value)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&*value)) return *b ? 1.0f : 0.0f;
    return std::strtof(std::get<std::string>(*value).c_str(), nullptr);
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    auto value = get(key);
    if (!value) return fallback;
    if (auto* s = std::get_if<std::string>(&*value)) return *s;
    if (auto* i = std::get_if<int>(&*value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&*value)) return *b ? "true" : "false";
    return std::to_string(std::get<float>(*value));
}

void SettingsStore::set(const std::string& key, Value value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;  // stored or pending already
    if (found == values_.end())
        values_.emplace(key, std::move(value));
    else
        found->second = std::move(value);
    pending_.insert(key);
}

std::string SettingsStore::keepCopyAside() {
    if (!persistent_) return "";
    std::error_code error;
    const std::string aside = freeBrokenName(path_);
    std::filesystem::copy_file(path_, aside, error);
    for (const char* suffix : kCompanionSuffixes) {
        if (error) break;
        if (std::filesystem::exists(path_ + suffix, error))
            std::filesystem::copy_file(path_ + suffix, aside + suffix, error);
    }
    if (error) {
        log("settings store \"%s\": no copy could be kept aside (%s)", path_.c_str(), error.message().c_str());
        return "";
    }
    log("settings store \"%s\": a copy kept aside as \"%s\"", path_.c_str(), aside.c_str());
    return aside;
}

bool SettingsStore::flush() {
    if (pending_.empty()) return true;
    if (!persistent_) {
        log("settings store: flush failed, the store \"%s\" is kept in memory only", path_.c_str());
        return false;
    }
    if (!begin_ || !insert_ || !commit_ || !rollback_) {
        log("settings store: flush failed, the store is not open");
        return false;
    }
    int code = run(begin_);
    if (code != SQLITE_DONE) {
        log("settings store: flush failed to begin: %s", sqlite3_errstr(code));
        return false;
    }
    bool ok = true;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_stmt* s = insert_;
        const Value& value = values_.at(*it);
        sqlite3_bind_text(s, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        std::visit(
            [s](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    sqlite3_bind_blob(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                } else if constexpr (std::is_same_v<V, float>) {
                    sqlite3_bind_double(s, 3, static_cast<double>(v));
                } else {
                    sqlite3_bind_int(s, 3, static_cast<int>(v));
                }
            },
            value);
        code = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);  // the bound text belongs to values_
        ok = code == SQLITE_DONE;
    }
    if (ok) code = run(commit_);
    if (ok && code == SQLITE_DONE) {
        pending_.clear();
#ifdef __EMSCRIPTEN__
        // The browser keeps the file system in memory: the page writes it out to IndexedDB now.
        EM_ASM(if (Module.pomelinSync) Module.pomelinSync(););
#endif
        return true;
    }
    log("settings store: flush failed, nothing of it was written: %s", sqlite3_errstr(code));
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    return false;
}

}  // namespace engine
