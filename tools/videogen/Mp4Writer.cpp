/*
 * Turns RGB pictures into an MP4 file through a converter, an encoder and a muxer, all held in
 * State. Create prepares them and writes the file header, each Write converts one picture into the
 * shared frame and encodes it, and Finish drains the encoder and writes the trailer. Write and
 * Finish both pass through Encode, which moves finished packets into the file. Finish must come
 * once, after the last Write; the destructor only releases resources and does not complete the
 * file.
 */
#include "Mp4Writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace videogen {
namespace {

// Freeing the context does not close the file, so that is done first. pb is still null when setup
// failed before the file was opened.
struct OutputDeleter {
    void operator()(AVFormatContext* format) const
    {
        if (format->pb != nullptr) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleDeleter {
    void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};

} // namespace

struct Mp4Writer::State {
    std::unique_ptr<AVFormatContext, OutputDeleter> format;
    std::unique_ptr<AVCodecContext, CodecDeleter> codec;
    std::unique_ptr<AVFrame, FrameDeleter> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketDeleter> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleDeleter> scale;
    // Belongs to format and is freed with it, so it is not released here.
    AVStream* stream = nullptr;
    // Timestamp of the next frame, counted in frames because the codec's time base is one frame
    // long.
    std::int64_t next = 0;
};

std::unique_ptr<Mp4Writer> Mp4Writer::Create(const std::string& path, int width, int height, int framesPerSecond,
                                             std::string& error)
{
    auto state = std::make_unique<State>();
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()) < 0 || format == nullptr) {
        error = "no MP4 muxer";
        return nullptr;
    }
    // From here on state owns the context, so each early return below frees it.
    state->format.reset(format);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    state->stream = avformat_new_stream(format, nullptr);
    state->codec.reset(encoder != nullptr ? avcodec_alloc_context3(encoder) : nullptr);
    if (encoder == nullptr || state->stream == nullptr || !state->codec || !state->frame || !state->packet) {
        error = "no MPEG-4 encoder";
        return nullptr;
    }
    AVCodecContext& codec = *state->codec;
    codec.width = width;
    codec.height = height;
    codec.time_base = AVRational{1, framesPerSecond};
    codec.framerate = AVRational{framesPerSecond, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.bit_rate = 600'000;
    // At 24 frames a second this asks for a key frame at least every 12 frames, half a second
    // apart.
    codec.gop_size = framesPerSecond / 2;
    // Such a container keeps the codec headers in its own header, not in the packets. The flag
    // must be set before the encoder is opened.
    if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The parameters are copied after opening, because the encoder fills in its header data only
    // then.
    if (avcodec_open2(&codec, encoder, nullptr) < 0 ||
        avcodec_parameters_from_context(state->stream->codecpar, &codec) < 0) {
        error = "the encoder does not take the settings";
        return nullptr;
    }
    state->stream->time_base = codec.time_base;
    state->frame->format = codec.pix_fmt;
    state->frame->width = width;
    state->frame->height = height;
    state->scale.reset(sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                      nullptr, nullptr, nullptr));
    // The order matters: the frame buffer needs the format and size set above, and the header can
    // only be written once the file is open.
    if (av_frame_get_buffer(state->frame.get(), 0) < 0 || !state->scale ||
        avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0) {
        error = "cannot write " + path;
        return nullptr;
    }
    return std::unique_ptr<Mp4Writer>(new Mp4Writer(std::move(state)));
}

Mp4Writer::Mp4Writer(std::unique_ptr<State> state) : _state(std::move(state)) {}

Mp4Writer::~Mp4Writer() = default;

// rgb must hold width * height * 3 bytes without padding between rows; the size is not checked
// here.
bool Mp4Writer::Write(const std::vector<std::uint8_t>& rgb)
{
    AVFrame& frame = *_state->frame;
    // The encoder may still hold a reference to the previous picture. This gives the frame a
    // buffer of its own in that case, so the conversion does not overwrite pixels still in use.
    if (av_frame_make_writable(&frame) < 0) return false;
    const std::uint8_t* source[1] = {rgb.data()};
    const int stride[1] = {frame.width * 3};
    sws_scale(_state->scale.get(), source, stride, 0, frame.height, frame.data, frame.linesize);
    frame.pts = _state->next++;
    return Encode(false);
}

// The trailer is written only if draining worked, since it must follow the last packet.
bool Mp4Writer::Finish() { return Encode(true) && av_write_trailer(_state->format.get()) == 0; }

bool Mp4Writer::Encode(bool flushing)
{
    AVCodecContext* codec = _state->codec.get();
    // A null frame tells the encoder that no more input comes, so it gives up the packets it was
    // holding back.
    if (avcodec_send_frame(codec, flushing ? nullptr : _state->frame.get()) < 0) return false;
    while (true) {
        const int received = avcodec_receive_packet(codec, _state->packet.get());
        // One frame may yield no packet or several. EAGAIN means the encoder wants more input and
        // EOF that it is drained, so both end the loop as success.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) return false;
        // Writing the header may have changed the stream's time base. If it became 1/12288,
        // timestamp 24 at 1/24 turns into 12288, still one second.
        av_packet_rescale_ts(_state->packet.get(), codec->time_base, _state->stream->time_base);
        _state->packet->stream_index = _state->stream->index;
        if (av_interleaved_write_frame(_state->format.get(), _state->packet.get()) < 0) return false;
    }
}

} // namespace videogen
