/*
 * Spreads sample points over a face's triangulation and returns their surface parameters. Generate
 * first scatters many candidates over the triangles in proportion to area and files them in a grid
 * of cells one spacing wide. It then repeatedly picks a remaining candidate and discards those
 * within one spacing of it, until the grid is empty. Samples are kept as a triangle index with two
 * weights, which serve for the 3D point and for the parameters alike.
 */
#include <ModelSimplifier_FaceSampler.hxx>

#include <Base_HashCombine.hxx>
#include <ModelSimplifier_Helper.hxx>

#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

struct ModelSimplifier_FaceSampler_Mesh
{
    const Poly_Triangulation* myMesh;

    // theA and theB weigh the first and second nodes and the third gets the remainder: 0.5 and
    // 0.25 leave 0.25. The point is inside the triangle while no weight is negative.
    gp_Pnt Point (int theTriangle, double theA, double theB) const
    {
        int aN0 = 0, aN1 = 0, aN2 = 0;
        myMesh->Triangle (theTriangle).Get (aN0, aN1, aN2);
        return gp_Pnt (theA * myMesh->Node (aN0).XYZ() + theB * myMesh->Node (aN1).XYZ()
                       + (1. - theA - theB) * myMesh->Node (aN2).XYZ());
    }

    //! The unit normal of a triangle (of positive area).
    gp_Dir Normal (int theTriangle) const
    {
        int aN0 = 0, aN1 = 0, aN2 = 0;
        myMesh->Triangle (theTriangle).Get (aN0, aN1, aN2);
        const gp_Pnt aP0 = myMesh->Node (aN0);
        return gp_Dir (gp_Vec (aP0, myMesh->Node (aN1)).Crossed (gp_Vec (aP0, myMesh->Node (aN2))));
    }

    double Area (int theTriangle) const
    {
        int aN0 = 0, aN1 = 0, aN2 = 0;
        myMesh->Triangle (theTriangle).Get (aN0, aN1, aN2);
        const gp_Pnt aP0 = myMesh->Node (aN0);
        return 0.5 * gp_Vec (aP0, myMesh->Node (aN1)).Crossed (gp_Vec (aP0, myMesh->Node (aN2))).Magnitude();
    }
};

ModelSimplifier_FaceSampler::Cell ModelSimplifier_FaceSampler_CellOf (const gp_Pnt& thePoint, double theSpacing)
{
    // Rounds down rather than towards zero, so cells stay equally wide across the origin: with
    // spacing 2, -0.5 falls in cell -1 and 3.5 in cell 1. Points at most one spacing apart then
    // differ by at most one index per axis.
    return { static_cast<int64_t> (std::floor (thePoint.X() / theSpacing)),
             static_cast<int64_t> (std::floor (thePoint.Y() / theSpacing)),
             static_cast<int64_t> (std::floor (thePoint.Z() / theSpacing)) };
}

} // namespace

size_t ModelSimplifier_FaceSampler::CellHash::operator() (const Cell& theCell) const
{
    uint64_t aSeed = 0;
    Base_HashCombine (aSeed, static_cast<uint64_t> (theCell.X));
    Base_HashCombine (aSeed, static_cast<uint64_t> (theCell.Y));
    Base_HashCombine (aSeed, static_cast<uint64_t> (theCell.Z));
    return static_cast<size_t> (aSeed);
}

ModelSimplifier_FaceSampler::ModelSimplifier_FaceSampler (const TopoDS_Face& theFace, double theSpacing)
    : myFace (theFace), mySpacing (theSpacing)
{
}

