/*
 * Supplies what the topology drivers share: a Paste that leaves the result as it is, which they
 * may call as a last step, and a way to convert a node held by plain pointer through the
 * generator.
 */
#include <GTopo_TopoEntityDriver.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

void GTopo_TopoEntityDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                    opencascade::handle<Standard_Transient>&,
                                    Base_GeneratorV2*) const
{}

bool GTopo_TopoEntityDriver::PasteNode (const ParaBase_Entity*                   theNode,
                                        opencascade::handle<Standard_Transient>& theResult,
                                        Base_GeneratorV2*                        theGenerator,
                                        bool                                     theShare,
                                        boost::intrusive_ptr<Base_Binder>*       theBinder)
{
    theResult.Nullify();
    // On this path the caller's binder is left untouched.
    if (!theNode) {
        return false;
    }
    // The reference count lives in the node itself, so a handle made from the plain pointer joins
    // the existing owners and keeps the node alive during the call.
    const opencascade::handle<Standard_Transient> aNode (const_cast<ParaBase_Entity*> (theNode));
    Base_GDriverContext                           aContext (theGenerator);
    boost::intrusive_ptr<Base_Binder>             aBinder;
    const bool isOk = theGenerator->Impl().Paste (aNode, theResult, aBinder, aContext, theShare);
    if (theBinder) {
        *theBinder = aBinder;
    }
    return isOk;
}

} // namespace internal
} // namespace velto
