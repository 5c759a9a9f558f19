#pragma once

#include <cstddef>
#include <string>

namespace tessaly::test {

// News replies as the server would send them.
inline std::string NewsReply(const std::string& inner)
{
    return "<?xml version=\"1.0\"?>\n<NewsInfo>" + inner + "</NewsInfo>\n";
}

// A well-formed reply of exactly totalBytes, its closing tag at the very end.
inline std::string PaddedNewsReply(const std::string& inner, std::size_t totalBytes)
{
    const std::string head = "<?xml version=\"1.0\"?>\n<NewsInfo>" + inner + "<!--";
    const std::string tail = "--></NewsInfo>";
    return head + std::string(totalBytes - head.size() - tail.size(), 'x') + tail;
}

// Nine levels of ten references each: a billion "lol"s if anything expanded them.
inline std::string BillionLaughsReply()
{
    std::string entities = "<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        entities += "<!ENTITY lol" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i)
            entities += "&lol" + std::to_string(level - 1) + ";";
        entities += "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE NewsInfo [" + entities +
           "]>\n<NewsInfo><URLVersion>9</URLVersion><ReplyURL>http://x/&lol9;</ReplyURL></NewsInfo>\n";
}

} // namespace tessaly::test
