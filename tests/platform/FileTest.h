// Test support for code that works with files and reports through the
// platform log: a fresh folder per test (removed afterwards), whole-file
// reads and writes, and the error lines the log received meanwhile.
#pragma once

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace brindo::testing {

class FileTest : public ::testing::Test {
protected:
    FileTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Debug::SetEchoToStandardError(false);
    }
    ~FileTest() override
    {
        Debug::SetEchoToStandardError(true);
        std::filesystem::remove_all(folder);
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("brindo-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> errors;
    DebugListener listener = Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(message);
    });
};

} // namespace brindo::testing
