#include "form1.h"

#include "colours.h"
#include "design.h"
#include "widgets.h"

#include "base/numbering.h"
#include "reader/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace lp {

namespace {

// Every font of the window is the design's face, bold, at a pixel size. The face that
// stands in for it has every character the window shows (a test checks), so no fallback
// faces are looked for, which spares the start a search through every installed font.
QFont designFont(int pixels) {
    QFont font(QString::fromLatin1(design::kFace));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// To a screen reader the window is a window (not a bare panel); pictures and option
// buttons have interfaces of their own.
QAccessibleInterface* accessibleInterface(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return screen_reader::accessibleControl(object);
}

// Sets a widget's accessible name or description only when it changes, so that a screen
// reader hears of real changes only.
void setName(QWidget* w, const QString& name) {
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}
void setDescription(QWidget* w, const QString& description) {
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

// A number label's mark, as its colour shows it.
Mark markOf(const QLabel& label) {
    const QColor colour = label.palette().color(QPalette::Window);
    for (Mark mark : {Mark::Right, Mark::Wrong})
        if (colour == toQColor(markColour(mark)))
            return mark;
    return Mark::Unmarked;
}

QRect pixelRect(const design::Row& row) {
    return {design::pixels(row.left), design::pixels(row.top), design::pixels(row.width),
            design::pixels(row.height)};
}

} // namespace

Form1::Form1(PictureSource& pictures) {
    static const bool accessibleFactory = (QAccessible::installFactory(accessibleInterface), true);
    (void)accessibleFactory;
    setWindowTitle(QString::fromUtf8(design::kForm1.Caption));
    resize(design::pixels(design::kForm1.Width), design::pixels(design::kForm1.Height));
    setWindowIcon(QIcon(QStringLiteral(":/icon/light-phenomena.ico")));
    setAutoFillBackground(true);
    setColour(*this, QPalette::Window, design::kForm1.BackColor);
    createControls(pictures);
    setTabOrder();
    bindEvents();
    connect(qApp, &QApplication::focusChanged, this, &Form1::focusMoved);
    quiz_.Form_Load();
    tellScreenReader();

    // The keyboard focus starts on the first button of the tab order that takes it.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden() && w->isEnabledTo(this)) {
            w->setFocus();
            break;
        }
    }
}

// The window hears of focus changes from the application, which outlives it: it stops
// before its controls go, whose going moves the focus.
Form1::~Form1() {
    disconnect(qApp, nullptr, this, nullptr);
}

