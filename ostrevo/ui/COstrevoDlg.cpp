#include "COstrevoDlg.h"

#include "CConfig.h"
#include "SvgArtwork.h"
#include "TargetStyle.h"
#include "ToolbarGeometry.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace ostrevo {

namespace {

const QColor Face(212, 208, 200);

platform::Point Global(const QMouseEvent* event)
{
    const QPoint point = event->globalPosition().toPoint();
    return platform::Point{point.x(), point.y()};
}

// What each button does, as assistive technology reads it; the pictures' captions are in capitals.
struct SlotName
{
    Slot slot;
    const char* name;
    const char* action; // the click a click button makes, else empty
};
constexpr SlotName SlotNames[] = {
    {Slot::OnOff, QT_TRANSLATE_NOOP("COstrevoDlg", "Dwell clicking"), ""},
    {Slot::Single, QT_TRANSLATE_NOOP("COstrevoDlg", "Left click"),
     QT_TRANSLATE_NOOP("COstrevoDlg", "a left click")},
    {Slot::Double, QT_TRANSLATE_NOOP("COstrevoDlg", "Double click"),
     QT_TRANSLATE_NOOP("COstrevoDlg", "a double click")},
    {Slot::Drag, QT_TRANSLATE_NOOP("COstrevoDlg", "Drag"), QT_TRANSLATE_NOOP("COstrevoDlg", "a drag")},
    {Slot::Right, QT_TRANSLATE_NOOP("COstrevoDlg", "Right click"),
     QT_TRANSLATE_NOOP("COstrevoDlg", "a right click")},
    {Slot::Options, QT_TRANSLATE_NOOP("COstrevoDlg", "Options"), ""},
    {Slot::Quit, QT_TRANSLATE_NOOP("COstrevoDlg", "Quit Ostrevo"), ""},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("COstrevoDlg", text);
}

QString ClickState(ButtonLook look, const char* action)
{
    const QString what = Tr(action);
    switch (look) {
    case ButtonLook::Armed:
        //: %1 is a click such as "a left click".
        return Tr(QT_TRANSLATE_NOOP("COstrevoDlg",
                                    "Armed: the next dwell makes %1; choose it again to make it the default"))
            .arg(what);
    case ButtonLook::Default:
        //: %1 is a click such as "a left click".
        return Tr(QT_TRANSLATE_NOOP("COstrevoDlg", "Default: every dwell makes %1")).arg(what);
    case ButtonLook::Normal:
        break;
    }
    //: %1 is a click such as "a left click".
    return Tr(QT_TRANSLATE_NOOP("COstrevoDlg", "Arms %1 for the next dwell")).arg(what);
}

// A slot button as assistive technology sees it: a button with its own check state and one action, press.
class SlotButtonAccessible final : public QAccessibleWidget
{
public:
    explicit SlotButtonAccessible(SlotButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* button = static_cast<const SlotButton*>(widget());
        state.checkable = button->HasState();
        state.checked = button->HasState() && button->IsChecked();
        state.pressed = button->isDown();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            static_cast<SlotButton*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* SlotButtonFactory(const QString&, QObject* object)
{
    if (auto* button = dynamic_cast<SlotButton*>(object))
        return new SlotButtonAccessible(button);
    return nullptr;
}

} // namespace

SlotButton::SlotButton(QWidget* parent, bool hasState) : QAbstractButton(parent), hasState(hasState)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt's accessibility owns the interfaces the factory makes; installed once for the program.
    static const bool installed = (QAccessible::installFactory(SlotButtonFactory), true);
    (void)installed;
}

void SlotButton::SetPicture(const QPixmap& shownPicture)
{
    picture = shownPicture;
    update();
}

void SlotButton::SetState(bool nowChecked, const QString& description)
{
    if (checked != nowChecked) {
        checked = nowChecked;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void SlotButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Face);
    const QSizeF shown = picture.deviceIndependentSize();
    const QPoint origin(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2));
    painter.drawPixmap(origin + (isDown() ? QPoint(1, 1) : QPoint()), picture);
    painter.setPen(isDown() ? QColor(64, 64, 64) : QColor(255, 255, 255));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(isDown() ? QColor(255, 255, 255) : QColor(64, 64, 64));
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

COstrevoDlg::COstrevoDlg(const DialogServices& services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timers([this](int id) { toolbar->OnTimer(id); })
{
    // Tessaly finds the toolbar by this title.
    setWindowTitle(QStringLiteral("Ostrevo"));
    // The quit question and the options carry it too, in the window manager's lists.
    QApplication::setWindowIcon(tessaly::ArtworkIcon(QStringLiteral("org.quillon.Ostrevo")));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Face);
    setPalette(background);

    toolbar = std::make_unique<Toolbar>(ToolbarServices{*this, services.desktop, timers, services.monitors,
                                                        services.store, services.sounds, services.tessaly},
                                        services.canUseSendInput);
    static constexpr Slot slotOrder[] = {Slot::OnOff, Slot::Single,  Slot::Double, Slot::Drag,
                                         Slot::Right, Slot::Options, Slot::Quit};
    for (const Slot slot : slotOrder) {
        auto* button = new SlotButton(this, slot != Slot::Options && slot != Slot::Quit);
        for (const SlotName& named : SlotNames)
            if (named.slot == slot)
                button->setAccessibleName(Tr(named.name));
        connect(button, &QAbstractButton::clicked, this, [this, slot] { toolbar->OnButtonClicked(slot); });
        buttons[static_cast<std::size_t>(slot)] = button;
    }
    moveHandle = new QLabel(this);
    // The handle passes the mouse through, so a press on it moves the toolbar like the background does.
    moveHandle->setAttribute(Qt::WA_TransparentForMouseEvents);
    moveHandle->setAccessibleName(tr("Move handle"));
    moveHandle->setAccessibleDescription(tr("Drag here, or dwell with a drag, to move the toolbar"));
    Button(Slot::Options)->setAccessibleDescription(tr("Opens Ostrevo's options"));
    Button(Slot::Quit)->setAccessibleDescription(tr("Asks whether to quit Ostrevo"));
}

COstrevoDlg::~COstrevoDlg()
{
    if (options)
        delete options.data();
}

void COstrevoDlg::Start()
{
    toolbar->Start();
    show();
}

void COstrevoDlg::BringForward()
{
    if (ending)
        return;
    show();
    raise();
    activateWindow();
}

void COstrevoDlg::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    QMetaObject::invokeMethod(
        this,
        [this, message, wParam, lParam] {
            if (message == WM_SYSCOMMAND && wParam == SC_RESTORE)
                BringForward();
            else
                toolbar->OnMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
}

void COstrevoDlg::LoadImages(int newAppSize)
{
    appSize = newAppSize;
    images.Load(appSize, devicePixelRatioF());
    imagesLoaded = true;
    moveHandle->setPixmap(images.Get(Picture::Move, ButtonLook::Normal));
}

void COstrevoDlg::TargetSizeSet(bool large)
{
    // The options and the quit question follow the application's style.
    platform::qt::ApplyTargetSize(platform::qt::TargetPx(large));
}

void COstrevoDlg::ShowDwellProgress(platform::Point pointer, int done, int total)
{
    ring.Show(QPoint(pointer.x, pointer.y), done, total);
}

void COstrevoDlg::ShowImages(const ButtonImages& state)
{
    shown = state;
    Button(Slot::OnOff)
        ->SetState(state.dwellOn, state.dwellOn ? tr("On: a resting pointer clicks")
                                                : tr("Off: only this button reacts to a dwell"));
    const std::pair<Slot, ButtonLook> looks[] = {{Slot::Single, state.single},
                                                 {Slot::Double, state.doubleClick},
                                                 {Slot::Drag, state.drag},
                                                 {Slot::Right, state.right}};
    for (const auto& [slot, look] : looks)
        for (const SlotName& named : SlotNames)
            if (named.slot == slot)
                Button(slot)->SetState(look == ButtonLook::Default, ClickState(look, named.action));
    // The settings set the default before the images of the size are loaded.
    if (!imagesLoaded)
        return;
    Button(Slot::OnOff)
        ->SetPicture(images.Get(state.dwellOn ? Picture::On : Picture::Off, ButtonLook::Normal));
    Button(Slot::Single)->SetPicture(images.Get(Picture::Single, state.single));
    Button(Slot::Double)->SetPicture(images.Get(Picture::Double, state.doubleClick));
    Button(Slot::Drag)->SetPicture(images.Get(Picture::Drag, state.drag));
    Button(Slot::Right)->SetPicture(images.Get(Picture::Right, state.right));
    Button(Slot::Options)->SetPicture(images.Get(Picture::Setup, ButtonLook::Normal));
    Button(Slot::Quit)->SetPicture(images.Get(Picture::Exit, ButtonLook::Normal));
}

void COstrevoDlg::PlaceWindow(const platform::Rect& rect, bool expanded)
{
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setFixedSize(rect.right - rect.left, rect.bottom - rect.top);
    PlaceControls(expanded);
}

void COstrevoDlg::PlaceControls(bool expanded)
{
    const Size button = toolbar->Button();
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const platform::Rect slot = SlotRect(static_cast<Slot>(k), button);
        buttons[k]->setGeometry(slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top);
        buttons[k]->setVisible(k == 0 || expanded);
    }
    const platform::Rect picture = MovePictureRect(button, PictureSize(appSize));
    moveHandle->setGeometry(picture.left, picture.top, picture.right - picture.left,
                            picture.bottom - picture.top);
    moveHandle->setVisible(expanded);
}

void COstrevoDlg::SetTopmost(bool topmost)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    const bool visible = isVisible();
    // Changing the flags hides the window; it comes back where it was.
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible)
        show();
}

