// Every pupil can take the test: with the keyboard alone, with a screen reader (the
// accessible names and descriptions the window gives), and with the focus visible on
// every button.

#include "bank/question_bank.h"
#include "pictures/picture_set.h"
#include "reader/screen_reader.h"
#include "support/form_driver.h"
#include "window/application.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest/qtestaccessible.h>
#include <QtTest>

#include <memory>

using namespace lp;
using lp::test::FormDriver;

namespace {

QString accessibleText(QWidget* w, QAccessible::Text kind) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(kind) : QStringLiteral("<none>");
}

QAccessible::Role accessibleRole(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->role();
}

// The window active, so that keys reach it as a pupil's keyboard does.
bool activate(FormDriver& d) {
    QApplication::setActiveWindow(&d.form);
    return QTest::qWaitForWindowActive(&d.form);
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// A level's step counter and score, as the run keeps them.
int stepOf(const FormDriver& d, int level) {
    const RunVariables& v = d.form.runVariables();
    return level == 1 ? v.Step1.value() : level == 2 ? v.Step2.value() : v.Step3.value();
}
int scoreOf(const FormDriver& d, int level) {
    const RunVariables& v = d.form.runVariables();
    return level == 1 ? v.Score1.value() : level == 2 ? v.Score2.value() : v.Score3;
}

// What a screen reader hears of the object the focus is on: its name and description.
struct Heard {
    QString name, description;
};

Heard heardAtFocus() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr)
        return {QStringLiteral("<no focus>"), {}};
    return {accessibleText(w, QAccessible::Name), accessibleText(w, QAccessible::Description)};
}

