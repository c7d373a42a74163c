// The lobby's objects: the player, the tournament cards and the replays.
#include "platform/tournament/TournamentLobbyScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/tournament/TournamentScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"

#include <charconv>
#include <optional>
#include <string>
#include <tuple>

namespace brindo {
namespace {

using Parts = TournamentScreenParts;

constexpr float CARD_WIDTH = 1000;
// Low enough that four tournaments and the latest match show without scrolling.
constexpr float TOURNAMENT_HEIGHT = 232;
// Room for the two button rows on the right: 16 + 66 + 12 + 66 + 16 = 176.
constexpr float MATCH_HEIGHT = 176;
// The full gap separates tournament cards; replay cards use half of it.
constexpr float GAP = 24;
// Distance from the top of the safe area to the list. The player row starts at 210 and is 104
// tall, so it ends at 314, just above.
constexpr float LIST_TOP = 340;
constexpr float LIST_BOTTOM = 230;
constexpr Vector2 PLAY_SIZE = {300, 140};
// The replay button over the two watch buttons.
constexpr Vector2 REPLAY_SIZE = {300, 66};
// Two of these with 10 between them are 145 + 10 + 145 = 300 wide, the same as the replay button
// above them.
constexpr Vector2 WATCH_SIZE = {145, 66};
// How many times faster than played the fast watch runs.
constexpr int FAST_WATCH_SPEED = 4;

// The match length a tournament sets, when its "play_time" is a whole number of seconds.
std::optional<int> TimeLimitOf(const Tournament& tournament)
{
    const auto found = tournament.gameParameters.find("play_time");
    if (found == tournament.gameParameters.end()) return std::nullopt;
    const std::string& text = found->second;
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up: "300" gives 300, while "300s" stops early and gives none.
    // Empty text, a number too large for int, zero and negative lengths give none as well.
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0) return std::nullopt;
    return seconds;
}

void AddPlayer(RectTransform& safe, const PlayerProfile& profile)
{
    GameObject& flag = Parts::FlagBadge(safe, profile.flagImage, 104);
    static_cast<RectTransform&>(flag.transform()).Place({0, 1}, {104, 104}, {40, -210});
    // Only the label falls back to the default name; the profile keeps its empty one.
    const std::string name = profile.displayName.empty() ? Parts::Term("DEFAULT_PLAYER_NAME") : profile.displayName;
    Parts::Label(safe, "PlayerName", name, 52, Parts::LIGHT, TextAnchor::MiddleLeft)
        .rectTransform()
        .Place({0, 1}, {840, 104}, {170, -210});
}

// Returns the line so that the caller can still adjust it, as AddReplay does with its width.
Text& CardLine(RectTransform& card, const std::string& name, std::string text, float top)
{
    Text& line = Parts::Label(card, name, std::move(text), 34, Parts::MUTED, TextAnchor::MiddleLeft);
    line.rectTransform().Place({0, 1}, {600, 38}, {40, -top});
    return line;
}

// Returns where the next card starts: a card at 0 gives 232 + 24 = 256, the one after it 512.
float AddTournament(Transform& content, TournamentPlatform& platform, const Tournament& tournament, float top)
{
    RectTransform& card = Parts::Card(content, "Tournament_" + tournament.id, {CARD_WIDTH, TOURNAMENT_HEIGHT}, top);
    Text& name = Parts::Label(card, "Name", tournament.name, 50, Parts::INK, TextAnchor::MiddleLeft);
    name.fontStyle = FontStyle::Bold;
    name.rectTransform().Place({0, 1}, {600, 62}, {40, -14});
    CardLine(card, "EntryFee",
             tournament.entryPoints > 0 ? Parts::Term("ENTRY_FEE", tournament.entryPoints) : Parts::Term("FREE_ENTRY"),
             78);
    CardLine(card, "Prize", Parts::Term("PRIZE", tournament.prizePoints), 116);
    // A length that cannot be read only leaves out this line; the match still carries the
    // parameter as it stands.
    if (const std::optional<int> seconds = TimeLimitOf(tournament)) {
        CardLine(card, "TimeLimit", Parts::Term("TIME_LIMIT", *seconds), 154);
    }
    Button& play = Parts::ActionButton(card, "PlayButton_" + tournament.id, Parts::Term("PLAY"),
                                       Parts::ButtonStyle::Primary, PLAY_SIZE);
    play.rectTransform().Place({1, 0.5f}, PLAY_SIZE, {-40, 0});
    // Keeps the id rather than the tournament and looks it up at the click; an id that is no
    // longer found does nothing. The platform is held by reference, so it must outlive the button.
    play.onClick.AddListener([&platform, id = tournament.id] {
        if (const Tournament* chosen = platform.FindTournament(id)) platform.StartMatch(*chosen);
    });
    return top + TOURNAMENT_HEIGHT + GAP;
}

// Watching the match again from its moves, as played or four times faster.
void AddWatch(RectTransform& card, TournamentPlatform& platform, const TournamentMatchRecord& record)
{
    // The 0 for a match without an id serves only to name the objects.
    const std::string id = std::to_string(record.match.id.value_or(0));
    // Distance from the card's right edge. The fast button takes 40, and the normal one lands to
    // its left at 40 + 145 + 10 = 195.
    float right = 40;
    for (const auto& [name, term, speed] : {std::tuple{"WatchFastButton_", "WATCH_FAST", FAST_WATCH_SPEED},
                                            std::tuple{"WatchButton_", "WATCH", 1}}) {
        Button& watch = Parts::ActionButton(card, name + id, Parts::Term(term), Parts::ButtonStyle::Secondary, WATCH_SIZE);
        watch.rectTransform().Place({1, 0}, WATCH_SIZE, {-right, 16});
        // WatchMatch refuses a record without moves, so its buttons cannot be pressed.
        watch.interactable = record.moves.has_value();
        // The record is captured as a copy, because the list it comes from is local to AddList and
        // gone by the time of a click.
        watch.onClick.AddListener([&platform, record, speed] { platform.WatchMatch(record, speed); });
        right += WATCH_SIZE.x + 10;
    }
}

float AddReplay(Transform& content, TournamentPlatform& platform, const TournamentMatchRecord& record, float top)
{
    const std::string id = std::to_string(record.match.id.value_or(0));
    RectTransform& card = Parts::Card(content, "Match_" + id, {CARD_WIDTH, MATCH_HEIGHT}, top);
    Text& name = Parts::Label(card, "Name", record.match.name, 44, Parts::INK, TextAnchor::MiddleLeft);
    name.fontStyle = FontStyle::Bold;
    name.rectTransform().Place({0, 1}, {420, 64}, {40, -26});
    // Narrowed from CardLine's 600 to the 420 of the name, since on this card the score stands to
    // the right of the text.
    CardLine(card, "Seed", Parts::Term("SEED", record.seed), 98).rectTransform().SetSizeDelta({420, 48});
    // The test is for a stored score, not for its value: a score of 0 shows as "0", and only a
    // match without one shows the dash.
    Text& score = Parts::Label(card, "Score", record.score ? std::to_string(*record.score) : "—", 52, Parts::ACCENT,
                               TextAnchor::MiddleRight);
    score.fontStyle = FontStyle::Bold;
    score.rectTransform().Place({1, 0.5f}, {200, 90}, {-370, 0});
    Button& replay = Parts::ActionButton(card, "ReplayButton_" + id, Parts::Term("REPLAY"),
                                         Parts::ButtonStyle::Secondary, REPLAY_SIZE);
    replay.rectTransform().Place({1, 1}, REPLAY_SIZE, {-40, -16});
    // The tournament file may have changed since the match was stored, so its tournament can be
    // missing from the catalog.
    replay.interactable = platform.FindTournament(record.tournamentId) != nullptr;
    // Passing the stored seed keeps StartMatch from drawing a new one. The replay is a new match
    // with its own record, and it takes fee and parameters from the catalog as it is now, not from
    // the old record.
    replay.onClick.AddListener([&platform, tournamentId = record.tournamentId, seed = record.seed] {
        if (const Tournament* tournament = platform.FindTournament(tournamentId)) platform.StartMatch(*tournament, seed);
    });
    AddWatch(card, platform, record);
    return top + MATCH_HEIGHT + GAP / 2;
}

// The scrolling list of tournaments, then the replays.
void AddList(RectTransform& safe, TournamentPlatform& platform)
{
    ScrollRect& scroll = UIFactory::CreateScrollView("List", safe, {}, 0);
    scroll.rectTransform().Stretch({40, LIST_BOTTOM}, {40, LIST_TOP});
    // Makes the viewport's own image invisible, so the screen's background shows between the
    // cards.
    scroll.viewport->gameObject().GetComponent<Image>()->color = Color::White().WithAlpha(0);
    scroll.movementType = MovementType::Clamped;
    RectTransform& content = *scroll.content;
    // The running offset from the top of the content; each part is placed at it and then moves it
    // down.
    float top = 0;
    for (const Tournament& tournament : platform.Tournaments()) top = AddTournament(content, platform, tournament, top);
    Text& heading = Parts::Label(content, "ReplayTitle", Parts::Term("REPLAY_SEED_TITLE"), 50, Parts::LIGHT,
                                 TextAnchor::MiddleLeft);
    heading.fontStyle = FontStyle::Bold;
    heading.rectTransform().Place({0.5f, 1}, {CARD_WIDTH, 80}, {0, -top});
    // The heading's height of 80 plus 20 of space before the first replay card.
    top += 100;
    const std::vector<TournamentMatchRecord> recent = platform.RecentMatches(TournamentLobbyScreen::REPLAY_COUNT);
    for (const TournamentMatchRecord& record : recent) top = AddReplay(content, platform, record, top);
    if (recent.empty()) {
        Parts::Label(content, "NoMatches", Parts::Term("NO_MATCHES"), 40, Parts::LIGHT, TextAnchor::MiddleLeft)
            .rectTransform()
            .Place({0.5f, 1}, {CARD_WIDTH, 70}, {0, -top});
        top += 70;
    }
    // Comes last because the height is known only now. With the two built-in tournaments and no
    // matches it is 512 + 100 + 70 + 24 = 706.
    content.SetSizeDelta({0, top + GAP});
}

} // namespace

// The cards are made once from the platform's present state, so matches stored later appear only
// after another Build.
GameObject& TournamentLobbyScreen::Build(Transform& canvas, TournamentPlatform& platform)
{
    RectTransform& safe = Parts::Screen(canvas, NAME);
    Parts::Title(safe, Parts::Term("LOBBY_TITLE"));
    AddPlayer(safe, platform.Profile());
    AddList(safe, platform);
    Parts::ExitButton(safe, platform);
    // Parts::Screen hands back the safe area, while the caller needs the object above it that
    // holds the whole screen.
    return safe.parent()->gameObject();
}

} // namespace brindo
