// Mp4Writer: encodes RGB frames as MPEG-4 video in an MP4 file with
// libavcodec and libavformat (the encoder built into libavcodec, so no
// further library is needed to make or play it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace videogen {

class Mp4Writer {
public:
    // Null, with `error` saying why, when the file or the encoder cannot be set up.
    static std::unique_ptr<Mp4Writer> Create(const std::string& path, int width, int height, int framesPerSecond,
                                             std::string& error);
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;
    ~Mp4Writer();

    // One frame of RGB pixels (three bytes each, rows top to bottom).
    bool Write(const std::vector<std::uint8_t>& rgb);
    // Writes what the encoder still holds and the file's index; false when that failed.
    bool Finish();

private:
    struct State;
    explicit Mp4Writer(std::unique_ptr<State> state);
    bool Encode(bool flushing);

    std::unique_ptr<State> _state;
};

} // namespace videogen
