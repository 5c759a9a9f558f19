#include "BnfGrammar.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <set>
#include <sstream>

namespace tessaly::speech {
namespace {

// A grammar that grows past this many phrases is refused: the engine's search would get slow.
constexpr std::size_t MaxPhrases = 20000;
constexpr int MaxRuleDepth = 32;
// Limits no spoken command comes near; past them a hostile file would overflow the stack or take minutes.
constexpr int MaxNesting = 16;
constexpr std::size_t MaxPhraseWords = 32;
constexpr std::size_t MaxPhraseAnnotations = 64;

struct Token
{
    enum Kind
    {
        Word,
        RuleRef,
        Equals,
        Semicolon,
        Bar,
        Open,
        Close,
        OpenOptional,
        CloseOptional,
        Annotation,
        End,
    } kind;
    std::string text;
    int line;
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

// The expansion tree of a rule body.
struct Node
{
    enum Kind
    {
        Word,
        RuleRef,
        Sequence,
        Alternatives,
        Optional,
    } kind;
    std::string text;
    std::vector<NodePtr> children;
    std::vector<std::string> annotations;
    int line = 0;
};

class Failure
{
public:
    Failure(int line, std::string what) : message("grammar line " + std::to_string(line) + ": " + what) {}
    std::string message;
};

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '-' || c == '_' || c == '.';
}

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '<' || c == '{') {
            const char close = c == '<' ? '>' : '}';
            const std::size_t end = text.find(close, i + 1);
            if (end == std::string_view::npos ||
                text.substr(i + 1, end - i - 1).find('\n') != std::string_view::npos)
                throw Failure(line, std::string("missing '") + close + "'");
            std::string inner(text.substr(i + 1, end - i - 1));
            if (inner.empty())
                throw Failure(line, "empty name");
            for (const char n : inner)
                if (!(std::isalnum(static_cast<unsigned char>(n)) || n == '_' || n == '-'))
                    throw Failure(line, "'" + inner + "' may hold only letters, digits, '_' and '-'");
            tokens.push_back({c == '<' ? Token::RuleRef : Token::Annotation, inner, line});
            i = end + 1;
        } else if (std::string_view("=;|()[]").find(c) != std::string_view::npos) {
            static constexpr Token::Kind kinds[] = {
                Token::Equals, Token::Semicolon,    Token::Bar,          Token::Open,
                Token::Close,  Token::OpenOptional, Token::CloseOptional};
            tokens.push_back({kinds[std::string_view("=;|()[]").find(c)], std::string(1, c), line});
            ++i;
        } else if (IsWordChar(c)) {
            std::string word;
            while (i < text.size() && IsWordChar(text[i]))
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
            tokens.push_back({Token::Word, word, line});
        } else {
            throw Failure(line, std::string("unexpected '") + c + "'");
        }
    }
    tokens.push_back({Token::End, "", line});
    return tokens;
}

class Parser
{
public:
    explicit Parser(std::vector<Token> tokens) : tokens(std::move(tokens)) {}

    // Rules in their written order; the first is the root.
    std::vector<std::pair<std::string, NodePtr>> Rules()
    {
        std::vector<std::pair<std::string, NodePtr>> rules;
        while (Peek().kind != Token::End) {
            const Token name = Take();
            if (name.kind != Token::RuleRef)
                throw Failure(name.line, "a rule starts with <name>");
            Expect(Token::Equals, "'=' after <" + name.text + ">");
            NodePtr body = ParseAlternatives();
            Expect(Token::Semicolon, "';' at the end of <" + name.text + ">");
            rules.emplace_back(name.text, std::move(body));
        }
        return rules;
    }

private:
    const Token& Peek() const { return tokens[position]; }
    Token Take() { return tokens[position < tokens.size() - 1 ? position++ : position]; }
    void Expect(Token::Kind kind, const std::string& what)
    {
        const Token token = Take();
        if (token.kind != kind)
            throw Failure(token.line, "expected " + what);
    }

    NodePtr ParseAlternatives(int nesting = 0)
    {
        if (nesting > MaxNesting)
            throw Failure(Peek().line, "brackets nested deeper than " + std::to_string(MaxNesting));
        auto node = std::make_shared<Node>(Node{Node::Alternatives, "", {}, {}, Peek().line});
        node->children.push_back(ParseSequence(nesting));
        while (Peek().kind == Token::Bar) {
            Take();
            node->children.push_back(ParseSequence(nesting));
        }
        return node->children.size() == 1 ? node->children.front() : node;
    }