// The pictures a screen reader is told are showing: visible and on screen.
QList<int> showingPictures(FormDriver& d) {
    QList<int> showing;
    for (int n = 1; n <= 39; ++n) {
        const QAccessible::State s =
            QAccessible::queryAccessibleInterface(d.widget(Kind::Image, n))->state();
        if (!s.invisible && !s.offscreen)
            showing << n;
    }
    return showing;
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // A whole run with keys only, as a pupil without a mouse takes it, at each level:
    // Space presses the focused button, the arrow keys choose within a group of option
    // buttons, Tab goes on. Every answer right: the level's best grade.
    void keyboardOnlyRun_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("table");  // the level's table of grades, seen once chosen
        QTest::addColumn<int>("graded"); // the picture of the level's best grade
        QTest::newRow("простой") << 1 << 2 << 36;
        QTest::newRow("средний") << 2 << 3 << 37;
        QTest::newRow("сложный") << 3 << 4 << 38;
    }
    void keyboardOnlyRun() {
        QFETCH(int, level);
        QFETCH(int, table);
        QFETCH(int, graded);
        FormDriver d;
        QVERIFY(activate(d));
        const auto key = [&](Qt::Key k) { QTest::keyClick(d.form.windowHandle(), k); };

        QCOMPARE(focused(), d.widget(Kind::Command, 3));
        key(Qt::Key_Space); // "Ok"
        QVERIFY(!d.visible(Kind::Command, 3));
        QCOMPARE(focused(), d.widget(Kind::Option, 1)); // on to the levels
        key(Qt::Key_Space);                             // «простой»
        QVERIFY(d.value(1));
        for (int l = 1; l < level; ++l)
            key(Qt::Key_Right); // the arrow chooses the next level
        QVERIFY(d.value(level));
        QCOMPARE(d.topVisiblePicture(), table);
        QVERIFY(d.enabled(Kind::Command, 2));

        // Tab leads from the level to «начать».
        for (int i = 0; i < 8 && focused() != d.widget(Kind::Command, 2); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), d.widget(Kind::Command, 2));
        key(Qt::Key_Space); // «начать»
        QCOMPARE(stepOf(d, level), 1);
        QCOMPARE(focused(), d.widget(Kind::Option, 4)); // on to the answers

        for (int n = 1; n <= 10; ++n) {
            // Choose the key's letter with the arrows.
            const int target = test::FormDriver::answerOption(QuestionBank::at(level, n).Key);
            if (focused() == d.widget(Kind::Option, target))
                key(Qt::Key_Space);
            while (focused() != d.widget(Kind::Option, target)) {
                const int at = focused()->objectName().mid(6).toInt();
                key(at < target ? Qt::Key_Down : Qt::Key_Up);
            }
            QVERIFY(d.value(target));
            for (int i = 0; i < 8 && focused() != d.widget(Kind::Command, 2); ++i)
                key(Qt::Key_Tab);
            QCOMPARE(focused(), d.widget(Kind::Command, 2));
            key(Qt::Key_Space); // «ввод»
        }
        QCOMPARE(scoreOf(d, level), 10);
        QCOMPARE(focused(), d.widget(Kind::Command, 1)); // on to «оценка», which tells the end
        QVERIFY2(heardAtFocus().description.startsWith(
                     QStringLiteral("Тест окончен. Верных ответов 10 из 10.")),
                 qPrintable(heardAtFocus().description));
        key(Qt::Key_Space);
        QCOMPARE(d.topVisiblePicture(), graded);         // the best grade of the level
        QCOMPARE(focused(), d.widget(Kind::Command, 3)); // and back to "Ok"
    }

    // Space, Return and the keypad's Enter each press the focused button.
    void pressKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void pressKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FormDriver d;
        QVERIFY(activate(d));
        const auto press = [&] {
            QTest::keyClick(d.form.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        press(); // "Ok"
        QVERIFY(!d.visible(Kind::Command, 3));
        QCOMPARE(focused(), d.widget(Kind::Option, 1));
        press(); // «простой», as a click chooses it
        QVERIFY(d.value(1));
        QCOMPARE(d.topVisiblePicture(), 2);
        QVERIFY(d.enabled(Kind::Command, 2));
    }

    // Before a level is chosen «начать» is disabled, so Tab has nowhere else to go: it
    // moves among the level buttons without choosing, and each says why the way on is
    // closed. Once a level is chosen, Tab goes on to «начать» and the level buttons say
    // only their tables.
    void tabBeforeALevelTellsWhy() {
        FormDriver d;
        QVERIFY(activate(d));
        const auto key = [&](Qt::Key k) { QTest::keyClick(d.form.windowHandle(), k); };
        const QString why = QStringLiteral(
            "Уровень не выбран, кнопка начать пока недоступна. Выберите уровень стрелками. ");
        const QString table2 = QStringLiteral(
            "Таблица оценок среднего уровня. Максимальная оценка четыре балла. От нуля до "
            "четырёх правильных ответов, оценка два. От пяти до семи, оценка три. От восьми до "
            "десяти, оценка четыре.");
        key(Qt::Key_Space); // "Ok"
        key(Qt::Key_Tab);
        QCOMPARE(focused(), d.widget(Kind::Option, 2));
        QCOMPARE(heardAtFocus().description, why + table2);
        QVERIFY(!d.value(1) && !d.value(2) && !d.value(3));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), d.widget(Kind::Option, 3));
        key(Qt::Key_Tab); // round to the first
        QCOMPARE(focused(), d.widget(Kind::Option, 1));
        key(Qt::Key_Backtab);
        QCOMPARE(focused(), d.widget(Kind::Option, 3));
        QVERIFY(!d.value(1) && !d.value(2) && !d.value(3));

        key(Qt::Key_Left); // «средний» chosen
        QCOMPARE(heardAtFocus().description, table2);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), d.widget(Kind::Command, 2));
    }

    // The step (the question and its picture) is heard where the focus comes to the
    // answers, and again on request, but not at each arrow among the answers: the answer
    // button the arrow moved to holds its description back for a moment, then has it
    // again for the screen reader's "where am I". So on every button of the four, onto it
    // and away from it, either way round.
    void stepHeardOnceAmongTheAnswers() {
        FormDriver d;
        QVERIFY(activate(d));
        const auto key = [&](Qt::Key k) { QTest::keyClick(d.form.windowHandle(), k); };
        key(Qt::Key_Space); // "Ok"
        key(Qt::Key_Right); // «средний»
        d.click(Kind::Command, 2);
        const QString step = heardAtFocus().description;
        QVERIFY2(step.startsWith(QStringLiteral("Вопрос 1. Сколько времени свет идет от Солнца до "
                                                "Земли? Рисунок. Звёздное небо.")),
                 qPrintable(step));

        // Round the answers by arrow from A, down and then up: A to B to C to D and round
        // to A, then A round to D, to C, to B and to A. Each button the arrow comes to is
        // heard by its answer alone; the last of each round has the step again a moment
        // later.
        struct Move {
            Qt::Key key;
            int to; // the answer button the arrow moves to
            const char* name;
        };
        const Move rounds[2][4] = {
            {{Qt::Key_Down, 5, "Ответ бэ, 50 минут"},
             {Qt::Key_Down, 6, "Ответ цэ, 83 минуты"},
             {Qt::Key_Down, 7, "Ответ дэ, 500 минут"},
             {Qt::Key_Down, 4, "Ответ а, 8 целых 3 десятых минуты"}},
            {{Qt::Key_Up, 7, "Ответ дэ, 500 минут"},
             {Qt::Key_Up, 6, "Ответ цэ, 83 минуты"},
             {Qt::Key_Up, 5, "Ответ бэ, 50 минут"},
             {Qt::Key_Up, 4, "Ответ а, 8 целых 3 десятых минуты"}},
        };
        for (const auto& round : rounds) {
            for (const Move& move : round) {
                key(move.key);
                QCOMPARE(focused(), d.widget(Kind::Option, move.to));
                QCOMPARE(heardAtFocus().name, QString::fromUtf8(move.name));
                QVERIFY2(
                    heardAtFocus().description.isEmpty(),
                    qPrintable(QStringLiteral("%1 tells the step: %2")
                                   .arg(QString::fromUtf8(move.name), heardAtFocus().description)));
            }
            QTRY_COMPARE_WITH_TIMEOUT(heardAtFocus().description, step, 3000);
        }
    }

    // In each group every arrow key chooses, from the first press, and wraps round:
    // Right and Down to the next button, Left and Up to the previous one. The choice is
    // a click: the level's table shows at once.
    void arrowsChoose() {
        FormDriver d;
        QVERIFY(activate(d));
        const auto key = [&](Qt::Key k) { QTest::keyClick(d.form.windowHandle(), k); };
        key(Qt::Key_Space); // "Ok": the focus on «простой», no level chosen yet
        QCOMPARE(focused(), d.widget(Kind::Option, 1));
        QVERIFY(!d.value(1) && !d.value(2) && !d.value(3));

        struct Step {
            Qt::Key key;
            int chosen;  // the option button chosen and focused after the key
            int picture; // the picture the pupil sees
        };
        const Step levels[] = {
            {Qt::Key_Right, 2, 3}, {Qt::Key_Left, 1, 2}, {Qt::Key_Left, 3, 4},
            {Qt::Key_Down, 1, 2},  {Qt::Key_Up, 3, 4},   {Qt::Key_Up, 2, 3},
        };
        for (const Step& step : levels) {
            key(step.key);
            QCOMPARE(focused(), d.widget(Kind::Option, step.chosen));
            QVERIFY(d.value(step.chosen));
            QCOMPARE(d.topVisiblePicture(), step.picture);
            QVERIFY(d.enabled(Kind::Command, 2));
        }

        d.click(Kind::Command, 2); // «начать» at «средний»: question 1, nothing answered
        QCOMPARE(focused(), d.widget(Kind::Option, 4));
        QVERIFY(!d.value(4) && !d.value(5) && !d.value(6) && !d.value(7));
        const Step answers[] = {
            {Qt::Key_Down, 5, 15}, {Qt::Key_Up, 4, 15},    {Qt::Key_Up, 7, 15},
            {Qt::Key_Down, 4, 15}, {Qt::Key_Right, 5, 15}, {Qt::Key_Left, 4, 15},
        };
        for (const Step& step : answers) {
            key(step.key);
            QCOMPARE(focused(), d.widget(Kind::Option, step.chosen));
            QVERIFY(d.value(step.chosen));
            QCOMPARE(d.topVisiblePicture(), step.picture);
        }
        // The level's buttons are disabled in a run: the arrows never reach them.
        QVERIFY(d.value(2));
    }

    // The focused button carries a dotted frame that stands out on its face, whatever
    // the face's colour: grey-blue "Ok" and option buttons, green «ввод», red «оценка».
    void focusIsVisibleOnEveryFace() {
        FormDriver d;
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        const auto focusShows = [&](Kind kind, int number) {
            QWidget* w = d.widget(kind, number);
            w->setFocus();
            QVERIFY(w->hasFocus());
            const QImage focused = w->grab().toImage();
            w->clearFocus();
            const QImage plain = w->grab().toImage();
            // Along the frame's top line, about every third pixel differs clearly.
            int strong = 0;
            for (int x = 6; x < w->width() - 6; ++x)
                strong += std::abs(focused.pixelColor(x, 4).lightness() -
                                   plain.pixelColor(x, 4).lightness()) > 100;
            QVERIFY2(strong > (w->width() - 12) / 4, qPrintable(w->objectName()));
        };
        focusShows(Kind::Command, 3);
        d.ok();
        d.level(1);
        focusShows(Kind::Option, 1);
        d.press();
        focusShows(Kind::Command, 2);
        focusShows(Kind::Option, 7);
        for (int k = 0; k < 10; ++k)
            d.press();
        focusShows(Kind::Command, 1);
    }

    // What a screen reader hears of the controls, in the states of a run.
    void accessibleNames() {
        FormDriver d;
        QCOMPARE(accessibleText(&d.form, QAccessible::Name), QStringLiteral("Световые явления"));
        QCOMPARE(accessibleText(d.widget(Kind::Command, 3), QAccessible::Name),
                 QStringLiteral("Ok"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 1), QAccessible::Name),
                 QStringLiteral("Уровень простой"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 3), QAccessible::Name),
                 QStringLiteral("Уровень сложный"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 4), QAccessible::Name),
                 QStringLiteral("Ответ а"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1"));
        QCOMPARE(accessibleText(d.widget(Kind::Frame, 3), QAccessible::Name),
                 QStringLiteral("варианты ответов"));
        QCOMPARE(accessibleText(d.widget(Kind::Image, 1), QAccessible::Name),
                 QStringLiteral("Титульный рисунок. Тест. Световые явления"));
        QCOMPARE(accessibleRole(d.widget(Kind::Image, 1)), QAccessible::Graphic);

        QCOMPARE(accessibleRole(d.widget(Kind::Option, 2)), QAccessible::RadioButton);

        d.ok();
        // A screen reader's press of a level button chooses the level, as a click does.
        QAccessibleInterface* level2 =
            QAccessible::queryAccessibleInterface(d.widget(Kind::Option, 2));
        level2->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(d.value(2));
        QCOMPARE(d.topVisiblePicture(), 3);
        QVERIFY(level2->state().checked);
        d.level(3);
        QCOMPARE(accessibleText(d.widget(Kind::Image, 4), QAccessible::Name),
                 QStringLiteral("Таблица оценок, сложный уровень"));
        QVERIFY(accessibleText(d.widget(Kind::Image, 4), QAccessible::Description)
                    .contains("От девяти до десяти, оценка пять."));
        d.press();
        const Question& q1 = QuestionBank::at(3, 1);
        QCOMPARE(accessibleText(d.widget(Kind::Label, 1), QAccessible::Name),
                 QString::fromUtf8(q1.Text));
        QCOMPARE(QString::fromUtf8(q1.Answers[0]), QStringLiteral("9,5 млрд. км"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 4), QAccessible::Name),
                 QStringLiteral("Ответ а, 9 целых 5 десятых миллиарда километров"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 5), QAccessible::Name),
                 QStringLiteral("Ответ бэ, 95 миллиардов километров"));
        QCOMPARE(accessibleText(d.widget(Kind::Option, 7), QAccessible::Name),
                 QStringLiteral("Ответ дэ, 9500 миллиардов километров"));
        QCOMPARE(accessibleText(d.widget(Kind::Command, 2), QAccessible::Name),
                 QStringLiteral("ввод"));
        QCOMPARE(accessibleText(d.widget(Kind::Image, 25), QAccessible::Name),
                 QStringLiteral("Рисунок к вопросу 1"));
        QVERIFY(accessibleText(d.widget(Kind::Image, 25), QAccessible::Description)
                    .contains("4 световых года"));

        d.answer(q1.Key);
        d.press(); // question 1 right
        d.answer(QuestionBank::at(3, 2).Key == 'A' ? 'B' : 'A');
        d.press(); // question 2 wrong
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1, верно"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 7), QAccessible::Name),
                 QStringLiteral("Вопрос 2, неверно"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 8), QAccessible::Name),
                 QStringLiteral("Вопрос 3"));
        for (int k = 0; k < 8; ++k)
            d.press();
        QCOMPARE(accessibleText(d.widget(Kind::Option, 4), QAccessible::Name),
                 QStringLiteral("Ответ а"));
        d.grade();
        QCOMPARE(accessibleText(d.widget(Kind::Image, 35), QAccessible::Name),
                 QStringLiteral("Ваша оценка 2"));
        QCOMPARE(accessibleText(d.widget(Kind::Label, 6), QAccessible::Name),
                 QStringLiteral("Вопрос 1"));
        // Hidden controls are not shown to the screen reader.
        QVERIFY(
            QAccessible::queryAccessibleInterface(d.widget(Kind::Command, 2))->state().invisible);
    }

    // A whole run of each level by keyboard, as a blind pupil takes it: after each press,
    // what the screen reader hears where the focus lands says what the seeing pupil sees
    // then (the previous question's mark, the new question, its picture; the end of the
    // run; the grade), and only the picture seen is showing.
    void eachStepHeardWhereTheFocusLands_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("простой") << 1;
        QTest::newRow("средний") << 2;
        QTest::newRow("сложный") << 3;
    }
    void eachStepHeardWhereTheFocusLands() {
        QFETCH(int, level);
        // The answer chosen for a question and what is heard after «ввод».
        struct Step {
            char answer;
            const char* name;
            const char* description;
            int seen;
        };
        // A run of one level: the key on «простой» (no level chosen yet) that chooses the
        // level and what is heard then; what «начать» leads to; each question's answer;
        // the grade.
        struct Run {
            Qt::Key choose;
            const char* levelName;
            const char* table;
            int tablePicture;
            const char* firstName;
            const char* firstDescription;
            int firstPicture;
            Step steps[10];
            const char* graded;
            int gradePicture;
        };
        const Run runs[] = {
            // «простой», chosen with Space; 3 and 6 wrong: 8 right, grade 3.
            {Qt::Key_Space,
             "Уровень простой",
             "Таблица оценок простого уровня. Максимальная оценка три балла. От нуля до семи "
             "правильных ответов, оценка два. От восьми до десяти, оценка три.",
             2,
             "Ответ а, электроны",
             "Вопрос 1. Свет, поток частиц, которые называются… Рисунок. Настенный фонарь",
             5,
             {
                 {'C', "Ответ цэ, молния и комета",
                  "Вопрос 1, верно. Вопрос 2. К самостоятельным (естественным) источникам "
                  "света относятся… Рисунок. Рабочий с отвёрткой",
                  6},
                 {'A', "Ответ а, по дуге",
                  "Вопрос 2, верно. Вопрос 3. В однородной среде свет распространяется… "
                  "Рисунок. Слева горит настольная лампа",
                  7},
                 {'B', "Ответ бэ, диффузное",
                  "Вопрос 3, неверно. Вопрос 4. Назовите вид отражения. Рисунок. Неровная "
                  "поверхность",
                  8},
                 {'B', "Ответ бэ, 30 сантиметров",
                  "Вопрос 4, верно. Вопрос 5. Каково расстояние между предметом и его "
                  "изображением в плоском зеркале? Рисунок. Надпись вверху, от свечи до "
                  "зеркала, 30 сантиметров",
                  9},
                 {'C', "Ответ цэ, увеличивается",
                  "Вопрос 5, верно. Вопрос 6. При переходе луча света из воздуха в воду, "
                  "скорость света… Рисунок. Две среды, сверху воздух, снизу вода",
                  10},
                 {'A', "Ответ а, 1",
                  "Вопрос 6, неверно. Вопрос 7. На каком рисунке допущена ошибка? Рисунок. "
                  "Четыре рисунка с номерами",
                  11},
                 {'B', "Ответ бэ, призма",
                  "Вопрос 7, верно. Вопрос 8. Радужная полоска, получаемая при разложении "
                  "белого света  называется… Рисунок. Справа белый луч",
                  12},
                 {'A', "Ответ а, пропускает свет без изменений",
                  "Вопрос 8, верно. Вопрос 9. Двояковыпуклая линза… Рисунок. Линза обозначена "
                  "вертикальной линией",
                  13},
                 {'C', "Ответ цэ, 3",
                  "Вопрос 9, верно. Вопрос 10. Каково линейное увеличение линзы? Рисунок. "
                  "Большая лупа",
                  14},
                 {'B', "оценка",
                  "Тест окончен. Верных ответов 8 из 10. Вопрос 1, верно. Вопрос 2, верно. "
                  "Вопрос 3, неверно. Вопрос 4, верно. Вопрос 5, верно. Вопрос 6, неверно. "
                  "Вопрос 7, верно. Вопрос 8, верно. Вопрос 9, верно. Вопрос 10, верно. "
                  "Рисунок. Крупная надпись, Результат обработан. Ниже, нажмите ОЦЕНКА",
                  39},
             },
             "Ваша оценка 3. Ok",
             36},
            // «средний», chosen with the arrow to the right; 2 and 7 wrong: 8 right, grade 4.
            {Qt::Key_Right,
             "Уровень средний",
             "Таблица оценок среднего уровня. Максимальная оценка четыре балла. От нуля до "
             "четырёх правильных ответов, оценка два. От пяти до семи, оценка три. От восьми "
             "до десяти, оценка четыре.",
             3,
             "Ответ а, 8 целых 3 десятых минуты",
             "Вопрос 1. Сколько времени свет идет от Солнца до Земли? Рисунок. Звёздное небо. "
             "От Солнца к Земле идёт жёлтая стрелка с надписью 150 миллионов километров.",
             15,
             {
                 {'A', "Ответ а, расплавленных металлов",
                  "Вопрос 1, верно. Вопрос 2. Солнце, это раскаленный шар, состоящий из… "
                  "Рисунок. Звёздное небо, вверху справа большое сияющее Солнце",
                  16},
                 {'B', "Ответ бэ, луч",
                  "Вопрос 2, неверно. Вопрос 3. Линия, вдоль которой распространяется свет, "
                  "называется… Рисунок. Смеющаяся девочка с косичками",
                  17},
                 {'B', "Ответ бэ, 20 градусов",
                  "Вопрос 3, верно. Вопрос 4. Каков угол отражения, если Солнце находится на "
                  "высоте 20 градусов? Рисунок. Горизонтальная линия изображает землю",
                  18},
                 {'D', "Ответ дэ, не хватает данных для ответа",
                  "Вопрос 4, верно. Вопрос 5. Предмет переставили в два раза дальше от "
                  "зеркала. Рисунок. Мужчина несёт холодильник",
                  19},
                 {'A', "Ответ а, 300000 километров в секунду",
                  "Вопрос 5, верно. Вопрос 6. Определите скорость света в жидкости. Рисунок. "
                  "Две среды. Сверху надпись воздух, снизу жидкость с надписью эн равно 2",
                  20},
                 {'B', "Ответ бэ, 1",
                  "Вопрос 6, верно. Вопрос 7. В каком направлении пойдет луч света после "
                  "преломления? Рисунок. Вверху во всю ширину рисунок. Сверху надпись воздух, "
                  "снизу стекло",
                  21},
                 {'A', "Ответ а, у красных лучей больше яркость",
                  "Вопрос 7, неверно. Вопрос 8. Аварийные сигналы красного цвета. Почему? "
                  "Рисунок. Большой красный вопросительный знак",
                  22},
                 {'C', "Ответ цэ, 5 диоптрий",
                  "Вопрос 8, верно. Вопрос 9. Определите оптическую силу линзы. Рисунок. "
                  "Собирающая линза",
                  23},
                 {'A', "Ответ а, на сетчатке глаза",
                  "Вопрос 9, верно. Вопрос 10. У близоруких людей изображение в глазах "
                  "получается… Рисунок. Три рисунка глаза",
                  24},
                 // After the tenth answer all ten marks, as the row of coloured numbers
                 // shows them.
                 {'B', "оценка",
                  "Тест окончен. Верных ответов 8 из 10. Вопрос 1, верно. Вопрос 2, неверно. "
                  "Вопрос 3, верно. Вопрос 4, верно. Вопрос 5, верно. Вопрос 6, верно. Вопрос "
                  "7, неверно. Вопрос 8, верно. Вопрос 9, верно. Вопрос 10, верно. Рисунок. "
                  "Крупная надпись, Результат обработан. Ниже, нажмите ОЦЕНКА",
                  39},
             },
             "Ваша оценка 4. Ok",
             37},
            // «сложный», chosen with the arrow to the left (round from «простой»); 2, 5 and
            // 9 wrong: 7 right, grade 4.
            {Qt::Key_Left,
             "Уровень сложный",
             "Таблица оценок сложного уровня. Максимальная оценка пять баллов. От нуля до трёх "
             "правильных ответов, оценка два. От четырёх до шести, оценка три. От семи до "
             "восьми, оценка четыре. От девяти до десяти, оценка пять.",
             4,
             "Ответ а, 9 целых 5 десятых миллиарда километров",
             "Вопрос 1. Вычислите расстояние до ближайшей к нам звезды (альфа Центавра). "
             "Рисунок. Звёздное небо. От Земли к маленькой яркой звезде",
             25,
             {
                 {'D', "Ответ дэ, фотосфера",
                  "Вопрос 1, верно. Вопрос 2. Поток плазмы, текущий постоянно от Солнца "
                  "называется… Рисунок. Звёздное небо, Солнце с волнистыми лучами",
                  26},
                 {'A', "Ответ а, размеры источника света и объекта примерно равны",
                  "Вопрос 2, неверно. Вопрос 3. Условия образования полутени… Рисунок. Маляр "
                  "с кистью",
                  27},
                 {'A', "Ответ а, 30 градусов",
                  "Вопрос 3, верно. Вопрос 4. Под каким углом надо поставить зеркало, чтобы "
                  "повернуть свет в колодец? Рисунок. Надпись вверху, Высота Солнца",
                  28},
                 {'C', "Ответ цэ, вогнутого зеркала",
                  "Вопрос 4, верно. Вопрос 5. Уменьшенное мнимое изображение можно получить "
                  "при помощи… Рисунок. В середине высокий чёрный ящик",
                  29},
                 {'B', "Ответ бэ, 35 градусов",
                  "Вопрос 5, неверно. Вопрос 6. Определите угол преломления лучей в "
                  "жидкости. Рисунок. Сверху воздух, снизу жидкость",
                  30},
                 {'A', "Ответ а, 20 градусов",
                  "Вопрос 6, верно. Вопрос 7. Определите предельный угол полного отражения. "
                  "Рисунок. Сверху надпись воздух, снизу среда",
                  31},
                 {'B', "Ответ бэ, на белом фоне черные буквы",
                  "Вопрос 7, верно. Вопрос 8. Что увидит наблюдатель? Рисунок. Мужчина в "
                  "очках смотрит",
                  32},
                 {'A', "Ответ а, выпуклую",
                  "Вопрос 8, верно. Вопрос 9. Какую линзу использовали для получения этого "
                  "изображения? Рисунок. Построение изображения",
                  33},
                 {'C', "Ответ цэ, аккомодация",
                  "Вопрос 9, неверно. Вопрос 10. Свойство хрусталика изменять свою кривизну "
                  "называется… Рисунок. Врач в белом халате",
                  34},
                 {'C', "оценка",
                  "Тест окончен. Верных ответов 7 из 10. Вопрос 1, верно. Вопрос 2, неверно. "
                  "Вопрос 3, верно. Вопрос 4, верно. Вопрос 5, неверно. Вопрос 6, верно. "
                  "Вопрос 7, верно. Вопрос 8, верно. Вопрос 9, неверно. Вопрос 10, верно. "
                  "Рисунок. Крупная надпись, Результат обработан. Ниже, нажмите ОЦЕНКА",
                  39},
             },
             "Ваша оценка 4. Ok",
             37},
        };
        const Run& run = runs[level - 1];

        FormDriver d;
        QVERIFY(activate(d));
        const auto key = [&](Qt::Key k) { QTest::keyClick(d.form.windowHandle(), k); };

        // Presses the focused button with Space; what is heard where the focus lands.
        const auto pressHeard = [&] {
            key(Qt::Key_Space);
            return heardAtFocus();
        };
        // A failed check inside the lambda ends the lambda only; CHECK ends the test.
        const auto checkStep = [&](const Heard& heard, const char* name, const char* description,
                                   int seen, const char* step) {
            QVERIFY2(heard.name == QString::fromUtf8(name),
                     qPrintable(QStringLiteral("%1: heard %2").arg(step, heard.name)));
            QVERIFY2(*description == '\0'
                         ? heard.description.isEmpty()
                         : heard.description.startsWith(QString::fromUtf8(description)),
                     qPrintable(QStringLiteral("%1: heard %2").arg(step, heard.description)));
            QVERIFY2(showingPictures(d) == QList<int>{seen},
                     qPrintable(QStringLiteral("%1: the pictures showing are not only Image%2")
                                    .arg(step)
                                    .arg(seen)));
        };
#define CHECK(...)                                                                                 \
    do {                                                                                           \
        checkStep(__VA_ARGS__);                                                                    \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

        CHECK(pressHeard(), "Уровень простой",
              "Уровень не выбран, кнопка начать пока недоступна. Выберите уровень стрелками. "
              "Таблица оценок простого уровня.",
              1, "Ok");
        QCOMPARE(d.topVisiblePicture(), 1); // no level chosen yet: the title picture
        key(run.choose);
        CHECK(heardAtFocus(), run.levelName, run.table, run.tablePicture, "level");
        while (focused() != d.widget(Kind::Command, 2))
            key(Qt::Key_Tab);
        CHECK(pressHeard(), run.firstName, run.firstDescription, run.firstPicture, "«начать»");

        int question = 0;
        for (const Step& step : run.steps) {
            ++question;
            // Choose the letter: Space where the focus is the letter, else the arrows to it.
            const int target = FormDriver::answerOption(step.answer);
            if (focused() == d.widget(Kind::Option, target))
                key(Qt::Key_Space);
            while (focused() != d.widget(Kind::Option, target))
                key(focused()->objectName().mid(6).toInt() < target ? Qt::Key_Down : Qt::Key_Up);
            while (focused() != d.widget(Kind::Command, 2))
                key(Qt::Key_Tab);
            CHECK(pressHeard(), step.name, step.description, step.seen,
                  qPrintable(QStringLiteral("«ввод» on question %1").arg(question)));
        }
        // The grade, heard before the button's own name.
        const Heard grade = pressHeard();
        CHECK(grade, run.graded, "", run.gradePicture, "«оценка»");
        QCOMPARE(d.topVisiblePicture(), run.gradePicture);
        // "Ok" opens the next run (the level chosen before still chosen) and has its own
        // name again.
        CHECK(pressHeard(), run.levelName, run.table, 1, "Ok again");
        QCOMPARE(accessibleText(d.widget(Kind::Command, 3), QAccessible::Name),
                 QStringLiteral("Ok"));
#undef CHECK
    }

    // Only the picture the pupil sees is showing to a screen reader, whatever the
    // pictures visible beneath it: the title under a level table, earlier questions'
    // pictures under the current one, grade 2 of the levels not played under the grade
    // earned.
    void onlyTheSeenPictureShows() {
        FormDriver d;
        const auto showing = [&] { return showingPictures(d); };
        QCOMPARE(showing(), QList<int>{1});
        d.ok();
        d.level(1);
        QCOMPARE(showing(), QList<int>{2});
        d.level(2);
        QCOMPARE(showing(), QList<int>{3});
        d.press();
        d.press();
        d.press();
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 3, 15, 16, 17}));
        QCOMPARE(showing(), QList<int>{17});
        QCOMPARE(accessibleText(d.widget(Kind::Image, 17), QAccessible::Name),
                 QStringLiteral("Рисунок к вопросу 3"));
        for (int k = 0; k < 8; ++k)
            d.press();
        QCOMPARE(showing(), QList<int>{39});
        d.grade();
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 35}));
        QCOMPARE(showing(), QList<int>{35});
        d.playLevel(3, 9);
        d.grade();
        QCOMPARE(d.visiblePictures(), (QList<int>{1, 35, 38}));
        QCOMPARE(showing(), QList<int>{38});
    }

    // Texts as speech reads them: a decimal comma would split a number in two, the
    // abbreviations after a number ("млрд.", "км/с", "см", "дптр") would be spelled out
    // letter by letter and a dash between words named aloud; the words agree with the
    // number before them (1 and 21 one form, 2 to 4 a second, 11 to 14 and the rest a
    // third, after a decimal fraction the second), and a number before a feminine word
    // says its last 1 or 2 as "одна", "две".
    void textSpoken_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const QList<std::pair<const char*, const char*>> cases = {
            // numbers
            {"1,732", "одна целая 730 две тысячных"},
            {"11,21", "11 целых 20 одна сотая"},
            {"увеличится в 4 раза ", "увеличится в 4 раза "},
            {"1, 2 и 3", "1, 2 и 3"},
            // minutes
            {"8,3 мин", "8 целых 3 десятых минуты"},
            {"50 мин", "50 минут"},
            {"83 мин", "83 минуты"},
            {"500 мин", "500 минут"},
            {"1 мин", "одна минута"},
            {"21 мин", "20 одна минута"},
            {"11 мин", "11 минут"},
            {"12 мин", "12 минут"},
            {"111 мин", "111 минут"},
            {"1,5 мин", "одна целая 5 десятых минуты"},
            {"5 минут", "5 минут"},
            // centimetres
            {"15 см", "15 сантиметров"},
            {"30 см", "30 сантиметров"},
            {"60 см", "60 сантиметров"},
            {"90 см", "90 сантиметров"},
            {"1 см", "1 сантиметр"},
            {"2 см", "2 сантиметра"},
            {"22 см", "22 сантиметра"},
            {"13 см", "13 сантиметров"},
            {"0,5 см", "0 целых 5 десятых сантиметра"},
            {"7 смотрят", "7 смотрят"},
            // dioptres
            {"1 дптр ", "одна диоптрия "},
            {"1 дптр", "одна диоптрия"},
            {"2 дптр", "две диоптрии"},
            {"22 мин", "20 две минуты"},
            {"3 дптр", "3 диоптрии"},
            {"4 дптр", "4 диоптрии"},
            {"5 дптр", "5 диоптрий"},
            {"10 дптр", "10 диоптрий"},
            {"20 дптр", "20 диоптрий"},
            {"21 дптр", "20 одна диоптрия"},
            {"11 дптр", "11 диоптрий"},
            {"12 дптр", "12 диоптрий"},
            {"13 дптр", "13 диоптрий"},
            {"14 дптр", "14 диоптрий"},
            {"24 дптр", "24 диоптрии"},
            {"2,5 дптр", "две целых 5 десятых диоптрии"},
            // kilometres a second, kilometres, billions
            {"300000 км/с", "300000 километров в секунду"},
            {"150000 км/с", "150000 километров в секунду"},
            {"100000 км/с", "100000 километров в секунду"},
            {"50000 км/с", "50000 километров в секунду"},
            {"1 км/с", "1 километр в секунду"},
            {"3 км/с", "3 километра в секунду"},
            {"2,5 км/с", "две целых 5 десятых километра в секунду"},
            {"1 км", "1 километр"},
            {"24 км", "24 километра"},
            {"150 км", "150 километров"},
            {"9,5 млрд. км", "9 целых 5 десятых миллиарда километров"},
            {"95 млрд. км", "95 миллиардов километров"},
            {"950 млрд. км", "950 миллиардов километров"},
            {"9500 млрд. км", "9500 миллиардов километров"},
            {"21 млрд. км", "21 миллиард километров"},
            {"3 млрд. км", "3 миллиарда километров"},
            {"3 млрд.", "3 миллиарда"},
            // dashes between words
            {"Солнце - это раскаленный шар, состоящий из…",
             "Солнце, это раскаленный шар, состоящий из…"},
            {"Свет - поток частиц, которые называются…", "Свет, поток частиц, которые называются…"},
            {"все зависит от угла падения луча - или собирает или рассеивает",
             "все зависит от угла падения луча, или собирает или рассеивает"},
            {"от свечи до зеркала – 30 см", "от свечи до зеркала, 30 сантиметров"},
            {"Солнце — звезда", "Солнце, звезда"},
            {"невозможно определить из-за высокой температуры",
             "невозможно определить из-за высокой температуры"},
        };
        for (const auto& [shown, spoken] : cases)
            QTest::newRow(shown) << QString::fromUtf8(shown) << QString::fromUtf8(spoken);
    }
    void textSpoken() {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(screen_reader::spokenText(shown), spoken);
    }

    // Every picture has a name and a description, and each description carries the
    // data its question needs.
    void everyPictureDescribed() {
        FormDriver d;
        for (int number = 1; number <= PictureSet::kCount; ++number) {
            const PictureInfo& p = PictureSet::info(number);
            QWidget* w = d.widget(Kind::Image, p.number);
            QVERIFY(!accessibleText(w, QAccessible::Name).isEmpty());
            QVERIFY2(accessibleText(w, QAccessible::Description).size() > 40,
                     qPrintable(QString("Image%1").arg(p.number)));
        }
        const QList<std::pair<int, QString>> data = {{9, "30 сантиметров"},
                                                     {11, "Рисунок 2"},
                                                     {14, "6 сантиметров"},
                                                     {15, "150 миллионов километров"},
                                                     {18, "20 градусов"},
                                                     {20, "эн равно 2"},
                                                     {21, "49 градусов"},
                                                     {23, "5 сантиметров"},
                                                     {28, "30 градусов над горизонтом"},
                                                     {30, "эн равно 1 целая 732 тысячных"},
                                                     {31, "эн равно 2"},
                                                     {32, "зелёную"},
                                                     {33, "мнимое, прямое, уменьшенное"},
                                                     {38, "Ваша оценка 5"}};
        for (const auto& [number, datum] : data)
            QVERIFY2(accessibleText(d.widget(Kind::Image, number), QAccessible::Description)
                             .contains(datum) ||
                         accessibleText(d.widget(Kind::Image, number), QAccessible::Name)
                             .contains(datum),
                     qPrintable(QString("Image%1 lacks %2").arg(number).arg(datum)));
    }
};

QTEST_MAIN(AccessTest)
#include "test_access.moc"
