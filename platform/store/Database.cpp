/*
 * Keeps keyed values in one table of an SQLite file. The constructor opens the file, checks it,
 * creates the table if it may write, and prepares the statements that `read` and `write` use again
 * and again. Each use must end with a reset, which ResetOnExit sees to even when an error is
 * thrown. Failures pass through `check`, which throws an Error that tells a damaged file from
 * other trouble.
 */
#include "platform/store/Database.h"

#include "platform/core/Format.h"
#include "platform/store/LongPathVfs.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <filesystem>

namespace platform {
namespace {

// Limits both SQLite's own wait for a lock and the retries in prepareForWriting.
constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr int kBusyRetryMilliseconds = 5;

/// A statement that is left standing would keep its transaction open.
using ResetOnExit = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)>;

// Escapes every byte that is not a letter or digit, so that a `?`, `#` or `%` in the path is not
// read as part of the URI. "/a b" becomes "file:%2Fa%20b?mode=rwc".
std::string uriOf(const std::string& path, Database::Access access)
{
    std::string uri = "file:";
    // Unsigned, because isalnum is undefined for negative values and a byte above 127 must give
    // exactly two hex digits.
    for (const unsigned char character : path) {
        uri += std::isalnum(character) ? std::string(1, static_cast<char>(character)) : format("%%%02X", character);
    }
    // With `immutable` SQLite takes no locks and looks for no changes, so the file must stay as it
    // is while a snapshot is open.
    return uri + (access == Database::Access::Snapshot ? "?mode=ro&immutable=1" : "?mode=rwc");
}

int bindText(sqlite3_stmt* statement, int parameter, std::string_view text)
{
    // An empty view may hold a null pointer, which SQLite would store as NULL and not as empty
    // text. The text is not copied, so it must live until the statement has been stepped.
    return sqlite3_bind_text(statement, parameter, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

std::string firstColumnText(sqlite3_stmt* statement)
{
    // The text is fetched before its length, since fetching may convert the value. Taking the
    // length from SQLite keeps any zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))};
}

} // namespace

Database::Database(const std::string& path, Access access)
{
    sqlite3* connection = nullptr;
    // The flags are the most that is allowed; the mode in the URI narrows them for a snapshot.
    const int result = sqlite3_open_v2(uriOf(path, access).c_str(), &connection,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       vfsForPath(std::filesystem::absolute(path).string()));
    // Owned before the result is checked: a failed open can still leave a connection to close, and
    // `check` takes its message from it.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);

    // Nothing may be written to a file, not even on closing it, before it is known to be sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity();
    if (access == Access::ReadWrite) {
        prepareForWriting();
    }
    // Preparing fails if the table does not exist, so this must come after prepareForWriting. A
    // snapshot without the table ends here with an error marked as damage.
    select_ = prepare("SELECT value FROM progress WHERE key = ?");
    replace_ = prepare("INSERT OR REPLACE INTO progress(key, value) VALUES(?, ?)");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    // From here on, closing may again move what is left in the write-ahead log into the file.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Database::Value Database::read(std::string_view key)
{
    const ResetOnExit select(select_.get(), sqlite3_reset);
    check(bindText(select.get(), 1, key));
    if (check(sqlite3_step(select.get())) != SQLITE_ROW) {
        return {};
    }
    switch (sqlite3_column_type(select.get(), 0)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(select.get(), 0)};
    case SQLITE_FLOAT: return sqlite3_column_double(select.get(), 0);
    case SQLITE_TEXT: return firstColumnText(select.get());
    // NULL and blobs count as absent.
    default: return {};
    }
}

void Database::write(const std::map<std::string, Value, std::less<>>& values)
{
    const auto run = [this](sqlite3_stmt* statement) {
        const ResetOnExit reset(statement, sqlite3_reset);
        check(sqlite3_step(statement));
    };
    // Outside the `try`, since there is nothing to roll back if it fails. IMMEDIATE takes the
    // write lock at once, so waiting for another writer happens here and not halfway through.
    run(begin_.get());
    try {
        for (const auto& [key, value] : values) {
            // Reset at the end of each pass, because SQLite refuses to bind to a statement that
            // has been stepped and not reset.
            const ResetOnExit replace(replace_.get(), sqlite3_reset);
            check(bindText(replace.get(), 1, key));
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                check(sqlite3_bind_int64(replace.get(), 2, *number));
            } else if (const auto* fraction = std::get_if<double>(&value)) {
                check(sqlite3_bind_double(replace.get(), 2, *fraction));
            } else {
                check(bindText(replace.get(), 2, std::get<std::string>(value)));
            }
            check(sqlite3_step(replace.get()));
        }
        run(commit_.get());
    } catch (const Error&) {
        // A failed commit may have ended the transaction already.
        if (!sqlite3_get_autocommit(connection_.get())) {
            const ResetOnExit reset(rollback_.get(), sqlite3_reset);
            // The result is ignored on purpose: throwing here would hide the error that led to the
            // rollback.
            sqlite3_step(rollback_.get());
        }
        throw;
    }
}

void Database::checkIntegrity()
{
    // Stops at the first fault found. A sound file answers with the single row "ok"; anything else
    // becomes the message of the error.
    const Statement statement = prepare("PRAGMA integrity_check(1)");
    check(sqlite3_step(statement.get()));
    if (const std::string verdict = firstColumnText(statement.get()); verdict != "ok") {
        throw Error(verdict.c_str(), true);
    }
}

void Database::prepareForWriting()
{
    constexpr const char* kSetUp = "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                                   "CREATE TABLE IF NOT EXISTS progress(key TEXT PRIMARY KEY, value)";
    // A change of journal does not wait by itself for a second copy of the game that is starting too.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
    int result = SQLITE_OK;
    // Runs the whole script again after each busy result, which does no harm since each of its
    // steps can be repeated. If the deadline passes, `check` throws the busy error, which is not
    // marked as damage.
    while ((result = sqlite3_exec(connection_.get(), kSetUp, nullptr, nullptr, nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(kBusyRetryMilliseconds);
    }
    check(result);
}

Database::Statement Database::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

// Hands the result back, so that a caller can tell a row from the end of the rows.
int Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // The statements are fixed, so a plain error means that the table is not ours.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw Error(sqlite3_errmsg(connection_.get()), damaged);
    }
    return result;
}

void Database::Closer::operator()(sqlite3* connection) const
{
    // SQLite will not close a connection that still has statements. The statements are declared
    // after the connection in the class, so they are destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

} // namespace platform
