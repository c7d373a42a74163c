// videogen: writes the development backend's promotional videos — a few
// seconds of generated frames encoded as MP4 — into the folder it is given,
// so no binary video is kept in the repository.
//
//     videogen build/assets/videos
#include "FramePainter.h"
#include "Mp4Writer.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr int WIDTH = 192;
constexpr int HEIGHT = 256;
constexpr int FRAMES_PER_SECOND = 24;
constexpr int SECONDS = 3;
// The games of the development campaign list that have a video.
constexpr const char* VIDEOS[] = {"com.dworla.skillz.piprally.mp4"};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: videogen FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const videogen::FramePainter painter(WIDTH, HEIGHT, FRAMES_PER_SECOND);
    for (const char* name : VIDEOS) {
        std::string error;
        auto writer = videogen::Mp4Writer::Create((folder / name).string(), WIDTH, HEIGHT, FRAMES_PER_SECOND, error);
        if (!writer) {
            std::cerr << "videogen: " << name << ": " << error << "\n";
            return 1;
        }
        for (int frame = 0; frame < FRAMES_PER_SECOND * SECONDS; ++frame) {
            if (!writer->Write(painter.Paint(frame))) {
                std::cerr << "videogen: " << name << ": frame " << frame << " could not be encoded\n";
                return 1;
            }
        }
        if (!writer->Finish()) {
            std::cerr << "videogen: " << name << ": the file could not be finished\n";
            return 1;
        }
    }
    return 0;
}
