#pragma once

// Everything a pupil or the run variables could tell about the window, read back from
// the real Form1 as one value: for each of the 68 controls whether it is visible and
// enabled (as the handlers set them, not as inherited from a container), the captions
// of the buttons and of Label1 to Label5, the colours of the number labels and the
// selections; the six run variables; and the places of all controls. Two readings are
// compared control by control, each difference told in words.

#include "form_driver.h"
#include "quiz/control_surface.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace lp::test {

// How many controls there are of each kind.
inline int countOf(Kind kind) {
    switch (kind) {
    case Kind::Frame:
        return 3;
    case Kind::Label:
        return 16;
    case Kind::Image:
        return 39;
    case Kind::Command:
        return 3;
    case Kind::Option:
        return 7;
    }
    return 0;
}

inline constexpr std::array kAllKinds{Kind::Frame, Kind::Label, Kind::Image, Kind::Command,
                                      Kind::Option};

// Calls f(kind, n) for every control of the window.
template <typename F> void forEachControl(F f) {
    for (Kind kind : kAllKinds)
        for (int n = 1; n <= countOf(kind); ++n)
            f(kind, n);
}

// A run variable: empty, or a number.
struct RunVar {
    bool empty = true;
    int value = 0;
    bool operator==(const RunVar&) const = default;
};

inline QString show(const RunVar& v) {
    return v.empty ? QStringLiteral("empty") : QString::number(v.value);
}

// What one control shows; a property the control does not have stays at its default.
struct ControlState {
    bool visible = false;
    bool enabled = false;
    QString caption;        // buttons, and Label1 to Label5
    std::uint32_t back = 0; // Label6 to Label15: 0x00BBGGRR
    bool value = false;     // option buttons: the selected one of its group
    bool operator==(const ControlState&) const = default;
};

// Everything a pupil or the run variables could tell about the window.
struct Observed {
    // By kind and number (numbers run from 1; 0 stays unused). A flat table: the
    // random-click test reads the window and its model several times a click.
    static constexpr int kMostOfAKind = 39;
    std::array<std::array<ControlState, kMostOfAKind + 1>, kAllKinds.size()> controls{};
    std::array<RunVar, 4> step, score; // by level, 1 to 3

    ControlState& operator()(Kind kind, int n) {
        return controls[std::size_t(kind)][std::size_t(n)];
    }
    const ControlState& operator()(Kind kind, int n) const {
        static const ControlState none;
        if (n < 0 || n > kMostOfAKind)
            return none;
        return controls[std::size_t(kind)][std::size_t(n)];
    }
};

inline std::uint32_t bgr(const QColor& c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

// The window's controls by kind and number, each found by its name once: a window
// makes its controls when it is made and keeps them.
class Controls {
public:
    explicit Controls(const QWidget& form) {
        forEachControl([&](Kind kind, int n) {
            widgets_[std::size_t(kind)][std::size_t(n)] = test::control(form, kind, n);
        });
    }
    const QWidget* operator()(Kind kind, int n) const {
        return widgets_[std::size_t(kind)][std::size_t(n)];
    }

private:
    std::array<std::array<const QWidget*, Observed::kMostOfAKind + 1>, kAllKinds.size()> widgets_{};
};

// Reads `form`, whose controls `controls` holds.
inline Observed observe(const Form1& form, const Controls& controls) {
    Observed v;
    forEachControl([&](Kind kind, int n) {
        const QWidget* w = controls(kind, n);
        ControlState& c = v(kind, n);
        c.visible = !w->isHidden();
        c.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            c.caption = button->text();
            c.value = kind == Kind::Option && button->isChecked();
        } else if (kind == Kind::Label && n <= 5) {
            c.caption = static_cast<const QLabel*>(w)->text();
        } else if (kind == Kind::Label && n <= 15) {
            c.back = bgr(w->palette().color(QPalette::Window));
        }
    });
    const RunVariables& r = form.runVariables();
    const auto var = [](const VariantNumber& x) { return RunVar{x.isEmpty(), x.value()}; };
    v.step = {RunVar{}, var(r.Step1), var(r.Step2), var(r.Step3)};
    v.score = {RunVar{}, var(r.Score1), var(r.Score2), RunVar{false, r.Score3}};
    return v;
}

inline Observed observe(const Form1& form) {
    return observe(form, Controls(form));
}

// The visible pictures, and the one seen: the visible one with the highest number.
inline QString picturesOf(const Observed& v) {
    QStringList shown;
    int seen = 0;
    for (int n = 1; n <= 39; ++n)
        if (v(Kind::Image, n).visible) {
            shown << QString::number(n);
            seen = n;
        }
    return QStringLiteral("{%1} seeing Image%2").arg(shown.join(QLatin1Char(','))).arg(seen);
}

// Whether two readings agree in everything `differences` tells.
inline bool agree(const Observed& a, const Observed& b) {
    bool same = a.step == b.step && a.score == b.score;
    forEachControl([&](Kind kind, int n) { same = same && a(kind, n) == b(kind, n); });
    return same;
}

// The differences between what was expected and what the window shows; empty when
// they agree.
inline QStringList differences(const Observed& want, const Observed& got) {
    // Agreement is the common case: it is told without putting anything into words.
    if (agree(want, got))
        return {};
    QStringList d;
    const auto differ = [&d](const QString& what, const QString& w, const QString& g) {
        if (w != g)
            d << QStringLiteral("%1: expected %2, is %3").arg(what, w, g);
    };
    const auto yesNo = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto quoted = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    const auto colour = [](std::uint32_t c) {
        return QStringLiteral("0x%1").arg(c, 6, 16, QLatin1Char('0'));
    };
    forEachControl([&](Kind kind, int n) {
        const ControlState w = want(kind, n), g = got(kind, n);
        const QString name = nameOf(kind, n);
        differ(name + " visible", yesNo(w.visible), yesNo(g.visible));
        differ(name + " enabled", yesNo(w.enabled), yesNo(g.enabled));
        differ(name + " caption", quoted(w.caption), quoted(g.caption));
        differ(name + " BackColor", colour(w.back), colour(g.back));
        differ(name + " Value", yesNo(w.value), yesNo(g.value));
    });
    differ(QStringLiteral("pictures"), picturesOf(want), picturesOf(got));
    for (int level = 1; level <= 3; ++level) {
        differ(QStringLiteral("Step%1").arg(level), show(want.step[std::size_t(level)]),
               show(got.step[std::size_t(level)]));
        differ(QStringLiteral("Score%1").arg(level), show(want.score[std::size_t(level)]),
               show(got.score[std::size_t(level)]));
    }
    return d;
}

// Where every control lies, relative to its container.
using Places = std::map<std::pair<Kind, int>, QRect>;

inline Places places(const Form1& form) {
    Places p;
    forEachControl([&](Kind kind, int n) {
        p[{kind, n}] = test::control(form, kind, n)->geometry();
    });
    return p;
}

inline QStringList moved(const Places& before, const Places& after) {
    QStringList d;
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    forEachControl([&](Kind kind, int n) {
        const QRect a = before.at({kind, n}), b = after.at({kind, n});
        if (a != b)
            d << QStringLiteral("%1 moved from %2 to %3").arg(nameOf(kind, n), text(a), text(b));
    });
    return d;
}

} // namespace lp::test
