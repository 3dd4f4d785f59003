// Random clicking on the real window, checked after every click against a small model
// of a run written here on its own: the six states of a run and their transitions, the
// marks and scores, and the grade bands. Clicks land on the window at a control's
// place, so a hidden control's place hands the click to whatever the window shows
// there, and a disabled control swallows it.
//
// The seed and the number of clicks may be set with LP_RANDOM_SEED and
// LP_RANDOM_CLICKS. On a mismatch the test prints the seed, the click number and the
// shortest click sequence it could find that still shows the mismatch.

#include "bank/question_bank.h"
#include "support/form_driver.h"
#include "support/observed_state.h"
#include "window/application.h"
#include "window/text.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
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

int gradeFor(int level, int score) {
    switch (level) {
    case 1:
        return score >= 8 ? 3 : 2;
    case 2:
        return score >= 8 ? 4 : score >= 5 ? 3 : 2;
    default:
        return score >= 9 ? 5 : score >= 7 ? 4 : score >= 4 ? 3 : 2;
    }
}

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
                e.texts[0] = toQString(src.Text);
                for (std::size_t a = 0; a < 4; ++a)
                    e.texts[a + 1] = toQString(src.Answers[a]);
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
            grade = gradeFor(level, score[std::size_t(level)]);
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
        const std::array<const char*, 8> options{"",  "простой", "средний", "сложный",
                                                 "A", "B",       "C",       "D"};
        for (int n = 1; n <= 7; ++n)
            v(Kind::Option, n).caption = QString::fromUtf8(options[std::size_t(n)]);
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
// Clicks.

// One click: the control whose place was aimed at, and the window point clicked.
struct Click {
    Kind kind;
    int n;
    QPoint at;
};

QString describe(const Click& c) {
    const QString aim = c.n == 0 ? QStringLiteral("the window") : nameOf(c.kind, c.n);
    return QStringLiteral("%1 at (%2,%3)").arg(aim).arg(c.at.x()).arg(c.at.y());
}

// A window with its model, clicked in step.
class Session {
public:
    Session(const Layout& layout, const Bank& bank) : layout_(layout), bank_(bank) {
        form_ = std::make_unique<Form1>();
        form_->show();
        exposed_ = QTest::qWaitForWindowExposed(form_.get());
    }

    bool exposed() const { return exposed_; }
    const Model& model() const { return model_; }
    const Observed& expected() const { return expected_; }

    // Clicks, moves the model along, and returns what differs afterwards.
    QStringList click(const Click& c, std::optional<std::pair<Kind, int>>* acted = nullptr) {
        const auto target = reached(layout_, expected_, c.at);
        if (acted != nullptr)
            *acted = target;
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, c.at);
        if (target)
            model_.apply(target->first, target->second, bank_);
        expected_ = model_.view(bank_);
        return differences(expected_, observe(*form_));
    }

    QStringList check() const { return differences(expected_, observe(*form_)); }

private:
    const Layout& layout_;
    const Bank& bank_;
    std::unique_ptr<Form1> form_;
    bool exposed_ = false;
    Model model_;
    Observed expected_ = model_.view(bank_);
};

// Chooses clicks the way a busy pupil might: mostly the buttons a run goes on with,
// answering with a skill drawn afresh for every run so that every grade comes up, and
// often anything at all, usable or not.
class Chooser {
public:
    Chooser(const Layout& layout, const Bank& bank, quint64 seed)
        : rng_(seed), bank_(bank), entries_(layout.all()) {}

    Click next(const Model& m) {
        const int roll = int(rng_.bounded(100));
        if (roll < 4) // anywhere in the window
            return {Kind::Frame, 0, {int(rng_.bounded(800)), int(rng_.bounded(539))}};
        if (roll < 20) { // any control at all
            const auto& e = entries_[rng_.bounded(quint32(entries_.size()))];
            return at(e.kind, e.n);
        }
        switch (m.run) {
        case Run::Opened:
        case Run::Graded:
            skill_ = int(rng_.bounded(11)); // tenths of a chance to pick the key
            return at(Kind::Command, 3);
        case Run::AwaitingLevel:
            return at(Kind::Option, 1 + int(rng_.bounded(3)));
        case Run::LevelChosen:
            answered_ = 0;
            return rng_.bounded(4) == 0 ? at(Kind::Option, 1 + int(rng_.bounded(3)))
                                        : at(Kind::Command, 2);
        case Run::Answering: {
            // Usually one answer per question, then "ввод"; now and then no answer (the
            // last one stays selected) or a change of mind.
            const bool fresh = answered_ != m.k && rng_.bounded(10) != 0;
            if (fresh || rng_.bounded(10) == 0) {
                answered_ = m.k;
                const char key = bank_.at(m.level, m.k).key;
                const char letter =
                    int(rng_.bounded(10)) < skill_ ? key : char('A' + rng_.bounded(4));
                return at(Kind::Option, 4 + (letter - 'A'));
            }
            answered_ = m.k;
            return at(Kind::Command, 2);
        }
        case Run::Finished:
            return at(Kind::Command, 1);
        }
        return at(Kind::Command, 3);
    }

private:
    // Mostly the middle of the control, sometimes anywhere on it, edges included.
    Click at(Kind kind, int n) {
        for (const auto& e : entries_) {
            if (e.kind != kind || e.n != n)
                continue;
            QRect r = e.rect.intersected(QRect(0, 0, 800, 539));
            if (rng_.bounded(4) != 0)
                return {kind, n, r.center()};
            return {
                kind,
                n,
                {r.left() + int(rng_.bounded(r.width())), r.top() + int(rng_.bounded(r.height()))}};
        }
        return {kind, n, {}};
    }

