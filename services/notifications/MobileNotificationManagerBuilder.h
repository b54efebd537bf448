#pragma once
// Scene builder piece: the surviving object that keeps the reminder notification. Builds it on
// the first call of a session and returns the existing one afterwards, so reloading the match
// scene for every point does not schedule a reminder per point.
namespace zg {

class GameObject;
class World;

GameObject& buildMobileNotificationManager(World& world);

}  // namespace zg
