// RandomPlayer: the session it plays, its gestures, and the rules it checks.
#include "platform/sdl/RandomPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "app/GameScenes.h"
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "platform/LaunchOptions.h"
#include "platform/ScriptRunner.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlLibraries.h"
#include "session/ProcessState.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

using nlohmann::json;

// The class-level state of the game starts as in a fresh process, as it does for the replay.
void ResetEverything() {
    // Runs before a session is built and again after it is gone, so neither an earlier test nor an
    // earlier try of the same run leaks into the next one.
    ProcessState::Reset();
}

// Ties the reset to a scope. Session holds it as its first member, so it is constructed before the
// game and destroyed after it.
struct FreshState {
    FreshState() { ResetEverything(); }
    ~FreshState() { ResetEverything(); }
};

// Drops what the game logs, since a run is judged by its reported state alone.
class QuietLog : public ILog {
public:
    void Write(const std::string&) override {}
};

// These settings have to agree with the command line that Replay() prints. A setting added here
// but not there would make the printed script play a different game.
LaunchOptions Options(const PlayerRun& run, const std::string& dataDir) {
    LaunchOptions options;
    options.headless = true;
    options.screenWidth = run.width;
    options.screenHeight = run.height;
    options.dataDir = dataDir;
    options.seed = run.seed;
    options.scene = "GameScene";
    options.level = run.level;
    return options;
}

// Returns a copy, so the result stays usable after the next report replaces the state it came
// from. The first entry of that name wins, and nullopt means it cannot be pressed now.
std::optional<json> Clickable(const json& state, const std::string& name) {
    for (const auto& c : state["clickables"]) {
        if (c["name"] == name) {
            return c;
        }
    }
    return std::nullopt;
}

// Script lines take whole pixels, so the middle is cut to an integer: x 10 with width 5 gives 12.
std::pair<int, int> Middle(const json& rect) {
    return {static_cast<int>(rect["x"].get<double>() + rect["w"].get<double>() / 2),
            static_cast<int>(rect["y"].get<double>() + rect["h"].get<double>() / 2)};
}

std::string At(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

// Reads the tray and the pieces, so the caller has to make sure first that the state is one of a
// level.
bool Still(const json& state) {
    if (state["tray"]["moving"]) {
        return false;
    }
    for (const auto& piece : state["pieces"]) {
        if (piece["gliding"] || piece["turning"]) {
            return false;
        }
    }
    return true;
}

// The order of the members matters: the session is built from the data folder, log, libraries and
// scenes above it, and the runner from the session's engine and the streams. They are destroyed in
// reverse.
struct Session {
    explicit Session(const PlayerRun& run)
        : session(Options(run, data.Str()), PELLMARK_ASSETS_DIR, log, scenes),
          runner(session.GetEngine(), out, errors, [](const DrawList&, const std::string&) {}) {}

    FreshState fresh;
    pellmark::test::TempDir data;
    QuietLog log;
    SdlLibraries libraries;
    const app::GameScenes scenes;
    GameSession session;
    std::ostringstream out;
    std::ostringstream errors;
    ScriptRunner runner;
};

// The kind of a failure, without its numbers.
std::string Kind(const std::string& error) {
    // Shrink() compares failures by this text. "two pieces in slot 3" and "two pieces in slot 5"
    // both become "two pieces in slot ", so a shorter run may fail on another piece or place and
    // still count as the same failure.
    std::string kind;
    for (char c : error) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') {
            kind += c;
        }
    }
    return kind;
}

}  // namespace

// One session of the game played by script lines, with the state it last reported.
class RandomPlayer::Playthrough {
public:
    // The first look comes right after the start, because Run() and Play() read the last state
    // before they send anything.
    explicit Playthrough(const PlayerRun& run) : m_run(run), m_session(run) {
        m_session.session.Start();
        Look();
    }

    const json& Last() const { return m_last; }
    const std::vector<std::string>& Script() const { return m_script; }

