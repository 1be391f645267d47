#ifndef _ACISBase_EntityVisitorHelper_HeaderFile
#define _ACISBase_EntityVisitorHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class ACISBase_Entity;
class ACISBase_EntityVisitor;
class ACISTopo_TopoEntity;

//! The walks the topology classes share: attribute chains and sibling
//! chains, each stopping at its end or at an entity it met before.
class VELTO_EXPORT ACISBase_EntityVisitorHelper
{
public:
    //! Accepts theVisitor on theEntity through a fresh unique visitor, so
    //! that every entity reachable from it is entered once.
    static void ApplyWithUniqueVisitor (const ACISBase_Entity& theEntity, ACISBase_EntityVisitor& theVisitor);

    //! Accepts the visitor on each attribute of the entity's chain.
    static void VisitEntity (const ACISBase_Entity& theEntity, ACISBase_EntityVisitor& theVisitor);

    //! Accepts the visitor on theFirst and each following Next().
    static void VisitSiblings (const opencascade::handle<ACISTopo_TopoEntity>& theFirst,
                               ACISBase_EntityVisitor&                         theVisitor);

    //! VisitEntity of the entity, then VisitSiblings from theFirstChild.
    static void VisitTopoEntity (const ACISTopo_TopoEntity&                      theEntity,
                                 const opencascade::handle<ACISTopo_TopoEntity>& theFirstChild,
                                 ACISBase_EntityVisitor&                         theVisitor);
};

} // namespace internal
} // namespace velto

#endif
