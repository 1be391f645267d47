/*
 * Presents one polygonal vertex set as a tree row: the set's run-time type picks the name and
 * icon, and its look is read from and written to the set itself. The box is measured by sending
 * the set's X3D node through a calculator, while area and triangle count are computed from the
 * geometry on request. A null set is let through wherever the type is examined and gives empty
 * texts and no values.
 */
#include <TornavellGui_TreeViewPolyItem.hxx>

#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeImpl.hxx>
#include <ModelData_Transformation.hxx>
#include <X3DExp_NodeBoundingBoxCalculator.hxx>

namespace velto {

TornavellGui_TreeViewPolyItem::TornavellGui_TreeViewPolyItem (const ModelData_PolyVertexSet&      theSet,
                                                              const ModelData_PolyRepresentation& theRep,
                                                              const RepMode&                      theRepMode)
    : TornavellGui_TreeViewShapeItem (theRepMode),
      mySet (theSet),
      myRep (theRep)
{
    setSearchable (false);
}

TornavellGui_TreeViewPolyItem::~TornavellGui_TreeViewPolyItem() = default;

QString TornavellGui_TreeViewPolyItem::Label() const
{
    return TypeName();
}

QString TornavellGui_TreeViewPolyItem::TypeName() const
{
    // A null set is not asked for its type; -1 takes its place, so that null and unlisted kinds
    // both end at the empty string.
    const int aType = mySet.IsNull() ? -1 : mySet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        return QStringLiteral ("Triangle Set");
    }
    if (aType == ModelData_PolyLineSet::GetTypeId()) {
        return QStringLiteral ("Line Set");
    }
    if (aType == ModelData_PolyPointSet::GetTypeId()) {
        return QStringLiteral ("Point Set");
    }
    return QString();
}

QString TornavellGui_TreeViewPolyItem::IconPath() const
{
    const int aType = mySet.IsNull() ? -1 : mySet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-triangleset/#808080");
    }
    if (aType == ModelData_PolyLineSet::GetTypeId()) {
        return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-lineset/#808080");
    }
    if (aType == ModelData_PolyPointSet::GetTypeId()) {
        return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-pointset/#808080");
    }
    return QString();
}

ModelData_Appearance TornavellGui_TreeViewPolyItem::Appearance()
{
    return mySet.Appearance();
}

bool TornavellGui_TreeViewPolyItem::SetAppearance (const ModelData_Appearance& theAppearance, bool theIsOwnCopy)
{
    // The ownership flag goes first, so that a slot run by appearanceChanged finds both the flag
    // and the new look in place.
    SetOwnAppearance (theIsOwnCopy);
    mySet.SetAppearance (theAppearance);
    Q_EMIT appearanceChanged();
    return mySet.Appearance() == theAppearance;
}

void TornavellGui_TreeViewPolyItem::ClearAppearance()
{
    // Unlike SetAppearance, this emits nothing and leaves the ownership flag alone;
    // ClearChildrenAppearance resets that flag before it calls here.
    mySet.SetAppearance (ModelData_Appearance());
}

void TornavellGui_TreeViewPolyItem::UpdateBndBox (const ModelData_Transformation& theTrsf)
{
    internal::X3DExp_NodeBoundingBoxCalculator aCalculator (theTrsf);
    if (!mySet.IsNull()) {
        const auto* anImpl = static_cast<const internal::ModelData_PolyShapeImpl*> (mySet.Impl());
        const opencascade::handle<internal::X3DCore_X3DChildNode> aNode = anImpl->ToX3D();
        if (!aNode.IsNull()) {
            aNode->Accept (aCalculator);
        }
    }
    // Reached for a null set or node too: the calculator has then visited nothing, and its initial
    // box replaces the one stored before.
    SetBndBox (aCalculator.Box());
}

void TornavellGui_TreeViewPolyItem::ComputeInto (TornavellLib_Helper::ValidationProperties& theProperties) const
{
    if (mySet.IsNull() || mySet.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
        return;
    }
    // The cast holds only because the test above has let nothing but triangle sets through.
    const ModelData_IndexedTriangleSet& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (mySet);
    theProperties.mySurfaceArea       = ModelAlgo_ValidationProperty::ComputeSurfaceArea (aTriangles);
    theProperties.myNumberOfTriangles = aTriangles.NumberOfFaces();
}

} // namespace velto