void Form1::createControls(PictureSource& pictures) {
    const auto rows = design::rows();
    // Rows run from the top of each container's stacking order to the bottom; creating
    // them bottom first puts each later one above the earlier ones. The window's own
    // controls come first, so that the frames exist before the controls they hold.
    std::vector<const design::Row*> order;
    for (bool inFrame : {false, true})
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if ((it->container != 0) == inFrame)
                order.push_back(&*it);
    for (const design::Row* rowPtr : order) {
        const design::Row& row = *rowPtr;
        QWidget* parent = row.container == 0 ? static_cast<QWidget*>(this)
                                             : surface_.widget(Kind::Frame, row.container);
        const QString caption = QString::fromUtf8(row.caption);
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Frame: {
            w = new FrameBox(parent);
            setColour(*w, QPalette::WindowText, row.fore);
            break;
        }
        case Kind::Command:
        case Kind::Option: {
            auto* button = new GraphicalButton(parent);
            // Checkable first: a screen reader's view of the button is made at its first
            // change and kept.
            button->setCheckable(row.kind == Kind::Option);
            button->setText(caption);
            button->setAutoDefault(false);
            setColour(*button, QPalette::Button, row.back);
            if (row.kind == Kind::Option) {
                setColour(*button, QPalette::ButtonText, row.fore);
                // A level button also reads out its level's table of grades (its
                // description, given with the others' by tellScreenReader).
                if (row.container == 1)
                    button->setAccessibleName(screen_reader::levelButtonName(caption));
            }
            w = button;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setText(caption);
            label->setWordWrap(true);
            label->setFocusPolicy(Qt::NoFocus);
            // Labels 1 to 15 have a single-line border and centred text; the credit line
            // has none and starts at the left.
            if (row.number == 16) {
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            } else {
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setLineWidth(1);
            }
            setColour(*label, QPalette::WindowText, row.fore);
            w = label;
            break;
        }
        case Kind::Image: {
            w = new PictureBox(parent, pictures, row.number);
            w->setAccessibleName(screen_reader::pictureName(row.number));
            w->setAccessibleDescription(screen_reader::pictureDescription(row.number));
            break;
        }
        }
        surface_.add(row.kind, row.number, w);
        w->setObjectName(QString::fromUtf8(design::kindName(row.kind)) +
                         QString::number(row.number));
        if (row.kind != Kind::Image) {
            w->setAutoFillBackground(true);
            setColour(*w, QPalette::Window, row.back);
        }
        w->setGeometry(pixelRect(row));
        w->raise();
    }

    // Fonts last, and the frames' titles after their fonts: the first use of a font
    // waits for the toolkit's font database, which is filled beside the work above
    // (StartUp::showWindow).
    for (const design::Row* row : order) {
        QWidget* w = surface_.widget(row->kind, row->number);
        if (row->fontPixels > 0)
            w->setFont(designFont(row->fontPixels));
        if (row->kind == Kind::Frame)
            static_cast<FrameBox*>(w)->setTitle(QString::fromUtf8(row->caption));
    }

    using namespace numbering;
    // One exclusive group per frame: the level choice and the answer choice never touch.
    auto* levels = new QButtonGroup(this);
    for (int level = 1; level <= kLevels; ++level)
        levels->addButton(surface_.button(Kind::Option, levelOption(level)));
    auto* answers = new QButtonGroup(this);
    for (int answer = 0; answer < 4; ++answer)
        answers->addButton(surface_.button(Kind::Option, answerOption(answer)));
}

