/*
 * Turns each play, vibrate and stop request into a PlayedHaptic and appends it to one list, so
 * entries of different kinds stay in call order. The factories set the kind and its own payload
 * and leave the other members at their defaults. An entry therefore compares equal to one built by
 * the same factory from equal input.
 */
#include "platform/haptics/HapticsRecorder.h"

namespace brindo {

PlayedHaptic PlayedHaptic::Haptic(HapticTypes type)
{
    // The kind stays at its default, which is already Haptic.
    PlayedHaptic played;
    played.type = type;
    return played;
}

PlayedHaptic PlayedHaptic::Pattern(HapticPattern pattern)
{
    PlayedHaptic played;
    played.kind = Kind::Pattern;
    played.pattern = std::move(pattern);
    return played;
}

PlayedHaptic PlayedHaptic::Vibration(HapticWaveform waveform)
{
    PlayedHaptic played;
    played.kind = Kind::Vibration;
    played.waveform = std::move(waveform);
    return played;
}

PlayedHaptic PlayedHaptic::Stop()
{
    PlayedHaptic played;
    played.kind = Kind::Stop;
    return played;
}

std::vector<HapticTypes> HapticsRecorder::PlayedTypes() const
{
    std::vector<HapticTypes> types;
    for (const PlayedHaptic& entry : _played) {
        // Patterns, vibrations and stops are passed over, so an index here need not match one in
        // played().
        if (entry.kind == PlayedHaptic::Kind::Haptic) types.push_back(entry.type);
    }
    return types;
}

void HapticsRecorder::Play(HapticTypes type) { _played.push_back(PlayedHaptic::Haptic(type)); }

void HapticsRecorder::Play(const HapticPattern& pattern) { _played.push_back(PlayedHaptic::Pattern(pattern)); }

void HapticsRecorder::Vibrate(const HapticWaveform& waveform) { _played.push_back(PlayedHaptic::Vibration(waveform)); }

void HapticsRecorder::Stop() { _played.push_back(PlayedHaptic::Stop()); }

} // namespace brindo
