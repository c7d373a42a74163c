// Detaching a delegate from the platform that holds it, and the default of a watch.
#include "platform/tournament/TournamentMatchDelegate.h"

#include "platform/tournament/TournamentPlatform.h"

namespace brindo {

TournamentMatchDelegate::~TournamentMatchDelegate()
{
    if (_launchedOn != nullptr) _launchedOn->Detach(*this);
}

void TournamentMatchDelegate::OnWatchWillBegin(const TournamentMatch&, const JsonDocument&, int) {}

} // namespace brindo
