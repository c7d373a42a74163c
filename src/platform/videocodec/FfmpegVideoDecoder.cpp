// FfmpegVideoDecoder: libavformat demuxes, libavcodec decodes, libswscale
// converts. The module's one exported symbol opens it.
#include "platform/video/VideoCodecModule.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace brindo {
namespace {

// Turns a video file into RGBA pictures of one fixed size, one for each successful call to Next.
// BrindoOpenVideoDecoder opens the file, picks a video stream and sets up its decoder in a Codec,
// which the FfmpegVideoDecoder then owns. Next feeds packets in until a frame comes out, works out
// the frame's time and converts it. Rewind moves the file and the decoder back together, so that
// Next can go on from the start. These calls share one packet, one frame and one scaler, so each
// new frame overwrites the last.
struct FormatDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
// FFmpeg's free functions for contexts, packets and frames take the address of a pointer and null
// it. Here that is the deleter's own parameter, so nothing else needs clearing.
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
// Unlike the others, sws_freeContext takes the pointer itself.
struct ScaleDeleter {
    void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};

std::string ErrorText(int code)
{
    // av_strerror fills the buffer with a generic text even for a code it does not know, so its
    // result needs no check.
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// Owns all that one open video needs. Members are destroyed in reverse order, so the scaler,
// frame, packet and decoder go before the file. The packet and frame allocations can fail, which
// the entry point checks before it hands the Codec on.
struct Codec {
    std::unique_ptr<AVFormatContext, FormatDeleter> format;
    std::unique_ptr<AVCodecContext, CodecContextDeleter> context;
    std::unique_ptr<AVPacket, PacketDeleter> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameDeleter> frame{av_frame_alloc()};
    std::unique_ptr<SwsContext, ScaleDeleter> scale;
    // Index into format->streams; -1 until a stream has been chosen.
    int stream = -1;
    // The size of the pictures given out, not that of the video; Convert scales from one to the
    // other.
    int width = 0;
    int height = 0;
};

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    explicit FfmpegVideoDecoder(std::unique_ptr<Codec> codec) : _codec(std::move(codec)) {}

    bool Next(RgbaImage& frame, double& seconds) override;
    bool Rewind() override;
    [[nodiscard]] double FrameSeconds() const override;
    [[nodiscard]] const std::string& error() const override { return _error; }

private:
    // Sends packets until the decoder gives a frame; false at the end or on an error.
    bool ReceiveFrame();
    void Convert(RgbaImage& frame);

    std::unique_ptr<Codec> _codec;
    // Stays empty at a normal end, which is how a caller tells the end from a failure when Next
    // returns false.
    std::string _error;
    // Set once the file has no more packets; from then on only frames still inside the decoder
    // come out, until Rewind clears it.
    bool _draining = false;
};

} // namespace

