// VideoCodecModule: the shared module that holds the FFmpeg decoder, and the
// one function it exports. Loading it maps FFmpeg's libraries (most of the
// game's), so it is loaded on the first video, not at start.
#pragma once

#include "platform/video/VideoDecoder.h"

#include <memory>
#include <string>

namespace brindo {

// What the module exports under OPEN_VIDEO_DECODER: VideoDecoder::Open's work.
using OpenVideoDecoderFunction = std::unique_ptr<VideoDecoder> (*)(const std::string& path, int width, int height,
                                                                  std::string& error);
inline constexpr const char* OPEN_VIDEO_DECODER = "BrindoOpenVideoDecoder";

class VideoCodecModule {
public:
    // The module at `path`, loaded and kept mapped until the process ends
    // (decoders it made may outlive any one owner); null with `error` saying
    // why when it does not load or lacks the entry point.
    [[nodiscard]] static OpenVideoDecoderFunction Load(const std::string& path, std::string& error);
    // The module built with the game, loaded once on first use from any thread.
    [[nodiscard]] static OpenVideoDecoderFunction Shared(std::string& error);
};

} // namespace brindo
