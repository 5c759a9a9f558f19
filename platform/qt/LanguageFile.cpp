#include "LanguageFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform::qt {

namespace {
//: This language's own name, as its speakers write it ("Deutsch", "Français"): the Setup page lists the
//: language by it. Fill it in last: a language is offered once this entry is finished.
[[maybe_unused]] constexpr const char* NameEntry = QT_TRANSLATE_NOOP("LanguageName", "English");
} // namespace

QString LanguageName(const QTranslator& translator)
{
    return translator.translate(LanguageNameContext, LanguageNameSource);
}

bool LoadLanguageFile(QTranslator& translator, const QString& path)
{
    if (!translator.load(path))
        return false;
    if (!LanguageName(translator).isEmpty())
        return true;
    // Unloads it: loading nothing leaves the translator empty.
    (void)translator.load(QString());
    return false;
}

QString ChosenLanguageFile(const QString& dataFolder, const QString& choice)
{
    if (choice.isEmpty() || choice.contains(QLatin1Char('/')) || !choice.endsWith(QLatin1String(".qm")) ||
        choice.startsWith(QLatin1Char('.')))
        return {};
    return dataFolder + QStringLiteral("/Language/") + choice;
}

ApplicationLanguage::ApplicationLanguage(const QString& path)
{
    if (!LoadLanguageFile(texts, path)) {
        // English texts format their numbers and pick their help page in English too, whatever the
        // system's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    installed = QCoreApplication::installTranslator(&texts);
    const QLocale locale(texts.language());
    QLocale::setDefault(locale);
    // Qt's own texts (Yes, No, Cancel) where the system has them; without, those buttons stay English.
    qtInstalled = qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&qtTexts);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setLayoutDirection(locale.textDirection());
}

ApplicationLanguage::~ApplicationLanguage()
{
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qtTexts);
    QLocale::setDefault(QLocale::system());
    if (installed) {
        QCoreApplication::removeTranslator(&texts);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

} // namespace platform::qt
