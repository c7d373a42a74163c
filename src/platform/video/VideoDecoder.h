// VideoDecoder: the frames of a video file (MP4 and the other containers
// libavformat reads), decoded by libavcodec and converted by libswscale to
// RGBA at one chosen size, in presentation order. Not tied to any thread,
// but used by one at a time.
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
    // Null, with `error` saying why, when the file cannot be opened or holds no video stream that decodes.
    [[nodiscard]] static std::unique_ptr<VideoDecoder> Open(const std::string& path, int width, int height,
                                                          std::string& error);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    // The next frame and its time from the start in seconds; false at the end
    // of the video, or when it stops decoding (error() then says why).
    bool Next(RgbaImage& frame, double& seconds);
    // Back to the first frame; false when the file cannot seek.
    bool Rewind();
    // One frame's time (from the stream's frame rate; 1/30 s when it has none).
    [[nodiscard]] double FrameSeconds() const;
    [[nodiscard]] const std::string& error() const { return _error; }

private:
    struct Codec;
    explicit VideoDecoder(std::unique_ptr<Codec> codec);
    // Sends packets until the decoder gives a frame; false at the end or on an error.
    bool ReceiveFrame();
    void Convert(RgbaImage& frame);

    std::unique_ptr<Codec> _codec;
    std::string _error;
    bool _draining = false;
};

} // namespace brindo
