#include <AlgoMesh_GCMesher.hxx>

#include <AlgoMesh_DelaunayHelper.hxx>
#include <AlgoMesh_Helper.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_QuadTreeHelper.hxx>
#include <ModelData_Box2d.hxx>

#include <BRep_TFace.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace velto {
namespace internal {

ModelData_IndexedTriangleSet AlgoMesh_GCMesher::Triangulate (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges,
                                                             const AlgoMesh_MesherParameters& theParameters, EdgeMapType& theEdgeNodes)
{
    AlgoMesh_TriangulationData aData;
    return Triangulate (theFace, theDiscrEdges, theParameters, theEdgeNodes, aData);
}

ModelData_IndexedTriangleSet AlgoMesh_GCMesher::Triangulate (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges,
                                                             const AlgoMesh_MesherParameters& theParameters, EdgeMapType& theEdgeNodes,
                                                             AlgoMesh_TriangulationData& theData)
{
    AlgoMesh_Polygon aPolygon;
    aPolygon.Init (theFace, theDiscrEdges);
    const boost::intrusive_ptr<Geom_Surface> aSurface = GetSurface (theFace);
    if (!aSurface) {
        throw std::string ("AlgoMesh_GCMesher::Triangulate. Source domain is invalid.");
    }

    ModelData_Box2d aBox;
    bool            anAny = false;
    for (const AlgoMesh_Polygon::WireData& aWire : aPolygon.EdgesData()) {
        for (const AlgoMesh_Polygon::EdgeData& anEdge : aWire) {
            for (const AlgoMesh_Polygon::PointType& aP : anEdge.UVPoints) {
                aBox.Add (ModelData_Point2d (aP.get<0>(), aP.get<1>()));
                anAny = true;
            }
        }
    }
    if (!anAny || !AlgoMesh_Helper::CheckDomainIsValid (aBox)) {
        throw std::string ("AlgoMesh_GCMesher::Triangulate. Source domain is invalid.");
    }
    // A boundary reaching a thousand times the surface's own parameter range
    // beyond it is a damaged pcurve (a pole at 1e10): the domain's tree
    // would refine without end.
    double aU0 = 0., aU1 = 0., aV0 = 0., aV1 = 0.;
    aSurface->Bounds (aU0, aU1, aV0, aV1);
    const auto isFar = [] (double theMin, double theMax, double theFirst, double theLast) {
        const double aReach = 1.e3 * std::max (theLast - theFirst, 1.e-9);
        return std::isfinite (aReach) && (theMin < theFirst - aReach || theMax > theLast + aReach);
    };
    if (isFar (aBox.MinCorner().X(), aBox.MaxCorner().X(), aU0, aU1) || isFar (aBox.MinCorner().Y(), aBox.MaxCorner().Y(), aV0, aV1)) {
        throw std::string ("AlgoMesh_GCMesher::Triangulate. Source domain is invalid.");
    }

    AlgoMesh_QuadTree& aTree = theData.QuadTree();
    AlgoMesh_QuadTreeHelper::BuildQuadTree (aPolygon.Polygon(), theParameters, theFace, aSurface, aTree);

    AlgoMesh_MeshBuildHelper::GridBoundaries      aBoundaries;
    AlgoMesh_MeshBuildHelper::FixedEdgeColType    aFixed;
    AlgoMesh_MeshBuildHelper::MixedEdgeColType    aMixed;
    AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType aGridEdges;
    AlgoMesh_MeshBuildHelper::BuildConstraints (aTree, aPolygon, aPolygon.EdgesData(), aBoundaries, aFixed, aMixed, aGridEdges);

    AlgoMesh_TriangulationDataHelper::PolygonSplitMap aPolygonSplits;
    AlgoMesh_TriangulationDataHelper::GridSplitMap    aGridSplits;
    FillPointsMaps (aFixed, aMixed, aGridEdges, theData, aPolygonSplits, aGridSplits);
    AddSuperstructure (aBox, theData);

    AlgoMesh_TriangulationDataHelper::OutsideEdges anOutside;
    AlgoMesh_TriangulationDataHelper::AddWireToTriangulation (aPolygon.EdgesData(), anOutside, theData, aPolygonSplits, theEdgeNodes);
    for (const AlgoMesh_MeshBuildHelper::GridBoundary& aChain : aBoundaries) {
        AlgoMesh_TriangulationDataHelper::GridBoundary aBoundary (aChain.begin(), aChain.end());
        theData.Try ([&]() {
            AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation (aBoundary, AlgoMesh_Constraint::GridBoundary, anOutside,
                                                                          theData, aTree, aGridSplits);
        });
    }
    AddExtraFixedEdges (aFixed, aMixed, aGridEdges, aTree, aPolygonSplits, aGridSplits, theData);
    RemoveExcess (anOutside, theData);

    // A closed boundary keeps the face apart from the rest of the plane; an
    // open one lets the removal eat into the face, so count what is left.
    size_t aLive = 0;
    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        aLive += theData.Triangle (t).IsDeleted() ? 0 : 1;
    }
    if (aLive == 0) {
        throw "AlgoMesh_GCMesher::RemoveExcess: The boundary is not closed";
    }
    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        const AlgoMesh_Triangle& aTri = theData.Triangle (t);
        if (!aTri.IsDeleted() && (aTri.Points[0] <= 3 || aTri.Points[1] <= 3 || aTri.Points[2] <= 3)) {
            throw "AlgoMesh_GCMesher::RemoveExcess: The boundary is not closed";
        }
    }

    const GeomAdaptor_Surface anAdaptor (opencascade::handle<Geom_Surface> (aSurface.get()), aBox.MinCorner().X(), aBox.MaxCorner().X(),
                                         aBox.MinCorner().Y(), aBox.MaxCorner().Y(), 0., 0.);
    RefineByDeflection (theData, anAdaptor, theParameters.ChordalDeflection);
    return AlgoMesh_TriangulationDataHelper::BuildTriangleSet (
        theData, *aSurface, anAdaptor, aPolygon.EdgesData(), theFace.Location(), theFace.Orientation(),
        [&anAdaptor] (AlgoMesh_TriangulationData& theTriangulation, const std::vector<gp_Pnt>& theNodes) {
            FlipTurnedTriangles (theTriangulation, anAdaptor, theNodes);
        });
}