void Form1::setTabOrder() {
    std::vector<const design::Row*> rows;
    for (const design::Row& row : design::rows())
        if (row.tabIndex >= 0)
            rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    // Frames and labels take no focus; the chain runs over the buttons.
    QWidget* previous = nullptr;
    for (const design::Row* row : rows) {
        if (row->kind != Kind::Command && row->kind != Kind::Option)
            continue;
        QWidget* w = surface_.widget(row->kind, row->number);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (const design::Row& row : design::rows())
        if (row.kind == Kind::Frame)
            surface_.widget(Kind::Frame, row.number)->setFocusPolicy(Qt::NoFocus);
}

void Form1::bindEvents() {
    const auto on = [this](Kind kind, int number, void (Quiz::*handler)()) {
        connect(surface_.button(kind, number), &QAbstractButton::clicked, this,
                [this, kind, number, handler] {
                    (quiz_.*handler)();
                    tellScreenReader();
                    settleFocus(kind, number);
                });
    };
    using namespace numbering;
    on(Kind::Command, kGradeCommand, &Quiz::Command1_Click);
    on(Kind::Command, kStepCommand, &Quiz::Command2_Click);
    on(Kind::Command, kOkCommand, &Quiz::Command3_Click);
    on(Kind::Option, 1, &Quiz::Option1_Click);
    on(Kind::Option, 2, &Quiz::Option2_Click);
    on(Kind::Option, 3, &Quiz::Option3_Click);
}

// "Ok" leads to the level buttons, "начать" and "ввод" to the answer buttons (the
// selected one, where the arrow keys change the answer), the last "ввод" to "оценка",
// and "оценка" back to "Ok". A level click leaves the focus where the pupil put it.
void Form1::settleFocus(Kind kind, int number) {
    using namespace numbering;
    const auto selectedOr = [this](int first, int last) -> QWidget* {
        for (int i = first; i <= last; ++i)
            if (surface_.button(Kind::Option, i)->isChecked())
                return surface_.button(Kind::Option, i);
        return surface_.button(Kind::Option, first);
    };
    QWidget* next = nullptr;
    if (kind == Kind::Command && number == kOkCommand)
        next = selectedOr(levelOption(1), levelOption(kLevels));
    else if (kind == Kind::Command && number == kStepCommand)
        next = quiz_.runOver() ? surface_.widget(Kind::Command, kGradeCommand)
                               : selectedOr(answerOption(0), answerOption(3));
    else if (kind == Kind::Command && number == kGradeCommand)
        next = surface_.widget(Kind::Command, kOkCommand);
    if (next != nullptr && next->isVisible() && next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
}

void Form1::tellScreenReader() {
    using namespace numbering;
    for (int answer = 0; answer < 4; ++answer) {
        QAbstractButton* button = surface_.button(Kind::Option, answerOption(answer));
        setName(button, screen_reader::answerButtonName(
                            button->text(), surface_.label(answerLabel(answer))->text()));
    }
    screen_reader::Scene scene;
    for (int n = 1; n <= kQuestionsPerLevel; ++n) {
        QLabel* label = surface_.label(numberLabel(n));
        scene.marks << markOf(*label);
        setName(label, screen_reader::numberLabelName(label->text(), scene.marks.back()));
    }

    scene.questionShown = quiz_.questionShown();
    scene.runOver = quiz_.runOver();
    // The press that showed a question judged the one before it, and the press that
    // ended the run judged the last.
    const int judged = scene.runOver ? scene.questionShown : scene.questionShown - 1;
    if (judged >= 1)
        scene.judgedLabelName = surface_.label(numberLabel(judged))->accessibleName();
    if (scene.questionShown >= 1)
        scene.numberCaption = surface_.label(numberLabel(scene.questionShown))->text();
    scene.questionText = surface_.label(kQuestionLabel)->text();
    scene.seenPicture = surface_.seenPicture();
    scene.okCaption = surface_.button(Kind::Command, kOkCommand)->text();
    for (int level = 1; level <= kLevels; ++level)
        scene.levelChosen |= surface_.button(Kind::Option, levelOption(level))->isChecked();
    const screen_reader::Narration told = screen_reader::narrate(scene);
    for (int level = 1; level <= kLevels; ++level)
        setDescription(surface_.widget(Kind::Option, levelOption(level)), told.levels[level - 1]);
    for (int answer = 0; answer < 4; ++answer)
        setDescription(surface_.widget(Kind::Option, answerOption(answer)), told.answers);
    setDescription(surface_.widget(Kind::Command, kGradeCommand), told.gradeButton);
    setName(surface_.widget(Kind::Command, kOkCommand), told.okName);
    setDescription(surface_.widget(Kind::Command, kOkCommand), told.okDescription);
}

// Among the answer buttons an arrow hears the answer alone (reader/).
void Form1::focusMoved(QWidget* old, QWidget* now) {
    QList<QWidget*> answers;
    for (int answer = 0; answer < 4; ++answer)
        answers << surface_.widget(Kind::Option, numbering::answerOption(answer));
    screen_reader::holdBackDescriptionWithin(answers, old, now);
}

// Tab finds nowhere to go on the level buttons before a level is chosen («начать» is
// still disabled): it moves on to the next level button then, without choosing it, so
// that a pupil who cannot see hears why the way on is closed (the level buttons'
// description says so until a level is chosen).
bool Form1::focusNextPrevChild(bool next) {
    using namespace numbering;
    QWidget* before = QApplication::focusWidget();
    const bool found = QWidget::focusNextPrevChild(next);
    if (QApplication::focusWidget() != before || before == nullptr)
        return found;
    for (int level = 1; level <= kLevels; ++level) {
        if (before != surface_.widget(Kind::Option, levelOption(level)))
            continue;
        const int to = (level - 1 + (next ? 1 : kLevels - 1)) % kLevels + 1;
        surface_.widget(Kind::Option, levelOption(to))
            ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return found;
}

void Form1::showCentred() {
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    show();
}

} // namespace lp
