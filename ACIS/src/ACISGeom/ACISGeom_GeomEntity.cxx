/*
 * Keeps the pattern fields of a geometric record, most of them in a side block that is made on the
 * first call of a setter. Readers of the flags and counts treat a null block as false or 0 and
 * never create it. Resolving and clearing references extend the base entity's work to the pattern
 * link and to each pattern attribute link.
 */
#include <ACISGeom_GeomEntity.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_Model.hxx>
#include <Base_Allocator.hxx>

#include <new>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_GeomEntity, ACISBase_Entity)

//! The flags and lists of the pattern data; the lists from the kit's
//! allocator.
struct ACISGeom_GeomEntity::PatternData
{
    bool                            Flag1 = false;
    bool                            Flag2 = false;
    ACISBase_Link<ACISBase_Attrib>* Attributes   = nullptr;
    int                             NbAttributes = 0;
    int*                            Integers     = nullptr;
    int                             NbIntegers   = 0;

    // The links were built by placement new in a raw block, so each destructor is called by hand
    // before the memory goes back. Pointer and count are then reset, which makes a second call
    // harmless and lets the list be filled again.
    void FreeAttributes()
    {
        for (int i = 0; i < NbAttributes; ++i) {
            Attributes[i].~ACISBase_Link<ACISBase_Attrib>();
        }
        if (Attributes) {
            velto_free (Attributes);
        }
        Attributes   = nullptr;
        NbAttributes = 0;
    }

    void FreeIntegers()
    {
        if (Integers) {
            velto_free (Integers);
        }
        Integers   = nullptr;
        NbIntegers = 0;
    }

    ~PatternData()
    {
        FreeIntegers();
        FreeAttributes();
    }
};

ACISGeom_GeomEntity::ACISGeom_GeomEntity() : integer1100 (-1), myPattern (nullptr) {}

ACISGeom_GeomEntity::~ACISGeom_GeomEntity()
{
    delete myPattern;
}

void ACISGeom_GeomEntity::Accept (ACISBase_EntityVisitor&) const {}

// Every setter comes through here, so even setting a flag to false or a count to 0 creates the
// block. It then lives until the entity is destroyed.
ACISGeom_GeomEntity::PatternData& ACISGeom_GeomEntity::ChangePattern()
{
    if (!myPattern) {
        myPattern = new PatternData();
    }
    return *myPattern;
}

bool ACISGeom_GeomEntity::PatternFlag1() const
{
    return myPattern && myPattern->Flag1;
}

bool ACISGeom_GeomEntity::PatternFlag2() const
{
    return myPattern && myPattern->Flag2;
}

void ACISGeom_GeomEntity::SetPatternFlag1 (bool theValue)
{
    ChangePattern().Flag1 = theValue;
}

void ACISGeom_GeomEntity::SetPatternFlag2 (bool theValue)
{
    ChangePattern().Flag2 = theValue;
}

int ACISGeom_GeomEntity::NbPatternAttributes() const
{
    return myPattern ? myPattern->NbAttributes : 0;
}

// The index runs from 0 to NbPatternAttributes() - 1 and is not checked; the block must exist. The
// reference is valid until the next SetNbPatternAttributes call, which destroys the old links.
ACISBase_Link<ACISBase_Attrib>& ACISGeom_GeomEntity::PatternAttribute (int theIndex)
{
    return myPattern->Attributes[theIndex];
}

const ACISBase_Link<ACISBase_Attrib>& ACISGeom_GeomEntity::PatternAttribute (int theIndex) const
{
    return myPattern->Attributes[theIndex];
}

int ACISGeom_GeomEntity::NbPatternIntegers() const
{
    return myPattern ? myPattern->NbIntegers : 0;
}

int& ACISGeom_GeomEntity::PatternInteger (int theIndex)
{
    return myPattern->Integers[theIndex];
}

int ACISGeom_GeomEntity::PatternInteger (int theIndex) const
{
    return myPattern->Integers[theIndex];
}

// The old list is freed before the new one is allocated, so a failed allocation leaves an empty
// list, not the former one.
void ACISGeom_GeomEntity::SetNbPatternAttributes (int theCount)
{
    PatternData& aData = ChangePattern();
    aData.FreeAttributes();
    if (theCount < 1) {
        return;
    }
    void* aBlock = velto_malloc (sizeof (ACISBase_Link<ACISBase_Attrib>) * static_cast<size_t> (theCount));
    if (!aBlock) {
        throw std::bad_alloc();
    }
    aData.Attributes = static_cast<ACISBase_Link<ACISBase_Attrib>*> (aBlock);
    for (int i = 0; i < theCount; ++i) {
        new (aData.Attributes + i) ACISBase_Link<ACISBase_Attrib>();
    }
    // The count is set only once all links are constructed, because FreeAttributes destroys
    // exactly that many.
    aData.NbAttributes = theCount;
}

void ACISGeom_GeomEntity::SetNbPatternIntegers (int theCount)
{
    PatternData& aData = ChangePattern();
    aData.FreeIntegers();
    if (theCount < 1) {
        return;
    }
    void* aBlock = velto_malloc (sizeof (int) * static_cast<size_t> (theCount));
    if (!aBlock) {
        throw std::bad_alloc();
    }
    aData.Integers = static_cast<int*> (aBlock);
    for (int i = 0; i < theCount; ++i) {
        aData.Integers[i] = 0;
    }
    aData.NbIntegers = theCount;
}

bool ACISGeom_GeomEntity::ResolveReferences (const ACISBase_Model& theModel)
{
    bool isOk = ACISBase_Entity::ResolveReferences (theModel);
    // ResolveLink stands to the left of && so that it runs even after an earlier failure; with the
    // operands swapped, one bad link would leave the later ones unresolved.
    isOk      = ResolveLink (pattern, theModel) && isOk;
    for (int i = 0; i < NbPatternAttributes(); ++i) {
        isOk = ResolveLink (myPattern->Attributes[i], theModel) && isOk;
    }
    return isOk;
}

void ACISGeom_GeomEntity::ClearReferences()
{
    ACISBase_Entity::ClearReferences();
    pattern.Nullify();
    for (int i = 0; i < NbPatternAttributes(); ++i) {
        ACISBase_Link<ACISBase_Attrib>& aLink = myPattern->Attributes[i];
        // The attribute is reached through its link, so its own references must be cleared before
        // the link is nullified. The entity behind the pattern link gets no such call. The emptied
        // links stay in the list and the count does not change.
        if (aLink.HasEntity()) {
            aLink->ClearReferences();
        }
        aLink.Nullify();
    }
}

} // namespace internal
} // namespace velto
