#pragma once
// Inside of BulletPhysics: the Bullet world and one record per registered component. Records
// live in vectors in registration order, which is the order of every pass, so a run does the
// same thing each time (never ordered by pointer value).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/Handle.h"
#include "platform/bullet/BulletPhysics.h"
#include "platform/bullet/BulletShapes.h"
#include "platform/bullet/ContactTracker.h"
#include "platform/bullet/OverlapTests.h"
#include "platform/bullet/SteppedWorld.h"

namespace zg {

class Collider;
class ConstantForce;
class HingeJoint;
class Rigidbody;

struct BodyRec;

// btCollisionObject user index: what the user pointer names.
enum : int { kUserCollider = 1, kUserBody = 2 };

struct ColliderRec {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    uint64_t seq = 0;
    bool trigger = false;
    unsigned revision = ~0u;
    glm::vec3 scale{0.0f};
    std::unique_ptr<btCollisionShape> shape;
    // At the collider's world pose: the static object in the world, or (for triggers and the
    // colliders of bodies) a query object outside it, used by the trigger test.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    BodyRec* body = nullptr;  // the body it moves with
    int child = -1;           // its index in the body's compound (solid colliders)
    btTransform lastPose;     // static colliders: to notice moves
    // Transform revisions (movedSince) at which the scale and the object's pose were last read.
    unsigned scaleSeen = kNeverSeen;
    unsigned poseSeen = kNeverSeen;
    // Set whenever the object is placed or reshaped: its bounding box must be measured again,
    // and its trigger pairs tested again instead of taken over from the last step.
    bool boxStale = true;
    bool moved = true;
    btVector3 boxLo{0, 0, 0}, boxHi{0, 0, 0};
    QuickShape quick;  // measured with the box
};

// A trigger pair. `ka`/`kb` hold while the pair is current and not gone (a record is freed only
// when its collider leaves, which takes its pairs out first); the raw bodies are the ones of the
// step that found the pair, for its enter and stay; exits go through the handles.
struct TriggerPair {
    uint64_t a = 0, b = 0;  // registration sequences, a < b
    ColliderRec* ka = nullptr;
    ColliderRec* kb = nullptr;
    Rigidbody* pra = nullptr;
    Rigidbody* prb = nullptr;
    Ref<Collider> ca, cb;
    Ref<Rigidbody> ra, rb;
    bool gone = false;
    bool operator<(const TriggerPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool sameKey(const TriggerPair& o) const { return a == o.a && b == o.b; }
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    Ref<Rigidbody> ref;
    uint64_t seq = 0;
    unsigned revision = ~0u;
    bool kinematic = false;
    bool hinged = false;
    bool outside = false;         // kept out of the Bullet world (see applyBodyProperties)
    bool kinematicSaved = false;  // outside: velocity already worked out for the pose it holds
    bool warnedUnswept = false;   // continuous but held in a compound, said once
    std::unique_ptr<btCompoundShape> compound;  // none when it holds its one shape directly
    btVector3 offset{0, 0, 0};  // then: the shape's centre from the object's origin, object axes
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> children;  // solid colliders, in compound order
    bool dirty = true;                   // compound must be rebuilt
    unsigned poseSeen = kNeverSeen;      // transform revision of the pose Bullet has
    glm::vec3 writtenPos{0.0f};
    glm::quat writtenRot{1, 0, 0, 0};
    btVector3 velocityBefore{0, 0, 0};
};

struct JointRec {
    HingeJoint* joint = nullptr;
    Ref<HingeJoint> ref;
    uint64_t seq = 0;
    unsigned revision = ~0u;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
    std::unique_ptr<btHingeConstraint> hinge;
    float angleSign = 1.0f;
};

struct BulletPhysics::Scene {
    Scene();
    ~Scene();

    // What a hinge with one body turns against. Bullet's own is one static body for the whole
    // process, whose constraint list every world would change: worlds on other threads race.
    btRigidBody fixedBody{0, nullptr, nullptr};
    // Bullet's default pools hold 4,096 contact manifolds and pair algorithms, about 4 MB made
    // and laid out for every world; a match uses a few dozen. Past a pool Bullet uses the heap.
    btDefaultCollisionConfiguration config{[] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 128;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<JointRec>> joints;
    std::vector<Ref<ConstantForce>> forces;
    std::unordered_map<const Collider*, ColliderRec*> colliderIndex;
    std::unordered_map<const Rigidbody*, BodyRec*> bodyIndex;
    PairTracker<TriggerPair> triggers;
    ContactTracker collisions;
    // Kept between steps so that a settled scene's step allocates nothing: the trigger test's
    // partner lists (indices into colliders), the colliders placed since the last test, the
    // overlaps found (pairs of indices, lower first), this step's pairs (the trackers hand old
    // storage back), the events.
    struct Candidate {
        btVector3 lo, hi;
        const BodyRec* body;
        bool moved;
        bool trigger;
        bool present;  // has an object
    };
    std::vector<Candidate> candidates;  // per collider
    std::vector<uint32_t> withObject, withBody, triggersAll, triggersWithBody;
    // By what can complete a pair with a collider: a trigger on a body, a static trigger, a
    // solid collider on a body, a static solid one.
    const std::vector<uint32_t>* partnerLists[4] = {&withObject, &withBody, &triggersAll,
                                                    &triggersWithBody};
    std::vector<uint32_t> movedAll, movedWithBody, movedTriggers, movedTriggersWithBody;
    // The colliders and their kinds (object, body, trigger) as the partner lists were made.
    struct Listed {
        const ColliderRec* rec;
        unsigned kind;
    };
    std::vector<Listed> listedColliders;
    static unsigned listedKind(const ColliderRec& r) {
        return (r.object ? 1u : 0u) | (r.body ? 2u : 0u) | (r.trigger ? 4u : 0u);
    }
    struct Overlap {
        uint64_t a, b;    // sequences, a < b
        uint32_t lo, hi;  // indices into colliders
        bool operator<(const Overlap& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    std::vector<Overlap> overlapsFound;
    std::vector<TriggerPair> triggerPairsFound;
    std::vector<ContactPair> contactPairsFound;
    std::vector<PairTracker<TriggerPair>::Event> triggerEvents;
    std::vector<ContactTracker::Event> collisionEvents;
    uint64_t nextSeq = 1;
    bool structureDirty = false;
    bool generalNarrowPhaseOnly = false;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // BulletPhysics.cpp
    void rebuild();
    void rebuildBody(BodyRec& b);
    void applyBodyProperties(BodyRec& b);
    void detachFromWorld(ColliderRec& c);
    static void place(ColliderRec& c, const btTransform& pose);
    void destroyJoint(JointRec& j);
    void syncBeforeStep();
    void saveOutsideKinematics(float dt);
    void writeBack();
    BodyRec* bodyFor(const Collider& c);
    // BulletContacts.cpp
    void updateQueryPoses();
    void listPartners();
    void dispatchTriggers();
    void dispatchCollisions();
    void reportExits(uint64_t seq);
    ColliderRec* colliderAt(const btCollisionObject* o, int child);
    // BulletJoints.cpp
    void rebuildJoint(JointRec& j);
    void driveJoints();
    void measureJoints();
};

}  // namespace zg
