#include "storage/EasyFile.h"

#include "platform/device/Application.h"
#include "platform/prefs/StoredFile.h"
#include "toolkit/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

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

bool WriteReplacing(const fs::path& target, const std::string& bytes)
{
    std::string error;
    if (StoredFile::Write(target, bytes, error)) return true;
    Log::Error(TAG, "Could not save " + target.string() + ": " + error);
    return false;
}

// Keeps an unreadable file beside the fresh record instead of letting the next save overwrite it.
void SetAside(const fs::path& file, const std::string& reason)
{
    Log::Warning(TAG, "Unreadable record file " + file.string() + " (" + reason + "); starting afresh, " +
                          StoredFile::SetAside(file));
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
    if (StoredFile::IsAbsent(file)) return nullptr;
    std::string failure;
    const std::optional<std::string> bytes = StoredFile::ReadText(file, failure);
    if (!bytes) {
        SetAside(file, failure);
        return nullptr;
    }
    std::unique_ptr<IJsonRecord> record = create();
    if (fileType == FileType::Binary) {
        const nlohmann::ordered_json document = nlohmann::ordered_json::from_cbor(*bytes);
        if (!document.is_object() || !ReadJsonRecord(*record, document)) {
            throw std::runtime_error(file.string() + " does not hold this kind of record");
        }
        return record;
    }
    if (!ReadJsonText(*record, *bytes)) {
        SetAside(file, "not this kind of record");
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
