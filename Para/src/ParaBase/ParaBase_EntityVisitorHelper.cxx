#include <ParaBase_EntityVisitorHelper.hxx>

#include <ParaBase_UniqueEntityVisitor.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_AttrFeatEntity.hxx>
#include <ParaSchema_SiblingEntity.hxx>
#include <ParaSchema_TopoEntity.hxx>

namespace velto {
namespace internal {

void ParaBase_EntityVisitorHelper::ApplyVisitor (const ParaBase_EntityRef* theRefs, size_t theCount,
                                                 ParaBase_EntityVisitor& theVisitor)
{
    for (size_t i = 0; i < theCount; ++i) {
        if (theRefs[i].HasEntity()) {
            theRefs[i].Entity()->Accept (theVisitor);
        }
    }
}

void ParaBase_EntityVisitorHelper::ApplyVisitor (const ParaBase_EntityRefVector& theRefs, ParaBase_EntityVisitor& theVisitor)
{
    for (size_t i = 0; i < theRefs.size(); ++i) {
        // A visitor may change the vector it walks: the node is held while
        // it is visited.
        const opencascade::handle<ParaBase_Entity> aNode = theRefs[i].Entity();
        if (!aNode.IsNull()) {
            aNode->Accept (theVisitor);
        }
    }
}

namespace {

//! The node as a sibling, or null. The kernel's type check compares type
//! descriptors where dynamic_cast compares the names of types across
//! libraries.
const SiblingEntity* ParaBase_EntityVisitorHelper_Sibling (const ParaBase_Entity* theNode)
{
    return theNode && theNode->IsKind (STANDARD_TYPE (SiblingEntity)) ? static_cast<const SiblingEntity*> (theNode) : nullptr;
}

} // namespace

void ParaBase_EntityVisitorHelper::VisitSiblings (const ParaBase_EntityRef& theFirst, ParaBase_EntityVisitor& theVisitor)
{
    // Plain pointers: the chain holds its nodes, and a count taken and given
    // back per node is a write to every node walked, which walks of one body
    // on several threads would fight over.
    const SiblingEntity* aCurrent = ParaBase_EntityVisitorHelper_Sibling (theFirst.get());
    if (!aCurrent) {
        return;
    }
    ParaBase_WalkGuard aGuard;
    aGuard.Enter (aCurrent);
    for (;;) {
        aCurrent->Accept (theVisitor);
        const ParaBase_Entity* aNext = aCurrent->next.get();
        if (!aNext || aNext == aCurrent) {
            return;
        }
        const SiblingEntity* aSibling = ParaBase_EntityVisitorHelper_Sibling (aNext);
        if (!aSibling || !aGuard.Enter (aSibling)) {
            return;
        }
        aCurrent = aSibling;
    }
}

void ParaBase_EntityVisitorHelper::VisitAttrFeatEntity (const AttrFeatEntity& theNode, ParaBase_EntityVisitor& theVisitor)
{
    VisitSiblings (theNode.attributes_features, theVisitor);
}

void ParaBase_EntityVisitorHelper::VisitTopoEntity (const TopoEntity& theNode, const ParaBase_EntityRef& theChain,
                                                    ParaBase_EntityVisitor& theVisitor)
{
    VisitAttrFeatEntity (theNode, theVisitor);
    VisitSiblings (theChain, theVisitor);
}

void ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (const ParaBase_EntityRef& theRoot,
                                                           ParaBase_EntityVisitor& theVisitor)
{
    ParaBase_UniqueEntityVisitor aUnique (theVisitor);
    if (theRoot.HasEntity()) {
        aUnique.Walk (*theRoot.Entity());
    }
}

} // namespace internal
} // namespace velto
