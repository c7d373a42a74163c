#include "storage/EasyFile.h"

#include "platform/device/Application.h"
#include "toolkit/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace brindo {
namespace {

namespace fs = std::filesystem;
constexpr const char* TAG = "EasyFile";

std::string Encode(const IJsonRecord& content, FileType fileType)
{
    const nlohmann::ordered_json document = content.ToJson();
    if (fileType == FileType::Json) return document.dump();
    const std::vector<std::uint8_t> bytes = nlohmann::ordered_json::to_cbor(document);
    return std::string(bytes.begin(), bytes.end());
}

// Writes all bytes and forces them to the disk; the error text on failure.
std::optional<std::string> WriteDurably(const fs::path& file, const std::string& bytes)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return std::strerror(errno);
    int failure = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0 ||
        ::fsync(::fileno(out)) != 0) {
        failure = errno;
    }
    if (std::fclose(out) != 0 && failure == 0) failure = errno;
    if (failure != 0) return std::strerror(failure);
    return std::nullopt;
}

bool WriteReplacing(const fs::path& target, const std::string& bytes)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    fs::path temporary = target;
    temporary += ".tmp";
    std::optional<std::string> failure = WriteDurably(temporary, bytes);
    if (!failure) {
        fs::rename(temporary, target, error);
        if (error) failure = error.message();
    }
    if (!failure) return true;
    fs::remove(temporary, error);
    Log::Error(TAG, "Could not save " + target.string() + ": " + *failure);
    return false;
}

std::optional<std::string> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

// Keeps an unreadable file beside the fresh record instead of letting the next save overwrite it.
void SetAside(const fs::path& file)
{
    fs::path bad = file;
    bad += ".bad";
    std::error_code error;
    fs::rename(file, bad, error);
    if (error) {
        Log::Warning(TAG, "Unreadable record file " + file.string() + " could not be set aside: " + error.message());
    } else {
        Log::Warning(TAG, "Unreadable record file " + file.string() + " was kept as " + bad.string());
    }
}

} // namespace

fs::path EasyFile::FullPath(std::string_view path) { return fs::path(Application::PersistentDataPath()) / path; }

bool EasyFile::Save(std::string_view path, const IJsonRecord& content, FileType fileType)
{
    const fs::path target = FullPath(path);
    std::string bytes;
    try {
        bytes = Encode(content, fileType);
    } catch (const nlohmann::json::exception& error) {
        Log::Error(TAG, "Could not save " + target.string() + ": " + error.what());
        return false;
    }
    return WriteReplacing(target, bytes);
}

std::unique_ptr<IJsonRecord> EasyFile::Load(std::string_view path, const RecordFactory& create, FileType fileType)
{
    const fs::path file = FullPath(path);
    std::error_code error;
    if (!fs::exists(file, error)) return nullptr;
    const std::optional<std::string> bytes = ReadAll(file);
    if (!bytes) {
        Log::Warning(TAG, "Could not read " + file.string());
        return nullptr;
    }
    std::unique_ptr<IJsonRecord> record = create();
    if (fileType == FileType::Binary) {
        if (!ReadJsonRecord(*record, nlohmann::ordered_json::from_cbor(*bytes))) {
            throw std::runtime_error(file.string() + " does not hold this kind of record");
        }
        return record;
    }
    if (!ReadJsonText(*record, *bytes)) {
        SetAside(file);
        return nullptr;
    }
    return record;
}

void EasyFile::Delete(std::string_view path)
{
    const fs::path file = FullPath(path);
    std::error_code error;
    fs::remove(file, error);
    if (error) Log::Warning(TAG, "Could not delete " + file.string() + ": " + error.message());
}

} // namespace brindo
