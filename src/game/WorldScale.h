// The scale of the game world: reference pixels per world unit. The 1920
// pixels of the reference screen show the 9.25 units the game camera is
// fitted to at least (GameMasterController::SetupGameCamera).
#pragma once

namespace brindo {

inline constexpr float WORLD_PIXELS_PER_UNIT = 1920.0f / 9.25f;

} // namespace brindo