    // Runs one step and checks the rules; what is broken, or an empty string.
    std::string Run(const Step& step) {
        // A settling step checks only the resting places. If the game left the level meanwhile,
        // both calls return an empty string and the step passes.
        if (step.settle) {
            if (std::string error = Settle(); !error.empty()) {
                return error;
            }
            return AtRest();
        }
        // A gesture aimed at a level makes no sense in the menu, so the level is entered first.
        // This also happens while shrinking, when a cut step leaves a later one in another scene
        // than it was drawn for.
        if (m_last["scene"] != "GameScene") {
            if (std::string error = ReturnToTheGame(); !error.empty()) {
                return error;
            }
        }
        // The rule for the finger is checked line by line, since a piece may lag behind it for one
        // motion only. The first broken rule ends the step with its remaining lines unsent.
        for (const std::string& line : step.lines) {
            Send(line);
            if (std::string error = Follow(line); !error.empty()) {
                return error;
            }
        }
        // Without this look the checks would judge the state from before the finger was lifted.
        Look();
        return Always();
    }

private:
    void Send(const std::string& line) {
        // Noted before it runs, so the script holds the very line that brought the failure out.
        m_script.push_back(line);
        m_session.runner.Execute(line);
    }
    void Look() {
        // Emptied first, so that the text parsed below is the answer to this one "state" line and
        // not earlier output as well.
        m_session.out.str("");
        // Sent like any other line, so looks are part of the script and the replay prints the same
        // states.
        Send("state");
        m_last = json::parse(m_session.out.str());
    }
    // Keeps track of the finger through a gesture's lines and, after every motion of a press,
    // checks that a piece it holds is under it.
    std::string Follow(const std::string& line);
    std::string HeldUnderTheFinger() const;
    // Back to a level from the menu's levels window, by its picture.
    std::string ReturnToTheGame();
    // Frames without a touch until nothing glides, turns or scrolls.
    std::string Settle();
    // The rules that hold after every gesture, and those that hold once everything rests.
    std::string Always() const;
    std::string AtRest() const;

    PlayerRun m_run;
    Session m_session;
    json m_last;
    std::vector<std::string> m_script;
    // The finger of the press in progress, and the pieces that glided when it began.
    std::optional<std::pair<double, double>> m_finger;
    // Ids of pieces that HeldUnderTheFinger() skips until the next press in a level replaces the
    // set.
    std::set<int> m_glidingAtPress;
};

// The same run draws the same gestures each time, while another seed, level or width gives another
// sequence. Height and the number of bursts do not enter. The standard distributions may differ
// between libraries, so a failure is handed on as script lines, not as a seed alone.
RandomPlayer::RandomPlayer(const PlayerRun& run)
    : m_run(run),
      m_rng(run.seed * 1000003u + static_cast<std::uint64_t>(run.level) * 7919u +
            static_cast<std::uint64_t>(run.width)) {}

RandomPlayer::~RandomPlayer() = default;

// Both ends are included, and from must not be greater than to.
int RandomPlayer::Uniform(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(m_rng);
}

bool RandomPlayer::Chance(double p) {
    return std::bernoulli_distribution(p)(m_rng);
}

// Milliseconds for a "dt" line. Half the draws are an ordinary 16, a tenth are 0, a fifth 1 to 50,
// and the rest stalls: 12 in 100 up to 400, 4 up to 999, and 4 of a second or more.
int RandomPlayer::FrameLength() {
    const int kind = Uniform(0, 99);
    if (kind < 50) {
        return 16;
    }
    if (kind < 60) {
        return 0;
    }
    if (kind < 80) {
        return Uniform(1, 50);
    }
    if (kind < 92) {
        return Uniform(51, 400);
    }
    if (kind < 96) {
        return Uniform(401, 999);
    }
    // A loaded phone, a page in the background: a second or several.
    return kind < 98 ? 1000 * Uniform(1, 5) : Uniform(1001, 5000);
}