    NodePtr ParseSequence(int nesting)
    {
        auto node = std::make_shared<Node>(Node{Node::Sequence, "", {}, {}, Peek().line});
        for (;;) {
            const Token token = Peek();
            std::shared_ptr<Node> item;
            if (token.kind == Token::Word || token.kind == Token::RuleRef) {
                Take();
                item = std::make_shared<Node>(Node{
                    token.kind == Token::Word ? Node::Word : Node::RuleRef, token.text, {}, {}, token.line});
            } else if (token.kind == Token::Open || token.kind == Token::OpenOptional) {
                Take();
                NodePtr inner = ParseAlternatives(nesting + 1);
                if (token.kind == Token::Open) {
                    Expect(Token::Close, "')'");
                    item = std::make_shared<Node>(Node{Node::Sequence, "", {inner}, {}, token.line});
                } else {
                    Expect(Token::CloseOptional, "']'");
                    item = std::make_shared<Node>(Node{Node::Optional, "", {inner}, {}, token.line});
                }
            } else if (token.kind == Token::Annotation) {
                throw Failure(token.line, "an annotation follows the words it names");
            } else {
                break;
            }
            while (Peek().kind == Token::Annotation)
                item->annotations.push_back(Take().text);
            node->children.push_back(std::move(item));
        }
        if (node->children.empty())
            throw Failure(Peek().line, "an empty alternative");
        return node->children.size() == 1 && node->annotations.empty() ? node->children.front() : node;
    }

    std::vector<Token> tokens;
    std::size_t position = 0;
};

class Expander
{
public:
    explicit Expander(const std::vector<std::pair<std::string, NodePtr>>& ruleList)
    {
        for (const auto& [name, body] : ruleList)
            if (!rules.emplace(name, body).second)
                throw Failure(body->line, "<" + name + "> is defined twice");
    }

    std::vector<GrammarPhrase> Expand(const Node& node, int depth) const
    {
        std::vector<GrammarPhrase> result;
        switch (node.kind) {
        case Node::Word:
            result.push_back({{node.text}, {}});
            break;
        case Node::RuleRef: {
            const auto found = rules.find(node.text);
            if (found == rules.end())
                throw Failure(node.line, "<" + node.text + "> is not defined");
            if (depth >= MaxRuleDepth)
                throw Failure(node.line, "<" + node.text + "> refers to itself");
            result = Expand(*found->second, depth + 1);
            break;
        }
        case Node::Alternatives:
            for (const NodePtr& child : node.children) {
                std::vector<GrammarPhrase> part = Expand(*child, depth);
                result.insert(result.end(), part.begin(), part.end());
                Check(result.size(), node.line);
            }
            break;
        case Node::Optional:
            result = Expand(*node.children.front(), depth);
            result.insert(result.begin(), GrammarPhrase{});
            break;
        case Node::Sequence:
            result.push_back({});
            for (const NodePtr& child : node.children) {
                const std::vector<GrammarPhrase> part = Expand(*child, depth);
                std::vector<GrammarPhrase> joined;
                for (const GrammarPhrase& head : result)
                    for (const GrammarPhrase& tail : part) {
                        GrammarPhrase phrase = head;
                        for (PhraseAnnotation annotation : tail.annotations) {
                            annotation.firstWord += head.words.size();
                            phrase.annotations.push_back(std::move(annotation));
                        }
                        phrase.words.insert(phrase.words.end(), tail.words.begin(), tail.words.end());
                        CheckLength(phrase, node.line);
                        joined.push_back(std::move(phrase));
                        Check(joined.size(), node.line);
                    }
                result = std::move(joined);
            }
            break;
        }
        for (GrammarPhrase& phrase : result) {
            for (const std::string& text : node.annotations)
                phrase.annotations.push_back({text, 0, phrase.words.size()});
            CheckLength(phrase, node.line);
        }
        return result;
    }

private:
    static void CheckLength(const GrammarPhrase& phrase, int line)
    {
        if (phrase.words.size() > MaxPhraseWords)
            throw Failure(line, "a phrase of more than " + std::to_string(MaxPhraseWords) + " words");
        if (phrase.annotations.size() > MaxPhraseAnnotations)
            throw Failure(line,
                          "a phrase with more than " + std::to_string(MaxPhraseAnnotations) + " annotations");
    }
    static void Check(std::size_t count, int line)
    {
        if (count > MaxPhrases)
            throw Failure(line, "the grammar accepts more than " + std::to_string(MaxPhrases) + " phrases");
    }

