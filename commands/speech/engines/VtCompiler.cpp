// The grammar compiler library of every engine folder: Tessaly's grammar format to a sphinx grammar file
// with the annotations beside it.
#include "BnfGrammar.h"
#include "SmApi.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The last compile's message, per calling thread as errno is.
thread_local std::string lastMessage;

int Fail(std::string message)
{
    lastMessage = std::move(message);
    return 1;
}

} // namespace

extern "C" {

int VtCompileGrammar(int argc, const SmArg* args)
{
    std::string bnfFile;
    long flags = 0;
    for (int i = 0; args != nullptr && i < argc; ++i) {
        const std::string name = args[i].name ? args[i].name : "";
        if (name == "bnfFile" && args[i].type == SM_ARG_TEXT && args[i].textValue)
            bnfFile = args[i].textValue;
        else if (name == "fsgFlags" && args[i].type == SM_ARG_INT)
            flags = args[i].intValue;
    }
    if (bnfFile.empty())
        return Fail("no bnfFile given");
    std::error_code error;
    if (!std::filesystem::is_regular_file(bnfFile, error))
        return Fail(bnfFile + " is not a file");
    std::ifstream in(bnfFile, std::ios::binary);
    if (!in)
        return Fail("cannot read " + bnfFile);
    // One byte past the limit is enough to refuse a grammar that is too large.
    std::string text(tessaly::speech::MaxGrammarBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const tessaly::speech::CompileResult result = tessaly::speech::ExpandGrammar(text);
    if (!result.ok)
        return Fail(bnfFile + ": " + result.message);

    const std::filesystem::path fsgFile = std::filesystem::path(bnfFile).replace_extension(".fsg");
    if (std::filesystem::exists(fsgFile, error) && !(flags & VT_FSG_REPLACE))
        return Fail(fsgFile.string() + " exists");
    std::ofstream out(fsgFile, std::ios::binary | std::ios::trunc);
    out << tessaly::speech::WriteFsg(result.phrases, (flags & VT_FSG_ANNOTATIONS) != 0);
    out.close();
    if (!out)
        return Fail("cannot write " + fsgFile.string());
    lastMessage = "compiled " + std::to_string(result.phrases.size()) + " phrases into " + fsgFile.string();
    return 0;
}

const char* VtGetMessage(void)
{
    return lastMessage.c_str();
}
}