std::pair<int, int> RandomPlayer::PieceCentre(const json& state, bool inTray) {
    std::vector<const json*> pieces;
    for (const auto& piece : state["pieces"]) {
        if (!inTray || !piece["slot"].is_null()) {
            pieces.push_back(&piece);
        }
    }
    // With no piece to choose, as when the tray is empty, any point of the screen will do, so a
    // gesture can always be built.
    if (pieces.empty()) {
        return {Uniform(0, m_run.width - 1), Uniform(0, m_run.height - 1)};
    }
    const json& piece =
        *pieces[static_cast<size_t>(Uniform(0, static_cast<int>(pieces.size()) - 1))];
    // The point is moved from the centre by up to a quarter of the cell each way. A cell of 100
    // gives 50 plus or minus 25, so it stays well inside the piece.
    const int half = state["board"]["cell"].get<int>() / 2;
    return {static_cast<int>(piece["x"].get<double>()) + half + Uniform(-half / 2, half / 2),
            static_cast<int>(piece["y"].get<double>()) + half + Uniform(-half / 2, half / 2)};
}

// Out of 100 points, 30 lie on a piece, 20 in the middle of a board cell, 15 in the tray's band,
// 20 on something that can be pressed and 15 anywhere. With nothing to press, those 20 go anywhere
// too. The state has to be one of a level.
std::pair<int, int> RandomPlayer::Target(const json& state) {
    const int kind = Uniform(0, 99);
    const json& board = state["board"];
    const json& tray = state["tray"];
    if (kind < 30) {
        return PieceCentre(state, false);
    }
    if (kind < 50) {
        const int n = board["size"];
        const double cell = board["cell"];
        return {static_cast<int>(board["x"].get<double>() + (Uniform(0, n - 1) + 0.5) * cell),
                static_cast<int>(board["y"].get<double>() + (Uniform(0, n - 1) + 0.5) * cell)};
    }
    if (kind < 65) {
        // A band 100 high gives offsets 1 to 98. The max keeps the range valid for a tray of two
        // pixels or less.
        const double top = tray["y"];
        return {Uniform(0, m_run.width - 1),
                static_cast<int>(top) + Uniform(1, std::max(1, tray["h"].get<int>() - 2))};
    }
    if (kind < 85 && !state["clickables"].empty()) {
        const auto& all = state["clickables"];
        return Middle(all[static_cast<size_t>(Uniform(0, static_cast<int>(all.size()) - 1))]);
    }
    // Anywhere, the screen's edges and a little beyond them included.
    return {Uniform(-10, m_run.width + 10), Uniform(-10, m_run.height + 10)};
}

