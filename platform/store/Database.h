#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The store's SQLite file, with its one table. Every failure throws `Database::Error`.
class Database {
public:
    /// Empty for a key that is absent, or holds something that the store never writes. A fraction is never written
    /// either, but a file edited by hand may hold one where a whole number belongs.
    using Value = std::variant<std::monostate, std::int64_t, std::string, double>;

    struct Error : std::runtime_error {
        Error(const char* message, bool damaged) : runtime_error(message), damaged(damaged) {}

        /// The file itself is at fault, not the disk or another process.
        bool damaged;
    };

    enum class Access {
        ReadWrite,
        Snapshot, ///< Only reads, and needs no room on the disk.
    };

    Database(const std::string& path, Access access);

    Value read(std::string_view key);

    /// One commit for all of them: after a kill, either all are stored or none.
    void write(const std::map<std::string, Value, std::less<>>& values);

    /// One commit.
    void write(std::string_view key, const Value& value) { write({{std::string(key), value}}); }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void checkIntegrity();
    void prepareForWriting();
    Statement prepare(const char* sql);
    int check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    Statement select_;
    Statement replace_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

} // namespace platform
