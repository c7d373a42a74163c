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

// Fills that change apart are redrawn as areas apart; changes that touch are one area; many are the whole frame.
TEST(FrameSignatureTest, ChangesApartAreRedrawnAsAreasApart)
{
    struct Box {
        float x, y, size;
    };
    const auto draw = [](const std::vector<Box>& boxes, float alpha) {
        DrawList list;
        list.Reset(400, 400);
        for (const Box& b : boxes) {
            list.AddQuad(DrawSource{}, {Vector2{b.x, b.y}, Vector2{b.x + b.size, b.y}, Vector2{b.x + b.size, b.y + b.size},
                                        Vector2{b.x, b.y + b.size}},
                         UvRect{}, Color{1, 0, 0, alpha}, -1);
        }
        return list;
    };
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        FrameChange change;
        std::size_t areas;
    };
    const Case cases[] = {
        {"two apart", {{10, 10, 20}, {300, 300, 20}}, FrameChange::Area, 2},
        {"two touching", {{10, 10, 20}, {30, 10, 20}}, FrameChange::Area, 1},
        {"over half the frame", {{0, 0, 300}, {390, 390, 10}}, FrameChange::Everything, 0},
    };
    for (const Case& c : cases) {
        FrameSignature signature;
        signature.Record(draw(c.boxes, 1), Color{0, 0, 0, 1});
        const FrameDifference difference = signature.Compare(draw(c.boxes, 0.5f), Color{0, 0, 0, 1});
        EXPECT_EQ(difference.change, c.change) << c.what;
        EXPECT_EQ(difference.areas.size(), c.areas) << c.what;
    }
}