// Only builds the lines; Playthrough::Run() sends them. All points come from the state before the
// gesture, so a later target may have moved by the time the finger gets there, which is part of
// the test.
std::vector<std::string> RandomPlayer::Gesture(const json& state) {
    std::vector<std::string> lines;
    const auto Send = [&lines](const std::string& line) { lines.push_back(line); };
    if (Chance(0.3)) {
        // The new length stays in force for later frames until another "dt" line.
        Send("dt " + std::to_string(FrameLength()));
    }
    // A full-screen ad takes every press; a player closes it sooner or later.
    if (const auto close = Clickable(state, "close-ad"); close && Chance(0.5)) {
        const auto [x, y] = Middle(*close);
        Send("down " + At(x, y));
        Send("up");
        return lines;
    }
    const int kind = Uniform(0, 99);
    if (kind < 20) {
        // A tap, or a press let go somewhere else in the next frame (a quick flick).
        const auto [x, y] = Target(state);
        Send("down " + At(x, y));
        if (Chance(0.25)) {
            const auto [tx, ty] = Target(state);
            Send("up " + At(tx, ty));
        } else {
            Send("up");
        }
    } else if (kind < 45) {
        // A drag from one point to another in finger-sized steps, frame lengths changing on the
        // way.
        const auto [x, y] = kind < 38 ? PieceCentre(state, false) : Target(state);
        const auto [tx, ty] = Target(state);
        // Few steps over a long way make big jumps between frames, many make a smooth drag.
        const int steps = Uniform(1, 14);
        Send("down " + At(x, y));
        for (int k = 1; k <= steps; ++k) {
            if (Chance(0.1)) {
                Send("dt " + std::to_string(FrameLength()));
            }
            // Multiplying before dividing makes the last step land exactly on the target. From 100
            // to 200 in three steps the finger passes 133 and 166 and ends at 200.
            Send("move " + At(x + (tx - x) * k / steps, y + (ty - y) * k / steps));
        }
        Send("up");
    } else if (kind < 57) {
        // A piece lifted out of the tray, 20 pixels up a frame, and carried somewhere.
        const auto [x, y] = PieceCentre(state, true);
        const auto [tx, ty] = Target(state);
        Send("down " + At(x, y));
        for (int up = 20; up <= 60; up += 20) {
            Send("move " + At(x, y - up));
        }
        const int steps = Uniform(1, 10);
        for (int k = 1; k <= steps; ++k) {
            // The way starts 60 pixels above the press, where the lift ended. From y = 700 to 300
            // in two steps the finger goes from 640 to 470 and then 300.
            Send("move " + At(x + (tx - x) * k / steps, y - 60 + (ty - y + 60) * k / steps));
        }
        Send("up");
    } else if (kind < 67) {
        // A sideways flick in the tray's band.
        const int y = static_cast<int>(state["tray"]["y"].get<double>()) +
                      Uniform(1, std::max(1, state["tray"]["h"].get<int>() - 2));
        int x = Uniform(0, m_run.width - 1);
        // The direction is drawn once, so the row is pushed one way throughout. The finger's x is
        // not kept on the screen and may run past its edge.
        const int step = Uniform(10, 60) * (Chance(0.5) ? 1 : -1);
        Send("down " + At(x, y));
        for (int k = Uniform(2, 10); k > 0; --k) {
            x += step;
            Send("move " + At(x, y + Uniform(-6, 6)));
        }
        Send("up");
    } else if (kind < 74) {
        // A press held still for a while.
        const auto [x, y] = Target(state);
        Send("down " + At(x, y));
        Send("frame " + std::to_string(Uniform(1, 40)));
        Send("up");
    } else if (kind < 80) {
        // A press slid off the screen (which lets go at once), then let go again elsewhere.
        const auto [x, y] = Target(state);
        // Two pixels beyond the bottom, left, right or top edge, level with the press, so one
        // motion is halfway there and the next is outside.
        const std::pair<int, int> edges[] = {
            {x, m_run.height + 2}, {-2, y}, {m_run.width + 2, y}, {x, -2}};
        const auto [ex, ey] = edges[Uniform(0, 3)];
        Send("down " + At(x, y));
        Send("move " + At((x + ex) / 2, (y + ey) / 2));
        Send("move " + At(ex, ey));
        const auto [tx, ty] = Target(state);
        Send("up " + At(tx, ty));
    } else if (kind < 84 && m_run.backKey) {
        Send("back down");
        if (Chance(0.2)) {
            Send("frame " + std::to_string(Uniform(1, 10)));
        }
        Send("back up");
    } else {
        // Time passes without a touch. Without a back key this also takes the share that key would
        // have had.
        Send("dt " + std::to_string(FrameLength()));
        Send("frame " + std::to_string(Uniform(1, 12)));
    }
    return lines;
}

std::string RandomPlayer::Playthrough::Follow(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    double x = 0;
    double y = 0;
    words >> command;
    // False for a bare "up", which names no point, and for lines such as "frame 10", which have
    // only one number.
    const bool at = static_cast<bool>(words >> x >> y);
    if (command == "down" && at && m_last["scene"] == "GameScene" && m_last.contains("pieces")) {
        // A piece pressed in the middle of a glide into the tray stays where the press caught
        // it until the tray lets it go: that one is not checked.
        m_glidingAtPress.clear();
        // No look has followed the press yet, so this is the state as last reported before it.
        for (const auto& piece : m_last["pieces"]) {
            if (piece["gliding"]) {
                m_glidingAtPress.insert(piece["id"].get<int>());
            }
        }
        m_finger = {x, y};
    } else if (command == "move" && at && m_finger) {
        m_finger = {x, y};
        Look();
        return HeldUnderTheFinger();
    } else if (command == "up" || command == "down") {
        // A press outside a level also ends here, so no finger from an earlier gesture is left
        // over for a later "move".
        m_finger.reset();
    }
    return "";
}

