#include <P21Base_VisitedSet.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! Open addressing over the addresses themselves: a walk of a large model
//! asks the set once or twice for every reference, and a table of nodes
//! cost two reads anywhere in memory each time (most of the time of
//! numbering a STEP model for writing).
class P21Base_VisitedSet::Set
{
public:
    bool Insert (const P21Schema_BaseEntity* theEntity)
    {
        if (!theEntity) {
            const bool isNew = !myHasNull;
            myHasNull = true;
            return isNew;
        }
        if (2 * (mySize + 1) > mySlots.size()) {
            grow();
        }
        size_t& aSlot = find (theEntity);
        if (aSlot != 0) {
            return false;
        }
        aSlot = reinterpret_cast<size_t> (theEntity);
        ++mySize;
        return true;
    }

    bool Contains (const P21Schema_BaseEntity* theEntity) const
    {
        if (!theEntity) {
            return myHasNull;
        }
        return !mySlots.empty() && const_cast<Set*> (this)->find (theEntity) != 0;
    }

private:
    //! The slot holding theEntity, or the free slot where it would go.
    size_t& find (const P21Schema_BaseEntity* theEntity)
    {
        const size_t aKey  = reinterpret_cast<size_t> (theEntity);
        const size_t aMask = mySlots.size() - 1;
        // Near addresses go to near slots, as a walk meets the entities
        // of one shape one after the other (made together, they lie
        // together); the high bits fold in so that far blocks do not
        // land on one run of slots.
        size_t anIndex = ((aKey >> 4) ^ (aKey >> 24)) & aMask;
        while (mySlots[anIndex] != 0 && mySlots[anIndex] != aKey) {
            anIndex = (anIndex + 1) & aMask;
        }
        return mySlots[anIndex];
    }

    void grow()
    {
        std::vector<size_t> anOld;
        anOld.swap (mySlots);
        const size_t aSize = anOld.empty() ? 64 : 2 * anOld.size();
        mySlots.assign (aSize, 0);
        myShift = 64;
        for (size_t aBits = aSize; aBits > 1; aBits >>= 1) {
            --myShift;
        }
        for (const size_t aKey : anOld) {
            if (aKey != 0) {
                find (reinterpret_cast<const P21Schema_BaseEntity*> (aKey)) = aKey;
            }
        }
    }

private:
    std::vector<size_t> mySlots;   //!< addresses, 0 when free; a power of two long
    size_t              mySize    = 0;
    unsigned            myShift   = 64;
    bool                myHasNull = false;
};

// =======================================================================
P21Base_VisitedSet::P21Base_VisitedSet()
: mySet (new Set())
{}

P21Base_VisitedSet::~P21Base_VisitedSet() = default;

// =======================================================================
bool P21Base_VisitedSet::Insert (const P21Schema_BaseEntity* theEntity)
{
    return mySet->Insert (theEntity);
}

bool P21Base_VisitedSet::Contains (const P21Schema_BaseEntity* theEntity) const
{
    return mySet->Contains (theEntity);
}

} // namespace internal
} // namespace velto
