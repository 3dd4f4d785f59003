// Random clicking on the real window, checked after every click against a small model
// of a run written here on its own: the six states of a run and their transitions, the
// marks and scores, and the grade bands. Clicks land on the window at a control's
// place, so a hidden control's place hands the click to whatever the window shows
// there, and a disabled control swallows it.
//
// RapidCheck's stateful testing drives it: it generates sequences of clicks from the
// model's state, runs each on a fresh window, and on a mismatch shrinks the sequence to
// the shortest it can find that still shows one and prints it, one click a line, with
// the RC_PARAMS that replays it alone. LP_RANDOM_CLICKS sets how many clicks a run of
// the test checks; RC_PARAMS's seed repeats a session, its max_size sets the longest
// sequence on one window, its reproduce replays a shrunk sequence alone;
// LP_RANDOM_WORKERS sets how many sessions run side by side (one per processor).

#include "bank/question_bank.h"
#include "pictures/picture_set.h"
#include "pictures/picture_source.h"
#include "support/form_driver.h"
#include "support/grades.h"
#include "support/observed_state.h"
#include "window/application.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// ---------------------------------------------------------------------------------
// The window as the pupil meets it: where each control lies (pixels, relative to its
// container) and which lies above which.

struct Place {
    Kind kind;
    int n;
    QRect rect;
};

constexpr int kNoFrame = 0;

// The window's own controls, from the one drawn on top to the one at the bottom.
std::vector<Place> windowStack() {
    std::vector<Place> s{
        {Kind::Command, 3, {96, 408, 137, 41}}, {Kind::Command, 2, {168, 408, 137, 41}},
        {Kind::Command, 1, {24, 408, 137, 41}}, {Kind::Frame, 3, {328, 128, 457, 337}},
        {Kind::Frame, 2, {328, 0, 457, 121}},   {Kind::Frame, 1, {16, 0, 297, 65}},
        {Kind::Label, 16, {216, 520, 329, 25}}, {Kind::Label, 6, {40, 480, 73, 25}}};
    for (int n = 39; n >= 5; --n)
        s.push_back({Kind::Image, n, {16, 88, 297, 297}});
    for (int n = 15; n >= 7; --n)
        s.push_back({Kind::Label, n, {40 + 72 * (n - 6), 480, 73, 25}});
    for (int n = 4; n >= 1; --n)
        s.push_back({Kind::Image, n, {16, 88, 297, 297}});
    return s;
}

// The controls inside each frame, top to bottom.
std::vector<Place> frameStack(int frame) {
    switch (frame) {
    case 1:
        return {{Kind::Option, 3, {200, 32, 89, 25}},
                {Kind::Option, 2, {104, 32, 89, 25}},
                {Kind::Option, 1, {8, 32, 89, 25}}};
    case 2:
        return {{Kind::Label, 1, {8, 24, 441, 89}}};
    default:
        return {{Kind::Option, 7, {8, 264, 57, 41}},  {Kind::Option, 6, {8, 200, 57, 41}},
                {Kind::Option, 5, {8, 120, 57, 41}},  {Kind::Option, 4, {8, 40, 57, 41}},
                {Kind::Label, 5, {72, 256, 377, 65}}, {Kind::Label, 4, {72, 184, 377, 65}},
                {Kind::Label, 3, {72, 104, 377, 73}}, {Kind::Label, 2, {72, 24, 377, 73}}};
    }
}

struct Layout {
    std::vector<Place> top = windowStack();
    std::array<std::vector<Place>, 4> inFrame{{{}, frameStack(1), frameStack(2), frameStack(3)}};

    // Every control with its rectangle in window coordinates and its frame.
    struct Entry {
        Kind kind;
        int n;
        QRect rect;
        int frame;
    };
    std::vector<Entry> all() const {
        std::vector<Entry> out;
        for (const Place& p : top) {
            out.push_back({p.kind, p.n, p.rect, kNoFrame});
            if (p.kind == Kind::Frame)
                for (const Place& c : inFrame[std::size_t(p.n)])
                    out.push_back({c.kind, c.n, c.rect.translated(p.rect.topLeft()), p.n});
        }
        return out;
    }
};