std::string RandomPlayer::Playthrough::HeldUnderTheFinger() const {
    const json& state = m_last;
    if (state["scene"] != "GameScene" || !state.contains("pieces") || !m_finger) {
        return "";
    }
    const auto [fx, fy] = *m_finger;
    const double cell = state["board"]["cell"];
    // The frame around a piece in its slot, in whole pixels: 3 at a width of 480, 4 at 720 (from
    // 4.5) and 6 at 1080 (from 6.75).
    const double margin = std::trunc(static_cast<float>(m_run.width) / 480.0f * 3.0f);
    for (const auto& piece : state["pieces"]) {
        if (!piece["held"] || m_glidingAtPress.contains(piece["id"].get<int>())) {
            continue;
        }
        // At rest in its place: not lifted (yet), or carried along by a scrolling row.
        double restX = 0;
        double restY = 0;
        if (!piece["cell"].is_null()) {
            restX = state["board"]["x"].get<double>() + piece["cell"][0].get<double>() * cell;
            restY = state["board"]["y"].get<double>() + piece["cell"][1].get<double>() * cell;
        } else {
            // A piece without a cell is taken to have a slot, whose number is its index in the
            // row. Always() checks after each gesture that it has exactly one of the two.
            const json& slot = state["tray"]["slots"][piece["slot"].get<size_t>()];
            restX = slot["x"].get<double>() + margin;
            restY = slot["y"].get<double>() + margin;
        }
        const double x = piece["x"];
        const double y = piece["y"];
        if (std::fabs(x - restX) < 0.05 && std::fabs(y - restY) < 0.05) {
            continue;
        }
        // The finger only has to be somewhere over the piece's square. The 0.05 allows for
        // rounding in the reported numbers.
        if (fx < x - 0.05 || fx > x + cell + 0.05 || fy < y - 0.05 || fy > y + cell + 0.05) {
            return "held piece " + std::to_string(piece["id"].get<int>()) + " lies at (" +
                   piece["x"].dump() + ", " + piece["y"].dump() + "), the finger at (" +
                   std::to_string(fx) + ", " + std::to_string(fy) + ")" +
                   (state["tray"]["moving"] ? " while the row slides" : "");
        }
    }
    return "";
}

std::string RandomPlayer::Playthrough::ReturnToTheGame() {
    // A gesture may have left a frame length of 0 or of seconds, and the waits below count on
    // ordinary frames.
    Send("dt 16");
    for (int tries = 0; tries < 80; ++tries) {
        Look();
        if (m_last["scene"] == "GameScene") {
            return "";
        }
        // The window opens at the level played last, which a run started on a level that is
        // still locked cannot enter from the carousel: the first level's button brings an open
        // picture to the middle.
        const auto picture = Clickable(m_last, "picture");
        // The levels are looked at only in their own window, and a press waits until the row
        // stands still, so that it lands where the state says the picture is.
        const bool resting = m_last["window"] == "Levels" && !m_last["levels"]["moving"];
        const auto firstLevel = Clickable(m_last, "level-0");
        if (resting && (picture || firstLevel)) {
            const auto [x, y] = Middle(picture ? *picture : *firstLevel);
            Send("down " + At(x, y));
            Send("up");
        } else {
            // 160 ms for a window to open or the row to stop. After 80 looks the run fails instead
            // of waiting forever.
            Send("frame 10");
        }
    }
    return "the levels window offers no way back to a level";
}

std::string RandomPlayer::Playthrough::Settle() {
    Send("dt 16");
    // Up to 40 waits of 30 frames at 16 ms are 19.2 seconds. The scene is tested first because
    // Still() can only read a level's state.
    for (int tries = 0; tries < 40; ++tries) {
        Look();
        if (m_last["scene"] != "GameScene" || Still(m_last)) {
            return "";
        }
        Send("frame 30");
    }
    return "still gliding, turning or scrolling after 19 s without a touch";
}

