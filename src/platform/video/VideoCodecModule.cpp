// VideoCodecModule: dlopen with RTLD_NODELETE, so the module's code stays
// mapped after the handle closes and the decoders it made stay valid.
#include "platform/video/VideoCodecModule.h"

#include <dlfcn.h>

namespace brindo {
namespace {

// unique_ptr skips its deleter when it holds null, so dlclose is not called after a failed dlopen.
struct HandleCloser {
    void operator()(void* handle) const { dlclose(handle); }
};

// Keeps the reason beside the pointer, so later callers of Shared get the same message as the
// first.
struct SharedModule {
    OpenVideoDecoderFunction open = nullptr;
    std::string error;
};

} // namespace

OpenVideoDecoderFunction VideoCodecModule::Load(const std::string& path, std::string& error)
{
    // RTLD_NOW resolves the module's functions here, so a missing one fails the load and not a
    // later decode. RTLD_LOCAL keeps its symbols out of later lookups by other libraries.
    const std::unique_ptr<void, HandleCloser> handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!handle) {
        error = "cannot load the video codec module: " + std::string(dlerror());
        return nullptr;
    }
    // dlsym matches the name alone, so the module's function and this type must change together.
    auto* open = reinterpret_cast<OpenVideoDecoderFunction>(dlsym(handle.get(), OPEN_VIDEO_DECODER));
    if (open == nullptr) error = path + " is no video codec module: it lacks " + OPEN_VIDEO_DECODER;
    return open;
}

OpenVideoDecoderFunction VideoCodecModule::Shared(std::string& error)
{
    // A static local is initialised once, with other threads waiting for it. A failed load is kept
    // too and is not tried again.
    static const SharedModule module = [] {
        SharedModule loaded;
        loaded.open = Load(BRINDO_VIDEO_CODEC_MODULE, loaded.error);
        return loaded;
    }();
    if (module.open == nullptr) error = module.error;
    return module.open;
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, int width, int height, std::string& error)
{
    const OpenVideoDecoderFunction open = VideoCodecModule::Shared(error);
    return open == nullptr ? nullptr : open(path, width, height, error);
}

} // namespace brindo
