#include "BnfGrammar.h"
#include "CVVSpeechReco.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace tessaly::speech {
namespace {

std::vector<std::string> Phrases(const CompileResult& result)
{
    std::vector<std::string> phrases;
    for (const GrammarPhrase& phrase : result.phrases) {
        std::string line = JoinWords(phrase.words);
        for (const PhraseAnnotation& a : phrase.annotations)
            line +=
                " {" + a.text + ":" + std::to_string(a.firstWord) + ":" + std::to_string(a.wordCount) + "}";
        phrases.push_back(line);
    }
    return phrases;
}

TEST(Grammar, ExpandsAlternativesOptionalPartsReferencesAndAnnotationSpans)
{
    const CompileResult result = ExpandGrammar("# commands\n"
                                               "<top> = [please] <click> | Scroll {SCROLL} ;\n"
                                               "<click> = (left {LEFT_} | right {RIGHT_}) click {CLICK} ;\n");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Phrases(result), (std::vector<std::string>{
                                   "left click {LEFT_:0:1} {CLICK:1:1}",
                                   "right click {RIGHT_:0:1} {CLICK:1:1}",
                                   "please left click {LEFT_:1:1} {CLICK:2:1}",
                                   "please right click {RIGHT_:1:1} {CLICK:2:1}",
                                   "scroll {SCROLL:0:1}",
                               }));
}

TEST(Grammar, RefusesBrokenGrammarsWithTheLine)
{
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"<a> = b", "grammar line 1: expected ';' at the end of <a>"},
        {"<a> = <b> ;", "grammar line 1: <b> is not defined"},
        {"\n<a> = x <a> ;", "grammar line 2: <a> refers to itself"},
        {"<a> = x {X} | x {Y} ;", "\"x\" has two meanings"},
        {"<a> = [x] ;", "<a> accepts silence"},
        {"<a> = x | ;", "an empty alternative"},
        {"<a> = {X} x ;", "an annotation follows the words it names"},
        {"<a> = x ; <a> = y ;", "<a> is defined twice"},
        {"", "no rule"},
        {"<a> = x $ ;", "unexpected '$'"},
    };
    for (const auto& c : cases) {
        const CompileResult result = ExpandGrammar(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.text << " gave " << result.message;
    }
}

std::string Repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Hostile grammars are refused with the reason instead of overflowing the stack or expanding for minutes.
TEST(Grammar, RefusesHostileGrammarsBeforeTheyOverflowOrStall)
{
    // Each rule says its successor twice: a phrase of 2^20 words from a few lines.
    std::string doubling = "<r0> = <r1> <r1> ;\n";
    for (int i = 1; i < 20; ++i)
        doubling += "<r" + std::to_string(i) + "> = <r" + std::to_string(i + 1) + "> <r" +
                    std::to_string(i + 1) + "> ;\n";
    doubling += "<r20> = go ;\n";
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"<a> = " + Repeated("(", 20000) + "x" + Repeated(")", 20000) + " ;",
         "grammar line 1: brackets nested deeper than 16"},
        {"<a> = " + Repeated("[", 20000) + "x" + Repeated("]", 20000) + " ;",
         "brackets nested deeper than 16"},
        {"<a> = " + Repeated("x ", 50000) + ";", "grammar line 1: a phrase of more than 32 words"},
        {"<a> = <b> <b> <b> ;\n<b> = " + Repeated("w ", 11) + ";", "a phrase of more than 32 words"},
        {doubling, "a phrase of more than 32 words"},
        {"<a> = x" + Repeated(" {X}", 65) + " ;", "a phrase with more than 64 annotations"},
        {"<a> = x ;" + Repeated("#", 1 << 20), "grammar line 1: the grammar is larger than 1024 KiB"},
    };
    for (const auto& c : cases) {
        const CompileResult result = ExpandGrammar(c.text);
        EXPECT_FALSE(result.ok) << c.text.substr(0, 80);
        EXPECT_NE(result.message.find(c.message), std::string::npos)
            << c.text.substr(0, 80) << " gave " << result.message;
        EXPECT_TRUE(result.phrases.empty());
    }
    // At the limits a grammar still compiles.
    const CompileResult deep =
        ExpandGrammar("<a> = " + Repeated("(", 16) + Repeated("w ", 32) + Repeated(")", 16) + " {X} ;");
    EXPECT_TRUE(deep.ok) << deep.message;
}

TEST(Grammar, CompiledFileCarriesTheAnnotationsOnlyWhenAsked)
{
    const CompileResult result = ExpandGrammar("<a> = (left click) {LEFT_CLICK} | pause {PAUSE} ;");
    ASSERT_TRUE(result.ok);
    const std::string fsg = WriteFsg(result.phrases, true);
    EXPECT_NE(fsg.find("FSG_BEGIN"), std::string::npos);
    EXPECT_NE(fsg.find("TRANSITION 0 2 0.5 left\nTRANSITION 2 1 1 click\nTRANSITION 0 1 0.5 pause"),
              std::string::npos);
    const auto annotations = ReadFsgAnnotations(fsg);
    ASSERT_EQ(annotations.size(), 2u);
    EXPECT_EQ(annotations.at("left click"), (std::vector<PhraseAnnotation>{{"LEFT_CLICK", 0, 2}}));
    EXPECT_TRUE(ReadFsgAnnotations(WriteFsg(result.phrases, false)).empty());
}

TEST(Grammar, ShippedGrammarSaysEveryCommandWord)
{
    std::ifstream in(GRAMMAR_FILE);
    std::ostringstream text;
    text << in.rdbuf();
    const CompileResult result = ExpandGrammar(text.str());
    ASSERT_TRUE(result.ok) << result.message;
    std::set<int> commands;
    for (const GrammarPhrase& phrase : result.phrases) {
        std::string joined;
        for (const PhraseAnnotation& a : phrase.annotations)
            joined += a.text;
        const int number = CVVSpeechReco::CommandNumber(joined);
        EXPECT_NE(number, 0) << JoinWords(phrase.words);
        commands.insert(number);
    }
    EXPECT_EQ(commands.size(), CVVSpeechReco::CommandWords.size());
}

} // namespace
} // namespace tessaly::speech
