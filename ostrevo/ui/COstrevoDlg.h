#pragma once

#include "CConfig.h"
#include "DwellRing.h"
#include "QtTimers.h"
#include "Toolbar.h"
#include "ToolbarImages.h"
#include "ToolbarWindow.h"

#include "platform/MessageTarget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace ostrevo {

// The window message a second start posts to the running toolbar: the system command restore.
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uintptr_t SC_RESTORE = 0xF120;

// What the toolbar window works on besides Qt; the program gives the real ones, tests their stand-ins.
struct DialogServices
{
    platform::DesktopInput& desktop;
    platform::Monitors& monitors;
    platform::SettingsStore& store;
    platform::SoundPlayer& sounds;
    TessalyFinder& tessaly;
    bool canUseSendInput = true;
};

// One slot button: a flat button that shows only its picture, centred. Its accessible name says its action;
// for assistive technology the on/off and click buttons are checkable, checked while dwelling is on or
// while theirs is the default, and their one action is a press, as a click. Its own check state is not
// Qt's: a press must reach the toolbar's logic, which alone decides the state.
class SlotButton final : public QAbstractButton
{
public:
    SlotButton(QWidget* parent, bool hasState);
    void SetPicture(const QPixmap& picture);
    // The picture's state in words and as checked.
    void SetState(bool checked, const QString& description);
    bool HasState() const { return hasState; }
    bool IsChecked() const { return checked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    bool hasState;
    bool checked = false;
};

// The toolbar window of Ostrevo: a frameless tool window titled "Ostrevo" with the eight slots, on top as
// FloatMode says, moved by mouse or by dwell. It hosts the toolbar's logic (Toolbar) and its timers, and
// opens the quit question and the options; Tessaly's messages and a second start's reach it through the
// message link. Window thread, except PostMessage.
class COstrevoDlg final : public QWidget, public ToolbarWindow, public platform::MessageTarget
{
    Q_OBJECT

public:
    explicit COstrevoDlg(const DialogServices& services);
    ~COstrevoDlg() override;

    // The toolbar's initialisation; shows the window.
    void Start();
    // A second start asks for the running toolbar: shown, in front and active.
    void BringForward();

    // MessageTarget, any thread: the message is handled on the window thread.
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    Toolbar& Logic() { return *toolbar; }
    CConfig* Options() const { return options; }
    QMessageBox* Question() const { return question; }
    SlotButton* Button(Slot slot) const { return buttons[static_cast<std::size_t>(slot)]; }
    const ButtonImages& Shown() const { return shown; }
    const DwellRing& Ring() const { return ring; }

    // ToolbarWindow
    void PlaceWindow(const platform::Rect& rect, bool expanded) override;
    void LoadImages(int appSize) override;
    void TargetSizeSet(bool large) override;
    void ShowDwellProgress(platform::Point pointer, int done, int total) override;
    void ShowImages(const ButtonImages& images) override;
    void DefaultActionSet(int) override {}
    void SetTopmost(bool topmost) override;
    void RaiseTopmost() override;
    void SetMouseCapture(bool captured) override;
    void SettingsSaved() override {}
    void AskQuit(const std::string& text, const std::string& caption) override;
    void OpenOptions() override;
    void CloseOptions() override;
    void Pump() override;
    void EndDialog() override;

Q_SIGNALS:
    void ended();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceControls(bool expanded);

    platform::qt::QtTimers timers;
    std::unique_ptr<Toolbar> toolbar;
    ToolbarImages images;
    ButtonImages shown;
    bool imagesLoaded = false;
    int appSize = 1;
    std::array<SlotButton*, 7> buttons{};
    QLabel* moveHandle = nullptr;
    DwellRing ring;
    QPointer<CConfig> options;
    QPointer<QMessageBox> question;
    bool ending = false;
};

} // namespace ostrevo
