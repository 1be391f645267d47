#ifndef _VeltoMeshDeviation_HeaderFile
#define _VeltoMeshDeviation_HeaderFile

// How far the meshes stored on a shape's faces lie from the faces'
// surfaces: what a mesher's chordal deflection bounds. Shared by the face
// mesher's tests and its benchmark.

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace VeltoTest {

//! The largest distance from its face's surface of the three side midpoints
//! and the centroid of every triangle of the stored meshes; a positive
//! theMaxPerFace measures at most about that many triangles spread over
//! each face.
inline double LargestMeshDeviation (const TopoDS_Shape& theShape, int theMaxPerFace = 0)
{
    double aLargest = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&                             aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                                aLoc;
        const opencascade::handle<Poly_Triangulation>& aTri  = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        const gp_Trsf                           aTrsf = aLoc.Transformation();
        const opencascade::handle<Geom_Surface> aSurf = BRep_Tool::Surface (aFace);
        // One projector per face: its search grid is built once, over the
        // surface's own range (a periodic one keeps its whole period: a foot
        // found across the seam would be dropped) or the face's where that
        // is infinite.
        double aU0, aU1, aV0, aV1, aFU0, aFU1, aFV0, aFV1;
        aSurf->Bounds (aU0, aU1, aV0, aV1);
        BRepTools::UVBounds (aFace, aFU0, aFU1, aFV0, aFV1);
        const double aMarginU = 0.01 * (aFU1 - aFU0), aMarginV = 0.01 * (aFV1 - aFV0);
        aU0 = Precision::IsInfinite (aU0) ? aFU0 - aMarginU : aU0;
        aU1 = Precision::IsInfinite (aU1) ? aFU1 + aMarginU : aU1;
        aV0 = Precision::IsInfinite (aV0) ? aFV0 - aMarginV : aV0;
        aV1 = Precision::IsInfinite (aV1) ? aFV1 + aMarginV : aV1;
        GeomAPI_ProjectPointOnSurf aProj;
        aProj.Init (aSurf, aU0, aU1, aV0, aV1);
        const int aStep = theMaxPerFace > 0 ? std::max (1, aTri->NbTriangles() / theMaxPerFace) : 1;
        for (int t = 1; t <= aTri->NbTriangles(); t += aStep) {
            int n[3];
            aTri->Triangle (t).Get (n[0], n[1], n[2]);
            gp_XYZ aP[3];
            for (int k = 0; k < 3; ++k) {
                aP[k] = aTri->Node (n[k]).Transformed (aTrsf).XYZ();
            }
            const gp_Pnt aProbes[4] = { (aP[0] + aP[1]) / 2., (aP[1] + aP[2]) / 2., (aP[2] + aP[0]) / 2., (aP[0] + aP[1] + aP[2]) / 3. };
            for (const gp_Pnt& aQ : aProbes) {
                aProj.Perform (aQ);
                if (aProj.NbPoints() > 0) {
                    aLargest = std::max (aLargest, aProj.LowerDistance());
                }
            }
        }
    }
    return aLargest;
}

} // namespace VeltoTest

#endif
