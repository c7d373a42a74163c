// Test support: a fresh temporary data folder per test, an empty bundle
// store, and small records to keep in it.
#pragma once

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "storage/BundleSystem.h"
#include "storage/IBundle.h"
#include "storage/JsonFieldsRecord.h"
#include "toolkit/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brindo::testing {

// The Fields list names the three members that take part in the JSON form. initialized stays
// outside it and counts calls to Initialize, so a test can tell how often the hook ran.
struct ScoreRecord : JsonFieldsRecord<ScoreRecord, IBundle> {
    std::int64_t todayScore = 0;
    int dayOfYear = 0;
    std::string note;
    int initialized = 0;

    static auto Fields()
    {
        return JsonFields{JsonField{"todayScore", &ScoreRecord::todayScore},
                          JsonField{"dayOfYear", &ScoreRecord::dayOfYear}, JsonField{"note", &ScoreRecord::note}};
    }
    void Initialize() override { ++initialized; }
};

class StorageTest : public ::testing::Test {
protected:
    StorageTest()
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/brindo-storage-XXXXXX";
        folder = ::mkdtemp(pattern);
        Application::SetDataDirectory(folder.string());
        // The bundle store is one object shared by the whole process. Clearing it here and again
        // in the destructor keeps one test's records out of the next.
        BundleSystem::Instance().Clear();
        Debug::SetEchoToStandardError(false);
        Log::SetLevel(Log::LogLevel::Warning);
    }
    ~StorageTest() override
    {
        Log::SetLevel(Log::LogLevel::None);
        Debug::SetEchoToStandardError(true);
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    [[nodiscard]] std::filesystem::path File(const std::string& name) const { return folder / name; }
    // The stream is a temporary, so it is flushed and closed before Write returns and the file can
    // be read at once. Earlier content is replaced.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    [[nodiscard]] std::string Read(const std::string& name) const
    {
        // A missing file gives an empty string, the same result as an empty file.
        std::ifstream in(File(name));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    BundleSystem& bundles = BundleSystem::Instance();
};

} // namespace brindo::testing
