/*
 * Builds assembly and instance nodes and threads instances onto two doubly linked chains. One
 * chain joins the instances that place the same part and starts at that part's ref_instance; the
 * other joins the instances inside one assembly and starts at its sub_instance. AppendToAssembly
 * makes an instance and puts it on both through the two Link methods, which hand the local Append
 * a different head and a different pair of link members. Both kinds of chain can share one
 * ChainEnds map, because its key is the address of the head reference and the heads are distinct
 * members.
 */
#include <ParaModelXDEWG_SceneGraphConverterHelper.hxx>

#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>

namespace velto {
namespace internal {

namespace ParaModelXDEWG_SceneGraphConverterHelperLocal {

// Writes both halves of the reference, so that a key from earlier use does not stay beside the new
// entity.
template <typename T>
void Set (ParaBase_EntityRef& theRef, const opencascade::handle<T>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

//! Appends theInstance to the chain that starts at theHead and runs along
//! theNext, theInstance's thePrevious naming the last one. The walk to the
//! last one starts at the end theEnds knows, if any.
void Append (ParaBase_EntityRef&                                     theHead,
             const opencascade::handle<INSTANCE>&                    theInstance,
             ParaBase_EntityRef INSTANCE::*                          theNext,
             ParaBase_EntityRef INSTANCE::*                          thePrevious,
             ParaModelXDEWG_SceneGraphConverterHelper::ChainEnds*    theEnds)
{
    // The first instance becomes the head itself. Its thePrevious is left as it was, since there
    // is no instance before it.
    if (theHead.IsEmpty()) {
        Set (theHead, theInstance);
        if (theEnds) {
            (*theEnds)[&theHead] = theInstance.get();
        }
        return;
    }
    // A head that holds something other than an INSTANCE gives null here. Unless theEnds knows an
    // end, Append then returns with the chain unchanged.
    INSTANCE* aLast = dynamic_cast<INSTANCE*> (theHead.get());
    if (theEnds) {
        const auto aKnown = theEnds->find (&theHead);
        if (aKnown != theEnds->end()) {
            aLast = aKnown->second;
        }
    }
    ParaBase_WalkGuard aGuard;
    // With a chain A, B and no theEnds the walk starts at A and steps once to B; if theEnds knows
    // B, the body does not run. The static_cast relies on the dynamic_cast of the same link in the
    // condition.
    while (aLast && aGuard.Enter (aLast) && dynamic_cast<INSTANCE*> ((aLast->*theNext).get())) {
        aLast = static_cast<INSTANCE*> ((aLast->*theNext).get());
    }
    if (!aLast) {
        return;
    }
    // Appending C after B sets B's next to C and C's previous to B. Making a handle from the raw
    // pointer works because the reference count is kept in the object.
    Set (aLast->*theNext, theInstance);
    Set (theInstance.get()->*thePrevious, opencascade::handle<INSTANCE> (aLast));
    if (theEnds) {
        (*theEnds)[&theHead] = theInstance.get();
    }
}

} // namespace ParaModelXDEWG_SceneGraphConverterHelperLocal

opencascade::handle<ASSEMBLY> ParaModelXDEWG_SceneGraphConverterHelper::CreateAssembly()
{
    const opencascade::handle<ASSEMBLY> anAssembly = new ASSEMBLY();
    anAssembly->res_size                           = 1000.0;
    anAssembly->res_linear                         = 1e-8;
    anAssembly->state                              = 1;
    anAssembly->type                               = 1;
    return anAssembly;
}

void ParaModelXDEWG_SceneGraphConverterHelper::AppendToAssembly (const opencascade::handle<ASSEMBLY>&        theAssembly,
                                                                 const opencascade::handle<ParaBase_Entity>& theNode,
                                                                 ChainEnds*                                  theEnds)
{
    const opencascade::handle<INSTANCE> anInstance = new INSTANCE();
    anInstance->type                               = 1;
    // A null node, or one of another kind, still gets an instance in theAssembly, but that
    // instance's part is left unset.
    if (!theNode.IsNull() && (theNode->IsKind (STANDARD_TYPE (ASSEMBLY)) || theNode->IsKind (STANDARD_TYPE (BODY)))) {
        LinkInstanceToPart (theNode, anInstance, theEnds);
    }
    LinkInstanceToAssembly (theAssembly, anInstance, theEnds);
}

void ParaModelXDEWG_SceneGraphConverterHelper::LinkInstanceToPart (const opencascade::handle<ParaBase_Entity>& theNode,
                                                                   const opencascade::handle<INSTANCE>&        theInstance,
                                                                   ChainEnds*                                  theEnds)
{
    namespace L = ParaModelXDEWG_SceneGraphConverterHelperLocal;
    // BODY and ASSEMBLY each have a ref_instance of their own, so the type of the node decides the
    // head. A null node fails both casts and returns before theInstance is touched.
    ParaBase_EntityRef* aHead = nullptr;
    if (BODY* aBody = dynamic_cast<BODY*> (theNode.get())) {
        aHead = &aBody->ref_instance;
    } else if (ASSEMBLY* anAssembly = dynamic_cast<ASSEMBLY*> (theNode.get())) {
        aHead = &anAssembly->ref_instance;
    }
    if (!aHead) {
        return;
    }
    L::Set (theInstance->part, theNode);
    L::Append (*aHead, theInstance, &INSTANCE::next_of_part, &INSTANCE::prev_of_part, theEnds);
}

void ParaModelXDEWG_SceneGraphConverterHelper::LinkInstanceToAssembly (const opencascade::handle<ASSEMBLY>& theAssembly,
                                                                       const opencascade::handle<INSTANCE>& theInstance,
                                                                       ChainEnds*                           theEnds)
{
    namespace L = ParaModelXDEWG_SceneGraphConverterHelperLocal;
    // theAssembly must not be null, as its sub_instance is the head of the chain.
    L::Set (theInstance->assembly, theAssembly);
    L::Append (theAssembly->sub_instance, theInstance, &INSTANCE::next_in_part, &INSTANCE::prev_in_part, theEnds);
}

} // namespace internal
} // namespace velto