    QRandomGenerator64 rng_;
    const Bank& bank_;
    std::vector<Layout::Entry> entries_;
    int skill_ = 5;
    int answered_ = 0; // the question last answered in this run
};

quint64 envNumber(const char* name, quint64 fallback, bool* given = nullptr) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok, 0);
    if (given != nullptr)
        *given = ok;
    return ok ? v : fallback;
}

// The clicks checked in one run of the test, unless LP_RANDOM_CLICKS says otherwise.
constexpr quint64 kDefaultClicks = 1'000'000;

} // namespace

class RandomClicksTest : public QObject {
    Q_OBJECT

    Layout layout_;
    Bank bank_;

    // Replays a click sequence on a fresh window; returns the index of the first click
    // after which the window and the model disagree, or -1.
    qsizetype firstMismatch(const std::vector<Click>& clicks, QStringList* what = nullptr) {
        Session s(layout_, bank_);
        for (qsizetype i = 0; i < qsizetype(clicks.size()); ++i) {
            const QStringList d = s.click(clicks[std::size_t(i)]);
            if (!d.isEmpty()) {
                if (what != nullptr)
                    *what = d;
                return i;
            }
        }
        return -1;
    }

    // Cuts a failing sequence down: drops ever smaller pieces while the mismatch stays.
    std::vector<Click> shrink(std::vector<Click> failing) {
        std::size_t parts = 2;
        qint64 budget = 20'000'000; // clicks replayed at most while shrinking
        while (failing.size() >= 2 && budget > 0) {
            const std::size_t size = failing.size();
            const std::size_t piece = (size + parts - 1) / parts;
            bool cut = false;
            for (std::size_t start = 0; start < size && budget > 0; start += piece) {
                std::vector<Click> candidate(failing.begin(), failing.begin() + qsizetype(start));
                candidate.insert(candidate.end(),
                                 failing.begin() + qsizetype(std::min(size, start + piece)),
                                 failing.end());
                budget -= qint64(candidate.size());
                const qsizetype at = firstMismatch(candidate);
                if (at >= 0) {
                    candidate.resize(std::size_t(at) + 1);
                    failing = std::move(candidate);
                    parts = std::max<std::size_t>(parts - 1, 2);
                    cut = true;
                    break;
                }
            }
            if (!cut) {
                if (parts >= size)
                    break;
                parts = std::min(size, parts * 2);
            }
        }
        return failing;
    }

