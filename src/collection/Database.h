#pragma once

#include "collection/StoreError.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace collection
{
class Database;

// One prepared statement. Its text is a constant of the program; values only ever reach it as
// bound parameters (numbered from 1), columns are numbered from 0.
class Statement
{
public:
    Statement(Database& database, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, juce::int64 value);
    Statement& bind(int index, int value) { return bind(index, static_cast<juce::int64>(value)); }
    Statement& bind(int index, const juce::String& text);
    Statement& bindBlob(int index, const void* bytes, size_t size);
    Statement& bindNull(int index);

    // True while a row is there. At the end, or on a failure (which the database keeps, see
    // Database::getFailure), false; the statement is then reset, its bindings kept.
    bool step();
    // Runs a statement that gives no rows; false on a failure.
    bool run();
    void reset();

    juce::int64 getInt(int column) const;
    juce::String getText(int column) const;
    const void* getBlob(int column) const;
    size_t getBlobSize(int column) const;
    bool isNull(int column) const;

private:
    bool readyToBind();

    Database& database;
    sqlite3_stmt* statement = nullptr;
};

// One connection to an SQLite file: write-ahead log, a busy time-out so that several programs
// share the file, and every change inside a transaction. The first failure since the last
// transaction began is kept, so a run of statements is checked once, at its end.
class Database
{
public:
    static constexpr int busyTimeoutMs = 30000;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens or makes the file (its folder too) for reading and writing.
    StoreResult open(const juce::File& file);
    void close();
    bool isOpen() const { return connection != nullptr; }
    const juce::File& getFile() const { return file; }

    // Runs a constant statement that gives no rows.
    bool execute(const char* sql);

    // BEGIN IMMEDIATE: the write lock is taken at once (waiting up to the busy time-out), so two
    // writers never meet half-way. Clears the kept failure.
    bool begin();
    // Commits when nothing failed since begin, otherwise rolls back; gives the failure.
    StoreResult commit();
    void rollback();

    juce::int64 lastInsertId() const;
    int changes() const;

    // Writes a consistent copy of the whole store to `target` (which must not exist).
    StoreResult copyTo(const juce::File& target);

    // The file grows no further: a write that needs more room fails as on a full disk.
    void stopGrowing();

    // The failure kept since the last begin (or the first since open outside transactions).
    const StoreResult& getFailure() const { return failure; }
    bool hasFailed() const { return failure.failed(); }
    void clearFailure() { failure = {}; }
    // Keeps the connection's current failure, unless one is kept already.
    void noteFailure(int sqliteCode);
    // Keeps a failure found by the caller, unless one is kept already.
    void fail(int storeCode, const juce::String& detail);

    sqlite3* getConnection() const { return connection; }

private:
    sqlite3* connection = nullptr;
    juce::File file;
    StoreResult failure;
};

// Turns an SQLite result code into the store's code.
int storeErrorOf(int sqliteCode);
} // namespace collection
