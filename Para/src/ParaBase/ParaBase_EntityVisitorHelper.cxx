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

void ParaBase_EntityVisitorHelper::VisitSiblings (const ParaBase_EntityRef& theFirst, ParaBase_EntityVisitor& theVisitor)
{
    if (!theFirst.HasEntity()) {
        return;
    }
    opencascade::handle<SiblingEntity> aCurrent = opencascade::handle<SiblingEntity>::DownCast (theFirst.Entity());
    if (aCurrent.IsNull()) {
        return;
    }
    ParaBase_WalkGuard aGuard;
    aGuard.Enter (aCurrent.get());
    for (;;) {
        aCurrent->Accept (theVisitor);
        const ParaBase_EntityRef& aNext = aCurrent->next;
        if (!aNext.HasEntity() || aNext.Entity() == aCurrent) {
            return;
        }
        opencascade::handle<SiblingEntity> aSibling = opencascade::handle<SiblingEntity>::DownCast (aNext.Entity());
        if (aSibling.IsNull() || !aGuard.Enter (aSibling.get())) {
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
        theRoot.Entity()->Accept (aUnique);
    }
}

} // namespace internal
} // namespace velto