    std::map<std::string, NodePtr> rules;
};

} // namespace

std::string JoinWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

CompileResult ExpandGrammar(std::string_view text)
{
    CompileResult result;
    try {
        if (text.size() > MaxGrammarBytes)
            throw Failure(1, "the grammar is larger than " + std::to_string(MaxGrammarBytes >> 10) + " KiB");
        const auto rules = Parser(Tokenize(text)).Rules();
        if (rules.empty())
            throw Failure(1, "no rule");
        std::vector<GrammarPhrase> phrases = Expander(rules).Expand(*rules.front().second, 0);
        std::map<std::string, const GrammarPhrase*> seen;
        for (const GrammarPhrase& phrase : phrases) {
            if (phrase.words.empty())
                throw Failure(rules.front().second->line, "<" + rules.front().first + "> accepts silence");
            const auto [found, added] = seen.emplace(JoinWords(phrase.words), &phrase);
            if (added)
                result.phrases.push_back(phrase);
            else if (found->second->annotations != phrase.annotations)
                throw Failure(rules.front().second->line, "\"" + found->first + "\" has two meanings");
        }
        result.ok = true;
    } catch (const Failure& failure) {
        result.phrases.clear();
        result.message = failure.message;
    }
    return result;
}

std::string WriteFsg(const std::vector<GrammarPhrase>& phrases, bool withAnnotations)
{
    // One chain of states per phrase from the start state 0 to the final state 1.
    struct Transition
    {
        int from, to;
        double probability;
        std::string word;
    };
    std::vector<Transition> transitions;
    int states = 2;
    for (const GrammarPhrase& phrase : phrases) {
        int from = 0;
        for (std::size_t i = 0; i < phrase.words.size(); ++i) {
            const int to = i + 1 == phrase.words.size() ? 1 : states++;
            transitions.push_back(
                {from, to, i == 0 ? 1.0 / static_cast<double>(phrases.size()) : 1.0, phrase.words[i]});
            from = to;
        }
    }
    std::ostringstream out;
    out << "# Compiled from grammar.bnf; the #@ lines carry each phrase's annotations.\n";
    if (withAnnotations)
        for (const GrammarPhrase& phrase : phrases) {
            out << "#@ " << JoinWords(phrase.words) << '\t';
            for (std::size_t i = 0; i < phrase.annotations.size(); ++i)
                out << (i ? " " : "") << phrase.annotations[i].text << ':' << phrase.annotations[i].firstWord
                    << ':' << phrase.annotations[i].wordCount;
            out << '\n';
        }
    out << "FSG_BEGIN tessaly\nNUM_STATES " << states << "\nSTART_STATE 0\nFINAL_STATE 1\n";
    for (const Transition& t : transitions)
        out << "TRANSITION " << t.from << ' ' << t.to << ' ' << t.probability << ' ' << t.word << '\n';
    out << "FSG_END\n";
    return out.str();
}

std::map<std::string, std::vector<PhraseAnnotation>> ReadFsgAnnotations(std::string_view fsgText)
{
    std::map<std::string, std::vector<PhraseAnnotation>> result;
    std::istringstream in{std::string(fsgText)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#@ ", 0) != 0)
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        std::vector<PhraseAnnotation> annotations;
        std::istringstream items(line.substr(tab + 1));
        std::string item;
        while (items >> item) {
            const std::size_t a = item.find(':');
            const std::size_t b = a == std::string::npos ? a : item.find(':', a + 1);
            if (b == std::string::npos)
                continue;
            PhraseAnnotation annotation{item.substr(0, a), 0, 0};
            std::from_chars(item.data() + a + 1, item.data() + b, annotation.firstWord);
            std::from_chars(item.data() + b + 1, item.data() + item.size(), annotation.wordCount);
            annotations.push_back(std::move(annotation));
        }
        result[line.substr(3, tab - 3)] = std::move(annotations);
    }
    return result;
}

} // namespace tessaly::speech
