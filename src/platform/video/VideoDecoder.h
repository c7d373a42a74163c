// VideoDecoder: the frames of a video file (MP4 and the other containers
// FFmpeg reads), decoded and converted to RGBA at one chosen size, in
// presentation order. Not tied to any thread, but used by one at a time.
// The decoding lives in the video codec module, loaded the first time a
// video opens, so a run that shows no video never maps FFmpeg's libraries.
//
//     std::string error;
//     auto decoder = VideoDecoder::Open(path, 191, 255, error);
//     RgbaImage frame;
//     double seconds = 0;
//     while (decoder && decoder->Next(frame, seconds)) Show(frame, seconds);
#pragma once

#include "platform/render/ImageCodec.h"

#include <memory>
#include <string>

namespace brindo {

class VideoDecoder {
public:
    // Null, with `error` saying why, when the codec module does not load, the
    // file cannot be opened or it holds no video stream that decodes.
    [[nodiscard]] static std::unique_ptr<VideoDecoder> Open(const std::string& path, int width, int height,
                                                          std::string& error);
    VideoDecoder() = default;
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    virtual ~VideoDecoder() = default;

    // The next frame and its time from the start in seconds; false at the end
    // of the video, or when it stops decoding (error() then says why).
    virtual bool Next(RgbaImage& frame, double& seconds) = 0;
    // Back to the first frame; false when the file cannot seek.
    virtual bool Rewind() = 0;
    // One frame's time (from the stream's frame rate; 1/30 s when it has none).
    [[nodiscard]] virtual double FrameSeconds() const = 0;
    [[nodiscard]] virtual const std::string& error() const = 0;
};

} // namespace brindo