void COstrevoDlg::RaiseTopmost()
{
    raise();
}

void COstrevoDlg::SetMouseCapture(bool captured)
{
    if (captured)
        grabMouse();
    else
        releaseMouse();
}

void COstrevoDlg::AskQuit(const std::string& text, const std::string& caption)
{
    // The toolbar's core keeps its texts in English; they are translated here, where they are shown.
    question = new QMessageBox(QMessageBox::Question, QCoreApplication::translate("Toolbar", caption.c_str()),
                               QCoreApplication::translate("Toolbar", text.c_str()),
                               QMessageBox::Yes | QMessageBox::No, this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal: the toolbar's buttons wait while the timer and the dwell clicks go on.
    connect(question, &QMessageBox::finished, this,
            [this](int result) { toolbar->QuitAnswered(result == QMessageBox::Yes); });
    question->open();
}

void COstrevoDlg::OpenOptions()
{
    options = new CConfig(*toolbar);
    connect(options, &QObject::destroyed, this, [this] { toolbar->OptionsClosed(); });
    options->show();
}

void COstrevoDlg::CloseOptions()
{
    if (options)
        options->close();
}

void COstrevoDlg::Pump()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void COstrevoDlg::EndDialog()
{
    ending = true;
    if (question) {
        question->disconnect(this);
        question->close();
    }
    close();
    Q_EMIT ended();
}

void COstrevoDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolbar->OnMouseDown(Global(event));
}

void COstrevoDlg::mouseMoveEvent(QMouseEvent* event)
{
    toolbar->OnMouseMove(Global(event));
}

void COstrevoDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolbar->OnMouseUp(Global(event));
}

void COstrevoDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        toolbar->OnDialogKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

void COstrevoDlg::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the window manager): as the dialog keys do, without saving.
    if (!ending)
        toolbar->OnDialogKey();
    event->accept();
}

} // namespace ostrevo