boost::intrusive_ptr<Geom_Surface> AlgoMesh_GCMesher::GetSurface (const TopoDS_Face& theFace)
{
    const BRep_TFace* aTFace = dynamic_cast<const BRep_TFace*> (theFace.TShape().get());
    if (aTFace == nullptr || aTFace->Surface().IsNull()) {
        return boost::intrusive_ptr<Geom_Surface>();
    }
    opencascade::handle<Geom_Surface> aSurface = aTFace->Surface();
    if (!aTFace->Location().IsIdentity()) {
        aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Transformed (aTFace->Location().Transformation()));
    }
    return boost::intrusive_ptr<Geom_Surface> (aSurface.get());
}

void AlgoMesh_GCMesher::AddSuperstructure (const ModelData_Box2d& theBox, AlgoMesh_TriangulationData& theData)
{
    const double aXMin = theBox.MinCorner().X(), aYMin = theBox.MinCorner().Y();
    const double aXMax = theBox.MaxCorner().X(), aYMax = theBox.MaxCorner().Y();
    const double aDX = aXMax - aXMin, aDY = aYMax - aYMin;
    const double aM = std::max (std::fabs (aDX), std::fabs (aDY));
    const double aH = 0.5 * std::min (std::fabs (aDX), std::fabs (aDY));
    const uint32_t aP[3] = { theData.AddPoint (ModelData_Point2d (aXMin - aH, aYMax + aM)),
                             theData.AddPoint (ModelData_Point2d (aXMin - aH, aYMin - aH)),
                             theData.AddPoint (ModelData_Point2d (aXMax + 3. * aM, aYMin - aH)) };
    AlgoMesh_Triangle aTri;
    aTri.Points     = { aP[0], aP[1], aP[2] };
    aTri.Edges      = { 0, 0, 0 };
    aTri.Triangles  = { 0, 0, 0 };
    aTri.Constraint = AlgoMesh_Constraint::None;
    const uint32_t t = theData.AddTriangle (aTri);
    for (size_t i = 0; i < 3; ++i) {
        AlgoMesh_Edge anEdge;
        anEdge.Points     = { aP[i], aP[(i + 1) % 3] };
        anEdge.Triangles  = { t, 0 };
        anEdge.Constraint = AlgoMesh_Constraint::Free;
        const uint32_t e  = theData.AddEdge (anEdge);
        theData.Triangle (t).Edges[i] = static_cast<int32_t> (e);
    }
}

