// The MergeTable: a development scene that hosts one match of the
// block-merge mode — the match driver, the board, its column touches and
// the next-number previews — with a status line (clock, score) and no other
// screens. When the match ends it shows the result and offers a new match.
#pragma once

namespace brindo {

class MergeTableScene {
public:
    static constexpr const char* NAME = "MergeTable";
    // Builds the scene's objects (a scene builder for SceneManager::Register).
    static void Build();
};

} // namespace brindo
