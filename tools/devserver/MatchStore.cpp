/*
 * Keeps reports in one SQLite table through a single connection that all callers share. The
 * constructor opens the database and creates the table; if either fails, it keeps the message and
 * drops the connection, so check IsOpen before using Add or List. Those two take the mutex for
 * their whole run, and each prepares its own statement and finalises it before the lock is
 * released.
 */
#include "MatchStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace devserver {
namespace {

// Finalises a statement on every way out of a function, early returns included.
struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // On an SQL error SQLite leaves the pointer null, so callers test the Statement before
    // stepping it.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string NowIso8601()
{
    const auto now = std::chrono::system_clock::now();
    // Seconds and milliseconds come from the same reading of the clock, so they cannot disagree:
    // 1500 ms after the epoch gives 1970-01-01T00:00:01.500Z.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = sqlite3_column_text(statement, column);
    // The text belongs to the statement and is gone after the next step, so it is copied; an SQL
    // NULL becomes an empty string.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

// sqlite3_close refuses to close while statements are open; here they are local to Add and List.
void MatchStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close(database); }

MatchStore::MatchStore(const std::string& path)
{
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must be closed too, so
    // it is owned before the result is checked.
    _database.reset(database);
    const char* schema = "CREATE TABLE IF NOT EXISTS match_reports ("
                         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                         " kind TEXT NOT NULL,"
                         " received_at TEXT NOT NULL,"
                         " headers TEXT NOT NULL,"
                         " body TEXT NOT NULL)";
    if (opened != SQLITE_OK || sqlite3_exec(database, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message lives in the connection, so it has to be copied before the reset.
        _error = database != nullptr ? sqlite3_errmsg(database) : "out of memory";
        _database.reset();
    }
}

MatchStore::~MatchStore() = default;

bool MatchStore::Add(const std::string& kind, const nlohmann::ordered_json& headers, const std::string& body)
{
    // Declared before the statement, the lock is released after it.
    std::lock_guard lock(_mutex);
    Statement insert = Prepare(_database.get(),
                               "INSERT INTO match_reports (kind, received_at, headers, body) VALUES (?, ?, ?, ?)");
    if (!insert) return false;
    const std::string receivedAt = NowIso8601();
    const std::string headerText = headers.dump();
    // Parameters count from 1, whereas the result columns in List count from 0.
    sqlite3_bind_text(insert.get(), 1, kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 2, receivedAt.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 3, headerText.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 4, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    // An insert returns no rows, so success is SQLITE_DONE; any other result reports the row as
    // not stored.
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

nlohmann::ordered_json MatchStore::List()
{
    std::lock_guard lock(_mutex);
    nlohmann::ordered_json reports = nlohmann::ordered_json::array();
    Statement select =
        Prepare(_database.get(), "SELECT id, kind, received_at, headers, body FROM match_reports ORDER BY id");
    // A failed prepare gives an empty array, the same as a table without rows.
    while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
        // The headers were stored as text and are parsed back into JSON; with exceptions off, text
        // that does not parse gives a discarded value instead of ending the whole listing.
        reports.push_back({{"id", sqlite3_column_int64(select.get(), 0)},
                           {"kind", ColumnText(select.get(), 1)},
                           {"receivedAt", ColumnText(select.get(), 2)},
                           {"headers", nlohmann::ordered_json::parse(ColumnText(select.get(), 3), nullptr, false)},
                           {"body", ColumnText(select.get(), 4)}});
    }
    return reports;
}

} // namespace devserver
