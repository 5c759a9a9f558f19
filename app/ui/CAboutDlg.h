#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace tessaly {

class CHyperLink;

// The About box "About Tessaly": the icon, the version text and the link to the help that comes with the
// program. Window thread only.
class CAboutDlg final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int VersionMajor = 3;
    static constexpr int VersionMinor = 3;
    static constexpr int BuildNumber = 39;
    static constexpr const char* LinkText = "Tessaly Help";

    // helpPage: the help's index page, which openHelp shows (in the browser or a window of its own).
    explicit CAboutDlg(QWidget* parent = nullptr, const QString& helpPage = {},
                       std::function<void()> openHelp = {});

    // "Tessaly Version 3.3  Build 39", from the string table.
    static QString VersionText();
    QLabel* VersionLabel() const { return versionLabel; }
    CHyperLink* Link() const { return link; }

private:
    QLabel* versionLabel = nullptr;
    CHyperLink* link = nullptr;
};

} // namespace tessaly