void AlgoMesh_GCMesher::FillPointsMaps (const AlgoMesh_MeshBuildHelper::FixedEdgeColType&    theFixed,
                                        const AlgoMesh_MeshBuildHelper::MixedEdgeColType&    theMixed,
                                        const AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType& theGridEdges,
                                        const AlgoMesh_TriangulationData&                     theData,
                                        AlgoMesh_TriangulationDataHelper::PolygonSplitMap&    thePolygonSplits,
                                        AlgoMesh_TriangulationDataHelper::GridSplitMap&       theGridSplits)
{
    const AlgoMesh_SplitResult anEmpty (theData);
    for (const auto& aPair : theFixed) {
        thePolygonSplits.emplace (aPair.first, anEmpty);
        thePolygonSplits.emplace (aPair.second, anEmpty);
    }
    for (const auto& aPair : theMixed) {
        thePolygonSplits.emplace (aPair.first, anEmpty);
        theGridSplits.emplace (aPair.second, anEmpty);
    }
    for (const auto& aPair : theGridEdges) {
        theGridSplits.emplace (aPair.first, anEmpty);
        theGridSplits.emplace (aPair.second, anEmpty);
    }
}

void AlgoMesh_GCMesher::AddExtraFixedEdges (const AlgoMesh_MeshBuildHelper::FixedEdgeColType&    theFixed,
                                            const AlgoMesh_MeshBuildHelper::MixedEdgeColType&    theMixed,
                                            const AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType& theGridEdges, AlgoMesh_QuadTree& theTree,
                                            AlgoMesh_TriangulationDataHelper::PolygonSplitMap& thePolygonSplits,
                                            AlgoMesh_TriangulationDataHelper::GridSplitMap&    theGridSplits,
                                            AlgoMesh_TriangulationData&                        theData)
{
    auto anInsertGrid = [&] (size_t theQ) {
        AlgoMesh_SplitResult& aSplit = theGridSplits.at (theQ);
        if (aSplit.IsEmpty()) {
            uint32_t aStart = 1;
            AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (ModelData_Point2d (theTree.U (theQ), theTree.V (theQ)), aStart,
                                                                       theData, aSplit, true);
            theData.FlushState();
        }
        return !aSplit.IsEmpty();
    };
    for (const auto& aPair : theFixed) {
        const AlgoMesh_SplitResult& aA = thePolygonSplits.at (aPair.first);
        const AlgoMesh_SplitResult& aB = thePolygonSplits.at (aPair.second);
        if (aA.IsEmpty() || aB.IsEmpty()) {
            continue;
        }
        theData.Try ([&]() {
            AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (aA, aB.Point, AlgoMesh_Constraint::ExtraFixed, theData);
        });
    }
    for (const auto& aPair : theMixed) {
        theData.Try ([&]() {
            if (!anInsertGrid (aPair.second)) {
                return;
            }
            const AlgoMesh_SplitResult& aA = thePolygonSplits.at (aPair.first);
            if (aA.IsEmpty()) {
                return;
            }
            AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (aA, theGridSplits.at (aPair.second).Point,
                                                                           AlgoMesh_Constraint::ExtraFixed, theData);
        });
    }
    for (const auto& aPair : theGridEdges) {
        theData.Try ([&]() {
            if (!anInsertGrid (aPair.first) || !anInsertGrid (aPair.second)) {
                return;
            }
            AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (theGridSplits.at (aPair.first),
                                                                           theGridSplits.at (aPair.second).Point,
                                                                           AlgoMesh_Constraint::ExtraFixed, theData);
        });
    }
}

