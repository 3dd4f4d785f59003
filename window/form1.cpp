#include "form1.h"

#include "controls.h"
#include "design.h"
#include "picture_decoder.h"
#include "picture_set.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace lp {

namespace {

// A design colour as 0x00BBGGRR, or a system colour (top bit set) from the palette.
QColor qColor(Colour colour) {
    if (colour == design::kSystemHighlight)
        return QApplication::palette().color(QPalette::Highlight);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Every font of the window is "MS Sans Serif", bold, at a pixel size; where that face
// is missing the application's substitution picks a free face with Cyrillic.
// The face has every character the window shows (a test checks), so no fallback faces
// are looked for, which spares the start a search through every installed font.
QFont designFont(int pixels) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// To a screen reader the window is a window (not a bare panel); pictures and option
// buttons have interfaces of their own.
QAccessibleInterface* accessibleInterface(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<Form1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return accessibleControl(object);
}

QRect pixelRect(const design::ControlRow& row) {
    return {design::pixels(row.left), design::pixels(row.top), design::pixels(row.width),
            design::pixels(row.height)};
}

void setColour(QWidget& w, QPalette::ColorRole role, QColor colour) {
    QPalette pal = w.palette();
    pal.setColor(role, colour);
    w.setPalette(pal);
}

} // namespace

Form1::Form1(PictureSource* pictures) : quiz_(*this) {
    static const bool accessibleFactory = (QAccessible::installFactory(accessibleInterface), true);
    (void)accessibleFactory;
    setWindowTitle(QString::fromUtf8(design::kForm1.Caption.data(),
                                     qsizetype(design::kForm1.Caption.size())));
    resize(design::pixels(design::kForm1.Width), design::pixels(design::kForm1.Height));
    setWindowIcon(QIcon(QStringLiteral(":/icon/light-phenomena.ico")));
    setAutoFillBackground(true);
    setColour(*this, QPalette::Window, qColor(design::kForm1.BackColor));

    // The pictures come from the decoder that started with the program when it decodes
    // at this window's device pixel ratio or can be told to; a window made without one
    // starts its own. Either way each picture is taken when it is first painted.
    const qreal ratio = devicePixelRatioF();
    if (pictures == nullptr ||
        !(qFuzzyCompare(pictures->devicePixelRatio(), ratio) || pictures->retarget(ratio))) {
        ownPictures_ = std::make_unique<PictureDecoder>(ratio);
        pictures = ownPictures_.get();
    }
    createControls(*pictures);
    setTabOrder();
    bindEvents();
    quiz_.Form_Load();

    // The keyboard focus starts on the first button of the tab order that takes it.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden() && w->isEnabledTo(this)) {
            w->setFocus();
            break;
        }
    }
}

Form1::~Form1() = default;

void Form1::createControls(PictureSource& pictures) {
    const auto rows = design::controls();
    // Rows run from the top of each container's stacking order to the bottom; creating
    // them bottom first puts each later one above the earlier ones. The window's own
    // controls come first, so that the frames exist before the controls they hold.
    std::vector<const design::ControlRow*> order;
    for (bool inFrame : {false, true})
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if ((it->container != 0) == inFrame)
                order.push_back(&*it);
    for (const design::ControlRow* rowPtr : order) {
        const design::ControlRow& row = *rowPtr;
        QWidget* parent = row.container == 0 ? static_cast<QWidget*>(this)
                                             : frames_[static_cast<std::size_t>(row.container)];
        const auto index = static_cast<std::size_t>(row.number);
        const QString caption =
            QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Frame: {
            auto* frame = new Frame(parent);
            setColour(*frame, QPalette::WindowText, qColor(row.fore));
            frames_[index] = frame;
            w = frame;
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
            setColour(*button, QPalette::Button, qColor(row.back));
            if (row.kind == Kind::Option) {
                setColour(*button, QPalette::ButtonText, qColor(row.fore));
                if (row.container == 1)
                    button->setAccessibleName(qs(design::speech::kLevelButton) + caption);
                options_[index] = button;
            } else {
                commands_[index] = button;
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
            setColour(*label, QPalette::WindowText, qColor(row.fore));
            labels_[index] = label;
            w = label;
            break;
        }
        case Kind::Image: {
            auto* picture = new Picture(parent, pictures, row.number);
            picture->setAccessibleName(PictureSet::accessibleName(row.number));
            picture->setAccessibleDescription(qs(PictureSet::description(row.number)));
            images_[index] = picture;
            w = picture;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(design::kindName(row.kind).data(),
                                             qsizetype(design::kindName(row.kind).size())) +
                         QString::number(row.number));
        if (row.kind != Kind::Image) {
            w->setAutoFillBackground(true);
            setColour(*w, QPalette::Window, qColor(row.back));
        }
        w->setGeometry(pixelRect(row));
        w->raise();
    }

    // Fonts last, and the frames' titles after their fonts: the first use of a font
    // waits for the toolkit's font database, which is filled beside the work above
    // (see runProgram).
    for (const design::ControlRow* row : order) {
        QWidget* w = control(row->kind, row->number);
        if (row->fontPixels > 0)
            w->setFont(designFont(row->fontPixels));
        if (row->kind == Kind::Frame)
            static_cast<Frame*>(w)->setTitle(
                QString::fromUtf8(row->caption.data(), qsizetype(row->caption.size())));
    }

    for (int n = 2; n <= 5; ++n)
        nameAnswerButton(n);
    for (int n = 6; n <= 15; ++n)
        nameNumberLabel(n, kUnmarked);

    // One exclusive group per frame: the level choice and the answer choice never touch.
    auto* levels = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i)
        levels->addButton(options_[static_cast<std::size_t>(i)]);
    auto* answers = new QButtonGroup(this);
    for (int i = 4; i <= 7; ++i)
        answers->addButton(options_[static_cast<std::size_t>(i)]);
}

