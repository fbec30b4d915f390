#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tarnwick {

class DatabaseError : public std::runtime_error {
public:
    enum class Cause { Damaged, Full, Other };

    DatabaseError(Cause cause, const std::string& message)
        : std::runtime_error(message)
        , m_cause(cause)
    {
    }

    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

/// One SQLite connection, for one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// `Immutable` reads a file that nothing may write meanwhile, even where its log cannot be opened.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    /// Opens or creates the file; an empty path gives a database in memory. Read only, a file that is not there is
    /// not created.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// SQLite writes a journal, a write-ahead log and its index beside the file that a database's path leads to, and
    /// would write through a link in the place of any of them to wherever it leads. Sets each such link aside as
    /// ".damaged", where nothing opens it, and answers the names that it was given there.
    static std::vector<std::filesystem::path> SetAsideLinkedSideFiles(const std::filesystem::path& file);

    /// Runs one statement, with `parameters` in the places of its question marks, and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});

    /// Keeps either all of the changes that `work` makes or, when it throws, none.
    template <class Work>
    void Transact(Work work)
    {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void RollBack();

    sqlite3* m_connection = nullptr;
};

} // namespace tarnwick
