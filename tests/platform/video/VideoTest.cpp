/*
 * Tests video playback at three levels: the decoder that yields frames, the loader for codec
 * modules and the player component that paints a render texture. Damaged or unsuitable inputs are
 * written to temporary files first and removed by the tests that use them. The player tests poll
 * with StepUntil, since preparing may finish or fail some frames after the call.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/video/VideoCodecModule.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace brindo;

namespace fs = std::filesystem;

namespace {

// A copy of the first `bytes` of the promotional video (all of it when 0), or of the text.
fs::path Broken(const std::string& name, std::size_t bytes, const std::string& text = {})
{
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files.
    const fs::path path = fs::temp_directory_path() / ("brindo-video-" + std::to_string(::getpid()) + name);
    std::ifstream source(BRINDO_TEST_VIDEO, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(source)), {});
    // A non-empty text takes precedence over the video bytes. The temporary stream is destroyed at
    // the end of this statement, so the file is flushed and closed before its path is handed out.
    std::ofstream(path, std::ios::binary) << (text.empty() ? data.substr(0, bytes) : text);
    return path;
}

class VideoPlayerTest : public brindo::testing::EngineTest {
protected:
    VideoPlayer& Player(const std::string& url)
    {
        VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
        player.url = url;
        player.targetTexture = std::make_shared<RenderTexture>(191, 255);
        return player;
    }

    // Steps frames with a little real time between them until the condition holds (at most a few seconds).
    bool StepUntil(const std::function<bool()>& condition)
    {
        // The sleeps add up to at least 2.5 s before it gives up. The condition is asked once more
        // after the loop, so success in the last frame still counts.
        for (int i = 0; i < 500 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        return condition();
    }
};

} // namespace

TEST(VideoDecoderTest, DecodesEveryFrameOfTheGeneratedVideoAtTheAskedSizeInTimeOrder)
{
    std::string error;
    auto decoder = VideoDecoder::Open(BRINDO_TEST_VIDEO, 191, 255, error);
    ASSERT_TRUE(decoder) << error;
    RgbaImage first;
    RgbaImage frame;
    // Starting below zero lets the first frame, at time 0, pass the strictly increasing check.
    double seconds = -1;
    double previous = -1;
    int frames = 0;
    bool changed = false;
    while (decoder->Next(frame, seconds)) {
        EXPECT_GT(seconds, previous);
        previous = seconds;
        // The same frame object is filled again on each pass, so the first picture has to be
        // copied to compare later ones with it.
        if (frames++ == 0) first = frame;
        changed = changed || frame.pixels != first.pixels;
    }
    // Next returns false at the end of the video as well as on failure; the error text tells the
    // two apart.
    EXPECT_TRUE(decoder->error().empty()) << decoder->error();
    // 72 frames at 24 per second are three seconds.
    EXPECT_EQ(frames, 72);
    EXPECT_EQ(first.width, 191);
    EXPECT_EQ(first.height, 255);
    EXPECT_EQ(first.pixels.size(), 191u * 255u * 4u);
    EXPECT_TRUE(changed);
    EXPECT_NEAR(decoder->FrameSeconds(), 1.0 / 24, 1e-6);

    // The decoder has run to its end here, so this also shows that it can start again from there,
    // at exactly 0.
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->Next(frame, seconds));
    EXPECT_EQ(seconds, 0);
}

TEST(VideoDecoderTest, AFileThatIsNoVideoOrCutShortDoesNotOpen)
{
    for (const fs::path& path : {Broken("cut.mp4", 4000), Broken("text.mp4", 0, "not a video at all"),
                                 fs::path("/nonexistent/video.mp4")}) {
        std::string error;
        EXPECT_FALSE(VideoDecoder::Open(path.string(), 191, 255, error)) << path;
        EXPECT_FALSE(error.empty());
        std::error_code ignored;
        // The error_code overload does not throw, which suits the path that never existed.
        fs::remove(path, ignored);
    }
}

TEST(VideoCodecModuleTest, SomethingThatIsNoCodecModuleDoesNotLoadAndSaysWhy)
{
    // The first two cases must name the path in their message. The third is a real shared library
    // that loads but has no decoder entry point, so the message must name the missing function
    // instead.
    const fs::path text = Broken("text.so", 0, "not a shared object");
    const struct {
        std::string path;
        std::string said;
    } cases[] = {
        {"/nonexistent/codec.so", "/nonexistent/codec.so"},
        {text.string(), text.string()},
        {"libm.so.6", "lacks BrindoOpenVideoDecoder"},
    };
    for (const auto& [path, said] : cases) {
        std::string error;
        EXPECT_EQ(VideoCodecModule::Load(path, error), nullptr) << path;
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
    fs::remove(text);
}

TEST_F(VideoPlayerTest, PlayingShowsChangingFramesInTheTargetAndLoops)
{
    VideoPlayer& player = Player(BRINDO_TEST_VIDEO);
    player.Prepare();
    ASSERT_TRUE(StepUntil([&] { return player.isPrepared(); }));
    player.Play();
    RenderTexture& target = *player.targetTexture;
    // Read before another frame is stepped, so an opaque pixel is expected as soon as Play
    // returns.
    const auto shown = target.Pixel(20, 240);
    EXPECT_EQ(shown[3], 255);
    const auto firstVersion = target.version();
    // Four seconds of play pass the three-second video's end; it starts over and goes on changing.
    for (int i = 0; i < 240; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // At 24 pictures a second, four seconds bring about 96 updates; asking for more than 60 leaves
    // room for frames that are skipped.
    EXPECT_GT(target.version(), firstVersion + 60);
    EXPECT_NE(target.Pixel(20, 240), shown);
    EXPECT_FALSE(player.HasFailed());
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, AVideoThatDoesNotDecodeFailsAndLeavesTheTargetAlone)
{
    const fs::path cut = Broken("player-cut.mp4", 20000);
    VideoPlayer& player = Player(cut.string());
    player.Prepare();
    ASSERT_TRUE(StepUntil([&] { return player.HasFailed(); }));
    EXPECT_FALSE(player.isPrepared());
    // Playing after a failure must be harmless: the version stays 0, so nothing was drawn into the
    // texture.
    player.Play();
    Frames(3);
    EXPECT_EQ(player.targetTexture->version(), 0u);
    fs::remove(cut);
}
