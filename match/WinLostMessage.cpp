#include "match/WinLostMessage.h"

#include "platform/World.h"

namespace zg {

void WinLostMessage::Start() {
    if (texts.empty()) return;
    // The draw still happens so the random sequence matches a run that shows it.
    (void)world().random().range(0, static_cast<int>(texts.size()));
}

}  // namespace zg
