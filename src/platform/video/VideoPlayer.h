// VideoPlayer: plays a local video file into a render texture. Prepare
// starts a decoding thread that opens the file and keeps a few frames
// ready; the player is prepared once the first frame has been decoded. While
// it plays, every update shows the newest frame whose time has come (by
// unscaled time). With isLooping the video starts over at its end; without,
// the last frame stays. A file that does not open or decode leaves the
// player failed (HasFailed), its target untouched.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/ImageCodec.h"

#include <memory>
#include <string>

namespace brindo {

class RenderTexture;

class VideoPlayer : public Component {
public:
    // The file to play.
    std::string url;
    bool isLooping = true;
    std::shared_ptr<RenderTexture> targetTexture;

    VideoPlayer();
    ~VideoPlayer() override;

    // Starts decoding `url` at the target's size (again, after Stop).
    void Prepare();
    [[nodiscard]] bool isPrepared() const;
    [[nodiscard]] bool HasFailed() const;
    // The decoder's complaint when it failed.
    [[nodiscard]] std::string Error() const;
    void Play();
    [[nodiscard]] bool isPlaying() const { return _playing; }
    // Ends playback and the decoding thread.
    void Stop();

    void Update() override;
    void OnDestroy() override;

private:
    class DecodingThread;

    std::unique_ptr<DecodingThread> _decoding;
    bool _playing = false;
    double _clock = 0;
};

} // namespace brindo
