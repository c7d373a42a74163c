// The results screen's objects: the last score and the latest matches, each marked verified or not.
#include "platform/tournament/TournamentResultsScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/tournament/TournamentScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace brindo {
namespace {

using Parts = TournamentScreenParts;

// Cards, the section heading and the empty-list message share this width, so their left and right
// edges line up.
constexpr float CARD_WIDTH = 1000;
// Distances run down from the top of the safe area. The title ends at 190, the score card spans
// 210 to 640 and the recent section starts at 670, so changing one value means checking the next.
constexpr float SCORE_TOP = 210;
constexpr float SCORE_HEIGHT = 430;
constexpr float RECENT_TOP = 670;
constexpr float ROW_HEIGHT = 150;
constexpr float ROW_GAP = 14;
// The two ways out share the bottom row.
constexpr Vector2 BOTTOM_BUTTON_SIZE = {470, 140};

std::string ScoreText(const TournamentMatchRecord& record)
{
    // The test is for a stored score, not for its value: a score of 0 shows as "0", and only a
    // match that ended without one shows the dash.
    return record.score ? std::to_string(*record.score) : "—";
}

void AddLastScore(RectTransform& safe, const std::vector<TournamentMatchRecord>& recent)
{
    RectTransform& card = Parts::Card(safe, "ScoreCard", {CARD_WIDTH, SCORE_HEIGHT}, SCORE_TOP);
    Parts::Label(card, "YourScore", Parts::Term("YOUR_SCORE"), 50, Parts::MUTED, TextAnchor::MiddleCenter)
        .rectTransform()
        .Place({0.5f, 1}, {900, 72}, {0, -36});
    // An empty history must be caught before front() is called, which is undefined on an empty
    // vector.
    Text& score = Parts::Label(card, "Score", recent.empty() ? "—" : ScoreText(recent.front()), 180, Parts::ACCENT,
                               TextAnchor::MiddleCenter);
    score.fontStyle = FontStyle::Bold;
    score.rectTransform().Place({0.5f, 1}, {900, 220}, {0, -110});
    // With no match there is no name or seed to show, so the card keeps its heading and dash only.
    if (recent.empty()) return;
    const TournamentMatchRecord& last = recent.front();
    Parts::Label(card, "Match", last.match.name + "  ·  " + Parts::Term("SEED", last.seed), 40, Parts::INK,
                 TextAnchor::MiddleCenter)
        .rectTransform()
        .Place({0.5f, 1}, {900, 60}, {0, -326});
}

// The score on the right of a recent match's row, and under it whether the match verifies.
void AddRowScore(RectTransform& row, const TournamentMatchRecord& record, bool verified)
{
    Text& score = Parts::Label(row, "Score", ScoreText(record), 56, Parts::ACCENT, TextAnchor::MiddleRight);
    score.fontStyle = FontStyle::Bold;
    score.rectTransform().Place({1, 1}, {300, 76}, {-40, -14});
    Parts::Label(row, "Verification", Parts::Term(verified ? "VERIFIED" : "NOT_VERIFIED"), 30,
                 verified ? Parts::INK : Parts::MUTED, TextAnchor::MiddleRight)
        .rectTransform()
        .Place({1, 1}, {400, 44}, {-40, -92});
}

// Rows start 100 below the section's top and step by height plus gap: 770, 934, 1098 and so on, so
// a fifth row starts at 1426 and ends at 1576.
void AddRecent(RectTransform& safe, const TournamentPlatform& platform, const std::vector<TournamentMatchRecord>& recent)
{
    Text& heading = Parts::Label(safe, "RecentTitle", Parts::Term("RECENT_MATCHES"), 50, Parts::LIGHT,
                                 TextAnchor::MiddleLeft);
    heading.fontStyle = FontStyle::Bold;
    heading.rectTransform().Place({0.5f, 1}, {CARD_WIDTH, 80}, {0, -RECENT_TOP});
    float top = RECENT_TOP + 100;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        RectTransform& row = Parts::Card(safe, "Recent_" + std::to_string(i), {CARD_WIDTH, ROW_HEIGHT}, top);
        Text& name = Parts::Label(row, "Name", recent[i].match.name, 40, Parts::INK, TextAnchor::MiddleLeft);
        name.fontStyle = FontStyle::Bold;
        name.rectTransform().Place({0, 1}, {600, 56}, {40, -20});
        Parts::Label(row, "Seed", Parts::Term("SEED", recent[i].seed), 32, Parts::MUTED, TextAnchor::MiddleLeft)
            .rectTransform()
            .Place({0, 1}, {600, 46}, {40, -80});
        // Verification is worked out here, once per row while building, from the stored match; the
        // label does not follow later changes.
        AddRowScore(row, recent[i], platform.IsVerified(recent[i]));
        top += ROW_HEIGHT + ROW_GAP;
    }
    // The loop has not moved top, so the message stands at 770, where the first row would be.
    if (recent.empty()) {
        Parts::Label(safe, "NoMatches", Parts::Term("NO_MATCHES"), 40, Parts::LIGHT, TextAnchor::MiddleLeft)
            .rectTransform()
            .Place({0.5f, 1}, {CARD_WIDTH, 70}, {0, -top});
    }
}

} // namespace

GameObject& TournamentResultsScreen::Build(Transform& canvas, TournamentPlatform& platform)
{
    RectTransform& safe = Parts::Screen(canvas, NAME);
    Parts::Title(safe, Parts::Term("RESULTS_TITLE"));
    // One list feeds both parts, newest first, so the score card and the first row always describe
    // the same match.
    const std::vector<TournamentMatchRecord> recent = platform.RecentMatches(RECENT_COUNT);
    AddLastScore(safe, recent);
    AddRecent(safe, platform, recent);
    Button& back = Parts::ActionButton(safe, "BackToLobbyButton", Parts::Term("BACK_TO_LOBBY"),
                                       Parts::ButtonStyle::Primary, BOTTOM_BUTTON_SIZE);
    back.rectTransform().Place({0, 0}, BOTTOM_BUTTON_SIZE, {40, 50});
    // The handler keeps a reference, so the platform must outlive this button.
    back.onClick.AddListener([&platform] { platform.ShowLobby(); });
    // Placing it again replaces the centred position ExitButton gives itself, which would overlap
    // the back button. Its caption size still comes from its first height.
    Parts::ExitButton(safe, platform).rectTransform().Place({1, 0}, BOTTOM_BUTTON_SIZE, {-40, 50});
    // The safe area's parent is the screen's root, so the caller gets the ground and band along
    // with the content.
    return safe.parent()->gameObject();
}

} // namespace brindo
