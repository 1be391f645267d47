/*
 * Walks the records around an entity and passes each to a visitor: first the chain of attributes,
 * then the chain of siblings that starts at a first child. Both chains come from file data and may
 * loop, so each walk remembers what it met and stops at the first repeat.
 */
#include <ACISBase_EntityVisitorHelper.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_UniqueEntityVisitor.hxx>
#include <ACISTopo_TopoEntity.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_Map.hxx>

namespace velto {
namespace internal {

void ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (const ACISBase_Entity& theEntity,
                                                           ACISBase_EntityVisitor& theVisitor)
{
    // The wrapper lives for this one call, so what it holds itself does not carry over to the
    // next.
    ACISBase_UniqueEntityVisitor aUnique (theVisitor);
    theEntity.Accept (aUnique);
}

void ACISBase_EntityVisitorHelper::VisitEntity (const ACISBase_Entity& theEntity, ACISBase_EntityVisitor& theVisitor)
{
    // Most chains hold one or two attributes: those met are looked up in a
    // small array first, in a set only for long chains.
    const int                               THE_SHORT = 16;
    const ACISBase_Attrib*                  aShort[THE_SHORT];
    int                                     aCount = 0;
    NCollection_Map<const ACISBase_Attrib*> aMet;
    for (const ACISBase_Attrib* anAttrib = theEntity.attribute.get(); anAttrib; anAttrib = anAttrib->next.get()) {
        bool isMet = false;
        for (int i = 0; i < aCount && i < THE_SHORT; ++i) {
            isMet = isMet || aShort[i] == anAttrib;
        }
        // The first 16 attributes are found in the array, later ones in the set. If the 20th
        // attribute names the 18th as its next, Add returns false and the walk ends after 20
        // visits.
        if (isMet || (aCount >= THE_SHORT && !aMet.Add (anAttrib))) {
            break;
        }
        if (aCount < THE_SHORT) {
            aShort[aCount] = anAttrib;
        }
        ++aCount;
        // The attribute is recorded before the visit, and its next link is read only afterwards,
        // so a visitor that changes the link changes the walk.
        anAttrib->Accept (theVisitor);
    }
}

void ACISBase_EntityVisitorHelper::VisitSiblings (const opencascade::handle<ACISTopo_TopoEntity>& theFirst,
                                                  ACISBase_EntityVisitor&                         theVisitor)
{
    opencascade::handle<NCollection_IncAllocator> anAllocator = new NCollection_IncAllocator (24600);
    NCollection_Map<const ACISTopo_TopoEntity*>   aMet (1, anAllocator);
    // Add returns false for an entity already met, which ends a ring of siblings after one round.
    // The handle keeps the current entity alive during its visit.
    for (opencascade::handle<ACISTopo_TopoEntity> anEntity = theFirst; !anEntity.IsNull() && aMet.Add (anEntity.get());
         anEntity = anEntity->Next()) {
        anEntity->Accept (theVisitor);
    }
}

void ACISBase_EntityVisitorHelper::VisitTopoEntity (const ACISTopo_TopoEntity&                      theEntity,
                                                    const opencascade::handle<ACISTopo_TopoEntity>& theFirstChild,
                                                    ACISBase_EntityVisitor&                         theVisitor)
{
    // Attributes are visited before children; with a null first child only the attributes are.
    VisitEntity (theEntity, theVisitor);
    VisitSiblings (theFirstChild, theVisitor);
}

} // namespace internal
} // namespace velto