// ---------------------------------------------------------------------------------
// The model.

enum class Run { Opened, AwaitingLevel, LevelChosen, Answering, Finished, Graded };

const char* runName(Run r) {
    switch (r) {
    case Run::Opened:
        return "Opened";
    case Run::AwaitingLevel:
        return "Awaiting level";
    case Run::LevelChosen:
        return "Level chosen";
    case Run::Answering:
        return "Answering";
    case Run::Finished:
        return "Finished";
    case Run::Graded:
        return "Graded";
    }
    return "?";
}

constexpr std::uint32_t kDesignedBack = 0xDFD6D5, kGreen = 0x8000, kRed = 192;

// The texts of each question as the window shows them, and its key.
struct Bank {
    struct Entry {
        std::array<QString, 5> texts; // question, answers A to D
        char key;
    };
    std::array<std::array<Entry, 11>, 4> q{};
    Bank() {
        for (int l = 1; l <= 3; ++l)
            for (int n = 1; n <= 10; ++n) {
                const Question& src = QuestionBank::at(l, n);
                Entry& e = q[std::size_t(l)][std::size_t(n)];
                e.texts[0] = QString::fromUtf8(src.Text);
                for (std::size_t a = 0; a < 4; ++a)
                    e.texts[a + 1] = QString::fromUtf8(src.Answers[a]);
                e.key = src.Key;
            }
    }
    const Entry& at(int level, int n) const { return q[std::size_t(level)][std::size_t(n)]; }
};

struct Model {
    Run run = Run::Opened;
    int level = 0;                         // the level chosen or being played
    int k = 0;                             // the question on screen while answering
    int levelSelected = 0;                 // Option1..3 held down, 0 for none
    char answer = 0;                       // Option4..7 held down as 'A'..'D', 0 for none
    std::array<std::uint32_t, 11> marks{}; // by question, this run
    bool countersEverSet = false;
    bool scoresEverSet = false;
    std::array<int, 4> score{};
    int grade = 0;

    // A click that reaches a control the pupil may use.
    void apply(Kind kind, int n, const Bank& bank) {
        if (kind == Kind::Command && n == 3) { // "Ok"
            run = Run::AwaitingLevel;
            score = {};
            scoresEverSet = true;
        } else if (kind == Kind::Option && n <= 3) { // a level
            levelSelected = n;
            level = n;
            run = Run::LevelChosen;
            countersEverSet = true;
        } else if (kind == Kind::Option) { // an answer
            answer = char('A' + n - 4);
        } else if (kind == Kind::Command && n == 2) { // "начать" / "ввод"
            if (run == Run::LevelChosen) {
                level = levelSelected;
                run = Run::Answering;
                k = 1;
                marks.fill(kDesignedBack);
            } else {
                const bool right = answer == bank.at(level, k).key;
                marks[std::size_t(k)] = right ? kGreen : kRed;
                score[std::size_t(level)] += right ? 1 : 0;
                if (k == 10)
                    run = Run::Finished;
                else
                    ++k;
            }
        } else if (kind == Kind::Command && n == 1) { // "оценка"
            grade = test::expectedGrade(level, score[std::size_t(level)]);
            run = Run::Graded;
        }
    }

