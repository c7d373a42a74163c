// VideoPlayer: a decoding thread fills a small queue; the frame loop takes from it.
#include "platform/video/VideoPlayer.h"

#include "platform/engine/Time.h"
#include "platform/render/RenderTexture.h"
#include "platform/video/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace brindo {

// Decodes ahead of playback, at most QUEUED frames; times run on across loops.
class VideoPlayer::DecodingThread {
public:
    // Bounds the memory held in converted frames; the thread sleeps once this many wait.
    static constexpr std::size_t QUEUED = 4;

    struct Frame {
        RgbaImage image;
        double seconds = 0;
    };

    // The thread owns its copy of the path, as the constructor's argument is gone while Run still
    // works.
    DecodingThread(std::string path, int width, int height, bool looping)
        : _thread([this, path = std::move(path), width, height, looping] { Run(path, width, height, looping); })
    {
    }
    DecodingThread(const DecodingThread&) = delete;
    DecodingThread& operator=(const DecodingThread&) = delete;
    ~DecodingThread()
    {
        {
            // The flag is set under the lock so it cannot slip in between the thread's check and
            // its sleep, which would lose the wake-up. The join then waits for any decoding step
            // in progress to finish.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    // The newest frame due at `clock`, the older due ones dropped; false when none is due.
    bool TakeDue(double clock, Frame& frame)
    {
        bool taken = false;
        {
            const std::lock_guard lock(_mutex);
            // With frames at 0, 0.04, 0.08 and 0.12 and a clock of 0.1, the one at 0.08 is
            // returned, the first two are dropped and 0.12 stays queued.
            while (!_frames.empty() && _frames.front().seconds <= clock) {
                frame = std::move(_frames.front());
                _frames.pop_front();
                taken = true;
            }
        }
        // Only a removal makes room, so only then is the decoding thread woken.
        if (taken) _changed.notify_all();
        return taken;
    }

    // Stays true after the queue runs empty, since it records that a first frame was decoded.
    [[nodiscard]] bool HasFrame() const
    {
        const std::lock_guard lock(_mutex);
        return _firstDecoded;
    }
    [[nodiscard]] double FirstSeconds() const
    {
        const std::lock_guard lock(_mutex);
        return _firstSeconds;
    }
    [[nodiscard]] std::string Error() const
    {
        const std::lock_guard lock(_mutex);
        return _error;
    }

private:
    // Runs on the decoding thread. Opening happens here as well, so loading the codec module does
    // not hold up the frame loop. Returning ends decoding but leaves queued frames to be taken.
    void Run(const std::string& path, int width, int height, bool looping)
    {
        std::string error;
        const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(path, width, height, error);
        if (!decoder) {
            Fail(error);
            return;
        }
        double loopStart = 0;
        double last = 0;
        Frame frame;
        while (WaitForRoom()) {
            if (decoder->Next(frame.image, frame.seconds)) {
                frame.seconds += loopStart;
                last = frame.seconds;
                Push(frame);
            } else if (!decoder->error().empty() || !HasFrame()) {
                Fail(decoder->error().empty() ? path + " holds no frames" : decoder->error());
                return;
            } else if (!looping || !decoder->Rewind()) {
                return;
            } else {
                // Shifts the next pass to follow on: frames at 0, 0.04 and 0.08 with a frame time
                // of 0.04 make loopStart 0.12, so the clock need not go back.
                loopStart = last + decoder->FrameSeconds();
            }
        }
    }

    bool WaitForRoom()
    {
        std::unique_lock lock(_mutex);
        // Only this thread adds frames, so the room found here is still there when Push runs.
        _changed.wait(lock, [this] { return _stopping || _frames.size() < QUEUED; });
        return !_stopping;
    }

    // Copies the frame, since Run decodes into the same one again. It notifies nobody because the
    // frame loop polls and does not wait.
    void Push(const Frame& frame)
    {
        const std::lock_guard lock(_mutex);
        if (!_firstDecoded) _firstSeconds = frame.seconds;
        _firstDecoded = true;
        _frames.push_back(frame);
    }

    void Fail(std::string error)
    {
        const std::lock_guard lock(_mutex);
        _error = std::move(error);
    }

    // Guards the fields below it except the thread; mutable so the const getters can lock it.
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Frame> _frames;
    bool _stopping = false;
    bool _firstDecoded = false;
    double _firstSeconds = 0;
    std::string _error;
    // Last, so it starts once everything it uses exists.
    std::thread _thread;
};

// Defined here, where DecodingThread is complete, as destroying the unique_ptr requires.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Ends any earlier decoding first. The url, the texture's size and isLooping are read now, so
// later changes need another Prepare.
void VideoPlayer::Prepare()
{
    Stop();
    if (!targetTexture) return;
    _decoding = std::make_unique<DecodingThread>(url, targetTexture->width(), targetTexture->height(), isLooping);
}

bool VideoPlayer::isPrepared() const { return _decoding && _decoding->HasFrame(); }

bool VideoPlayer::HasFailed() const { return _decoding && !_decoding->Error().empty(); }

std::string VideoPlayer::Error() const { return _decoding ? _decoding->Error() : std::string(); }

void VideoPlayer::Play()
{
    if (!isPrepared() || _playing) return;
    _playing = true;
    // Starting at the first frame's own time makes it due at once, and the Update below shows it
    // without waiting for the next one.
    _clock = _decoding->FirstSeconds();
    Update();
}

// Discards the queue and waits for the thread to end, so playing again needs a new Prepare.
void VideoPlayer::Stop()
{
    _playing = false;
    _decoding.reset();
}

void VideoPlayer::Update()
{
    if (!_playing || !_decoding) return;
    DecodingThread::Frame frame;
    if (_decoding->TakeDue(_clock, frame)) targetTexture->Write(frame.image);
    // Advances after taking a frame, by unscaled time, so the game's time scale does not change
    // the playback speed.
    _clock += Time::UnscaledDeltaTime();
}

void VideoPlayer::OnDestroy() { Stop(); }

} // namespace brindo