void Form1::setTabOrder() {
    std::vector<const design::ControlRow*> rows;
    for (const design::ControlRow& row : design::controls())
        if (row.tabIndex >= 0)
            rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    // Frames and labels take no focus; the chain runs over the buttons.
    QWidget* previous = nullptr;
    for (const design::ControlRow* row : rows) {
        if (row->kind != Kind::Command && row->kind != Kind::Option)
            continue;
        QWidget* w = control(row->kind, row->number);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (Frame* frame : frames_)
        if (frame != nullptr)
            frame->setFocusPolicy(Qt::NoFocus);
}

void Form1::bindEvents() {
    const auto on = [this](Kind kind, int number, void (Quiz::*handler)()) {
        connect(static_cast<QAbstractButton*>(control(kind, number)), &QAbstractButton::clicked,
                this, [this, kind, number, handler] {
                    (quiz_.*handler)();
                    settleFocus(kind, number);
                });
    };
    on(Kind::Command, 1, &Quiz::Command1_Click);
    on(Kind::Command, 2, &Quiz::Command2_Click);
    on(Kind::Command, 3, &Quiz::Command3_Click);
    on(Kind::Option, 1, &Quiz::Option1_Click);
    on(Kind::Option, 2, &Quiz::Option2_Click);
    on(Kind::Option, 3, &Quiz::Option3_Click);
}

// "Ok" leads to the level buttons, "начать" and "ввод" to the answer buttons (the
// selected one, where the arrow keys change the answer), the last "ввод" to "оценка",
// and "оценка" back to "Ok". A level click leaves the focus where the pupil put it.
void Form1::settleFocus(Kind kind, int number) {
    const auto selectedOr = [this](int first, int last) -> QWidget* {
        for (int i = first; i <= last; ++i)
            if (options_[std::size_t(i)]->isChecked())
                return options_[std::size_t(i)];
        return options_[std::size_t(first)];
    };
    QWidget* next = nullptr;
    if (kind == Kind::Command && number == 3)
        next = selectedOr(1, 3);
    else if (kind == Kind::Command && number == 2)
        next = commands_[1]->isEnabled() ? commands_[1] : selectedOr(4, 7);
    else if (kind == Kind::Command && number == 1)
        next = commands_[3];
    if (next != nullptr && next->isVisible() && next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
}

void Form1::nameAnswerButton(int answerLabel) {
    const QString letter = options_[std::size_t(answerLabel + 2)]->text();
    const QString answer = labels_[std::size_t(answerLabel)]->text();
    options_[std::size_t(answerLabel + 2)]->setAccessibleName(
        qs(design::speech::kAnswerButton) + letter + (answer.isEmpty() ? QString() : ": " + answer));
}

void Form1::nameNumberLabel(int numberLabel, Colour mark) {
    QString name = qs(design::speech::kNumberLabel) + labels_[std::size_t(numberLabel)]->text();
    if (mark == kRightMark)
        name += qs(design::speech::kRightMark);
    else if (mark == kWrongMark)
        name += qs(design::speech::kWrongMark);
    labels_[std::size_t(numberLabel)]->setAccessibleName(name);
}

void Form1::showCentred() {
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    show();
}

QWidget* Form1::control(Kind kind, int number) const {
    const auto find = [number](const auto& controls) -> QWidget* {
        if (number < 0 || number >= int(controls.size()))
            return nullptr;
        return controls[static_cast<std::size_t>(number)];
    };
    switch (kind) {
    case Kind::Frame: return find(frames_);
    case Kind::Label: return find(labels_);
    case Kind::Image: return find(images_);
    case Kind::Command: return find(commands_);
    case Kind::Option: return find(options_);
    }
    return nullptr;
}

QWidget& Form1::existing(Kind kind, int number) const {
    QWidget* w = control(kind, number);
    if (w == nullptr)
        runtimeError("Control array element does not exist");
    return *w;
}

void Form1::setVisible(Kind kind, int number, bool visible) {
    existing(kind, number).setVisible(visible);
}

void Form1::setEnabled(Kind kind, int number, bool enabled) {
    existing(kind, number).setEnabled(enabled);
}

void Form1::setCaption(Kind kind, int number, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    QWidget& w = existing(kind, number);
    if (kind == Kind::Label) {
        static_cast<QLabel&>(w).setText(text);
        if (number >= 2 && number <= 5)
            nameAnswerButton(number);
    }
    else if (kind == Kind::Command || kind == Kind::Option)
        static_cast<QAbstractButton&>(w).setText(text);
    else
        runtimeError("Object doesn't support this property");
}

void Form1::setBackColor(Kind kind, int number, Colour colour) {
    QWidget& w = existing(kind, number);
    if (kind != Kind::Label)
        runtimeError("Object doesn't support this property");
    setColour(w, QPalette::Window, qColor(colour));
    if (number >= 6 && number <= 15)
        nameNumberLabel(number, colour);
}

bool Form1::value(int option) const {
    return static_cast<QAbstractButton&>(existing(Kind::Option, option)).isChecked();
}

} // namespace lp