    Observed view(const Bank& bank) const {
        Observed v;
        const bool during =
            run == Run::LevelChosen || run == Run::Answering || run == Run::Finished;
        const bool runOpen = run != Run::Opened && run != Run::Graded;
        const auto setAll = [&](Kind kind, bool vis, bool en) {
            for (int n = 1; n <= countOf(kind); ++n) {
                v(kind, n).visible = vis;
                v(kind, n).enabled = en;
            }
        };
        const auto vis = [&](Kind kind, int n) -> bool& { return v(kind, n).visible; };
        const auto en = [&](Kind kind, int n) -> bool& { return v(kind, n).enabled; };
        setAll(Kind::Label, true, true);
        setAll(Kind::Image, false, true);
        setAll(Kind::Frame, true, false);
        setAll(Kind::Option, true, false);

        // Buttons and frames by state.
        const bool levelsOpen = run == Run::AwaitingLevel || run == Run::LevelChosen;
        en(Kind::Frame, 1) = levelsOpen;
        for (int n = 1; n <= 3; ++n)
            en(Kind::Option, n) = levelsOpen;
        const bool answersOpen = run == Run::Answering;
        en(Kind::Frame, 2) = en(Kind::Frame, 3) = answersOpen;
        for (int n = 4; n <= 7; ++n)
            en(Kind::Option, n) = answersOpen;
        vis(Kind::Command, 3) = !runOpen;
        en(Kind::Command, 3) = true;
        vis(Kind::Command, 1) = vis(Kind::Command, 2) = runOpen;
        en(Kind::Command, 1) = run == Run::Finished || run == Run::Graded;
        en(Kind::Command, 2) = run == Run::LevelChosen || run == Run::Answering;

        // Number labels: shown from their question on, for the run only.
        const int shownUpTo = run == Run::Answering ? k : run == Run::Finished ? 10 : 0;
        const int markedUpTo = run == Run::Answering ? k - 1 : run == Run::Finished ? 10 : 0;
        for (int q = 1; q <= 10; ++q) {
            vis(Kind::Label, q + 5) = q <= shownUpTo;
            v(Kind::Label, q + 5).back = q <= markedUpTo ? marks[std::size_t(q)] : kDesignedBack;
        }

        // Pictures.
        vis(Kind::Image, 1) = true;
        if (during)
            vis(Kind::Image, 1 + level) = true;
        for (int q = 1; q <= shownUpTo; ++q)
            vis(Kind::Image, 4 + 10 * (level - 1) + q) = true;
        if (run == Run::Finished)
            vis(Kind::Image, 39) = true;
        if (run == Run::Graded) {
            vis(Kind::Image, 35) = true; // shown by the levels not played
            vis(Kind::Image, 33 + grade) = true;
        }

        // Captions.
        v(Kind::Command, 1).caption = QStringLiteral("оценка");
        v(Kind::Command, 2).caption =
            run == Run::Answering || run == Run::Finished || run == Run::Graded
                ? QStringLiteral("ввод")
                : QStringLiteral("начать");
        v(Kind::Command, 3).caption = QStringLiteral("Ok");
        // (Made once: the model is read several times a click.)
        static const std::array<QString, 8> options = [] {
            const std::array<const char*, 8> utf8{"",  "простой", "средний", "сложный",
                                                  "A", "B",       "C",       "D"};
            std::array<QString, 8> texts;
            for (std::size_t n = 0; n < texts.size(); ++n)
                texts[n] = QString::fromUtf8(utf8[n]);
            return texts;
        }();
        for (int n = 1; n <= 7; ++n)
            v(Kind::Option, n).caption = options[std::size_t(n)];
        if (run == Run::Answering)
            for (std::size_t i = 0; i < 5; ++i)
                v(Kind::Label, int(i) + 1).caption = bank.at(level, k).texts[i];

        // Selections.
        for (int n = 1; n <= 3; ++n)
            v(Kind::Option, n).value = levelSelected == n;
        for (int n = 4; n <= 7; ++n)
            v(Kind::Option, n).value = answer == char('A' + n - 4);

        // Run variables.
        for (int l = 1; l <= 3; ++l) {
            int step = 0;
            if (l == level && run == Run::Answering)
                step = k;
            else if (l == level && run == Run::Finished)
                step = 11;
            v.step[std::size_t(l)] = countersEverSet ? RunVar{false, step} : RunVar{};
            const RunVar s{false, score[std::size_t(l)]};
            v.score[std::size_t(l)] = scoresEverSet || l == 3 ? s : RunVar{};
        }
        return v;
    }
};

