/*
 * Turns object ids stored in element references into handles by looking them up in the logical
 * scene graph, and later drops those handles again. The overloads for a model fetch its scene
 * graph and pass on to those that do the lookup.
 */
#include <JTBase_Element.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBase_Element, Standard_Transient)

namespace velto {
namespace internal {

void ResolveReferences (JTBase_ElementRef& theRef, const JTDS_LSG& theLSG)
{
    // Without this test a second call would look up key 0, left by the first, and replace the
    // right element.
    if (theRef.HasEntity()) {
        return;
    }
    // The lookup needs the key, so it must come before the reset.
    theRef.SetEntity (theLSG.Element (theRef.KeyValue()));
    theRef.SetKey (0);
}

void ResolveReferences (JTBase_ElementRefs& theRefs, const JTDS_LSG& theLSG)
{
    for (JTBase_ElementRef& aRef : theRefs) {
        ResolveReferences (aRef, theLSG);
    }
}

void ResolveReferences (JTBase_ElementRefs& theRefs, const std::shared_ptr<JTBase_Model>& theModel)
{
    const opencascade::handle<JTDS_LSG> anLSG = theModel ? theModel->LSG() : opencascade::handle<JTDS_LSG>();
    if (!anLSG.IsNull()) {
        ResolveReferences (theRefs, *anLSG);
    }
}

void ResolveReferences (JTBase_ElementRef& theRef, const std::shared_ptr<JTBase_Model>& theModel)
{
    const opencascade::handle<JTDS_LSG> anLSG = theModel ? theModel->LSG() : opencascade::handle<JTDS_LSG>();
    if (!anLSG.IsNull()) {
        ResolveReferences (theRef, *anLSG);
    }
}

void ClearReferences (JTBase_ElementRefs& theRefs)
{
    for (JTBase_ElementRef& aRef : theRefs) {
        aRef.SetEntity (opencascade::handle<JTBase_Element>());
    }
}

} // namespace internal
} // namespace velto
