/*
 * Joins appearance and geometry into X3D shapes, and splits cylinders and cones into one shape per
 * part when the material is bound per part. Each Build overload first makes the whole geometry,
 * then one single-part copy for each part that is present, at a fixed position in a list. Parts
 * then chooses between the whole and the list. The position doubles as the material index, so the
 * order of the list must follow the order of the part colours.
 */
#include <VRMLV1RM_X3DShapeBuilder.hxx>

#include <VRMLV1Schema_Cone.hxx>
#include <VRMLV1Schema_Cylinder.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGrouping_Group.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

// Asks ColourBinding rather than the raw binding, so a material with a single colour is never
// split into parts.
bool VRMLV1RM_X3DShapeBuilder_IsPerPart (const VRMLV1RM_AccumulatorData& theState)
{
    const VRMLV1RM_Binding aBinding = VRMLV1RM_X3DAppearanceBuilder::ColourBinding (theState);
    return aBinding == VRMLV1RM_Binding_PER_PART || aBinding == VRMLV1RM_Binding_PER_PART_INDEXED;
}

} // namespace

VRMLV1RM_X3DShapeBuilder::NodeType VRMLV1RM_X3DShapeBuilder::Shape (const Base_String&                             theName,
                                                                    const opencascade::handle<X3DShape_Appearance>& theAppearance,
                                                                    const VRMLV1RM_X3DGeometryBuilder::GeometryType& theGeometry)
{
    const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
    aShape->SetDEF (theName);
    aShape->SetAppearance (theAppearance);
    aShape->SetGeometry (theGeometry);
    return NodeType (aShape.get());
}

VRMLV1RM_X3DShapeBuilder::NodeType VRMLV1RM_X3DShapeBuilder::Parts (const VRMLV1RM_AccumulatorData&                 theState,
                                                                    const Base_String&                              theName,
                                                                    const VRMLV1RM_X3DGeometryBuilder::GeometryType& theWhole,
                                                                    const std::vector<VRMLV1RM_X3DGeometryBuilder::GeometryType>& theParts)
{
    // A null theWhole also ends here and gives a shape without geometry.
    if (!VRMLV1RM_X3DShapeBuilder_IsPerPart (theState) || theWhole.IsNull()) {
        return Shape (theName, VRMLV1RM_X3DAppearanceBuilder::Build (theState), theWhole);
    }
    // A part keeps its colour when the others are left out: a cylinder's
    // top takes the second colour with or without the sides.
    const opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    // The name goes on the group alone, so that it is not repeated on the shapes of the parts.
    aGroup->SetDEF (theName);
    for (size_t aPart = 0; aPart < theParts.size(); ++aPart) {
        if (!theParts[aPart].IsNull()) {
            // aPart counts empty positions too. For a cylinder with sides and bottom only,
            // position 1 is null and the bottom still takes material 2.
            aGroup->AddChildren (Shape (Base_String(), VRMLV1RM_X3DAppearanceBuilder::Build (theState, aPart), theParts[aPart]));
        }
    }
    return NodeType (aGroup.get());
}

VRMLV1RM_X3DShapeBuilder::NodeType VRMLV1RM_X3DShapeBuilder::Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cylinder& theNode)
{
    const VRMLV1RM_X3DGeometryBuilder::GeometryType   aGeometry = VRMLV1RM_X3DGeometryBuilder::Build (theState, theNode);
    // Reading the parts back from the built cylinder saves working out "ALL" and the part names a
    // second time.
    const opencascade::handle<X3DGeometry3D_Cylinder> aWhole    = opencascade::handle<X3DGeometry3D_Cylinder>::DownCast (aGeometry);
    // Positions are fixed: 0 sides, 1 top, 2 bottom. Entries start null, and a part that is absent
    // stays so.
    std::vector<VRMLV1RM_X3DGeometryBuilder::GeometryType> aParts (3);
    for (size_t aPart = 0; !aWhole.IsNull() && aPart < aParts.size(); ++aPart) {
        if (aPart == 0 ? aWhole->Side() : aPart == 1 ? aWhole->Top() : aWhole->Bottom()) {
            const opencascade::handle<X3DGeometry3D_Cylinder> aCylinder = new X3DGeometry3D_Cylinder();
            aCylinder->SetHeight (aWhole->Height());
            aCylinder->SetRadius (aWhole->Radius());
            // Exactly one flag is true, while height and radius are those of the whole, so the
            // parts together fill its outline.
            aCylinder->SetSide (aPart == 0);
            aCylinder->SetTop (aPart == 1);
            aCylinder->SetBottom (aPart == 2);
            aParts[aPart] = aCylinder.get();
        }
    }
    // The list is built for every binding; Parts ignores it unless the binding is per part.
    return Parts (theState, theNode.Name, aGeometry, aParts);
}

VRMLV1RM_X3DShapeBuilder::NodeType VRMLV1RM_X3DShapeBuilder::Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cone& theNode)
{
    const VRMLV1RM_X3DGeometryBuilder::GeometryType aGeometry = VRMLV1RM_X3DGeometryBuilder::Build (theState, theNode);
    const opencascade::handle<X3DGeometry3D_Cone>   aWhole    = opencascade::handle<X3DGeometry3D_Cone>::DownCast (aGeometry);
    // Only 0 for the sides and 1 for the bottom, so a cone's bottom takes the second colour where
    // a cylinder's takes the third.
    std::vector<VRMLV1RM_X3DGeometryBuilder::GeometryType> aParts (2);
    for (size_t aPart = 0; !aWhole.IsNull() && aPart < aParts.size(); ++aPart) {
        if (aPart == 0 ? aWhole->Side() : aWhole->Bottom()) {
            const opencascade::handle<X3DGeometry3D_Cone> aCone = new X3DGeometry3D_Cone();
            aCone->SetHeight (aWhole->Height());
            aCone->SetBottomRadius (aWhole->BottomRadius());
            aCone->SetSide (aPart == 0);
            aCone->SetBottom (aPart == 1);
            aParts[aPart] = aCone.get();
        }
    }
    return Parts (theState, theNode.Name, aGeometry, aParts);
}

} // namespace internal
} // namespace velto
