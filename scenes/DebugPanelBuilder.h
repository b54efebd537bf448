#pragma once
// The match scene's testers' tools: the hidden hold control (a clear square in the top-left
// corner that turns debug mode on or off when held for 10 s), the debug button, the panel of
// switches, the touch camera control and the two angled debug cameras. Texts here are for
// testers and are not translated. Built under `hud` (the play screen's canvas); the
// controller's fields for all of them are set here, those of the panel when the controller
// first opens it (GameManager::buildDebugPanel).
namespace zg {

class GameManager;
class GameObject;
class World;

class DebugPanelBuilder {
public:
    static void build(World& w, GameObject& hud, GameManager& gm);
};

}  // namespace zg
