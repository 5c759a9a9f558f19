#pragma once

#include "ToolbarWindow.h"

#include "platform/MessageLink.h"
#include "platform/OwnInputTag.h"

namespace ostrevo {

// Finds Tessaly on the message link: the first window of another program that carries OwnInputTag, which
// Tessaly puts only on its shown window. The link must outlive the finder. Window thread.
class LinkTessalyFinder final : public TessalyFinder
{
public:
    explicit LinkTessalyFinder(platform::MessageLink& link) : link(link) {}
    platform::MessageTarget* FindTessaly() override { return link.FindByUserData(platform::OwnInputTag); }

private:
    platform::MessageLink& link;
};

} // namespace ostrevo
