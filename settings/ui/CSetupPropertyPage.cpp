#include "CSetupPropertyPage.h"

#include "CNewProfileDlg.h"
#include "ProfileManager.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTranslator>

namespace tessaly {

namespace {

// A language file's own name is its translation of the built-in language's name.
std::optional<std::string> ReadTranslationName(const std::filesystem::path& path)
{
    QTranslator translator;
    if (!translator.load(QString::fromStdString(path.string())))
        return std::nullopt;
    const QString name = translator.translate("StringTable", "English");
    if (name.isEmpty())
        return std::nullopt;
    return name.toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CSetupPropertyPage::CSetupPropertyPage(SettingsSheetHost& host, std::function<void()> refreshSiblings,
                                       QWidget* parent)
    : CSettingsPage(QStringLiteral("Setup"), parent), host(host),
      core(SetupPageCore::Services{host.Program().Profiles(), host.Store(), host.Autostart(),
                                   ReadTranslationName, "tessaly", std::move(refreshSiblings),
                                   [&host](bool on) { host.SetNewsTimer(on); }})
{
    auto* options = Control<QGroupBox>(1151, PageRect(7, 7, 130, 100));
    options->setTitle(QStringLiteral("Options"));
    runAtStartup = Control<QCheckBox>(1060, PageRect(14, 19, 116, 10));
    runAtStartup->setText(QStringLiteral("&Run At Startup"));
    runMinimized = Control<QCheckBox>(1061, PageRect(14, 31, 116, 10));
    runMinimized->setText(QStringLiteral("Run &Minimized"));
    closeToTray = Control<QCheckBox>(1062, PageRect(14, 43, 116, 10));
    closeToTray->setText(QStringLiteral("Close to &Tray"));
    useMiniPanel = Control<QCheckBox>(1080, PageRect(14, 55, 116, 10));
    useMiniPanel->setText(QStringLiteral("&Use Mini Panel"));
    periodicNews = Control<QCheckBox>(1149, PageRect(14, 67, 116, 10));
    periodicNews->setText(QStringLiteral("&Periodic check for news"));
    auto* languageLabel = Control<QLabel>(1152, PageRect(14, 81, 40, 8));
    languageLabel->setText(QStringLiteral("Languag&e:"));
    language = Control<QComboBox>(1017, PageRect(56, 79, 74, 14));
    languageLabel->setBuddy(language);

    auto* profileGroup = Control<QGroupBox>(1153, PageRect(144, 7, 133, 152));
    profileGroup->setTitle(QStringLiteral("Profiles"));
    auto* currentLabel = Control<QLabel>(1154, PageRect(151, 19, 52, 8));
    currentLabel->setText(QStringLiteral("Current profile: "));
    currentProfile = Control<QLabel>(1103, PageRect(204, 19, 70, 8));
    profiles = Control<QListWidget>(1035, PageRect(151, 31, 70, 120));
    auto button = [this](int id, const char* text, int y) {
        auto* b = Control<QPushButton>(id, PageRect(226, y, 46, 14));
        b->setText(QString::fromLatin1(text));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* newButton = button(1101, "&New...", 31);
    QPushButton* loadButton = button(1104, "&Load", 49);
    QPushButton* saveButton = button(1064, "&Save", 67);
    deleteButton = button(1065, "&Delete", 85);
    QPushButton* defaultsButton = button(1063, "De&faults", 103);
    auto* aboutButton = Control<QPushButton>(1034, PageRect(7, 115, 60, 14));
    aboutButton->setText(QStringLiteral("&About..."));
    aboutButton->setAutoDefault(false);
    auto* newsButton = Control<QPushButton>(1150, PageRect(75, 115, 60, 14));
    newsButton->setText(QStringLiteral("Ne&ws..."));
    newsButton->setAutoDefault(false);
    logo = Control<QWidget>(1144, PageRect(7, 137, 130, 40));
    logo->hide();

    connect(runAtStartup, &QCheckBox::clicked, this, [this](bool on) {
        core.OnRunAtStartup(on);
        ShowState();
    });
    connect(runMinimized, &QCheckBox::clicked, this, [this](bool on) { core.OnRunMinimized(on); });
    connect(closeToTray, &QCheckBox::clicked, this, [this](bool on) { core.OnCloseToTray(on); });
    connect(useMiniPanel, &QCheckBox::clicked, this, [this](bool on) { core.OnUseMiniPanel(on); });
    connect(periodicNews, &QCheckBox::clicked, this, [this](bool on) {
        core.OnPeriodicNews(on);
        ShowState();
    });
    connect(language, &QComboBox::activated, this, [this](int item) { core.OnLanguageChanged(item); });
    connect(profiles, &QListWidget::currentRowChanged, this, [this](int row) {
        core.OnSelectionChanged(row);
        ShowState();
    });
    connect(newButton, &QPushButton::clicked, this, &CSetupPropertyPage::OnNew);
    const auto run = [this](void (SetupPageCore::*handler)()) {
        return [this, handler] {
            (core.*handler)();
            ShowState();
            this->host.RefreshProfileCombo();
        };
    };
    connect(loadButton, &QPushButton::clicked, this, run(&SetupPageCore::OnLoad));
    connect(saveButton, &QPushButton::clicked, this, run(&SetupPageCore::OnSave));
    connect(deleteButton, &QPushButton::clicked, this, run(&SetupPageCore::OnDelete));
    connect(defaultsButton, &QPushButton::clicked, this, run(&SetupPageCore::OnDefaults));
    connect(aboutButton, &QPushButton::clicked, this, [this] { this->host.ShowAbout(); });
    connect(newsButton, &QPushButton::clicked, this, &CSetupPropertyPage::OnNews);
}

void CSetupPropertyPage::OnInitDialog()
{
    core.OnInitDialog();
    ShowState();
}

void CSetupPropertyPage::ShowState()
{
    const QSignalBlocker blockList(profiles);
    const QSignalBlocker blockLanguage(language);
    const SetupPageCore::OptionBoxes& boxes = core.Boxes();
    runAtStartup->setChecked(boxes.runAtStartup);
    runMinimized->setChecked(boxes.runMinimized);
    closeToTray->setChecked(boxes.closeToTray);
    useMiniPanel->setChecked(boxes.useMiniPanel);
    periodicNews->setChecked(boxes.periodicNews);

    language->clear();
    for (const LanguageBox::Item& item : core.Languages().items)
        language->addItem(Text(item.text), item.entry);
    language->setCurrentIndex(core.Languages().selected.value_or(-1));

    const ProfileList& list = core.List();
    QStringList names;
    for (const std::string& name : list.Names())
        names.push_back(Text(name));
    QStringList shown;
    for (int i = 0; i < profiles->count(); ++i)
        shown.push_back(profiles->item(i)->text());
    if (shown != names) {
        profiles->clear();
        profiles->addItems(names);
    }
    profiles->setCurrentRow(list.Selected().value_or(-1));

    // Focus leaves the button before it is greyed out, so the keyboard is not stranded on it.
    if (!core.IsDeleteEnabled() && deleteButton->hasFocus())
        focusNextChild();
    deleteButton->setEnabled(core.IsDeleteEnabled());
    currentProfile->setText(Text(core.CurrentProfileLabel()));
}

void CSetupPropertyPage::OnNew()
{
    std::optional<std::string> name;
    if (askName) {
        name = askName();
    } else {
        CNewProfileDlg dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            name = dialog.Name().toStdString();
    }
    if (!name)
        return;
    core.OnNew(*name);
    ShowState();
    host.RefreshProfileCombo();
}

void CSetupPropertyPage::OnNews()
{
    if (host.ShowNews())
        return;
    // A run without a news window (no web view, no news server) says so on the button itself.
    auto* button = findChild<QPushButton*>(QStringLiteral("control1150"));
    button->setToolTip(QStringLiteral("There is no news window in this run."));
    button->setEnabled(false);
}

void CSetupPropertyPage::OnQuerySiblings(std::uintptr_t code, std::intptr_t)
{
    if (code != SiblingRefreshCode)
        return;
    core.OnSiblingRefresh();
    ShowState();
}

void CSetupPropertyPage::paintEvent(QPaintEvent* event)
{
    CSettingsPage::paintEvent(event);
    QPainter painter(this);
    host.PaintLogo(painter, logo->geometry().topLeft());
}

} // namespace tessaly
