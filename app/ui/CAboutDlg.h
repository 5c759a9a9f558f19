#pragma once

#include <QDialog>

class QLabel;

namespace tessaly {

class CHyperLink;

// The About box "About Tessaly": the icon, the version text and the link to the maker's web site.
// Window thread only.
class CAboutDlg final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int VersionMajor = 3;
    static constexpr int VersionMinor = 3;
    static constexpr int BuildNumber = 39;
    static constexpr const char* WebAddress = "https://tessaly.example.org/";

    explicit CAboutDlg(QWidget* parent = nullptr);

    // "Tessaly Version 3.3  Build 39", from the string table.
    static QString VersionText();
    QLabel* VersionLabel() const { return versionLabel; }
    CHyperLink* Link() const { return link; }

private:
    QLabel* versionLabel = nullptr;
    CHyperLink* link = nullptr;
};

} // namespace tessaly
