#pragma once

namespace zg {

class SaveNotice;
class World;

// The surviving notice canvas of the store's state; a later call finds the one made first.
SaveNotice& ensureSaveNotice(World& w);

}  // namespace zg
