/*
 * Builds tree items while a model is traversed, using two stacks. myItems holds the parent for the
 * next item, with the constructor's parent at the bottom, and myElements holds the path of
 * assemblies and instances being visited. Assemblies push to both, instances only to the second,
 * and the leave calls must mirror the enter calls for the tops to stay right. Shape children come
 * from separate static methods that use neither stack.
 */
#include <TornavellGui_SceneGraphBrowser.hxx>

#include <TornavellGui_TreeViewAssemblyItem.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMask.hxx>

#include <QCoreApplication>

namespace velto {

TornavellGui_SceneGraphBrowser::TornavellGui_SceneGraphBrowser (UZBase_TreeViewModelItem* theParent)
    : myItems (1, theParent)
{}

TornavellGui_SceneGraphBrowser::~TornavellGui_SceneGraphBrowser() = default;

// Only the innermost entry counts. When a part is visited through an instance in an assembly,
// myElements is [assembly, instance] and the part's item gets the instance; a part directly under
// the assembly finds the assembly on top and keeps its own definition.
ModelData_SceneGraphElement TornavellGui_SceneGraphBrowser::ItemElement (const ModelData_SceneGraphElement& theDefinition) const
{
    if (!myElements.empty() && !myElements.back().IsNull()
        && myElements.back().TypeId() == ModelData_Instance::GetTypeId()) {
        return myElements.back();
    }
    return theDefinition;
}

TornavellGui_TreeViewAssemblyItem* TornavellGui_SceneGraphBrowser::Create (const ModelData_Assembly& theAssembly) const
{
    auto* anItem = new TornavellGui_TreeViewAssemblyItem (ItemElement (theAssembly));
    anItem->SetTypeName (QCoreApplication::translate ("QCoreApplication", "Assembly"));
    return anItem;
}

TornavellGui_TreeViewPartItem* TornavellGui_SceneGraphBrowser::Create (const ModelData_Part& thePart) const
{
    // The polygonal lookup is made only when there is no B-rep. A null result makes the visitor
    // leave the part out of the tree.
    if (thePart.BRepRepresentation().IsNull() && thePart.PolyRepresentation (ModelData_RM_Poly).IsNull()) {
        return nullptr;
    }
    auto* anItem = new TornavellGui_TreeViewPartItem (ItemElement (thePart));
    anItem->SetTypeName (QCoreApplication::translate ("QCoreApplication", "Part"));
    return anItem;
}

void TornavellGui_SceneGraphBrowser::operator() (const ModelData_Part& thePart)
{
    if (TornavellGui_TreeViewPartItem* anItem = Create (thePart)) {
        myItems.back()->AddChild (anItem);
    }
}

bool TornavellGui_SceneGraphBrowser::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // The item is created before the assembly is pushed: ItemElement() needs the instance still on
    // top, and afterwards the assembly would hide it. The push onto myItems makes this item the
    // parent of what is visited until VisitLeave().
    TornavellGui_TreeViewAssemblyItem* anItem = Create (theAssembly);
    myItems.back()->AddChild (anItem);
    myItems.push_back (anItem);
    myElements.push_back (theAssembly);
    return true;
}

void TornavellGui_SceneGraphBrowser::VisitLeave (const ModelData_Assembly&)
{
    myItems.pop_back();
    myElements.pop_back();
}

bool TornavellGui_SceneGraphBrowser::VisitEnter (const ModelData_Instance& theInstance)
{
    myElements.push_back (theInstance);
    return true;
}

void TornavellGui_SceneGraphBrowser::VisitLeave (const ModelData_Instance&)
{
    myElements.pop_back();
}

void TornavellGui_SceneGraphBrowser::BuildPartChildren (TornavellGui_TreeViewPartItem*                           thePartItem,
                                                        const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode)
{
    for (UZBase_TreeViewModelItem* aChild : CreatePartChildren (thePartItem, theRepMode)) {
        thePartItem->AddChild (aChild);
    }
}

std::vector<UZBase_TreeViewModelItem*> TornavellGui_SceneGraphBrowser::CreatePartChildren (
    const TornavellGui_TreeViewPartItem* thePartItem, const std::shared_ptr<ModelData_RepresentationSelector>& theRepMode)
{
    std::vector<UZBase_TreeViewModelItem*> aChildren;
    if (!thePartItem || !theRepMode) {
        return aChildren;
    }
    // The item may hold an instance, so the element is resolved first, and its type is checked
    // because the cast of Impl() below is unchecked.
    const ModelData_SceneGraphElement aPart = thePartItem->GetReferenceOrSGE();
    if (aPart.IsNull() || aPart.TypeId() != ModelData_Part::GetTypeId()) {
        return aChildren;
    }
    const ModelData_Representation aRep =
        static_cast<internal::ModelData_PartImpl*> (aPart.Impl())->Representation (theRepMode);
    if (aRep.IsNull()) {
        return aChildren;
    }
    // The type test is what makes the static_cast valid; a representation of another type gives an
    // empty list.
    if (aRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
        const ModelData_BRepRepresentation& aBRep = static_cast<const ModelData_BRepRepresentation&> (aRep);
        const ModelData_BodyList&           aBodies = aBRep.Get();
        for (size_t anIndex = 0; anIndex < aBodies.Size(); ++anIndex) {
            const ModelData_Body& aBody = aBodies.Element (anIndex);
            // Entries of another shape type get no item, so the result may be shorter than
            // aBodies.
            if (aBody.Type() == ModelData_ST_Body) {
                aChildren.push_back (new TornavellGui_TreeViewBodyItem (aBody, aBRep));
            }
        }
    } else if (aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
        const ModelData_PolyRepresentation& aPoly = static_cast<const ModelData_PolyRepresentation&> (aRep);
        const ModelData_PolyShapeList&      aSets = aPoly.Get();
        for (size_t anIndex = 0; anIndex < aSets.Size(); ++anIndex) {
            aChildren.push_back (new TornavellGui_TreeViewPolyItem (aSets.Element (anIndex), aPoly, theRepMode));
        }
    }
    return aChildren;
}

} // namespace velto
