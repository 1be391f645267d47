/*
 * Presents an assembly through the parts beneath it: reading, setting and clearing an appearance
 * walk down to part items and leave the assembly's own element untouched. Reading looks at the
 * part items one by one, while setting and clearing handle each referenced definition once.
 * Setting ends by reading back through the first walk, so its result reflects the whole subtree.
 */
#include <TornavellGui_TreeViewAssemblyItem.hxx>

#include <TornavellGui_TreeViewPartItem.hxx>

#include <ModelData_Appearance.hxx>

#include <functional>

namespace velto {

namespace {

// Depth first, children in order, parts not descended into.
void AssemblyItemVisitParts (UZBase_TreeViewModelItem*                                   theItem,
                             const std::function<void (TornavellGui_TreeViewPartItem*)>& theVisit)
{
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        if (aChild->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            theVisit (static_cast<TornavellGui_TreeViewPartItem*> (aChild));
        } else {
            AssemblyItemVisitParts (aChild, theVisit);
        }
    }
}

// One call per part definition: instances of one part share its appearance.
void AssemblyItemVisitDistinctParts (UZBase_TreeViewModelItem*                                   theItem,
                                     const std::function<void (TornavellGui_TreeViewPartItem*)>& theVisit)
{
    std::vector<TornavellGui_TreeViewPartItem*> aVisited;
    AssemblyItemVisitParts (theItem, [&] (TornavellGui_TreeViewPartItem* thePart) {
        const ModelData_SceneGraphElement aDefinition = thePart->GetReferenceOrSGE();
        for (TornavellGui_TreeViewPartItem* aSeen : aVisited) {
            // Two instances of one definition compare equal here, so for parts referencing D, E, D
            // the callback runs for the first two only. The search is linear, costing up to parts
            // times distinct definitions.
            if (aSeen->GetReferenceOrSGE() == aDefinition) {
                return;
            }
        }
        theVisit (thePart);
        aVisited.push_back (thePart);
    });
}

} // namespace

// The class declares no type id of its own, so its items report the base class's 888888 and are
// climbed through by BuildAncestors.
TornavellGui_TreeViewAssemblyItem::TornavellGui_TreeViewAssemblyItem (const ModelData_SceneGraphElement& theElement,
                                                                      QObject*                           theParent)
    : TornavellGui_TreeViewModelObjectItem (theElement, theParent)
{}

TornavellGui_TreeViewAssemblyItem::~TornavellGui_TreeViewAssemblyItem() = default;

QString TornavellGui_TreeViewAssemblyItem::Label() const
{
    const QString aLabel = TornavellGui_TreeViewModelObjectItem::Label();
    return aLabel.isEmpty() ? TornavellGui_TreeViewPropertyProvidedItem::tr ("Unnamed Assembly") : aLabel;
}

QString TornavellGui_TreeViewAssemblyItem::IconPath() const
{
    return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-assembly");
}

ModelData_Appearance TornavellGui_TreeViewAssemblyItem::Appearance()
{
    ModelData_Appearance aResult;
    bool                 aDiffers = false;
    AssemblyItemVisitParts (this, [&] (TornavellGui_TreeViewPartItem* thePart) {
        // The qualified call bypasses virtual dispatch, so an override in the part item is not
        // consulted.
        const ModelData_Appearance anAppearance = thePart->TornavellGui_TreeViewModelObjectItem::Appearance();
        // Once the parts disagree, the flag keeps a null result from being taken for "nothing seen
        // yet". With appearances A, B, A the second part resets the result, and without the flag
        // the third would bring A back.
        if (anAppearance.IsNull() || aDiffers) {
            aResult  = ModelData_Appearance();
            aDiffers = true;
        } else if (aResult.IsNull()) {
            aResult = anAppearance;
        } else if (aResult.Impl() != anAppearance.Impl()) {
            // Equal values in separate objects are separate colourings.
            aResult  = ModelData_Appearance();
            aDiffers = true;
        }
    });
    return aResult;
}

bool TornavellGui_TreeViewAssemblyItem::SetAppearance (const ModelData_Appearance& theAppearance, bool)
{
    AssemblyItemVisitDistinctParts (this, [&] (TornavellGui_TreeViewPartItem* thePart) {
        // Colours below the part go first, so that none of them is left to hide the one set next.
        thePart->ClearChildrenAppearance();
        thePart->SetAppearance (theAppearance, false);
    });
    return Appearance() == theAppearance;
}

void TornavellGui_TreeViewAssemblyItem::ClearChildrenAppearance()
{
    AssemblyItemVisitDistinctParts (this, [] (TornavellGui_TreeViewPartItem* thePart) {
        thePart->ClearChildrenAppearance();
    });
}

} // namespace velto
