#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::speech {

// One annotation of a phrase: its text and the words it covers.
struct PhraseAnnotation
{
    std::string text;
    std::size_t firstWord = 0;
    std::size_t wordCount = 0;
    bool operator==(const PhraseAnnotation&) const = default;
};

// A phrase the grammar accepts: its words in order and its annotations in the order they were written.
struct GrammarPhrase
{
    std::vector<std::string> words;
    std::vector<PhraseAnnotation> annotations;
    bool operator==(const GrammarPhrase&) const = default;
};

struct CompileResult
{
    bool ok = false;
    std::vector<GrammarPhrase> phrases;
    // Why compiling failed, with the line.
    std::string message;
};

// A grammar file larger than this is refused unread: a real one is a few KiB.
inline constexpr std::size_t MaxGrammarBytes = 1 << 20;

// Tessaly's grammar format: rules "<name> = expansion ;" where an expansion holds words, <rule> references,
// alternatives "a | b", groups "( )", optional parts "[ ]" and an annotation "{TEXT}" after any item, and
// "#" starts a comment. The first rule is what is listened for. Expands it to every phrase it accepts; a
// grammar nested too deep, with too long a phrase or too many phrases is refused with the reason.
CompileResult ExpandGrammar(std::string_view text);

// The compiled file: the phrases as a sphinx finite-state grammar, each phrase's annotations on a comment
// line ("#@ words<TAB>TEXT:first:count ...") that the decoder skips and the engine reads back.
std::string WriteFsg(const std::vector<GrammarPhrase>& phrases, bool withAnnotations);

// The annotations of every phrase of a compiled file, keyed by its words joined with single spaces.
std::map<std::string, std::vector<PhraseAnnotation>> ReadFsgAnnotations(std::string_view fsgText);

// Words joined with single spaces.
std::string JoinWords(const std::vector<std::string>& words);

} // namespace tessaly::speech