// The module's entry point, found by name (OPEN_VIDEO_DECODER) when it loads.
extern "C" [[gnu::visibility("default")]] std::unique_ptr<VideoDecoder>
BrindoOpenVideoDecoder(const std::string& path, int width, int height, std::string& error)
{
    // Failures come back as `error`; FFmpeg's own lines would only repeat them on the console.
    av_log_set_level(AV_LOG_FATAL);
    auto codec = std::make_unique<Codec>();
    codec->width = width;
    codec->height = height;
    AVFormatContext* format = nullptr;
    if (const int code = avformat_open_input(&format, path.c_str(), nullptr, nullptr); code < 0) {
        error = "cannot open " + path + ": " + ErrorText(code);
        return nullptr;
    }
    // Ownership starts only here: when avformat_open_input fails it leaves nothing to close. From
    // this line on, every early return closes the file through `codec`.
    codec->format.reset(format);
    // Reads ahead into the file for details that its header may lack, such as frame rates and the
    // picture size.
    if (const int code = avformat_find_stream_info(format, nullptr); code < 0) {
        error = "cannot read " + path + ": " + ErrorText(code);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    // The two -1 values leave the choice of stream to FFmpeg, which also names the matching
    // decoder. A negative result means that no stream was found.
    codec->stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (codec->stream < 0 || decoder == nullptr) {
        error = path + " holds no video that can be decoded";
        return nullptr;
    }
    codec->context.reset(avcodec_alloc_context3(decoder));
    const AVStream* stream = format->streams[codec->stream];
    // The order of the tests matters: the context must exist before the stream's parameters are
    // copied in, and they must be in before the decoder opens.
    if (!codec->context || avcodec_parameters_to_context(codec->context.get(), stream->codecpar) < 0 ||
        avcodec_open2(codec->context.get(), decoder, nullptr) < 0 || codec->context->width <= 0 ||
        codec->context->height <= 0 || !codec->packet || !codec->frame) {
        error = "cannot set up the decoder of " + path;
        return nullptr;
    }
    return std::make_unique<FfmpegVideoDecoder>(std::move(codec));
}

double FfmpegVideoDecoder::FrameSeconds() const
{
    const AVStream* stream = _codec->format->streams[_codec->stream];
    // Takes the first usable rate and inverts it: 25/1 gives 0.04 seconds. A rate with a zero part
    // is unknown and is passed over; with neither known, 30 frames a second is assumed.
    for (const AVRational rate : {stream->r_frame_rate, stream->avg_frame_rate}) {
        if (rate.num > 0 && rate.den > 0) return av_q2d(av_inv_q(rate));
    }
    return 1.0 / 30.0;
}

bool FfmpegVideoDecoder::Next(RgbaImage& frame, double& seconds)
{
    if (!ReceiveFrame()) return false;
    const AVStream* stream = _codec->format->streams[_codec->stream];
    const std::int64_t timestamp = _codec->frame->best_effort_timestamp;
    // Some streams do not start at zero, so times are counted from the stream's start. With a time
    // base of 1/90000, a start of 9000 and a timestamp of 99000, the frame is due at 1.0 second.
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    seconds = timestamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(timestamp - start) * av_q2d(stream->time_base);
    Convert(frame);
    // Convert has no result of its own and reports a failure through `_error`.
    return _error.empty();
}

bool FfmpegVideoDecoder::ReceiveFrame()
{
    AVCodecContext* context = _codec->context.get();
    while (true) {
        // Asks for a frame before feeding more, because one packet may yield several frames or
        // none. EAGAIN means that the decoder wants another packet.
        const int received = avcodec_receive_frame(context, _codec->frame.get());
        if (received == 0) return true;
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) {
            _error = "the video stopped decoding: " + ErrorText(received);
            return false;
        }
        if (_draining) return false;
        const int read = av_read_frame(_codec->format.get(), _codec->packet.get());
        if (read < 0) {
            // The end of the file: let the decoder give out the frames it still holds.
            _draining = true;
            // A null packet starts draining: the decoder then gives out its delayed frames and
            // answers AVERROR_EOF after the last.
            avcodec_send_packet(context, nullptr);
            continue;
        }
        // Packets of other streams, such as sound, are read and dropped.
        const bool ours = _codec->packet->stream_index == _codec->stream;
        const int sent = ours ? avcodec_send_packet(context, _codec->packet.get()) : 0;
        // The packet is reused for the next read, so its data must be released here whether it was
        // sent or not.
        av_packet_unref(_codec->packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            _error = "the video stopped decoding: " + ErrorText(sent);
            return false;
        }
    }
}

void FfmpegVideoDecoder::Convert(RgbaImage& frame)
{
    const AVFrame& decoded = *_codec->frame;
    // sws_getCachedContext keeps the old scaler if the sizes and format still match, else frees it
    // and makes a new one. It therefore needs ownership, hence release() before the call and
    // reset() after it.
    _codec->scale.reset(sws_getCachedContext(_codec->scale.release(), decoded.width, decoded.height,
                                             static_cast<AVPixelFormat>(decoded.format), _codec->width, _codec->height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_codec->scale) {
        _error = "the video's frames cannot be converted";
        return;
    }
    frame.width = _codec->width;
    frame.height = _codec->height;
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    std::uint8_t* planes[4] = {frame.pixels.data(), nullptr, nullptr, nullptr};
    // RGBA is packed in a single plane with four bytes a pixel, so only the first stride counts: a
    // width of 256 gives 1024 bytes a row.
    int strides[4] = {frame.width * 4, 0, 0, 0};
    sws_scale(_codec->scale.get(), decoded.data, decoded.linesize, 0, decoded.height, planes, strides);
}

bool FfmpegVideoDecoder::Rewind()
{
    _draining = false;
    if (av_seek_frame(_codec->format.get(), _codec->stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Drops frames from before the seek and ends the draining state; without it a decoder that
    // reached its end would keep answering AVERROR_EOF.
    avcodec_flush_buffers(_codec->context.get());
    return true;
}

} // namespace brindo
