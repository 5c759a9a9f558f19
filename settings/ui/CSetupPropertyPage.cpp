#include "CSetupPropertyPage.h"

#include "CNewProfileDlg.h"
#include "LanguageFile.h"
#include "LargeTargets.h"
#include "ProfileManager.h"
#include "RunningProgram.h"
#include "SettingsSheetHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTranslator>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// A language file's own name; a file of another program, a broken or an unfinished one gives none.
std::optional<std::string> ReadTranslationName(const std::filesystem::path& path)
{
    QTranslator translator;
    if (!platform::qt::LoadLanguageFile(translator, QString::fromStdString(path.string())))
        return std::nullopt;
    return platform::qt::LanguageName(translator).toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CSetupPropertyPage::CSetupPropertyPage(SettingsSheetHost& host, std::function<void()> refreshSiblings,
                                       QWidget* parent)
    : CSettingsPage(QStringLiteral("Setup"), tr("Setup"), parent), host(host),
      core(SetupPageCore::Services{host.Program().Profiles(), host.Store(), host.Autostart(),
                                   ReadTranslationName, "tessaly", std::move(refreshSiblings),
                                   [&host](bool on) { host.SetNewsTimer(on); },
                                   host.Program().ProgramData() / LanguageFolder})
{
    auto* options = Control<QGroupBox>(1151);
    options->setTitle(tr("Options"));
    auto* optionsColumn = new QVBoxLayout(options);
    const auto box = [this, options, optionsColumn](int id, const QString& text) {
        auto* b = Control<QCheckBox>(id, options);
        b->setText(text);
        optionsColumn->addWidget(b);
        return b;
    };
    runAtStartup = box(1060, tr("&Run At Startup"));
    runMinimized = box(1061, tr("Run &Minimized"));
    closeToTray = box(1062, tr("Close to &Tray"));
    useMiniPanel = box(1080, tr("&Use Mini Panel"));
    periodicNews = box(1149, tr("&Periodic check for news"));
    largeTargets = box(LargeTargetsId, tr("Lar&ge targets"));
    largeTargets->setAccessibleDescription(tr("Makes every control at least 44 pixels wide and high"));
    auto* languageLabel = Control<QLabel>(1152, options);
    languageLabel->setText(tr("Languag&e:"));
    language = Control<QComboBox>(1017, options);
    languageLabel->setBuddy(language);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language, 1);
    optionsColumn->addLayout(languageRow);

    auto* profileGroup = Control<QGroupBox>(1153);
    profileGroup->setTitle(tr("Profiles"));
    auto* currentLabel = Control<QLabel>(1154, profileGroup);
    currentLabel->setText(tr("Current profile: "));
    currentProfile = Control<QLabel>(1103, profileGroup);
    currentProfile->setAccessibleName(tr("Current profile"));
    profiles = Control<QListWidget>(1035, profileGroup);
    profiles->setAccessibleName(tr("Profiles"));
    auto* buttons = new QVBoxLayout;
    const auto button = [this, profileGroup, buttons](int id, const QString& text) {
        auto* b = Control<QPushButton>(id, profileGroup);
        b->setText(text);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* newButton = button(1101, tr("&New..."));
    QPushButton* loadButton = button(1104, tr("&Load"));
    loadButton->setAccessibleDescription(tr("Loads the profile selected in the list"));
    QPushButton* saveButton = button(1064, tr("&Save"));
    saveButton->setAccessibleDescription(tr("Saves the settings as the profile selected in the list"));
    deleteButton = button(1065, tr("&Delete"));
    deleteButton->setAccessibleDescription(tr("Deletes the profile selected in the list"));
    QPushButton* defaultsButton = button(1063, tr("De&faults"));
    defaultsButton->setAccessibleDescription(
        tr("Puts every setting of the current profile back to its default"));
    buttons->addStretch(1);
    auto* current = new QHBoxLayout;
    current->addWidget(currentLabel);
    current->addWidget(currentProfile, 1);
    auto* listAndButtons = new QHBoxLayout;
    listAndButtons->addWidget(profiles, 1);
    listAndButtons->addLayout(buttons);
    auto* profileColumn = new QVBoxLayout(profileGroup);
    profileColumn->addLayout(current);
    profileColumn->addLayout(listAndButtons, 1);

    auto* aboutButton = Control<QPushButton>(1034);
    aboutButton->setText(tr("&About..."));
    aboutButton->setAutoDefault(false);
    newsButton = Control<QPushButton>(1150);
    newsButton->setText(tr("Ne&ws..."));
    newsButton->setAutoDefault(false);
    auto* pointingButton = Control<QPushButton>(PointingTestId);
    pointingButton->setText(tr("Po&inting Test..."));
    pointingButton->setAccessibleDescription(tr("Measures how well you point and suggests settings"));
    pointingButton->setAutoDefault(false);
    logo = Control<QWidget>(1144);
    logo->setMinimumHeight(LogoHeightPx);

    auto* windows = new QHBoxLayout;
    windows->addWidget(aboutButton);
    windows->addWidget(newsButton);
    auto* left = new QVBoxLayout;
    left->addWidget(options);
    left->addLayout(windows);
    left->addWidget(pointingButton);
    left->addWidget(logo);
    // Says why the news option is greyed out where no news server is set up.
    noNewsServer = Control<QLabel>(NoNewsServerId);
    noNewsServer->setWordWrap(true);
    noNewsServer->setText(
        tr("No news server is set up for this copy of Tessaly, so it does not check for news."));
    noNewsServer->hide();
    left->addWidget(noNewsServer);
    // How this run moves the pointer and reads the keys, and what it cannot do here.
    inputBackend = Control<QLabel>(InputBackendId);
    inputBackend->setWordWrap(true);
    inputBackend->setText(Text(host.InputBackendText()));
    inputBackend->setVisible(!host.InputBackendText().empty());
    left->addWidget(inputBackend);
    left->addStretch(1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addWidget(profileGroup, 1);

    connect(runAtStartup, &QCheckBox::clicked, this, [this](bool on) {
        core.OnRunAtStartup(on);
        ShowState();
    });
    connect(runMinimized, &QCheckBox::clicked, this, [this](bool on) { core.OnRunMinimized(on); });
    connect(closeToTray, &QCheckBox::clicked, this, [this](bool on) { core.OnCloseToTray(on); });
    connect(useMiniPanel, &QCheckBox::clicked, this, [this](bool on) { core.OnUseMiniPanel(on); });
    connect(largeTargets, &QCheckBox::clicked, this,
            [this](bool on) { SetLargeTargets(this->host.Store(), on); });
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
    connect(pointingButton, &QPushButton::clicked, this, [this] { this->host.OpenPointingTest(); });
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
    largeTargets->setChecked(platform::qt::CurrentTargetPx() == platform::qt::LargeTargetPx);
    // Without a news server the option can do nothing: it is shown off and greyed, and the note says why.
    const bool newsServer = !host.Program().NewsServerMissing();
    periodicNews->setChecked(boxes.periodicNews && newsServer);
    periodicNews->setEnabled(newsServer);
    newsButton->setEnabled(newsButton->isEnabled() && newsServer);
    noNewsServer->setVisible(!newsServer);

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
    button->setToolTip(tr("There is no news window in this run."));
    button->setAccessibleDescription(button->toolTip());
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
    host.PaintLogo(painter, logo->geometry());
}

} // namespace tessaly
