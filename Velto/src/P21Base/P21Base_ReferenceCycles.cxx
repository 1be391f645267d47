#include <P21Base_ReferenceCycles.hxx>

#include <Base_Logger.hxx>
#include <P21Base_Model.hxx>
#include <P21Schema_LinkedEntity.hxx>
#include <P21Schema_ReferenceWalker.hxx>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace P21Base_ReferenceCyclesLocal {

//! Collects the targets of one entity's references, in slot order.
class TargetList : public P21Schema_ReferenceWalker
{
public:
    bool operator() (const P21Schema_BaseEntity& theTarget) override
    {
        myTargets.push_back (&theTarget);
        return false;
    }
    std::vector<const P21Schema_BaseEntity*> myTargets;
};

//! Cuts the slot at one position of the slot order.
class CutAt : public P21Schema_ReferenceWalker
{
public:
    explicit CutAt (size_t thePosition) : myPosition (thePosition) {}
    bool operator() (const P21Schema_BaseEntity&) override { return myCount++ == myPosition; }

private:
    size_t myPosition;
    size_t myCount = 0;
};

enum Mark : uint8_t { Mark_OnPath = 1, Mark_Done = 2 };

struct Frame
{
    const P21Schema_BaseEntity*              Node;
    P21Schema_LinkedEntity*                  Entity;
    std::vector<const P21Schema_BaseEntity*> Targets;
    size_t                                   Next;
    size_t                                   Cut; //!< references of the entity cut so far
};

} // namespace P21Base_ReferenceCyclesLocal

// =======================================================================
// A depth-first walk with its own stack: a reference to an entity still on
// the walk's path closes a cycle and is cut.
// =======================================================================
size_t P21Base_ReferenceCycles::Cut (const P21Base_Model& theModel)
{
    using namespace P21Base_ReferenceCyclesLocal;
    std::unordered_map<const P21Schema_BaseEntity*, uint8_t> aMarks;
    aMarks.reserve (theModel.Size() * 2);
    std::vector<Frame> aStack;
    size_t aCut = 0;
    auto aPush = [&] (const P21Schema_BaseEntity* theEntity) {
        aMarks[theEntity] = Mark_OnPath;
        P21Schema_LinkedEntity* anEntity = dynamic_cast<P21Schema_LinkedEntity*> (const_cast<P21Schema_BaseEntity*> (theEntity));
        TargetList aList;
        if (anEntity) {
            anEntity->WalkReferences (aList);
        }
        aStack.push_back (Frame { theEntity, anEntity, std::move (aList.myTargets), 0, 0 });
    };
    for (const P21Base_Model::Entry& anEntry : theModel.Entries()) {
        if (!anEntry.Entity || aMarks.count (anEntry.Entity.get()) != 0) {
            continue;
        }
        aPush (anEntry.Entity.get());
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.Next == aTop.Targets.size()) {
                aMarks[aTop.Node] = Mark_Done;
                aStack.pop_back();
                continue;
            }
            const size_t aPosition = aTop.Next++;
            const P21Schema_BaseEntity* aTarget = aTop.Targets[aPosition];
            const auto aMark = aMarks.find (aTarget);
            if (aMark == aMarks.end()) {
                aPush (aTarget);
            } else if (aMark->second == Mark_OnPath) {
                const uint64_t aNumber = theModel.FindNumber (aTop.Node);
                VELTO_LOG_WARNING ("Entity #" << aNumber << " closes a cycle of references; the reference to #"
                                   << theModel.FindNumber (aTarget) << " is dropped");
                // A cut slot is empty and no longer shown to walkers: the
                // positions after it move down by one.
                CutAt aCutter (aPosition - aTop.Cut);
                aTop.Entity->WalkReferences (aCutter);
                ++aTop.Cut;
                ++aCut;
            }
        }
    }
    return aCut;
}

} // namespace internal
} // namespace velto
