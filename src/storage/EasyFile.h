// EasyFile: records kept as files in the app's persistent data folder
// (every path is relative to it). A save writes a temporary file and renames
// it over the old one, so an interrupted save leaves the previous file
// whole. A JSON file that cannot be read as the record (text that is not
// one object, null included) is set aside as "<file>.bad" (with a warning)
// rather than being overwritten later.
#pragma once

#include "storage/IJsonRecord.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace brindo {

enum class FileType { Json = 0, Binary = 1 };

class EasyFile {
public:
    using RecordFactory = std::function<std::unique_ptr<IJsonRecord>()>;

    // Json: the record's JSON text, UTF-8 without byte-order mark. Binary: its
    // CBOR encoding. False, with an error logged, when it could not be written.
    static bool Save(std::string_view path, const IJsonRecord& content, FileType fileType = FileType::Json);

    // A new record read from the file; null when there is no file. Json: null
    // when it does not parse or fit (the file is set aside). Binary: a corrupt
    // file throws.
    [[nodiscard]] static std::unique_ptr<IJsonRecord> Load(std::string_view path, const RecordFactory& create,
                                                           FileType fileType = FileType::Json);
    template <typename T>
    [[nodiscard]] static std::unique_ptr<T> Load(std::string_view path, FileType fileType = FileType::Json)
    {
        std::unique_ptr<IJsonRecord> record = Load(path, [] { return std::make_unique<T>(); }, fileType);
        return std::unique_ptr<T>(static_cast<T*>(record.release()));
    }

    // Deletes the file if it exists.
    static void Delete(std::string_view path);

    [[nodiscard]] static std::filesystem::path FullPath(std::string_view path);
};

} // namespace brindo