    // One session of random clicks on one window. Returns an empty string when the
    // window and the model agreed after every click, or else what went wrong.
    QString session(quint64 seed, quint64 total, const QString& who) {
        const auto u = [](quint64 v) { return static_cast<unsigned long long>(v); };
        std::printf("%s: seed %llu, %llu clicks (repeat with LP_RANDOM_SEED=%llu "
                    "LP_RANDOM_CLICKS=%llu LP_RANDOM_WORKERS=1)\n",
                    qPrintable(who), u(seed), u(total), u(seed), u(total));
        std::fflush(stdout);

        Session session(layout_, bank_);
        if (!session.exposed())
            return QStringLiteral("the window was not shown");
        if (const QStringList d = session.check(); !d.isEmpty())
            return "before the first click: " + d.join(QStringLiteral("; "));
        Chooser chooser(layout_, bank_, seed);
        std::vector<Click> clicks;
        clicks.reserve(std::size_t(total));
        quint64 acting = 0, graded = 0;
        std::array<std::array<quint64, 6>, 4> grades{}; // [level][grade]
        for (quint64 i = 0; i < total; ++i) {
            const Click c = chooser.next(session.model());
            clicks.push_back(c);
            std::optional<std::pair<Kind, int>> acted;
            const Run before = session.model().run;
            const QStringList d = session.click(c, &acted);
            if (acted) {
                ++acting;
                if (session.model().run == Run::Graded && before == Run::Finished) {
                    ++graded;
                    ++grades[std::size_t(session.model().level)]
                            [std::size_t(session.model().grade)];
                }
            }
            if (d.isEmpty())
                continue;
            std::printf("%s: MISMATCH after click %llu of seed %llu (%s), model in state %s:\n",
                        qPrintable(who), u(i + 1), u(seed), qPrintable(describe(c)),
                        runName(session.model().run));
            for (const QString& line : d)
                std::printf("  %s\n", qPrintable(line));
            std::printf("shrinking %llu clicks...\n", u(i + 1));
            std::fflush(stdout);
            const std::vector<Click> shortest = shrink(clicks);
            QStringList what;
            firstMismatch(shortest, &what);
            std::printf("shortest sequence found (%zu clicks), each on a fresh window:\n",
                        shortest.size());
            for (std::size_t j = 0; j < shortest.size(); ++j)
                std::printf("  %zu. %s\n", j + 1, qPrintable(describe(shortest[j])));
            std::printf("after which:\n");
            for (const QString& line : what)
                std::printf("  %s\n", qPrintable(line));
            std::fflush(stdout);
            return QStringLiteral("window and model disagree after click %1 of seed %2; "
                                  "the shortest sequence found has %3 clicks")
                .arg(i + 1)
                .arg(seed)
                .arg(shortest.size());
        }
        std::printf("%s: %llu clicks checked; %llu reached a usable control; %llu runs graded "
                    "(grades at levels 1, 2, 3:",
                    qPrintable(who), u(total), u(acting), u(graded));
        for (int l = 1; l <= 3; ++l) {
            std::printf(l == 1 ? " " : " | ");
            for (int g = 2; g <= l + 2; ++g)
                std::printf("%s%d×%llu", g == 2 ? "" : " ", g,
                            u(grades[std::size_t(l)][std::size_t(g)]));
        }
        std::printf(")\n");
        std::fflush(stdout);
        // A long session must have reached every grade of every level; otherwise the
        // choice of clicks no longer leads through whole runs.
        if (total >= 100'000)
            for (int l = 1; l <= 3; ++l)
                for (int g = 2; g <= l + 2; ++g)
                    if (grades[std::size_t(l)][std::size_t(g)] == 0)
                        return QStringLiteral("no run ended in grade %1 at level %2; the clicks "
                                              "chosen no longer lead through whole runs")
                            .arg(g)
                            .arg(l);
        return {};
    }

private slots:
    void initTestCase() { setUpApplication(); }

    // The model and the window agree after every click of long random sessions: one
    // window here and one in a worker process for every further processor, each with
    // its own seed and its share of the clicks.
    void randomClicksAgreeWithTheModel() {
        bool seedGiven = false;
        const quint64 seed =
            envNumber("LP_RANDOM_SEED", QRandomGenerator::system()->generate64(), &seedGiven);
        const quint64 total = envNumber("LP_RANDOM_CLICKS", kDefaultClicks);
        const quint64 workers = std::clamp<quint64>(
            envNumber("LP_RANDOM_WORKERS", quint64(std::max(1, QThread::idealThreadCount()))), 1,
            16);
        const bool worker = qEnvironmentVariableIsSet("LP_RANDOM_SESSION");
        if (!worker) {
            std::printf("random clicks: %llu clicks in %llu session(s), seeds from %llu%s\n",
                        static_cast<unsigned long long>(total),
                        static_cast<unsigned long long>(workers),
                        static_cast<unsigned long long>(seed), seedGiven ? " (given)" : "");
            std::fflush(stdout);
        }

        QElapsedTimer timer;
        timer.start();
        // Session w gets seed + w and its share of the clicks; session 0 runs here.
        std::vector<std::unique_ptr<QProcess>> others;
        const auto shareOf = [&](quint64 w) { return total / workers + (w < total % workers); };
        for (quint64 w = 1; w < workers; ++w) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LP_RANDOM_SEED"), QString::number(seed + w));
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
        const QString failure = session(seed, shareOf(0), who);

        QStringList failures;
        if (!failure.isEmpty())
            failures << who + ": " + failure;
        for (quint64 w = 1; w < workers; ++w) {
            QProcess& p = *others[std::size_t(w - 1)];
            p.waitForFinished(-1);
            const QByteArray out = p.readAll();
            std::fputs(out.constData(), stdout);
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                failures << QStringLiteral("session %1 (seed %2) failed, see above")
                                .arg(w)
                                .arg(seed + w);
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!worker && failures.isEmpty()) {
            std::printf("random clicks: %llu clicks checked in %.1f s, %.0f clicks/s\n",
                        static_cast<unsigned long long>(total), seconds, double(total) / seconds);
            std::fflush(stdout);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(RandomClicksTest)
#include "test_random_clicks.moc"
