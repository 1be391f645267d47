#ifndef _ParaBase_EntityVisitorHelper_HeaderFile
#define _ParaBase_EntityVisitorHelper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

class AttrFeatEntity;
class TopoEntity;

//! The walks the node types' Accept and the callers build on.
class VELTO_EXPORT ParaBase_EntityVisitorHelper
{
public:
    //! Accept of every node the array refers to, in order.
    static void ApplyVisitor (const ParaBase_EntityRef* theRefs, size_t theCount, ParaBase_EntityVisitor& theVisitor);

    //! The same over a vector, whose size is read again after each visit.
    static void ApplyVisitor (const ParaBase_EntityRefVector& theRefs, ParaBase_EntityVisitor& theVisitor);

    //! Accept of the sibling node the reference holds and of each node after
    //! it along "next". The walk ends at an empty "next", at a node that is
    //! not a sibling, and at a node met before in this walk (a closed ring, a
    //! node that is its own "next", a chain that runs into a loop).
    static void VisitSiblings (const ParaBase_EntityRef& theFirst, ParaBase_EntityVisitor& theVisitor);

    //! VisitSiblings over the node's attribute and feature chain.
    static void VisitAttrFeatEntity (const AttrFeatEntity& theNode, ParaBase_EntityVisitor& theVisitor);

    //! VisitAttrFeatEntity, then VisitSiblings over theChain.
    static void VisitTopoEntity (const TopoEntity& theNode, const ParaBase_EntityRef& theChain,
                                 ParaBase_EntityVisitor& theVisitor);

    //! Accept of the root with a ParaBase_UniqueEntityVisitor around the
    //! visitor: every node reachable from the root reaches it once (the
    //! nodes nested deeper than the wrapper's MaxDepth after the others).
    static void ApplyWithUniqueVisitor (const ParaBase_EntityRef& theRoot, ParaBase_EntityVisitor& theVisitor);
};

} // namespace internal
} // namespace velto

#endif