// Which control a click at a window point reaches, as the model sees the window: the
// topmost shown control under the point; inside a frame, the topmost of its controls.
// Returns the control that acts on the click, if any.
std::optional<std::pair<Kind, int>> reached(const Layout& layout, const Observed& v, QPoint p) {
    const auto shown = [&](Kind k, int n) { return v(k, n).visible; };
    const auto on = [&](Kind k, int n) { return v(k, n).enabled; };
    for (const Place& place : layout.top) {
        if (!shown(place.kind, place.n) || !place.rect.contains(p))
            continue;
        Kind kind = place.kind;
        int n = place.n;
        bool usable = on(kind, n);
        if (place.kind == Kind::Frame) {
            const QPoint inner = p - place.rect.topLeft();
            for (const Place& c : layout.inFrame[std::size_t(place.n)]) {
                if (shown(c.kind, c.n) && c.rect.contains(inner)) {
                    kind = c.kind;
                    n = c.n;
                    usable = usable && on(c.kind, c.n);
                    break;
                }
            }
        }
        if (usable && (kind == Kind::Command || kind == Kind::Option))
            return std::pair{kind, n};
        return std::nullopt;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------
// Clicks, as RapidCheck's commands: each is generated from the model's state, moves
// the model along, and is run on the real window, which is then compared with the
// model.

const Layout& layout() {
    static const Layout l;
    return l;
}

const std::vector<Layout::Entry>& everyControl() {
    static const std::vector<Layout::Entry> all = layout().all();
    return all;
}

const Bank& bank() {
    static const Bank b;
    return b;
}

// What a sequence of clicks has led to: the window as the model sees it, and the pupil
// the clicks imagine (only the choice of the next click looks at the pupil).
struct Clicked {
    Model window;
    int skill = 5;    // tenths of a chance to pick the key, drawn afresh with each «Ok»
    int answered = 0; // the question last answered in this run
};

// The real window, fresh for every sequence of clicks, with the program's pictures.
// It is shown and takes its clicks as on screen, but never paints: nothing here looks at
// its pixels, and a paint would decode each picture it shows (the title picture on
// every fresh window), several times the work of the clicks themselves.
struct Window {
    DecodedPictures pictures;
    Form1 form{pictures};
    Controls controls{form};
    int clicks = 0; // clicks so far in this sequence

    Window() { form.setUpdatesEnabled(false); }
};

// What the clicks of one session came to, for its summary.
struct Tally {
    quint64 clicks = 0, acting = 0, graded = 0, windows = 0;
    std::array<std::array<quint64, 6>, 4> grades{}; // [level][grade]
};
Tally tally;

// One click: the control whose place was aimed at (none for a point anywhere in the
// window), the window point clicked, and for a click aimed at «Ok» the skill of the
// pupil who starts a run with it.
class Click final : public rc::state::Command<Clicked, Window> {
public:
    Click(Kind kind, int n, QPoint at, int skill = -1)
        : kind_(kind), n_(n), at_(at), skill_(skill) {}

    // Moves the model along; returns the control that acted on the click, if any.
    std::optional<std::pair<Kind, int>> step(Clicked& s) const {
        if (skill_ >= 0)
            s.skill = skill_;
        const auto target = reached(layout(), s.window.view(bank()), at_);
        if (target) {
            s.window.apply(target->first, target->second, bank());
            if (target->first == Kind::Option && target->second >= 4)
                s.answered = s.window.k;
        }
        return target;
    }

    void apply(Clicked& s) const override { step(s); }

    void run(const Clicked& before, Window& w) const override {
        Clicked after = before;
        const auto acted = step(after);
        QTest::mouseClick(w.form.windowHandle(), Qt::LeftButton, {}, at_);
        ++w.clicks;
        ++tally.clicks;
        const auto& m = after.window;
        if (acted) {
            ++tally.acting;
            if (m.run == Run::Graded && before.window.run == Run::Finished) {
                ++tally.graded;
                ++tally.grades[std::size_t(m.level)][std::size_t(m.grade)];
            }
        }
        const QStringList d = differences(m.view(bank()), observe(w.form, w.controls));
        if (d.isEmpty())
            return;
        const std::string mismatch = QStringLiteral("after click %1 (%2), model in state %3:\n  %4")
                                         .arg(w.clicks)
                                         .arg(describe())
                                         .arg(QString::fromLatin1(runName(m.run)))
                                         .arg(d.join(QStringLiteral("\n  ")))
                                         .toStdString();
        RC_FAIL(mismatch);
    }

    void show(std::ostream& os) const override { os << describe().toStdString(); }

private:
    QString describe() const {
        const QString aim = n_ == 0 ? QStringLiteral("the window") : nameOf(kind_, n_);
        return QStringLiteral("%1 at (%2,%3)").arg(aim).arg(at_.x()).arg(at_.y());
    }

    Kind kind_;
    int n_;
    QPoint at_;
    int skill_;
};

using ClickPtr = std::shared_ptr<const rc::state::Command<Clicked, Window>>;

// A number from lo to hi - 1, drawn inside rc::gen::exec.
int draw(int lo, int hi) {
    return *rc::gen::inRange(lo, hi);
}

// A click on a control: mostly at its middle, sometimes anywhere on it, edges included.
ClickPtr clickOn(Kind kind, int n, int skill = -1) {
    for (const auto& e : everyControl()) {
        if (e.kind != kind || e.n != n)
            continue;
        const QRect r = e.rect.intersected(QRect(0, 0, 800, 539));
        const QPoint at =
            draw(0, 4) != 3 ? r.center()
                            : QPoint(r.left() + draw(0, r.width()), r.top() + draw(0, r.height()));
        return std::make_shared<const Click>(kind, n, at, skill);
    }
    return std::make_shared<const Click>(kind, n, QPoint());
}

// The next click, chosen the way a busy pupil might: mostly the buttons a run goes on
// with, answering with a skill drawn afresh for every run so that every grade comes
// up, and often anything at all, usable or not.
ClickPtr nextClick(const Clicked& s) {
    const Model& m = s.window;
    const int roll = draw(0, 100);
    if (roll >= 96) // anywhere in the window
        return std::make_shared<const Click>(Kind::Frame, 0, QPoint(draw(0, 800), draw(0, 539)));
    if (roll >= 80) { // any control at all
        const auto& e = everyControl()[std::size_t(draw(0, int(everyControl().size())))];
        return clickOn(e.kind, e.n);
    }
    switch (m.run) {
    case Run::Opened:
    case Run::Graded:
        return clickOn(Kind::Command, 3, draw(0, 11));
    case Run::AwaitingLevel:
        return clickOn(Kind::Option, draw(1, 4));
    case Run::LevelChosen:
        return draw(0, 4) == 3 ? clickOn(Kind::Option, draw(1, 4)) : clickOn(Kind::Command, 2);
    case Run::Answering: {
        // Usually one answer per question, then "ввод"; now and then no answer (the
        // last one stays selected) or a change of mind.
        const bool fresh = s.answered != m.k && draw(0, 10) != 9;
        if (fresh || draw(0, 10) == 9) {
            const char key = bank().at(m.level, m.k).key;
            const char letter = draw(0, 10) < s.skill ? key : char('A' + draw(0, 4));
            return clickOn(Kind::Option, 4 + (letter - 'A'));
        }
        return clickOn(Kind::Command, 2);
    }
    case Run::Finished:
        return clickOn(Kind::Command, 1);
    }
    return clickOn(Kind::Command, 3);
}

// Shrinking takes clicks away and leaves each click as it was drawn: a click that is
// drawn again differs only in where it lands, which a sequence without it tells as
// well, at a fraction of the windows replayed.
rc::Gen<ClickPtr> clicksFrom(const Clicked& s) {
    return rc::gen::noShrink(rc::gen::exec([s] { return nextClick(s); }));
}

quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? v : fallback;
}

// The clicks checked in one run of the test, unless LP_RANDOM_CLICKS says otherwise,
// and the longest sequence on one window unless RC_PARAMS's max_size does. A sequence
// is between 1 and its size + 1 clicks long, the sizes spread evenly up to the
// longest: about a quarter of the longest on average.
constexpr quint64 kDefaultClicks = 1'000'000;
constexpr int kLongestSequence = 400;

const char* const kPropertyId = "random clicks agree with the model";

} // namespace

