/*
 * Wraps SQLite for the store. Database owns one connection and keeps the first failure since the
 * kept failure was last cleared. Statement prepares a constant SQL text against that connection
 * and passes failing SQLite codes to noteFailure, so a caller can run many statements and check
 * hasFailed once. begin clears the kept failure; commit commits only when nothing failed,
 * otherwise rolls back and returns the kept failure. storeErrorOf maps SQLite codes onto
 * StoreError values.
 */
#include "collection/Database.h"

#include <sqlite3.h>

namespace collection
{
int storeErrorOf(int sqliteCode)
{
    // open switches on extended result codes, whose low byte is the primary code.
    // SQLITE_IOERR_WRITE, for example, masks to SQLITE_IOERR and is then told apart by its full
    // value below.
    switch (sqliteCode & 0xff)
    {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return StoreErrorNone;
    case SQLITE_FULL:
        return StoreErrorFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreErrorNotWritable;
    case SQLITE_CANTOPEN:
        return StoreErrorOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreErrorBusy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StoreErrorDamaged;
    case SQLITE_IOERR:
        // A write that found no room shows as an I/O error on some systems.
        return (sqliteCode == SQLITE_IOERR_WRITE || sqliteCode == SQLITE_IOERR_FSYNC) ? StoreErrorFull
                                                                                      : StoreErrorOther;
    default:
        return StoreErrorOther;
    }
}

// On a failed prepare the statement stays null. Every later bind then does nothing and step and
// run return false, while the failure stays kept on the database.
Statement::Statement(Database& databaseToUse, const char* sql) : database(databaseToUse)
{
    const int code =
        sqlite3_prepare_v3(database.getConnection(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK)
    {
        database.noteFailure(code);
        statement = nullptr;
    }
}

Statement::~Statement()
{
    // Finalizing a null statement is a no-op in SQLite, so a failed prepare needs no check here.
    sqlite3_finalize(statement);
}

bool Statement::readyToBind()
{
    // Values bound while rows are being stepped through start the statement afresh.
    if (statement != nullptr && sqlite3_stmt_busy(statement))
        sqlite3_reset(statement);
    return statement != nullptr;
}

Statement& Statement::bind(int index, juce::int64 value)
{
    if (readyToBind())
        sqlite3_bind_int64(statement, index, value);
    return *this;
}

Statement& Statement::bind(int index, const juce::String& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the UTF-8 buffer of the temporary
    // conversion need not outlive the call.
    if (readyToBind())
        sqlite3_bind_text(statement, index, text.toRawUTF8(), -1, SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindBlob(int index, const void* bytes, size_t size)
{
    if (readyToBind())
        sqlite3_bind_blob64(statement, index, bytes, static_cast<sqlite3_uint64>(size), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (readyToBind())
        sqlite3_bind_null(statement, index);
    return *this;
}

// Resetting after the last row or after an error lets the next step start from the first row again
// with the same bindings.
bool Statement::step()
{
    if (statement == nullptr)
        return false;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        database.noteFailure(code);
    sqlite3_reset(statement);
    return false;
}

// The statement is reset before its code is examined, so it can be reused whatever happened. Only
// one step is taken, and a returned row still counts as success.
bool Statement::run()
{
    if (statement == nullptr)
        return false;
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW)
        return true;
    database.noteFailure(code);
    return false;
}

void Statement::reset()
{
    if (statement != nullptr)
        sqlite3_reset(statement);
}

juce::int64 Statement::getInt(int column) const
{
    return sqlite3_column_int64(statement, column);
}

juce::String Statement::getText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // column_bytes is called after column_text, so it gives the length of the UTF-8 text just
    // fetched.
    return text != nullptr ? juce::String::fromUTF8(text, sqlite3_column_bytes(statement, column))
                           : juce::String();
}

const void* Statement::getBlob(int column) const
{
    return sqlite3_column_blob(statement, column);
}

size_t Statement::getBlobSize(int column) const
{
    return static_cast<size_t>(sqlite3_column_bytes(statement, column));
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Database::Database() = default;

Database::~Database()
{
    close();
}

StoreResult Database::open(const juce::File& fileToOpen)
{
    // Closing first lets open be called again on the same object; the failure kept from the
    // previous file is cleared.
    close();
    failure = {};
    file = fileToOpen;
    if (!file.getParentDirectory().createDirectory())
        return StoreResult::fail(StoreErrorNotWritable,
                                 "cannot make the folder " + file.getParentDirectory().getFullPathName());
    const int code =
        sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK)
    {
        // sqlite3_open_v2 can return a handle even when it fails, and its message is more specific
        // than the generic text for the code. A code that maps to StoreErrorNone is still reported
        // as an open failure.
        StoreResult result{storeErrorOf(code) == StoreErrorNone ? StoreErrorOpen : storeErrorOf(code),
                           connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code)};
        close();
        return result;
    }
    // A file the process may only read opens read-only without complaint.
    if (sqlite3_db_readonly(connection, "main") == 1)
    {
        close();
        return StoreResult::fail(StoreErrorNotWritable, "the file cannot be written");
    }
    // Extended codes are what let storeErrorOf tell a failed write or sync from other I/O errors.
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // Statements can never change the file's layout in ways that break its reader.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A process killed half-way leaves a store that opens with every committed transaction:
    // the write-ahead log guarantees that with NORMAL synchronisation.
    // The file is read through a memory map: a question that reads every sound (the similar
    // sounds) then costs no copy of each page into the page cache of the connection.
    if (!execute("PRAGMA journal_mode=WAL") || !execute("PRAGMA synchronous=NORMAL") ||
        !execute("PRAGMA foreign_keys=ON") || !execute("PRAGMA mmap_size=268435456"))
    {
        auto result = failure;
        close();
        return result;
    }
    return {};
}

void Database::close()
{
    // close_v2 defers the actual release until statements still alive have been finalized.
    if (connection != nullptr)
        sqlite3_close_v2(connection);
    connection = nullptr;
}

// Rows are stepped through and discarded. The result is false whenever any failure is kept,
// including one kept before this call.
bool Database::execute(const char* sql)
{
    Statement statement(*this, sql);
    while (statement.step())
    {
    }
    return !hasFailed();
}

bool Database::begin()
{
    // Clearing first stops a failure left from an earlier transaction from making this one fail at
    // commit.
    failure = {};
    return execute("BEGIN IMMEDIATE");
}

StoreResult Database::commit()
{
    if (!hasFailed())
    {
        const int code = sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            return {};
        noteFailure(code);
    }
    // The kept failure is returned and is still kept after the rollback.
    const auto result = failure;
    rollback();
    failure = result;
    return result;
}

void Database::rollback()
{
    // Autocommit is off only inside an open transaction; otherwise there is nothing to roll back,
    // for example when BEGIN itself failed.
    if (sqlite3_get_autocommit(connection) == 0)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

juce::int64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(connection);
}

int Database::changes() const
{
    return sqlite3_changes(connection);
}

StoreResult Database::copyTo(const juce::File& target)
{
    // The target path reaches VACUUM INTO as a bound parameter. Any failure of run is recorded by
    // noteFailure and returned as the result.
    failure = {};
    Statement copy(*this, "VACUUM INTO ?1");
    copy.bind(1, target.getFullPathName());
    copy.run();
    return failure;
}

void Database::stopGrowing()
{
    // The limit never falls below the pages in use, so 1 means "as large as now".
    execute("PRAGMA max_page_count=1");
}

void Database::fail(int storeCode, const juce::String& detail)
{
    // The first failure wins, so the cause reported is the earliest one, not a consequence of it.
    if (!failure.failed())
        failure = StoreResult::fail(storeCode, detail);
}

void Database::noteFailure(int sqliteCode)
{
    if (failure.failed())
        return;
    failure.code = storeErrorOf(sqliteCode);
    // A success code passed in still counts as a failure: storeErrorOf(SQLITE_DONE) gives
    // StoreErrorNone, which is kept as StoreErrorOther.
    if (failure.code == StoreErrorNone)
        failure.code = StoreErrorOther;
    failure.detail = connection != nullptr ? juce::String(sqlite3_errmsg(connection))
                                           : juce::String(sqlite3_errstr(sqliteCode));
}
} // namespace collection
