/*
 * Holds what the X3DAIS display objects share: the X3D node, its appearance, the highlight styles
 * and picking by vertex.
 */
#include <X3DAIS_Geometry.hxx>

#include <X3DAIS_Helper.hxx>

#include <Select3D_SensitivePoint.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_Geometry, AIS_InteractiveObject)

X3DAIS_Geometry::X3DAIS_Geometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                  const opencascade::handle<X3DShape_Appearance>&          theAppearance)
: AIS_InteractiveObject (PrsMgr_TOP_AllView),
  myAppearance (theAppearance),
  myGeometry (theGeometry)
{
    X3DAIS_Helper::SetHighlightStyles (*this);
}

opencascade::handle<SelectMgr_EntityOwner> X3DAIS_Geometry::AddVertexPicks (
    const opencascade::handle<SelectMgr_Selection>& theSelection)
{
    // Null tells the caller that nothing was added. A node with zero vertices still gets an owner,
    // only without points.
    if (myGeometry.IsNull()) {
        return nullptr;
    }
    const double                                      aCoef   = X3DAIS_Helper::UnitCoef();
    // One owner serves every point, so picking any vertex selects the whole object.
    const opencascade::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner (this, 0);
    // Points are scaled by the unit factor: with a factor of 1000, x = 0.5 is picked at 500.
    for (int i = 0; i < myGeometry->NumberOfVertices(); ++i) {
        const ModelData_Point& aPoint = myGeometry->Coordinate (i);
        theSelection->Add (
            new Select3D_SensitivePoint (anOwner, gp_Pnt (aPoint.X() * aCoef, aPoint.Y() * aCoef, aPoint.Z() * aCoef)));
    }
    return anOwner;
}

} // namespace internal
} // namespace velto