void AlgoMesh_GCMesher::RefineByDeflection (AlgoMesh_TriangulationData& theData, const Adaptor3d_Surface& theAdaptor, double theDeflection)
{
    // The band between the boundary and the inner cells holds only the
    // boundary's and the grid's points: on a narrow face with no inner cell
    // its triangles can span far more than the deflection allows, so the
    // stored deflection would be a lie.
    if (!(theDeflection > 0.) || theDeflection >= 1e100) {
        return;
    }
    const size_t aLimit = 20 * theData.PointsCount() + 10000;
    const double aPole  = 1e-7 * 1e-7;
    // The nodes on the surface, and whether they lie at a pole. Near a pole
    // the parameter plane folds: a point added there would fold the mesh,
    // so edges and triangles touching one keep their size.
    std::vector<std::pair<gp_Pnt, bool>> aNodes;
    // The middle of a chord is looked for on the surface within the
    // parameter box of the chord's triangle.
    auto isFar = [&] (const AlgoMesh_Triangle& theTriangle, const ModelData_Point2d& theUV, const gp_XYZ& thePoint) {
        ModelData_Box2d aRange;
        for (const uint32_t p : theTriangle.Points) {
            aRange.Add (theData.Point (p));
        }
        return AlgoMesh_Helper::ChordDeviation (theAdaptor, aRange, theUV.X(), theUV.Y(), thePoint, theDeflection) > theDeflection;
    };
    // A point to add: in a triangle or on a free edge (Edge 0), or halving
    // the extra edge Edge from A to B.
    struct Target
    {
        uint32_t          Triangle;
        ModelData_Point2d UV;
        int32_t           Edge;
        uint32_t          A, B;
    };
    for (int aPass = 0; aPass < 32; ++aPass) {
        aNodes.resize (theData.PointsCount() + 1);
        for (uint32_t p = 4; p <= static_cast<uint32_t> (theData.PointsCount()); ++p) {
            const ModelData_Point2d& aUV = theData.Point (p);
            gp_Vec aDU, aDV;
            theAdaptor.D1 (aUV.X(), aUV.Y(), aNodes[p].first, aDU, aDV);
            aNodes[p].second = aDU.SquareMagnitude() <= aPole || aDV.SquareMagnitude() <= aPole;
        }
        // Edges whose chord, and triangles whose centroid, leave the surface
        // by more than the deflection get a point at their middle in the
        // parameter plane. Boundary and grid edges keep their nodes, which
        // their neighbours share. The extra edges that tie the band to the
        // grid are halved into two extra edges: freed, the Delaunay repair
        // would turn the band's edges along the cheap parameter of an
        // uneven parametrization (round a cylinder of large radius), and
        // each new point would make longer chords than it cut.
        std::vector<Target> aTargets;
        for (int32_t e = 1; e <= static_cast<int32_t> (theData.EdgesCount()); ++e) {
            const AlgoMesh_Edge& anEdge = theData.Edge (e);
            const bool           isExtra = anEdge.Constraint == AlgoMesh_Constraint::ExtraFixed;
            if (anEdge.IsDeleted() || (anEdge.Constraint != AlgoMesh_Constraint::Free && !isExtra)) {
                continue;
            }
            const uint32_t aTriangle = anEdge.Triangles[0] != 0 ? anEdge.Triangles[0] : anEdge.Triangles[1];
            const uint32_t a = anEdge.Points[0], b = anEdge.Points[1];
            if (aTriangle == 0 || a <= 3 || b <= 3 || aNodes[a].second || aNodes[b].second) {
                continue;
            }
            const ModelData_Point2d& aA = theData.Point (a);
            const ModelData_Point2d& aB = theData.Point (b);
            const ModelData_Point2d  aMid ((aA.X() + aB.X()) / 2., (aA.Y() + aB.Y()) / 2.);
            if (isFar (theData.Triangle (aTriangle), aMid, (aNodes[a].first.XYZ() + aNodes[b].first.XYZ()) / 2.)) {
                aTargets.push_back (Target { aTriangle, aMid, isExtra ? e : 0, a, b });
            }
        }
        for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
            const AlgoMesh_Triangle& aTri = theData.Triangle (t);
            const std::array<uint32_t, 3>& p = aTri.Points;
            if (aTri.IsDeleted() || p[0] <= 3 || p[1] <= 3 || p[2] <= 3 || aNodes[p[0]].second || aNodes[p[1]].second
                || aNodes[p[2]].second) {
                continue;
            }
            const ModelData_Point2d aCentroid ((theData.Point (p[0]).X() + theData.Point (p[1]).X() + theData.Point (p[2]).X()) / 3.,
                                               (theData.Point (p[0]).Y() + theData.Point (p[1]).Y() + theData.Point (p[2]).Y()) / 3.);
            if (isFar (aTri, aCentroid, (aNodes[p[0]].first.XYZ() + aNodes[p[1]].first.XYZ() + aNodes[p[2]].first.XYZ()) / 3.)) {
                aTargets.push_back (Target { t, aCentroid, 0, 0, 0 });
            }
        }
        if (aTargets.empty()) {
            return;
        }
        for (const Target& aTarget : aTargets) {
            if (theData.PointsCount() > aLimit) {
                return;
            }
            AlgoMesh_SplitResult aSplit (theData);
            if (aTarget.Edge == 0) {
                uint32_t aStart = theData.Triangle (aTarget.Triangle).IsDeleted() ? 1 : aTarget.Triangle;
                AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (aTarget.UV, aStart, theData, aSplit, true);
                continue;
            }
            const AlgoMesh_Edge& anEdge = theData.Edge (aTarget.Edge);
            if (anEdge.Constraint != AlgoMesh_Constraint::ExtraFixed || anEdge.Points[0] != aTarget.A || anEdge.Points[1] != aTarget.B
                || anEdge.Triangles[0] == 0 || anEdge.Triangles[1] == 0) {
                continue; // already halved by an earlier target of this pass
            }
            const uint32_t t     = anEdge.Triangles[0];
            const size_t   aSlot = theData.Triangle (t).EdgeSlot (aTarget.Edge);
            if (aSlot == AlgoMesh_Triangle::NotFound) {
                continue;
            }
            theData.SplitEdge (t, aSlot, aTarget.UV, aSplit);
            // The halves stay extra edges; the two edges to the opposite
            // corners are free.
            theData.Edge (aSplit.NewEdges[0]).Constraint = AlgoMesh_Constraint::Free;
            theData.Edge (aSplit.NewEdges[2]).Constraint = AlgoMesh_Constraint::Free;
            AlgoMesh_DelaunayHelper::FixDelaunay (theData, aSplit.NewTriangles, aSplit.OuterSlots);
        }
    }
}

