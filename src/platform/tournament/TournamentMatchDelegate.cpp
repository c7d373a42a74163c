// Detaching a delegate from the platform that holds it.
#include "platform/tournament/TournamentMatchDelegate.h"

#include "platform/tournament/TournamentPlatform.h"

namespace brindo {

TournamentMatchDelegate::~TournamentMatchDelegate()
{
    if (_launchedOn != nullptr) _launchedOn->Detach(*this);
}

} // namespace brindo