class RandomClicksTest : public QObject {
    Q_OBJECT

    // One session of random clicks: sequences of clicks, each on a fresh window, about
    // `total` clicks in all. Returns an empty string when the window and the model
    // agreed after every click, or else what went wrong.
    QString session(rc::detail::TestParams params, quint64 total, const QString& who) {
        const auto u = [](quint64 v) { return static_cast<unsigned long long>(v); };
        const rc::detail::Configuration& config = rc::detail::configuration();
        const bool reproducing = !config.reproduce.empty();
        params.maxSuccess = int(std::max<quint64>(1, total / quint64(params.maxSize / 4 + 1)));
        if (reproducing)
            std::printf("%s: replaying the sequence RC_PARAMS's reproduce gives\n",
                        qPrintable(who));
        else
            std::printf("%s: seed %llu, %d sequences of up to %d clicks, about %llu clicks "
                        "(repeat with RC_PARAMS=\"seed=%llu max_size=%d\" LP_RANDOM_CLICKS=%llu "
                        "LP_RANDOM_WORKERS=1)\n",
                        qPrintable(who), u(params.seed), params.maxSuccess, params.maxSize + 1,
                        u(total), u(params.seed), params.maxSize, u(total));
        std::fflush(stdout);

        tally = {};
        const auto property = [] {
            const auto clicks = *rc::state::gen::commands(Clicked{}, &clicksFrom);
            Window w;
            ++tally.windows;
            w.form.show();
            RC_ASSERT(QTest::qWaitForWindowExposed(&w.form));
            const QStringList d = differences(Model{}.view(bank()), observe(w.form, w.controls));
            if (!d.isEmpty())
                RC_FAIL("before the first click:\n  " +
                        d.join(QStringLiteral("\n  ")).toStdString());
            rc::state::runAll(clicks, Clicked{}, w);
        };
        rc::detail::TestMetadata metadata;
        metadata.id = metadata.description = kPropertyId;
        const rc::detail::TestResult result = rc::detail::checkTestable(property, metadata, params);

        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        rc::detail::FailureResult failure;
        if (result.match(failure)) {
            // The shrunk sequence, one click a line, and how to replay it alone.
            std::size_t length = 0;
            for (const auto& [type, value] : failure.counterExample)
                length += std::size_t(std::count(value.begin(), value.end(), '\n'));
            rc::detail::Configuration replay;
            replay.reproduce[kPropertyId] = failure.reproduce;
            std::string reproduce;
            std::istringstream words(rc::detail::configToMinimalString(replay));
            for (std::string word; words >> word;)
                if (word.starts_with("reproduce="))
                    reproduce = word;
            std::printf("%s: MISMATCH (seed %llu)\n%s\nThe shortest sequence found has %zu "
                        "clicks; replay it alone with RC_PARAMS=\"%s\"\n",
                        qPrintable(who), u(params.seed), message.str().c_str(), length,
                        reproduce.c_str());
            std::fflush(stdout);
            return QStringLiteral("window and model disagree (seed %1); the shortest sequence "
                                  "found has %2 clicks")
                .arg(params.seed)
                .arg(length);
        }
        if (!result.template is<rc::detail::SuccessResult>())
            return QString::fromStdString(message.str());

        std::printf("%s: %llu clicks checked on %llu windows; %llu reached a usable control; "
                    "%llu runs graded (grades at levels 1, 2, 3:",
                    qPrintable(who), u(tally.clicks), u(tally.windows), u(tally.acting),
                    u(tally.graded));
        for (int l = 1; l <= 3; ++l) {
            std::printf(l == 1 ? " " : " | ");
            for (int g = 2; g <= l + 2; ++g)
                std::printf("%s%d×%llu", g == 2 ? "" : " ", g,
                            u(tally.grades[std::size_t(l)][std::size_t(g)]));
        }
        std::printf(")\n");
        std::fflush(stdout);
        // A long session must have reached every grade of every level; otherwise the
        // choice of clicks no longer leads through whole runs.
        if (!reproducing && tally.clicks >= 100'000)
            for (int l = 1; l <= 3; ++l)
                for (int g = 2; g <= l + 2; ++g)
                    if (tally.grades[std::size_t(l)][std::size_t(g)] == 0)
                        return QStringLiteral("no run ended in grade %1 at level %2; the clicks "
                                              "chosen no longer lead through whole runs")
                            .arg(g)
                            .arg(l);
        return {};
    }

private slots:
    void initTestCase() { setUpApplication(); }

    // The model and the window agree after every click of long random sessions: one
    // here and one in a worker process for every further processor, each with its own
    // seed and its share of the clicks.
    void randomClicksAgreeWithTheModel() {
        // RC_PARAMS as RapidCheck reads it: its seed (drawn at random when not given),
        // a failure to reproduce, noshrink; max_size only where given.
        const rc::detail::Configuration& config = rc::detail::configuration();
        rc::detail::Configuration unset;
        unset.testParams.maxSize = 0;
        const int givenSize =
            rc::detail::configFromString(qEnvironmentVariable("RC_PARAMS").toStdString(), unset)
                .testParams.maxSize;
        rc::detail::TestParams params = config.testParams;
        params.maxSize = givenSize > 0 ? givenSize : kLongestSequence;

        const quint64 total = envNumber("LP_RANDOM_CLICKS", kDefaultClicks);
        const bool worker = qEnvironmentVariableIsSet("LP_RANDOM_SESSION");
        const quint64 workers =
            config.reproduce.empty()
                ? std::clamp<quint64>(envNumber("LP_RANDOM_WORKERS",
                                                quint64(std::max(1, QThread::idealThreadCount()))),
                                      1, 16)
                : 1;
        if (!worker && config.reproduce.empty()) {
            std::printf("random clicks: about %llu clicks in %llu session(s), seeds from %llu\n",
                        static_cast<unsigned long long>(total),
                        static_cast<unsigned long long>(workers),
                        static_cast<unsigned long long>(params.seed));
            std::fflush(stdout);
        }

        QElapsedTimer timer;
        timer.start();
        // Session w gets seed + w and its share of the clicks; session 0 runs here.
        std::vector<std::unique_ptr<QProcess>> others;
        const auto shareOf = [&](quint64 w) { return total / workers + (w < total % workers); };
        for (quint64 w = 1; w < workers; ++w) {
            rc::detail::Configuration theirs = config;
            theirs.testParams = params;
            theirs.testParams.seed = params.seed + w;
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("RC_PARAMS"),
                       QString::fromStdString(rc::detail::configToString(theirs)));
            env.insert(QStringLiteral("LP_RANDOM_CLICKS"), QString::number(shareOf(w)));
            env.insert(QStringLiteral("LP_RANDOM_WORKERS"), QStringLiteral("1"));
            env.insert(QStringLiteral("LP_RANDOM_SESSION"), QString::number(w));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("-silent"), QStringLiteral("randomClicksAgreeWithTheModel")});
            QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
            others.push_back(std::move(p));
        }
        const QString who =
            QStringLiteral("session %1")
                .arg(qEnvironmentVariable("LP_RANDOM_SESSION", QStringLiteral("0")));
        const QString failure = session(params, shareOf(0), who);

        QStringList failures;
        if (!failure.isEmpty())
            failures << who + ": " + failure;
        quint64 checked = tally.clicks;
        for (quint64 w = 1; w < workers; ++w) {
            QProcess& p = *others[std::size_t(w - 1)];
            p.waitForFinished(-1);
            const QByteArray out = p.readAll();
            std::fputs(out.constData(), stdout);
            // The worker's summary line tells its count of clicks.
            static const QRegularExpression count(QStringLiteral(": (\\d+) clicks checked"));
            if (const auto match = count.match(QString::fromUtf8(out)); match.hasMatch())
                checked += match.captured(1).toULongLong();
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                failures << QStringLiteral("session %1 (seed %2) failed, see above")
                                .arg(w)
                                .arg(params.seed + w);
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!worker && failures.isEmpty()) {
            std::printf("random clicks: %llu clicks checked in %.1f s, %.0f clicks/s\n",
                        static_cast<unsigned long long>(checked), seconds,
                        double(checked) / seconds);
            std::fflush(stdout);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(RandomClicksTest)
#include "test_random_clicks.moc"
