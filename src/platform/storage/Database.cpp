/*
 * Wraps a SQLite connection: the constructor opens it, Run prepares, binds, steps and finalises
 * one statement, and the destructor closes it. SQLite's result codes become DatabaseError through
 * ErrorOf, which sorts out damage and a full disk from the rest. Run also tells Files about
 * statements that commit a change. SetAsideLinkedSideFiles needs no connection and is of use only
 * before the file is opened.
 */
#include "platform/storage/Database.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace tarnwick {
namespace {

/// How long to wait for another process that is writing to the same file.
constexpr int BusyTimeoutMilliseconds = 5000;

DatabaseError ErrorOf(int result, const char* message)
{
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        return {DatabaseError::Cause::Damaged, message};
    }
    return {result == SQLITE_FULL ? DatabaseError::Cause::Full : DatabaseError::Cause::Other, message};
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite read the string in place, so it must outlive the statement. The
    // parameters of Run do, since the statement is finalised before Run returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    default:
        // The text is asked for before its length, because that call may convert the value and
        // change its size. NULL comes back as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index))) : std::string();
    }
}

// Keeps a path from being cut short or decoded inside a URI: "/a/50%?.db" becomes
// "/a/50%25%3F.db".
std::string EscapedForUri(const std::string& path)
{
    std::string escaped;
    for (const char character : path) {
        if (character == '%' || character == '?' || character == '#') {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        } else {
            escaped += character;
        }
    }
    return escaped;
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access)
{
    // An absolute path can be taken neither for a URI nor for the name of the in-memory database.
    std::string name = file.empty() ? ":memory:" : std::filesystem::absolute(file).string();
    int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (access == Access::Immutable) {
        name = "file:" + EscapedForUri(name) + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    const int result = sqlite3_open_v2(name.c_str(), &m_connection, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and the destructor does
        // not run for a constructor that throws.
        sqlite3_close(m_connection);
        throw ErrorOf(result, sqlite3_errstr(result));
    }
    sqlite3_busy_timeout(m_connection, BusyTimeoutMilliseconds);
}

std::vector<std::filesystem::path> Database::SetAsideLinkedSideFiles(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> setAside;
    if (file.empty()) {
        return setAside;
    }
    std::error_code unresolved;
    // The side files lie beside the file that a link leads to, not beside the link. If /a/x.db
    // leads to /b/y.db, the names to check are /b/y.db-journal, /b/y.db-wal and /b/y.db-shm.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, unresolved);
    if (unresolved) {
        resolved = file;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path side = resolved.string() + suffix;
        std::error_code missing;
        if (std::filesystem::is_symlink(side, missing)) {
            setAside.push_back(Files::SetAside(side));
        }
    }
    return setAside;
}

Database::~Database()
{
    sqlite3_close(m_connection);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    // A change reaches the file when it is committed: a statement of its own, or the end of a transaction.
    const bool commits = std::string_view(sql) == "COMMIT"
        || (statement != nullptr && sqlite3_get_autocommit(m_connection) != 0 && sqlite3_stmt_readonly(statement) == 0
            && !std::string_view(sql).starts_with("BEGIN"));
    // Inside a transaction autocommit is off, so its single writes are not noted, only the final
    // COMMIT, which must be spelled exactly so. BEGIN IMMEDIATE does not count as read-only and is
    // therefore excluded by name. The note comes before the statement runs, even if that then
    // fails.
    if (commits) {
        Files::NoteChange();
    }

    int index = 0;
    for (const Value& parameter : parameters) {
        if (result == SQLITE_OK) {
            // SQLite counts parameters from 1, hence the increment first. After a failure the
            // remaining values are skipped and the code is kept for the throw below.
            result = Bind(statement, ++index, parameter);
        }
    }

    std::vector<Row> rows;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row.push_back(Column(statement, column));
            }
        }
    }
    // Any end but SQLITE_DONE throws, and the rows read until then are dropped. The message is
    // copied before the finaliser runs.
    if (result != SQLITE_DONE) {
        throw ErrorOf(result, sqlite3_errmsg(m_connection));
    }
    return rows;
}

void Database::RollBack()
{
    // The result is ignored on purpose: SQLite may already have rolled back by itself, and
    // Transact must rethrow the first error, which a throw from Run would replace.
    sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace tarnwick