std::string RandomPlayer::Playthrough::Always() const {
    const json& state = m_last;
    if (state["scene"] != "GameScene" || !state.contains("pieces")) {
        return "";
    }
    const json& board = state["board"];
    const double cell = board["cell"];
    std::set<std::pair<int, int>> cells;
    std::set<int> slots;
    int selected = 0;
    bool turning = false;
    bool allHome = true;
    for (const auto& piece : state["pieces"]) {
        const std::string id = "piece " + std::to_string(piece["id"].get<int>());
        const bool inCell = !piece["cell"].is_null();
        const bool inSlot = !piece["slot"].is_null();
        // Equal means both or neither, and each is an error: a piece lies either on the board or
        // in the tray.
        if (inCell == inSlot) {
            return id +
                   (inCell ? " is in a cell and a slot at once" : " is in no cell and no slot");
        }
        // insert() reports false for a place already taken, so a second piece on the same cell or
        // slot is found without comparing pairs.
        if (inCell &&
            !cells.insert({piece["cell"][0].get<int>(), piece["cell"][1].get<int>()}).second) {
            return "two pieces in cell " + piece["cell"].dump();
        }
        if (inSlot && !slots.insert(piece["slot"].get<int>()).second) {
            return "two pieces in slot " + piece["slot"].dump();
        }
        if (piece["held"]) {
            return id + " is still held after the finger let go";
        }
        if (piece["selected"]) {
            ++selected;
            if (inSlot) {
                return id + " is selected in the tray";
            }
        }
        turning = turning || piece["turning"].get<bool>();
        // Home means in its own cell and upright. One piece elsewhere or turned makes this false
        // for the whole level.
        allHome = allHome && piece["cell"] == piece["correct"] && piece["rotation"] == "ROT_0";
    }
    if (selected > 1) {
        return std::to_string(selected) + " pieces are selected";
    }
    // Checked one way only: a selected piece without buttons is no error here.
    if (Clickable(state, "rotate-right") && selected == 0) {
        return "the rotate buttons show with no piece selected";
    }
    // Left out while a piece turns; otherwise the level has to be resolved exactly when every
    // piece is home.
    if (!turning && state["resolved"] != allHome) {
        return allHome ? "every piece is home, but the level is not resolved"
                       : "the level is resolved with a piece out of place or turned";
    }
    for (const auto& c : state["clickables"]) {
        if (c["name"].get<std::string>().starts_with("piece-") &&
            (c["w"].get<double>() != cell || c["h"].get<double>() != cell)) {
            return c["name"].get<std::string>() + " is pressed in " + c["w"].dump() + " x " +
                   c["h"].dump() + ", drawn in " + board["cell"].dump();
        }
    }
    // The ring of slots, without a gap, covers the band from the tray's left edge (or the
    // screen's, once the row has moved) to the screen's right edge.
    const json& row = state["tray"]["slots"];
    if (!row.empty()) {
        const double margin = std::trunc(static_cast<float>(m_run.width) / 480.0f * 3.0f);
        const double width = row[0]["w"];
        for (size_t k = 1; k < row.size(); ++k) {
            const double gap = row[k]["x"].get<double>() - row[k - 1]["x"].get<double>();
            // Neighbouring slots share one margin, so their left edges are a width less a margin
            // apart: 100 for slots 106 wide with a margin of 6.
            if (std::fabs(gap - (width - margin)) > 0.05) {
                return "a gap in the row of slots before slot " + std::to_string(k);
            }
        }
        const double first = row[0]["x"];
        const double end = row.back()["x"].get<double>() + width;
        if (first > state["tray"]["x"].get<double>() + 0.05 || end < m_run.width) {
            return "the row of slots spans x " + std::to_string(first) + " to " +
                   std::to_string(end) + " and leaves the band uncovered";
        }
    }
    return "";
}