void AlgoMesh_GCMesher::FlipTurnedTriangles (AlgoMesh_TriangulationData& theData, const Adaptor3d_Surface& theAdaptor,
                                              const std::vector<gp_Pnt>& theNodes)
{
    // The triangulation is shaped in the parameter plane, but its boundary
    // nodes sit on the edges' curves and vertices, off the surface by up to
    // the edges' tolerance. A sliver along the boundary lower than that
    // offset (in a corner, at a seam, next to a nearly collinear run of edge
    // points) then lies turned against the surface, though it turns the
    // right way in the plane; so can a triangle across a tight bend. The
    // other diagonal of its quadrilateral mostly is not: free and extra
    // edges are flipped wherever that leaves fewer turned triangles, judged
    // on the nodes' final places. Boundary and grid edges, with their nodes,
    // stay as they are: neighbouring faces and cells share them.
    const double aCoincident = 1e-7 * 1e-7;
    // How a triangle (counter-clockwise in the plane) lies against the
    // surface's normal at its centroid: the cosine of the angle between
    // that normal and its chords' one, and whether it is turned (a cosine
    // of 0 or below). Neutral (not turned, cosine 1) where the normal is
    // undefined (at a pole) or two corners meet in space, as the triangle
    // set leaves such triangles out.
    struct Fit
    {
        int    Turned = 0;
        double Cosine = 1.;
    };
    auto aFit = [&] (uint32_t theA, uint32_t theB, uint32_t theC) {
        Fit           aResult;
        const gp_XYZ& a = theNodes[theA].XYZ();
        const gp_XYZ& b = theNodes[theB].XYZ();
        const gp_XYZ& c = theNodes[theC].XYZ();
        if ((b - a).SquareModulus() <= aCoincident || (c - b).SquareModulus() <= aCoincident || (a - c).SquareModulus() <= aCoincident) {
            return aResult;
        }
        const ModelData_Point2d& aUV = theData.Point (theA);
        const ModelData_Point2d& bUV = theData.Point (theB);
        const ModelData_Point2d& cUV = theData.Point (theC);
        gp_Pnt                   aP;
        gp_Vec                   aDU, aDV;
        theAdaptor.D1 ((aUV.X() + bUV.X() + cUV.X()) / 3., (aUV.Y() + bUV.Y() + cUV.Y()) / 3., aP, aDU, aDV);
        const gp_XYZ aNormal = (aDU ^ aDV).XYZ();
        const double aScale  = aNormal.Modulus();
        if (aScale <= 1e-12 * aDU.Magnitude() * aDV.Magnitude()) {
            return aResult;
        }
        const gp_XYZ aChords = (b - a) ^ (c - a);
        const double aLength = aChords.Modulus();
        aResult.Cosine       = aLength > 0. ? aChords.Dot (aNormal) / (aLength * aScale) : 0.;
        aResult.Turned       = aResult.Cosine <= 0. ? 1 : 0;
        return aResult;
    };
    auto aTurned = [&] (uint32_t theA, uint32_t theB, uint32_t theC) { return aFit (theA, theB, theC).Turned; };
    auto aTurnedTriangle = [&] (uint32_t t) {
        const AlgoMesh_Triangle& aTri = theData.Triangle (t);
        return !aTri.IsDeleted() && aTri.Points[0] > 3 && aTri.Points[1] > 3 && aTri.Points[2] > 3
               && aTurned (aTri.Points[0], aTri.Points[1], aTri.Points[2]) == 1;
    };
    std::vector<uint32_t> aWork;
    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        if (aTurnedTriangle (t)) {
            aWork.push_back (t);
        }
    }
    // Every flip makes the triangulation strictly better (below), so none is
    // undone and the work ends; the budget only bounds a long way there.
    size_t aBudget = 4 * static_cast<size_t> (theData.TrianglesCount()) + 100;
    while (!aWork.empty() && aBudget > 0) {
        const uint32_t t = aWork.back();
        aWork.pop_back();
        if (!aTurnedTriangle (t)) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            const int32_t e = theData.Triangle (t).Edges[k];
            // The extra edges that tie the band to the grid may turn as well:
            // no Delaunay repair follows that could lay the band along the
            // cheap parameter.
            const AlgoMesh_Constraint aKind = theData.Edge (e).Constraint;
            AlgoMesh_DelaunayHelper::Quad aQuad;
            if ((aKind != AlgoMesh_Constraint::Free && aKind != AlgoMesh_Constraint::ExtraFixed)
                || !AlgoMesh_DelaunayHelper::EdgeQuad (theData, e, aQuad)) {
                continue;
            }
            const uint32_t p1 = aQuad.P1, p2 = aQuad.P2, p3 = aQuad.P3, p4 = aQuad.P4;
            if (p1 <= 3 || p2 <= 3 || p3 <= 3 || p4 <= 3
                || !AlgoMesh_DelaunayHelper::IsConvexQuad (theData.Point (p1), theData.Point (p2), theData.Point (p3), theData.Point (p4))) {
                continue;
            }
            // Fewer turned triangles, or as many lying closer to the surface.
            const Fit aOld[2] = { aFit (p1, p2, p3), aFit (p2, p1, p4) };
            const Fit aNew[2] = { aFit (p1, p4, p3), aFit (p4, p2, p3) };
            const int aOldTurned = aOld[0].Turned + aOld[1].Turned, aNewTurned = aNew[0].Turned + aNew[1].Turned;
            if (aNewTurned < aOldTurned
                || (aNewTurned == aOldTurned && aNew[0].Cosine + aNew[1].Cosine > aOld[0].Cosine + aOld[1].Cosine + 1e-9)) {
                theData.FlipEdge (aQuad.T0, aQuad.T1, aQuad.S0, aQuad.S1);
                aWork.push_back (aQuad.T0);
                aWork.push_back (aQuad.T1);
                --aBudget;
                break;
            }
        }
    }
}

