#pragma once

#include "LanguageFile.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::qt::test {

// A test program's run in a language: "--language FILE" taken out of the arguments (the rest is for
// QtTest) and, once the application exists, the file installed as the programs install theirs.
class LanguageRun
{
public:
    LanguageRun(int argc, char** argv)
    {
        for (int i = 0; i < argc; ++i) {
            if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
                file = QString::fromLocal8Bit(argv[++i]);
            else
                arguments.push_back(argv[i]);
        }
        count = static_cast<int>(arguments.size());
    }

    int& Count() { return count; }
    char** Arguments() { return arguments.data(); }

    // After the application is made; false (and said) when a file was named that is no language file.
    bool Install()
    {
        language = std::make_unique<ApplicationLanguage>(file);
        if (!file.isEmpty() && !language->Installed()) {
            std::fprintf(stderr, "cannot load the language file %s\n", qPrintable(file));
            return false;
        }
        return true;
    }
    const ApplicationLanguage& Language() const { return *language; }
    const QString& File() const { return file; }

private:
    std::vector<char*> arguments;
    int count = 0;
    QString file;
    std::unique_ptr<ApplicationLanguage> language;
};

} // namespace platform::qt::test
