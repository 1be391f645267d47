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

//! Whether an entity refers only to entities the model registered before
//! it.
class RefersBack : public P21Schema_ReferenceWalker
{
public:
    RefersBack (const P21Base_Model& theModel, size_t theEntry) : myModel (theModel), myEntry (theEntry) {}
    bool operator() (const P21Schema_BaseEntity& theTarget) override
    {
        // NotFound, an entity of no entry, lies after every entry.
        myIsBack = myIsBack && myModel.IndexOf (&theTarget) < myEntry;
        return false;
    }
    bool IsBack() const { return myIsBack; }

private:
    const P21Base_Model& myModel;
    size_t               myEntry;
    bool                 myIsBack = true;
};

enum Mark : uint8_t { Mark_None = 0, Mark_OnPath = 1, Mark_Done = 2 };

struct Frame
{
    P21Schema_BaseEntity*       Node;
    uint8_t*                    Mark;
    size_t                      First; //!< its targets in the shared list
    size_t                      Next;
    size_t                      Last;
    size_t                      Cut;   //!< references of the entity cut so far
};

} // namespace P21Base_ReferenceCyclesLocal

// =======================================================================
// A depth-first walk with its own stack: a reference to an entity still on
// the walk's path closes a cycle and is cut. The marks of the model's
// entities lie by entry index, a byte each; only an entity the model does
// not hold is marked in a table by address.
// =======================================================================
size_t P21Base_ReferenceCycles::Cut (const P21Base_Model& theModel)
{
    using namespace P21Base_ReferenceCyclesLocal;
    const P21Base_Model::EntryList& anEntries = theModel.Entries();
    // Most writers refer only back to the records they wrote before: the
    // entries' order then orders every reference, and no cycle can close,
    // which one look at each entity shows at a fraction of the walk.
    bool isBack = true;
    for (size_t anEntry = 0; anEntry < anEntries.size() && isBack; ++anEntry) {
        if (anEntries[anEntry].Entity) {
            RefersBack aBack (theModel, anEntry);
            anEntries[anEntry].Entity->WalkReferences (aBack);
            isBack = aBack.IsBack();
        }
    }
    if (isBack) {
        return 0;
    }
    std::vector<uint8_t> aMarks (anEntries.size(), Mark_None);
    // Nodes keep their place, so a mark's address outlives later inserts.
    std::unordered_map<const P21Schema_BaseEntity*, uint8_t> anOthers;
    auto aMarkOf = [&] (const P21Schema_BaseEntity* theEntity) -> uint8_t& {
        const size_t anIndex = theModel.IndexOf (theEntity);
        return anIndex != P21Base_Model::NotFound ? aMarks[anIndex] : anOthers[theEntity];
    };
    std::vector<const P21Schema_BaseEntity*> aTargets;
    std::vector<Frame> aStack;
    size_t aCut = 0;
    auto aPush = [&] (const P21Schema_BaseEntity* theEntity, uint8_t& theMark) {
        theMark = Mark_OnPath;
        P21Schema_BaseEntity* anEntity = const_cast<P21Schema_BaseEntity*> (theEntity);
        const size_t aFirst = aTargets.size();
        TargetList   aList (aTargets);
        anEntity->WalkReferences (aList);
        aStack.push_back (Frame { anEntity, &theMark, aFirst, aFirst, aTargets.size(), 0 });
    };
    for (size_t anEntry = 0; anEntry < anEntries.size(); ++anEntry) {
        if (!anEntries[anEntry].Entity) {
            continue;
        }
        uint8_t& aMark = aMarks[anEntry];
        if (aMark != Mark_None) {
            continue;
        }
        aPush (anEntries[anEntry].Entity.get(), aMark);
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
            // frames, never the marks.
            uint8_t& aMark = aMarkOf (aTarget);
            if (aMark == Mark_None) {
                aPush (aTarget, aMark);
            } else if (aMark == Mark_OnPath) {
                const uint64_t aNumber = theModel.FindNumber (aTop.Node);
                VELTO_LOG_WARNING ("Entity #" << aNumber << " closes a cycle of references; the reference to #"
                                   << theModel.FindNumber (aTarget) << " is dropped");
                // A cut slot is empty and no longer shown to walkers: the
                // positions after it move down by one.
                CutAt aCutter (aPosition - aTop.Cut);
                aTop.Node->WalkReferences (aCutter);
                ++aTop.Cut;
                ++aCut;
            }
        }
    }
    return aCut;
}

} // namespace internal
} // namespace velto