void AlgoMesh_GCMesher::RemoveExcess (AlgoMesh_TriangulationDataHelper::OutsideEdges& theOutside, AlgoMesh_TriangulationData& theData)
{
    while (!theOutside.empty()) {
        const int e = theOutside.back();
        theOutside.pop_back();
        if (e == 0) {
            continue;
        }
        const uint32_t aStart = theData.Edge (e).Triangles[e > 0 ? 1 : 0];
        if (aStart == 0) {
            continue;
        }
        std::deque<uint32_t> aWork;
        aWork.push_front (aStart);
        while (!aWork.empty()) {
            const uint32_t t = aWork.front();
            aWork.pop_front();
            if (theData.Triangle (t).IsDeleted()) {
                continue;
            }
            const AlgoMesh_Triangle aTri = theData.Triangle (t);
            for (size_t k = 0; k < 3; ++k) {
                const AlgoMesh_Edge& anEdge = theData.Edge (aTri.Edges[k]);
                if (anEdge.Constraint == AlgoMesh_Constraint::Loop || anEdge.Constraint == AlgoMesh_Constraint::GridBoundary) {
                    continue;
                }
                const uint32_t anOther = anEdge.Triangles[anEdge.OppositeTriangleSlot (t)];
                if (anOther != 0) {
                    aWork.push_front (anOther);
                }
            }
            theData.RemoveTriangle (t);
        }
    }
}

} // namespace internal
} // namespace velto
