// The frame signature of a render texture (a video): the same texture with
// new pixels is a changed frame, the same pixels an unchanged one.
#include "platform/render/FrameSignature.h"
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

using namespace brindo;

TEST(FrameSignatureTest, ARenderTextureWithNewPixelsChangesTheFrameAndUnchangedPixelsDoNot)
{
    RenderTexture video(4, 4);
    const auto draw = [&video] {
        DrawList list;
        list.Reset(100, 100);
        list.AddQuad(DrawSource::Stream(video), {Vector2{10, 10}, Vector2{10, 50}, Vector2{50, 50}, Vector2{50, 10}},
                     UvRect{}, Color{1, 1, 1, 1}, -1);
        return list;
    };
    FrameSignature signature;
    signature.Record(draw(), Color{0, 0, 0, 1});
    EXPECT_EQ(signature.Compare(draw(), Color{0, 0, 0, 1}).change, FrameChange::None);

    RgbaImage frame{.width = 4, .height = 4, .pixels = std::vector<std::uint8_t>(4 * 4 * 4, 200)};
    ASSERT_TRUE(video.Write(frame));
    EXPECT_NE(signature.Compare(draw(), Color{0, 0, 0, 1}).change, FrameChange::None);
}
