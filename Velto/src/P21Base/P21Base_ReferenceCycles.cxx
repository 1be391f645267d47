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

//! Appends the targets of one entity's references, in slot order, to one
//! list shared by the whole walk: a list per entity would cost an
//! allocation for each of the file's records.
class TargetList : public P21Schema_ReferenceWalker
{
public:
    explicit TargetList (std::vector<const P21Schema_BaseEntity*>& theTargets) : myTargets (theTargets) {}
    bool operator() (const P21Schema_BaseEntity& theTarget) override
    {
        myTargets.push_back (&theTarget);
        return false;
    }

private:
    std::vector<const P21Schema_BaseEntity*>& myTargets;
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

enum Mark : uint8_t { Mark_None = 0, Mark_OnPath = 1, Mark_Done = 2 };

struct Frame
{
    const P21Schema_BaseEntity* Node;
    P21Schema_LinkedEntity*     Entity;
    uint8_t*                    Mark;
    size_t                      First; //!< its targets in the shared list
    size_t                      Next;
    size_t                      Last;
    size_t                      Cut;   //!< references of the entity cut so far
};

} // namespace P21Base_ReferenceCyclesLocal

// =======================================================================
// A depth-first walk with its own stack: a reference to an entity still on
// the walk's path closes a cycle and is cut. The marks are keyed by address:
// the parser makes the entities of a record range one after the other, so
// the table, hashed by address, is read in the same order as the memory.
// =======================================================================
size_t P21Base_ReferenceCycles::Cut (const P21Base_Model& theModel)
{
    using namespace P21Base_ReferenceCyclesLocal;
    const P21Base_Model::EntryList& anEntries = theModel.Entries();
    std::unordered_map<const P21Schema_BaseEntity*, uint8_t> aMarks;
    aMarks.reserve (anEntries.size() * 2);
    std::vector<const P21Schema_BaseEntity*> aTargets;
    std::vector<Frame> aStack;
    size_t aCut = 0;
    auto aPush = [&] (const P21Schema_BaseEntity* theEntity, uint8_t& theMark) {
        theMark = Mark_OnPath;
        P21Schema_LinkedEntity* anEntity = dynamic_cast<P21Schema_LinkedEntity*> (const_cast<P21Schema_BaseEntity*> (theEntity));
        const size_t aFirst = aTargets.size();
        if (anEntity) {
            TargetList aList (aTargets);
            anEntity->WalkReferences (aList);
        }
        aStack.push_back (Frame { theEntity, anEntity, &theMark, aFirst, aFirst, aTargets.size(), 0 });
    };
    for (const P21Base_Model::Entry& anEntry : anEntries) {
        if (!anEntry.Entity) {
            continue;
        }
        uint8_t& aMark = aMarks[anEntry.Entity.get()];
        if (aMark != Mark_None) {
            continue;
        }
        aPush (anEntry.Entity.get(), aMark);
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.Next == aTop.Last) {
                *aTop.Mark = Mark_Done;
                aTargets.resize (aTop.First);
                aStack.pop_back();
                continue;
            }
            const size_t aPosition = aTop.Next++ - aTop.First;
            const P21Schema_BaseEntity* aTarget = aTargets[aTop.First + aPosition];
            // The mark is found before the push: a push may move the list of
            // frames, never the marks (the table keeps its nodes where they
            // are).
            uint8_t& aMark = aMarks[aTarget];
            if (aMark == Mark_None) {
                aPush (aTarget, aMark);
            } else if (aMark == Mark_OnPath) {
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
