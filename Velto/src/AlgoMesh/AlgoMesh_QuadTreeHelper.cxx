/*
 * Grows an adaptive tree of cells over a surface's parameter box, cutting cells until the
 * remaining leaves pass the flatness tests or may not be cut further. A cell comes off a stack, is
 * placed against the polygon if one is given, is checked for size, and is then judged by the split
 * visitor; the chord test runs only when the visitor asks for no cut. The pieces of a cut go back
 * on the stack, so relations and geometry live in the tree and the stack holds bare indices.
 * Callers that build several roots in one tree must merge them after the last one.
 */
#include <AlgoMesh_QuadTreeHelper.hxx>
#include <AlgoMesh_FaceBudget.hxx>

#include <AlgoGeom_SurfaceSplitVisitorV1.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>
#include <AlgoMesh_Helper.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <Algo_Surface.hxx>
#include <ModelData_Box2d.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <gp_XYZ.hxx>

#include <AlgoMesh_BoostGeometry.hxx>

#include <algorithm>
#include <cmath>
#include <deque>

namespace velto {
namespace internal {

namespace {

// Inside when the cell grown by half its size on every side lies in the
// polygon without touching its boundary.
CellRelationType AlgoMesh_QuadTreeHelper_Classify (const AlgoMesh_Polygon::PolygonType&                         thePolygon,
                                                   const boost::geometry::model::box<AlgoMesh_Polygon::PointType>& theEnvelope,
                                                   double theU0, double theV0, double theU1, double theV1)
{
    // The grown rectangle has twice the cell's size: a cell from 2 to 4 in u is tested as 1 to 5.
    // The margin makes the answer hold for the descendants too, since a half such as 2 to 3 grows
    // only to 1.5 to 3.5, within its parent's rectangle.
    const double                       aDU = std::fabs (theU1 - theU0);
    const double                       aDV = std::fabs (theV1 - theV0);
    const double                       aU0 = theU0 - aDU / 2., aU1 = theU1 + aDU / 2.;
    const double                       aV0 = theV0 - aDV / 2., aV1 = theV1 + aDV / 2.;
    // A rectangle reaching past the polygon's envelope has part of its
    // inside outside the polygon: Boundary, without the costly relation.
    if (aU0 < theEnvelope.min_corner().get<0>() || aV0 < theEnvelope.min_corner().get<1>() || aU1 > theEnvelope.max_corner().get<0>()
        || aV1 > theEnvelope.max_corner().get<1>()) {
        // A cell wholly outside the polygon also ends here or fails the relation below, so this
        // function answers Boundary for it and never Outside.
        return CellRelationType::Boundary;
    }
    AlgoMesh_Polygon::PolygonType      aRect;
    // The ring runs counter-clockwise from the lower left corner and repeats its first point at
    // the end to close itself.
    aRect.outer() = { { aU0, aV0 }, { aU1, aV0 }, { aU1, aV1 }, { aU0, aV1 }, { aU0, aV0 } };
    // The matrix text has nine characters, row by row: interior, boundary and exterior of the
    // polygon against the same three of the rectangle. Character 4 is boundary against boundary,
    // character 6 the polygon's exterior against the rectangle's interior. Both must be F (empty).
    // A hole lying wholly within the rectangle leaves character 4 at F, but it counts as exterior,
    // so character 6 gives Boundary.
    const auto        aMatrix = boost::geometry::relation (thePolygon, aRect);
    const std::string aText   = aMatrix.str();
    return aText[4] == 'F' && aText[6] == 'F' ? CellRelationType::Inside : CellRelationType::Boundary;
}

// Answer of the chord test, which names one direction at most; a cut in both directions at once
// comes only from the split visitor.
enum AlgoMesh_QuadTreeHelper_Cut
{
    AlgoMesh_QuadTreeHelper_CutNone,
    AlgoMesh_QuadTreeHelper_CutU,
    AlgoMesh_QuadTreeHelper_CutV
};

// The split visitor bounds the chord of each parameter direction alone; a
// cell flat enough along both still bends across its diagonals by up to
// the sum of the two. A leaf's triangles take either diagonal, so the
// middles of both diagonals and of the sides and the centroids of the four
// triangles the diagonals make are measured against the surface; a cell
// that strays beyond the deflection is cut across the direction whose
// sides bend more. A long narrow cell (along a fillet of a small radius,
// which the deflection lets run far) whose long sides bend by more than
// theAngle's slope over its width is cut across them too: its triangles
// would stand steeply across the surface, adding area and turning their
// normals away, though within the deflection.
AlgoMesh_QuadTreeHelper_Cut AlgoMesh_QuadTreeHelper_CutForChords (const Adaptor3d_Surface& theSurface, const ModelData_Box2d& theCell,
                                                                  double theDeflection, double theAngle, bool theCanU, bool theCanV)
{
    // Written as a negated comparison so that a NaN deflection also ends here, as do zero,
    // negative and practically unlimited ones. Past this line at least one direction may be cut,
    // which the choice at the end relies on.
    if (!(theDeflection > 0.) || theDeflection >= 1e100 || (!theCanU && !theCanV)) {
        return AlgoMesh_QuadTreeHelper_CutNone;
    }
    const double aU0 = theCell.MinCorner().X(), aV0 = theCell.MinCorner().Y();
    const double aDU = theCell.MaxCorner().X() - aU0, aDV = theCell.MaxCorner().Y() - aV0;
    // Both lambdas take fractions of the cell, 0 to 1 in each direction, and map them to surface
    // parameters.
    auto aPoint = [&] (double theS, double theT) { return theSurface.Value (aU0 + theS * aDU, aV0 + theT * aDV).XYZ(); };
    auto aMiss  = [&] (double theS, double theT, const gp_XYZ& theChordPoint) {
        return AlgoMesh_Helper::ChordDeviation (theSurface, theCell, aU0 + theS * aDU, aV0 + theT * aDV, theChordPoint, theDeflection);
    };
    const gp_XYZ a00 = aPoint (0., 0.), a10 = aPoint (1., 0.), a01 = aPoint (0., 1.), a11 = aPoint (1., 1.);
    // Each direction is measured on its two opposite sides and the worse one counts, as a cell can
    // be straight along one side and bent along the other.
    const double aAlongU = std::max (aMiss (0.5, 0., (a00 + a10) / 2.), aMiss (0.5, 1., (a01 + a11) / 2.));
    const double aAlongV = std::max (aMiss (0., 0.5, (a00 + a01) / 2.), aMiss (1., 0.5, (a10 + a11) / 2.));
    // Both diagonals have their middle at the cell's centre, so one surface location is compared
    // with two different chord points.
    double       anAcross = std::max (aMiss (0.5, 0.5, (a00 + a11) / 2.), aMiss (0.5, 0.5, (a10 + a01) / 2.));
    // Only within this range is the tangent positive and finite; for other angles the steepness
    // test is left out and the deflection alone decides.
    if (theAngle > 0. && theAngle < M_PI / 2.) {
        // A bow of a few hundredths of the deflection adds no area to speak
        // of; a cell that narrows to a point (at a pole) has its other
        // side for its width.
        const double aSlope  = std::tan (theAngle);
        const double aLeast  = 0.05 * theDeflection;
        const double aWidthU = std::max ((a10 - a00).Modulus(), (a11 - a01).Modulus());
        const double aWidthV = std::max ((a01 - a00).Modulus(), (a11 - a10).Modulus());
        // The bow along u is compared with the width across it, in v. With a deflection of 1, an
        // angle of 0.5 (slope about 0.546) and a width of 0.1, a bow of 0.06 exceeds both 0.05 and
        // 0.0546, so the cell is cut although 0.06 is far within the deflection.
        const bool   isSteepU = theCanU && aAlongU > aLeast && aAlongU > aSlope * aWidthV;
        const bool   isSteepV = theCanV && aAlongV > aLeast && aAlongV > aSlope * aWidthU;
        if (isSteepU || isSteepV) {
            // When both directions are steep, the steeper one wins. Comparing bow over width,
            // aAlongU / aWidthV against aAlongV / aWidthU, is done cross-multiplied, so a width of
            // zero needs no special case. Equal slopes go to u.
            return isSteepU && (!isSteepV || aAlongU * aWidthU >= aAlongV * aWidthV) ? AlgoMesh_QuadTreeHelper_CutU
                                                                                    : AlgoMesh_QuadTreeHelper_CutV;
        }
    }
    // The four centroids cost further surface evaluations, so they are measured only when the
    // sides and diagonals have passed. A cell that already failed goes straight to the choice of
    // direction.
    if (std::max ({ aAlongU, aAlongV, anAcross }) <= theDeflection) {
        const double THE_THIRD = 1. / 3.;
        // The fractions are the averages of the triangle's corners: for a00, a10 and a11 they are
        // (0 + 1 + 1) / 3 = 2/3 in u and (0 + 0 + 1) / 3 = 1/3 in v.
        anAcross = std::max ({ aMiss (2. * THE_THIRD, THE_THIRD, (a00 + a10 + a11) / 3.),
                               aMiss (THE_THIRD, 2. * THE_THIRD, (a00 + a11 + a01) / 3.),
                               aMiss (THE_THIRD, THE_THIRD, (a00 + a10 + a01) / 3.),
                               aMiss (2. * THE_THIRD, 2. * THE_THIRD, (a10 + a11 + a01) / 3.) });
        if (anAcross <= theDeflection) {
            return AlgoMesh_QuadTreeHelper_CutNone;
        }
    }
    // A twisted cell can have straight sides and still bend across its diagonals; both bows are
    // then equal at zero and the cut goes to u if allowed. A direction too small to cut yields to
    // the other one even when it bends more.
    const bool isU = theCanU && (aAlongU >= aAlongV || !theCanV);
    return isU ? AlgoMesh_QuadTreeHelper_CutU : AlgoMesh_QuadTreeHelper_CutV;
}

// Adds one root and refines it alone, leaving links to other roots to the caller. Without a
// polygon, no cell is classified here.
void AlgoMesh_QuadTreeHelper_Refine (const Geom_Surface& theSurface, const TopoDS_Face& theFace, const ModelData_Box2d& theBox,
                                     const AlgoMesh_Polygon::PolygonType* thePolygon, const AlgoMesh_MesherParameters& theParameters,
                                     const std::array<double, 2>& theMinSizes, AlgoMesh_QuadTree& theTree)
{
    typedef AlgoMesh_QuadTree::Index Index;
    const Index                      aRoot = theTree.StartNewRoot (theBox);
    AlgoGeom_SurfaceSplitVisitorV1   aVisitor (theFace, theParameters.ChordalDeflection, theParameters.AngularDeflection);
    // The face's handle keeps the surface alive; the adaptor evaluates it
    // faster (a B-spline through its span cache).
    const GeomAdaptor_Surface        anAdaptor (opencascade::handle<Geom_Surface> (&const_cast<Geom_Surface&> (theSurface)));
    std::deque<Index>                aWork;
    aWork.push_front (aRoot);
    boost::geometry::model::box<AlgoMesh_Polygon::PointType> anEnvelope;
    if (thePolygon != nullptr) {
        boost::geometry::envelope (*thePolygon, anEnvelope);
    }
    while (!aWork.empty()) {
        AlgoMesh_FaceBudget::Poll();
        const Index c = aWork.front();
        aWork.pop_front();
        const AlgoMesh_QuadTree::Cell& aCell = theTree.GetCell (c);
        const double aU0 = theTree.U (aCell.corners[AlgoMesh_QuadTree::LowerLeft]);
        const double aV0 = theTree.V (aCell.corners[AlgoMesh_QuadTree::LowerLeft]);
        const double aU1 = theTree.U (aCell.corners[AlgoMesh_QuadTree::UpperRight]);
        const double aV1 = theTree.V (aCell.corners[AlgoMesh_QuadTree::UpperRight]);
        // Done before the size test, so that a leaf too small to cut still gets its relation.
        // Cells that took theirs from a parent skip the costly polygon test.
        if (thePolygon != nullptr && aCell.Relation() == CellRelationType::Undefined) {
            theTree.ChangeCell (c).SetRelation (AlgoMesh_QuadTreeHelper_Classify (*thePolygon, anEnvelope, aU0, aV0, aU1, aV1));
        }
        // The limit applies to the cell about to be cut, not to its halves: with a least size of
        // 0.1, a cell 0.1 wide may still be cut into two of 0.05, which are then left alone in
        // that direction.
        const bool aCanU = std::fabs (aU1 - aU0) >= theMinSizes[0];
        const bool aCanV = std::fabs (aV1 - aV0) >= theMinSizes[1];
        if (!aCanU && !aCanV) {
            continue;
        }
        ModelData_Box2d aDomain;
        aDomain.Add (ModelData_Point2d (aU0, aV0));
        aDomain.Add (ModelData_Point2d (aU1, aV1));
        aVisitor.SetCurrentDomain (aDomain);
        AlgoGeom_SurfaceVisitorApplier::Apply (theSurface, aVisitor);
        bool aCutU = aCanU && aVisitor.ToSplitU();
        bool aCutV = aCanV && aVisitor.ToSplitV();
        if (!aCutU && !aCutV) {
            const AlgoMesh_QuadTreeHelper_Cut aCut =
                AlgoMesh_QuadTreeHelper_CutForChords (anAdaptor, aDomain, theParameters.ChordalDeflection, theParameters.AngularDeflection, aCanU,
                                                      aCanV);
            aCutU = aCut == AlgoMesh_QuadTreeHelper_CutU;
            aCutV = aCut == AlgoMesh_QuadTreeHelper_CutV;
        }
        if (!aCutU && !aCutV) {
            continue;
        }
        Index aNew[4];
        int   aCount = 0;
        if (aCutU && aCutV) {
            theTree.SplitByUV (c);
            const AlgoMesh_QuadTree::Cell& aParent = theTree.GetCell (c);
            // A cut in both directions is stored as two levels of halves. Only the four
            // grandchildren are queued; the halves are already split and must not be visited as
            // leaves.
            const AlgoMesh_QuadTree::Cell& aHalf0  = theTree.GetCell (aParent.children[0]);
            const AlgoMesh_QuadTree::Cell& aHalf1  = theTree.GetCell (aParent.children[1]);
            aNew[0] = aHalf0.children[0];
            aNew[1] = aHalf0.children[1];
            aNew[2] = aHalf1.children[0];
            aNew[3] = aHalf1.children[1];
            aCount  = 4;
        } else {
            if (aCutU) {
                theTree.SplitByU (c);
            } else {
                theTree.SplitByV (c);
            }
            const AlgoMesh_QuadTree::Cell& aParent = theTree.GetCell (c);
            aNew[0] = aParent.children[0];
            aNew[1] = aParent.children[1];
            aCount  = 2;
        }
        const CellRelationType aRelation = theTree.GetCell (c).Relation();
        // Inside passes down without a new test because a piece's grown rectangle lies within its
        // parent's. Boundary does not: pieces of such a cell may well be Inside, so they are
        // classified when their turn comes.
        const bool anOdd = aRelation == CellRelationType::Inside || aRelation == CellRelationType::Outside;
        // Pushed in reverse, so aNew[0] ends up in front and is refined with all its descendants
        // before aNew[1].
        for (int i = aCount - 1; i >= 0; --i) {
            if (anOdd) {
                theTree.ChangeCell (aNew[i]).SetRelation (aRelation);
            }
            aWork.push_front (aNew[i]);
        }
    }
}

} // namespace

void AlgoMesh_QuadTreeHelper::BuildQuadTree (const Geom_Surface& theSurface, const TopoDS_Face& theFace, const ModelData_Box2d& theBox,
                                             const AlgoMesh_MesherParameters& theParameters, const std::array<double, 2>& theMinSizes,
                                             AlgoMesh_QuadTree& theTree)
{
    // The null polygon turns classification off.
    AlgoMesh_QuadTreeHelper_Refine (theSurface, theFace, theBox, nullptr, theParameters, theMinSizes, theTree);
}

void AlgoMesh_QuadTreeHelper::BuildQuadTree (const Geom_Surface& theSurface, const TopoDS_Face& theFace, const ModelData_Box2d& theBox,
                                             const AlgoMesh_Polygon::PolygonType& thePolygon,
                                             const AlgoMesh_MesherParameters& theParameters, const std::array<double, 2>& theMinSizes,
                                             AlgoMesh_QuadTree& theTree)
{
    AlgoMesh_QuadTreeHelper_Refine (theSurface, theFace, theBox, &thePolygon, theParameters, theMinSizes, theTree);
}

void AlgoMesh_QuadTreeHelper::BuildQuadTree (const AlgoMesh_Polygon::PolygonType& thePolygon,
                                             const AlgoMesh_MesherParameters& theParameters, const TopoDS_Face& theFace,
                                             const boost::intrusive_ptr<Geom_Surface>& theSurface, AlgoMesh_QuadTree& theTree)
{
    boost::geometry::model::box<AlgoMesh_Polygon::PointType> anEnvelope;
    boost::geometry::envelope (thePolygon, anEnvelope);
    const double aU0 = anEnvelope.min_corner().get<0>(), aV0 = anEnvelope.min_corner().get<1>();
    const double aU1 = anEnvelope.max_corner().get<0>(), aV1 = anEnvelope.max_corner().get<1>();
    ModelData_Box2d aBox;
    aBox.Add (ModelData_Point2d (aU0, aV0));
    aBox.Add (ModelData_Point2d (aU1, aV1));
    // The least sizes come from the whole envelope, not from each root's box, so all roots stop at
    // the same size: a factor of 0.01 over a u range of 10 gives 0.1 in every root.
    const std::array<double, 2> aMinSizes = { theParameters.RelativeMinSize * (aU1 - aU0),
                                              theParameters.RelativeMinSize * (aV1 - aV0) };
    const Algo_Surface::BreakLists aBreaks = Algo_Surface::ContinuityIntervals (
        opencascade::handle<Geom_Surface> (theSurface.get()), aBox, theParameters.FirstSplitContinuity, aMinSizes);
    // Neighbouring break values bound one root: three values in u and two in v give 2 x 1 roots. A
    // list with fewer than two values gives none.
    for (size_t i = 1; i < aBreaks[0].size(); ++i) {
        for (size_t j = 1; j < aBreaks[1].size(); ++j) {
            ModelData_Box2d aCell;
            aCell.Add (ModelData_Point2d (aBreaks[0][i - 1], aBreaks[1][j - 1]));
            aCell.Add (ModelData_Point2d (aBreaks[0][i], aBreaks[1][j]));
            BuildQuadTree (*theSurface, theFace, aCell, thePolygon, theParameters, aMinSizes, theTree);
        }
    }
    // Must follow the loops, because the links depend on the points that refinement has put on the
    // roots' sides.
    theTree.MergeRoots();
}

} // namespace internal
} // namespace velto
