#pragma once

// Everything a pupil or the run variables could tell about the window, read back from
// the real Form1 as one value: visible and enabled of all 68 controls (as the handlers
// set them, not as inherited from a container), the captions of the buttons and of
// Label1 to Label5, the colours of the number labels, the selections and the six run
// variables; and the places of all 68 controls. Two readings are compared field by
// field, each difference told in words.

#include "quiz/control_surface.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>

namespace lp::test {

inline const char* kindName(Kind k) {
    switch (k) {
    case Kind::Frame:
        return "Frame";
    case Kind::Label:
        return "Label";
    case Kind::Image:
        return "Image";
    case Kind::Command:
        return "Command";
    case Kind::Option:
        return "Option";
    }
    return "?";
}

inline QString nameOf(Kind k, int n) {
    return QString::fromLatin1(kindName(k)) + QString::number(n);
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

// Everything a pupil or the run variables could tell about the window.
struct Observed {
    // Indexed [kind][number]; only existing controls are filled in.
    std::array<std::array<bool, 40>, 5> visible{}, enabled{};
    std::array<QString, 4> command;       // captions of Command1..3
    std::array<QString, 8> option;        // captions of Option1..7
    std::array<QString, 6> text;          // captions of Label1..5
    std::array<std::uint32_t, 16> back{}; // Label6..15
    std::array<bool, 8> value{};          // Option1..7
    std::array<RunVar, 4> step, score;    // 1..3
};

// How many controls of each kind: Frame, Label, Image, Command, Option.
constexpr std::array<int, 5> kCount{3, 16, 39, 3, 7};
constexpr int idx(Kind k) {
    return int(k);
}

inline Observed observe(const Form1& form) {
    Observed v;
    for (Kind kind : {Kind::Frame, Kind::Label, Kind::Image, Kind::Command, Kind::Option})
        for (int n = 1; n <= kCount[std::size_t(idx(kind))]; ++n) {
            const QWidget* w = form.widget(kind, n);
            v.visible[std::size_t(idx(kind))][std::size_t(n)] = !w->isHidden();
            v.enabled[std::size_t(idx(kind))][std::size_t(n)] =
                !w->testAttribute(Qt::WA_ForceDisabled);
        }
    for (int n = 1; n <= 3; ++n)
        v.command[std::size_t(n)] =
            static_cast<const QAbstractButton*>(form.widget(Kind::Command, n))->text();
    for (int n = 1; n <= 7; ++n) {
        const auto* b = static_cast<const QAbstractButton*>(form.widget(Kind::Option, n));
        v.option[std::size_t(n)] = b->text();
        v.value[std::size_t(n)] = b->isChecked();
    }
    for (int n = 1; n <= 5; ++n)
        v.text[std::size_t(n)] = static_cast<const QLabel*>(form.widget(Kind::Label, n))->text();
    for (int n = 6; n <= 15; ++n) {
        const QColor c = form.widget(Kind::Label, n)->palette().color(QPalette::Window);
        v.back[std::size_t(n)] =
            std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
    }
    const RunVariables& r = form.quiz().variables();
    const auto var = [](const VariantNumber& x) { return RunVar{x.isEmpty(), x.number()}; };
    v.step = {RunVar{}, var(r.Step1), var(r.Step2), var(r.Step3)};
    v.score = {RunVar{}, var(r.Score1), var(r.Score2), RunVar{false, r.Score3}};
    return v;
}

inline int seenOf(const Observed& v) {
    for (int n = 39; n >= 1; --n)
        if (v.visible[std::size_t(idx(Kind::Image))][std::size_t(n)])
            return n;
    return 0;
}

inline QString picturesOf(const Observed& v) {
    QStringList shown;
    for (int n = 1; n <= 39; ++n)
        if (v.visible[std::size_t(idx(Kind::Image))][std::size_t(n)])
            shown << QString::number(n);
    return shown.join(QLatin1Char(','));
}

// The differences between what was expected and what the window shows; empty when
// they agree.
inline QStringList differences(const Observed& want, const Observed& got) {
    QStringList d;
    for (Kind kind : {Kind::Frame, Kind::Label, Kind::Image, Kind::Command, Kind::Option})
        for (int n = 1; n <= kCount[std::size_t(idx(kind))]; ++n) {
            const auto i = std::size_t(idx(kind)), j = std::size_t(n);
            if (want.visible[i][j] != got.visible[i][j])
                d << QStringLiteral("%1 visible: expected %2, is %3")
                         .arg(nameOf(kind, n))
                         .arg(want.visible[i][j])
                         .arg(got.visible[i][j]);
            if (want.enabled[i][j] != got.enabled[i][j])
                d << QStringLiteral("%1 enabled: expected %2, is %3")
                         .arg(nameOf(kind, n))
                         .arg(want.enabled[i][j])
                         .arg(got.enabled[i][j]);
        }
    if (seenOf(want) != seenOf(got) || picturesOf(want) != picturesOf(got))
        d << QStringLiteral("pictures: expected {%1} seeing Image%2, are {%3} seeing Image%4")
                 .arg(picturesOf(want))
                 .arg(seenOf(want))
                 .arg(picturesOf(got))
                 .arg(seenOf(got));
    const auto text = [&](const QString& what, const QString& w, const QString& g) {
        if (w != g)
            d << QStringLiteral("%1: expected \"%2\", is \"%3\"").arg(what, w, g);
    };
    for (int n = 1; n <= 3; ++n)
        text(nameOf(Kind::Command, n) + " caption", want.command[std::size_t(n)],
             got.command[std::size_t(n)]);
    for (int n = 1; n <= 7; ++n)
        text(nameOf(Kind::Option, n) + " caption", want.option[std::size_t(n)],
             got.option[std::size_t(n)]);
    for (int n = 1; n <= 5; ++n)
        text(nameOf(Kind::Label, n) + " caption", want.text[std::size_t(n)],
             got.text[std::size_t(n)]);
    for (int n = 6; n <= 15; ++n)
        if (want.back[std::size_t(n)] != got.back[std::size_t(n)])
            d << QStringLiteral("Label%1 BackColor: expected 0x%2, is 0x%3")
                     .arg(n)
                     .arg(want.back[std::size_t(n)], 6, 16, QLatin1Char('0'))
                     .arg(got.back[std::size_t(n)], 6, 16, QLatin1Char('0'));
    for (int n = 1; n <= 7; ++n)
        if (want.value[std::size_t(n)] != got.value[std::size_t(n)])
            d << QStringLiteral("Option%1 Value: expected %2, is %3")
                     .arg(n)
                     .arg(want.value[std::size_t(n)])
                     .arg(got.value[std::size_t(n)]);
    for (int l = 1; l <= 3; ++l) {
        if (!(want.step[std::size_t(l)] == got.step[std::size_t(l)]))
            d << QStringLiteral("Step%1: expected %2, is %3")
                     .arg(l)
                     .arg(show(want.step[std::size_t(l)]), show(got.step[std::size_t(l)]));
        if (!(want.score[std::size_t(l)] == got.score[std::size_t(l)]))
            d << QStringLiteral("Score%1: expected %2, is %3")
                     .arg(l)
                     .arg(show(want.score[std::size_t(l)]), show(got.score[std::size_t(l)]));
    }
    return d;
}

// Where every control lies, relative to its container, indexed [kind][number].
using Places = std::array<std::array<QRect, 40>, 5>;

inline Places places(const Form1& form) {
    Places p{};
    for (Kind kind : {Kind::Frame, Kind::Label, Kind::Image, Kind::Command, Kind::Option})
        for (int n = 1; n <= kCount[std::size_t(idx(kind))]; ++n)
            p[std::size_t(idx(kind))][std::size_t(n)] = form.widget(kind, n)->geometry();
    return p;
}

inline QStringList moved(const Places& before, const Places& after) {
    QStringList d;
    for (Kind kind : {Kind::Frame, Kind::Label, Kind::Image, Kind::Command, Kind::Option})
        for (int n = 1; n <= kCount[std::size_t(idx(kind))]; ++n) {
            const QRect a = before[std::size_t(idx(kind))][std::size_t(n)];
            const QRect b = after[std::size_t(idx(kind))][std::size_t(n)];
            if (a != b)
                d << QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                         .arg(nameOf(kind, n))
                         .arg(a.x())
                         .arg(a.y())
                         .arg(a.width())
                         .arg(a.height())
                         .arg(b.x())
                         .arg(b.y())
                         .arg(b.width())
                         .arg(b.height());
        }
    return d;
}

} // namespace lp::test
