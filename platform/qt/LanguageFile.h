#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace platform::qt {

// A language file of these programs (a Qt translation file) names its own language in this entry; a
// file without it, from another program or not finished, is no language of ours.
inline constexpr const char LanguageNameContext[] = "LanguageName";
inline constexpr const char LanguageNameSource[] = "English";

// The name a loaded language file gives its own language ("Deutsch"); empty when it gives none.
QString LanguageName(const QTranslator& translator);

// Loads path into translator when it is a language file of these programs; false (and translator left
// empty) for a missing, broken or foreign file.
bool LoadLanguageFile(QTranslator& translator, const QString& path);

// The language file a stored choice (Tessaly's setting "LanguageDll") names: a plain file name ending in
// ".qm" in the folder "Language" of dataFolder; empty for anything else (the built-in "tessaly", a path).
QString ChosenLanguageFile(const QString& dataFolder, const QString& choice);

// The language a program runs in, installed for its whole life: its own texts, Qt's texts for its
// dialogs' standard buttons, the number format and the writing direction (right to left for Arabic).
// A path that is no language file of ours leaves everything English.
class ApplicationLanguage
{
public:
    explicit ApplicationLanguage(const QString& path);
    ~ApplicationLanguage();
    ApplicationLanguage(const ApplicationLanguage&) = delete;
    ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;

    bool Installed() const { return installed; }
    // The program's texts (empty when English).
    const QTranslator& Texts() const { return texts; }

private:
    QTranslator texts;
    QTranslator qtTexts;
    bool installed = false;
    bool qtInstalled = false;
};

} // namespace platform::qt
