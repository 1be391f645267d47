/*
 * Turns one triangle of a face's mesh into a hierarchy object. Both constructors end in Init,
 * which places the three corners and derives the box from them once, so later queries just read
 * stored values.
 */
#include <ModelSimplifier_TriangleBVHWrapper.hxx>

#include <ModelSimplifier_Helper.hxx>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>

namespace velto {
namespace internal {

ModelSimplifier_TriangleBVHWrapper::ModelSimplifier_TriangleBVHWrapper (const TopoDS_Face& theFace, int theIndex)
    : myFace (theFace)
{
    const Handle (Poly_Triangulation) aMesh = ModelSimplifier_Helper::GetFaceMesh (theFace);
    // Without a mesh Init is skipped: the corners stay at the origin and the box stays
    // uninitialised.
    if (aMesh.IsNull()) {
        return;
    }
    // The placement of the mesh as stored: the face's location and the
    // triangulation's own.
    TopLoc_Location aLocation;
    BRep_Tool::Triangulation (theFace, aLocation);
    Init (*aMesh, aLocation.Transformation(), theIndex);
}

ModelSimplifier_TriangleBVHWrapper::ModelSimplifier_TriangleBVHWrapper (const TopoDS_Face& theFace, const Poly_Triangulation& theMesh,
                                                                        const gp_Trsf& thePlacement, int theIndex)
    : myFace (theFace)
{
    // The face is only stored here, so thePlacement has to include the face's own location
    // already.
    Init (theMesh, thePlacement, theIndex);
}

void ModelSimplifier_TriangleBVHWrapper::Init (const Poly_Triangulation& theMesh, const gp_Trsf& thePlacement, int theIndex)
{
    int aNodes[3] = { 0, 0, 0 };
    theMesh.Triangle (theIndex).Get (aNodes[0], aNodes[1], aNodes[2]);
    Bnd_Box aBox;
    for (int j = 0; j < 3; ++j) {
        // Corners keep the mesh's node order; the face's orientation is not applied.
        myTriangle[j] = theMesh.Node (aNodes[j]).Transformed (thePlacement);
        aBox.Add (myTriangle[j]);
    }
    // The gap gives flat triangles some thickness: one lying in z = 0 gets a box from -1e-5 to
    // 1e-5 in z.
    aBox.SetGap (1e-5);
    const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
    myBox = BVH_Box<double, 3> (BVH_Vec3d (aMin.X(), aMin.Y(), aMin.Z()), BVH_Vec3d (aMax.X(), aMax.Y(), aMax.Z()));
}

} // namespace internal
} // namespace velto
