#include <Algo_Face.hxx>

#include <BRep_Tool.hxx>
#include <GeomLib.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec3f.hxx>

#include <cfloat>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Sum of the unit normals of the triangles around each node. Triangles
//! whose cross product is not longer than theMinLength are left out.
void Algo_FaceTriangleNormals (const Poly_Triangulation& theTris, double theMinLength, std::vector<gp_XYZ>& theSums)
{
    theSums.assign (static_cast<size_t> (theTris.NbNodes()) + 1, gp_XYZ());
    for (int t = 1; t <= theTris.NbTriangles(); ++t) {
        int n[3];
        theTris.Triangle (t).Get (n[0], n[1], n[2]);
        const gp_XYZ a = theTris.Node (n[0]).XYZ();
        const gp_XYZ b = theTris.Node (n[1]).XYZ();
        const gp_XYZ c = theTris.Node (n[2]).XYZ();
        const gp_XYZ aCross = (b - a).Crossed (c - b);
        const double aLength = aCross.Modulus();
        if (aLength < theMinLength) {
            continue;
        }
        const gp_XYZ aUnit = aCross / aLength;
        for (const int aNode : n) {
            theSums[aNode] += aUnit;
        }
    }
}

gp_Vec3f Algo_FaceAverage (const gp_XYZ& theSum, double theMinSquare)
{
    const double aSquare = theSum.SquareModulus();
    if (aSquare <= theMinSquare) {
        return gp_Vec3f (0.f, 0.f, 1.f);
    }
    const gp_XYZ aUnit = theSum / std::sqrt (aSquare);
    return gp_Vec3f (static_cast<float> (aUnit.X()), static_cast<float> (aUnit.Y()), static_cast<float> (aUnit.Z()));
}

} // namespace

bool Algo_Face::ComputeTriNormals (const TopoDS_Face& theFace)
{
    TopLoc_Location aLoc;
    const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (theFace, aLoc);
    if (aTris.IsNull()) {
        return false;
    }
    if (aTris->HasNormals()) {
        return true;
    }
    TopLoc_Location aSurfLoc;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aSurfLoc);
    const int aNbNodes = aTris->NbNodes();
    aTris->AddNormals();

    std::vector<gp_XYZ> aSums;
    if (!aTris->HasUVNodes() || aSurface.IsNull()) {
        Algo_FaceTriangleNormals (*aTris, 1e-7, aSums);
        for (int i = 1; i <= aNbNodes; ++i) {
            aTris->SetNormal (i, Algo_FaceAverage (aSums[i], 1e-7 * 1e-7));
        }
        return true;
    }
    // Where the surface gives no normal (a pole, a degenerate point) the
    // triangles decide; their sums are made once, on the first such node.
    for (int i = 1; i <= aNbNodes; ++i) {
        gp_Dir aNormal (1., 0., 0.);
        if (GeomLib::NormEstim (aSurface, aTris->UVNode (i), 1e-7, aNormal) <= 1) {
            aTris->SetNormal (i, gp_Vec3f (static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()),
                                           static_cast<float> (aNormal.Z())));
            continue;
        }
        if (aSums.empty()) {
            Algo_FaceTriangleNormals (*aTris, DBL_MIN, aSums);
        }
        aTris->SetNormal (i, Algo_FaceAverage (aSums[i], DBL_MIN));
    }
    return true;
}

} // namespace internal
} // namespace velto
