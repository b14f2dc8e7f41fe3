#pragma once
#include <memory>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine {

/// Contacts between a capsule and a box, in either order, found by a closest-point search on the capsule's segment in
/// place of the general convex search. They are the general search's contacts, point for point: the same distance,
/// normal and point, within the same reach, into a manifold that is refreshed the same way. A pair whose segment
/// reaches the box's core has no single closest point, and the configuration's own algorithm answers for it.
class CapsuleBoxContacts {
public:
    /// Registers on `dispatcher`, which must not find an algorithm after this object has gone.
    CapsuleBoxContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);
    ~CapsuleBoxContacts();

    CapsuleBoxContacts(const CapsuleBoxContacts&) = delete;
    CapsuleBoxContacts& operator=(const CapsuleBoxContacts&) = delete;

private:
    struct Maker;

    std::unique_ptr<Maker> capsuleFirst;
    std::unique_ptr<Maker> boxFirst;
};

}  // namespace engine
