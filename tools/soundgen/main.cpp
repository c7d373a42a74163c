// soundgen: synthesises every sound of the game into WAV files.
// Usage: soundgen <output folder>
#include "Sounds.h"
#include "WavFile.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload does not throw when the folder cannot be made, so the program goes
    // on to the writes, and their result decides the exit status.
    std::filesystem::create_directories(folder, error);
    std::vector<soundgen::Sound> sounds = soundgen::EffectSounds();
    // Music is moved in behind the effects, so that one loop renders and writes both.
    for (soundgen::Sound& music : soundgen::MusicSounds()) sounds.push_back(std::move(music));
    for (const soundgen::Sound& sound : sounds) {
        const std::string path = (folder / (sound.name + ".wav")).string();
        if (!soundgen::WriteWav(path, sound.render().ToPcm(sound.peak), soundgen::SAMPLE_RATE)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
