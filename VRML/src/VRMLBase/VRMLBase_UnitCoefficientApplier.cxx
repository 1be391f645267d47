/*
 * Scales a scene graph in place, walking from a transform or group through its children to shapes,
 * their geometry and its points. Child nodes, geometry and coordinate nodes share one visited map,
 * which keeps DEF/USE sharing from scaling anything twice. The object handed to an outermost
 * Apply() is not entered in that map, so a caller must not pass the same one again.
 */
#include <VRMLBase_UnitCoefficientApplier.hxx>

#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_Sphere.hxx>

namespace velto {
namespace internal {

bool VRMLBase_UnitCoefficientApplier::AddToShared (const opencascade::handle<Standard_Transient>& theObject)
{
    // The emplace fails for an address already held, which gives the answer. The stored handle
    // keeps the object alive, so its address cannot pass to a new object during the run.
    return myVisited.emplace (theObject.get(), theObject).second;
}

void VRMLBase_UnitCoefficientApplier::Apply (const opencascade::handle<X3DGrouping_Transform>& theTransform)
{
    // Widening keeps the exact value of the float, so placements get the same factor as the
    // geometry below them. With 1000, a translation of 1 2 3 becomes 1000 2000 3000.
    const double  k = static_cast<double> (myCoefficient);
    const double* c = theTransform->Center();
    const double* t = theTransform->Translation();
    theTransform->SetCenter (c[0] * k, c[1] * k, c[2] * k);
    theTransform->SetTranslation (t[0] * k, t[1] * k, t[2] * k);
    // The conversion picks the overload that walks the children; passing theTransform itself would
    // call this method again without end.
    Apply (opencascade::handle<X3DGrouping_X3DGroupingNode> (theTransform));
}

void VRMLBase_UnitCoefficientApplier::Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup)
{
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChild : theGroup->Children()) {
        if (aChild.IsNull() || !AddToShared (aChild)) {
            continue;
        }
        // A transform is also a grouping node, so it has to be tested before the group; otherwise
        // its children would be scaled but not its own centre and translation.
        if (const auto aTransform = opencascade::handle<X3DGrouping_Transform>::DownCast (aChild)) {
            Apply (aTransform);
        } else if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aChild)) {
            Apply (aShape);
        } else if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (aChild)) {
            Apply (aGroup);
        }
    }
}

void VRMLBase_UnitCoefficientApplier::Apply (const opencascade::handle<X3DShape_Shape>& theShape)
{
    const opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry = theShape->Geometry();
    // Two shapes may use one geometry node; only the first to reach it scales it.
    if (!aGeometry.IsNull() && AddToShared (aGeometry)) {
        Apply (aGeometry);
    }
}

void VRMLBase_UnitCoefficientApplier::Apply (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
{
    const float k = myCoefficient;
    if (const auto aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast (theGeometry)) {
        const float* aSize = aBox->Size();
        aBox->SetSize (aSize[0] * k, aSize[1] * k, aSize[2] * k);
    } else if (const auto aCone = opencascade::handle<X3DGeometry3D_Cone>::DownCast (theGeometry)) {
        aCone->SetHeight (aCone->Height() * k);
        aCone->SetBottomRadius (aCone->BottomRadius() * k);
    } else if (const auto aCylinder = opencascade::handle<X3DGeometry3D_Cylinder>::DownCast (theGeometry)) {
        aCylinder->SetHeight (aCylinder->Height() * k);
        aCylinder->SetRadius (aCylinder->Radius() * k);
    } else if (const auto aSphere = opencascade::handle<X3DGeometry3D_Sphere>::DownCast (theGeometry)) {
        aSphere->SetRadius (aSphere->Radius() * k);
    } else if (!theGeometry->Coord().IsNull() && AddToShared (theGeometry->Coord())) {
        // Points shared by several sets are scaled once.
        for (ModelData_Point& aPoint : theGeometry->Coord()->Array()) {
            aPoint.SetCoord (aPoint.X() * k, aPoint.Y() * k, aPoint.Z() * k);
        }
    }
}

} // namespace internal
} // namespace velto