// Holds only after Settle(), since a gliding piece is rightly away from its place. Slots come from
// the same report as the pieces, so a row that has been scrolled is judged where it stands now.
std::string RandomPlayer::Playthrough::AtRest() const {
    const json& state = m_last;
    if (state["scene"] != "GameScene" || !state.contains("pieces")) {
        return "";
    }
    const json& board = state["board"];
    const double cell = board["cell"];
    const double margin = std::trunc(static_cast<float>(m_run.width) / 480.0f * 3.0f);
    const json& row = state["tray"]["slots"];
    for (const auto& piece : state["pieces"]) {
        double x = 0;
        double y = 0;
        if (!piece["cell"].is_null()) {
            x = board["x"].get<double>() + piece["cell"][0].get<double>() * cell;
            y = board["y"].get<double>() + piece["cell"][1].get<double>() * cell;
        } else {
            const json& slot = row[piece["slot"].get<size_t>()];
            x = slot["x"].get<double>() + margin;
            y = slot["y"].get<double>() + margin;
        }
        if (std::fabs(piece["x"].get<double>() - x) > 0.05 ||
            std::fabs(piece["y"].get<double>() - y) > 0.05) {
            return "piece " + std::to_string(piece["id"].get<int>()) + " rests at (" +
                   piece["x"].dump() + ", " + piece["y"].dump() + "), its place is at (" +
                   std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "";
}

std::string RandomPlayer::Play() {
    Playthrough live(m_run);
    std::vector<Step> steps;
    std::string error;
    for (int burst = 1; burst <= m_run.bursts && error.empty(); ++burst) {
        for (int g = Uniform(3, 8); g > 0 && error.empty(); --g) {
            // In the menu an empty step brings the player back to a level first.
            Step step;
            if (live.Last()["scene"] == "GameScene") {
                step.lines = Gesture(live.Last());
            }
            // Kept before it runs, so when a step fails it is the last in the list, as Shrink()
            // expects.
            steps.push_back(step);
            error = live.Run(steps.back());
        }
        // Resting is checked after every third burst and after the last: a run of seven settles
        // after 3, 6 and 7. In between, gestures also meet pieces still on the move.
        if (error.empty() && (burst % 3 == 0 || burst == m_run.bursts)) {
            steps.push_back({{}, true});
            error = live.Run(steps.back());
        }
    }
    // Taken before shrinking, which replaces it only when a shorter run fails the same way.
    m_script = live.Script();
    if (!error.empty()) {
        error = Shrink(steps, error);
    }
    return error;
}

size_t RandomPlayer::RunSteps(const std::vector<Step>& steps, std::string& error,
                              std::vector<std::string>& script) const {
    // A new game for every try. The steps' lines are played as first drawn, not chosen again, even
    // where a cut has changed the state they meet.
    Playthrough run(m_run);
    size_t k = 0;
    error.clear();
    while (k < steps.size() && error.empty()) {
        error = run.Run(steps[k++]);
    }
    script = run.Script();
    // The number of steps played, the failing one included.
    return k;
}

std::string RandomPlayer::Shrink(std::vector<Step> steps, std::string error) {
    // Tries without each step in turn, from the first, keeping every cut after which the run
    // still fails the same way; the step that failed stays last.
    const std::string kind = Kind(error);
    for (size_t i = 0; i + 1 < steps.size();) {
        std::vector<Step> shorter = steps;
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
        std::string found;
        std::vector<std::string> script;
        const size_t ran = RunSteps(shorter, found, script);
        // A run that passes or breaks another rule does not count, or the result could end up
        // showing a different failure.
        if (!found.empty() && Kind(found) == kind) {
            // The shorter run may fail before its last step, and then what follows is dropped too.
            // The index stays, because the next step has moved into the gap.
            shorter.resize(ran);
            steps = std::move(shorter);
            m_script = std::move(script);
            error = std::move(found);
        } else {
            // This step is needed and stays. There is a single pass, so it is not tried again
            // after later cuts.
            ++i;
        }
    }
    return error;
}

// For use after Play(). The data folder is a new empty one, as in the test, and the quoted EOF
// keeps the shell from changing the lines.
std::string RandomPlayer::Replay() const {
    std::string text = "replay: build/pellmark --headless --screen " + std::to_string(m_run.width) +
                       "x" + std::to_string(m_run.height) + " --scene GameScene --level " +
                       std::to_string(m_run.level) + " --seed " + std::to_string(m_run.seed) +
                       " --data-dir \"$(mktemp -d)\" --script - <<'EOF'\n";
    for (const std::string& line : m_script) {
        text += line + "\n";
    }
    return text + "EOF\n";
}

}  // namespace pellmark::sdl::test
