// MatchStore: the match reports the server received, one row each, in a
// SQLite database (a file, or memory). Safe to use from the server's threads.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace devserver {

class MatchStore {
public:
    // Opens (or creates) the database; IsOpen tells whether that worked and Error why not.
    explicit MatchStore(const std::string& path);
    MatchStore(const MatchStore&) = delete;
    MatchStore& operator=(const MatchStore&) = delete;
    ~MatchStore();

    [[nodiscard]] bool IsOpen() const { return _database != nullptr; }
    [[nodiscard]] const std::string& Error() const { return _error; }

    // kind is "begin" or "end"; headers a JSON object of the report's cp-* headers.
    bool Add(const std::string& kind, const nlohmann::ordered_json& headers, const std::string& body);
    // Every report, oldest first: id, kind, receivedAt (UTC, ISO 8601), headers, body.
    [[nodiscard]] nlohmann::ordered_json List();

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, DatabaseCloser> _database;
    std::string _error;
    std::mutex _mutex;
};

} // namespace devserver
