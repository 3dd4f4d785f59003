#pragma once

// The window's state in one line, as a person writes it down: which buttons show and
// work, the selections, the pictures, the number marks, the texts and the run
// variables. Tests write the lines they expect by hand and compare them with this.

#include "support/form_driver.h"

#include <QStringList>

namespace lp::test {

// The marks of the ten number labels: "_" hidden, "o" in the designed colour, "G"
// green, "R" red, any other colour by its name.
inline QString marks(const FormDriver& d) {
    QString out;
    for (int n = 1; n <= 10; ++n) {
        const int label = FormDriver::numberLabel(n);
        const QColor c = d.backColor(label);
        if (!d.visible(Kind::Label, label))
            out += QLatin1Char('_');
        else if (c == QColor(0, 128, 0))
            out += QLatin1Char('G');
        else if (c == QColor(192, 0, 0))
            out += QLatin1Char('R');
        else if (c == QColor(213, 214, 223))
            out += QLatin1Char('o');
        else
            out += QStringLiteral("(%1)").arg(c.name());
    }
    return out;
}

// Numbers as a list with runs of three or more joined: 1,2,5-14,39.
inline QString runsOf(const QList<int>& numbers) {
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (j - i >= 2)
            parts << QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]);
        else
            for (qsizetype k = i; k <= j; ++k)
                parts << QString::number(numbers[k]);
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

// One line, fields separated by " | ":
//   the visible ones of "Ok", «начать»/«ввод» and «оценка» by caption, "+" enabled,
//     "-" disabled;
//   levels and answers: "+" when their frame and buttons are enabled, "-" when disabled,
//     "?" when mixed;
//   sel: the selected level (1 to 3) and answer (A to D), "-" for none;
//   pics: the visible pictures; nums: the marks; texts: Label1 to Label5 "empty",
//     "shown" or "partly";
//   steps and scores of levels 1 to 3, "e" for empty.
inline QString summary(const FormDriver& d) {
    QStringList buttons;
    for (int n : {3, 2, 1})
        if (d.visible(Kind::Command, n))
            buttons << d.caption(Kind::Command, n) +
                           (d.enabled(Kind::Command, n) ? QLatin1Char('+') : QLatin1Char('-'));
    const auto group = [&](std::initializer_list<int> frames, int first, int last) {
        int on = 0, all = 0;
        for (int f : frames) {
            on += d.enabled(Kind::Frame, f) ? 1 : 0;
            ++all;
        }
        for (int n = first; n <= last; ++n) {
            on += d.enabled(Kind::Option, n) ? 1 : 0;
            ++all;
        }
        return on == all ? QLatin1Char('+') : on == 0 ? QLatin1Char('-') : QLatin1Char('?');
    };
    QString selected;
    for (int first : {1, 4}) {
        QChar which = QLatin1Char('-');
        for (int n = first; n < first + (first == 1 ? 3 : 4); ++n)
            if (d.value(n))
                which = first == 1 ? QChar(u'0' + n) : QChar(u'A' + (n - 4));
        selected += which;
    }
    int texts = 0;
    for (int n = 1; n <= 5; ++n)
        texts += d.caption(Kind::Label, n).isEmpty() ? 0 : 1;
    const RunVariables& r = d.form.runVariables();
    const auto var = [](const VariantNumber& v) {
        return v.isEmpty() ? QStringLiteral("e") : QString::number(v.value());
    };
    return QStringLiteral("%1 | levels%2 answers%3 | sel %4 | pics %5 | nums %6 | texts %7 | "
                          "steps %8 %9 %10 | scores %11 %12 %13")
        .arg(buttons.join(QLatin1Char(' ')))
        .arg(group({1}, 1, 3))
        .arg(group({2, 3}, 4, 7))
        .arg(selected, runsOf(d.visiblePictures()), marks(d),
             texts == 0   ? QStringLiteral("empty")
             : texts == 5 ? QStringLiteral("shown")
                          : QStringLiteral("partly"),
             var(r.Step1), var(r.Step2), var(r.Step3))
        .arg(var(r.Score1), var(r.Score2), QString::number(r.Score3));
}

} // namespace lp::test