std::vector<std::pair<double, double> > ModelSimplifier_FaceSampler::Generate() const
{
    std::vector<std::pair<double, double> > aResult;
    const Handle (Poly_Triangulation) aMeshHandle = ModelSimplifier_Helper::GetFaceMesh (myFace);
    // The negated comparison also turns away a NaN spacing, which a test for zero or less would
    // let through.
    if (aMeshHandle.IsNull() || !aMeshHandle->HasUVNodes() || !(mySpacing > 0.)) {
        return aResult;
    }
    const ModelSimplifier_FaceSampler_Mesh aMesh { aMeshHandle.get() };
    const int aNbTriangles = aMeshHandle->NbTriangles();
    // Triangle indices start at 1, so entry 0 stays unused.
    std::vector<double> anAreas (aNbTriangles + 1, 0.);
    double aTotal = 0.;
    for (int i = 1; i <= aNbTriangles; ++i) {
        anAreas[i] = aMesh.Area (i);
        aTotal += anAreas[i];
    }
    // The total is a divisor below; a mesh of only degenerate triangles ends here with no samples.
    if (!(aTotal > 0.)) {
        return aResult;
    }

    // About one sample per hexagon of the spacing, and a hundred candidates
    // for each.
    const double anExpected = std::ceil (aTotal / (0.8660254037844386 * mySpacing * mySpacing));
    const double aBudget    = std::min (100. * anExpected, static_cast<double> (MaxCandidates()));

    CellMap aCells;
    for (int i = 1; i <= aNbTriangles; ++i) {
        // Rounding up gives small triangles a candidate too, so the sum may pass the budget by
        // less than one per triangle. A zero-area triangle gets none, which keeps Normal from
        // being asked for a direction that does not exist.
        const int aCount = static_cast<int> (std::ceil (aBudget * anAreas[i] / aTotal));
        for (int k = 0; k < aCount; ++k) {
            // Spread over the whole triangle: a stratified first value and a
            // golden-ratio second one, mapped uniformly onto the triangle.
            const double e1 = (k + 0.5) / aCount;
            const double e2 = std::fmod ((k + 0.5) * 0.6180339887498949, 1.);
            // The square root evens out the density; using e1 directly would crowd points near the
            // first node. With e1 = 0.25 and e2 = 0.5 the weights are 0.5, 0.25 and 0.25.
            const double a  = 1. - std::sqrt (e1);
            const double b  = std::sqrt (e1) * (1. - e2);
            const gp_Pnt aPoint = aMesh.Point (i, a, b);
            aCells[ModelSimplifier_FaceSampler_CellOf (aPoint, mySpacing)].push_back ({ aMeshHandle.get(), i, a, b, aPoint });
        }
    }

    std::vector<Sample> aSelected;
    while (!aCells.empty()) {
        // Safe to take the front, since emptied cells are erased at once. The loop's end relies on
        // the chosen candidate being removed too, as its distance to itself must not exceed the
        // spacing.
        const Sample aChosen = aCells.begin()->second.front();
        aSelected.push_back (aChosen);
        const gp_Dir aChosenNormal = aMesh.Normal (aChosen.Triangle);
        const Cell   aHome = ModelSimplifier_FaceSampler_CellOf (aChosen.Point, mySpacing);
        // The home cell and its 26 neighbours hold every candidate within one spacing in a
        // straight line.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto aNeighbour = aCells.find ({ aHome.X + dx, aHome.Y + dy, aHome.Z + dz });
                    if (aNeighbour == aCells.end()) {
                        continue;
                    }
                    // Iterates over a copy, because the removals below change this list and may
                    // erase the whole cell.
                    const std::vector<Sample> aCopy = aNeighbour->second;
                    for (const Sample& aQ : aCopy) {
                        if (ModelSimplifier_Helper::ApproximateGeodesicDistance (aQ.Point, aChosen.Point, aMesh.Normal (aQ.Triangle),
                                                                                 aChosenNormal) > mySpacing) {
                            continue;
                        }
                        // Looked up afresh for each candidate, as an earlier removal may have
                        // invalidated the iterator.
                        const auto aCell = aCells.find (ModelSimplifier_FaceSampler_CellOf (aQ.Point, mySpacing));
                        if (aCell == aCells.end()) {
                            continue;
                        }
                        std::vector<Sample>& aList = aCell->second;
                        // Samples are identified by triangle and weights; the tolerance is far
                        // finer than the step between candidates.
                        const auto aSame = std::find_if (aList.begin(), aList.end(), [&aQ] (const Sample& theOther) {
                            return theOther.Triangle == aQ.Triangle && std::abs (theOther.A - aQ.A) < 1e-9
                                && std::abs (theOther.B - aQ.B) < 1e-9;
                        });
                        if (aSame != aList.end()) {
                            aList.erase (aSame);
                        }
                        if (aList.empty()) {
                            aCells.erase (aCell);
                        }
                    }
                }
            }
        }
    }

    aResult.reserve (aSelected.size());
    for (const Sample& aSample : aSelected) {
        int aN0 = 0, aN1 = 0, aN2 = 0;
        aMeshHandle->Triangle (aSample.Triangle).Get (aN0, aN1, aN2);
        // Applies the same weights to the parameter nodes: 0.5, 0.25, 0.25 on (0, 0), (4, 0), (0,
        // 4) gives (1, 1). On a curved face the surface point there can lie off the flat triangle.
        const gp_XY aUV = aSample.A * aMeshHandle->UVNode (aN0).XY() + aSample.B * aMeshHandle->UVNode (aN1).XY()
                        + (1. - aSample.A - aSample.B) * aMeshHandle->UVNode (aN2).XY();
        aResult.emplace_back (aUV.X(), aUV.Y());
    }
    return aResult;
}

} // namespace internal
} // namespace velto
