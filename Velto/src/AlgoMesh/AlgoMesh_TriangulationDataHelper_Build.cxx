/*
 * Turns a planar triangulation and the quad tree's inner triangles into one 3D triangle set with a
 * UV, a point and a normal per node. Nodes are looked up by exact (u, v), which is how wire
 * points, triangulation points and grid points come to share one. BuildTriangleSet places the
 * nodes, lets the hook flip edges, and only then collects triangles, summing their normals on the
 * corner nodes. Those sums are merged at degenerated edges and stand in where the surface yields
 * no normal. Nodes are written last, in index order, so the triangles' indices stay valid.
 */
#include <AlgoMesh_TriangulationDataHelper.hxx>

#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <AlgoMesh_TriangleSetWriter.hxx>

#include <Adaptor3d_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_XYZ.hxx>

#include <boost/functional/hash.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Hashes the exact doubles with no rounding to a tolerance, in step with the map's exact
// comparison: a (u, v) recomputed with a different last bit is a different key.
struct AlgoMesh_Build_UVHash
{
    size_t operator() (const std::pair<double, double>& theUV) const
    {
        size_t aSeed = 0;
        boost::hash_combine (aSeed, theUV.first);
        boost::hash_combine (aSeed, theUV.second);
        return aSeed;
    }
};

struct AlgoMesh_Build_Node
{
    ModelData_Point2d UV;
    gp_Pnt            Position;
    // Set once a wire or the surface has supplied Position, so that the closing surface pass of
    // AlgoMesh_Build_PlaceNodes leaves boundary nodes alone.
    bool              HasPosition = false;
    // Starts at zero and gathers a unit normal from each adjoining triangle that has enough area;
    // it reaches the result only where the surface normal cannot be evaluated.
    gp_XYZ            NormalSum;
};

// Nodes by their exact (u, v): a boundary point and a grid point meet only
// where one was inserted at the other's very position.
class AlgoMesh_Build_Nodes
{
public:
    explicit AlgoMesh_Build_Nodes (size_t theReserve)
    {
        myNodes.reserve (theReserve);
        myIndex.reserve (theReserve);
    }

    //! Appends a node; the map keeps the first node of a (u, v).
    size_t Add (const ModelData_Point2d& theUV)
    {
        const size_t anIndex = myNodes.size();
        myNodes.push_back (AlgoMesh_Build_Node());
        myNodes.back().UV = theUV;
        // emplace leaves an existing key alone. A second point at the same (u, v) still gets its
        // own node, which keeps the numbering unbroken, but Find keeps returning the first.
        myIndex.emplace (std::make_pair (theUV.X(), theUV.Y()), anIndex);
        return anIndex;
    }

    //! The node at exactly this (u, v), or npos.
    size_t Find (double theU, double theV) const
    {
        const auto anIt = myIndex.find (std::make_pair (theU, theV));
        return anIt == myIndex.end() ? npos : anIt->second;
    }

    // The reference points into a vector, so an Add that makes it grow leaves the reference
    // dangling; index again after adding.
    AlgoMesh_Build_Node&       operator[] (size_t theIndex) { return myNodes[theIndex]; }
    const AlgoMesh_Build_Node& operator[] (size_t theIndex) const { return myNodes[theIndex]; }
    size_t                     Size() const { return myNodes.size(); }

    static constexpr size_t npos = ~size_t (0);

private:
    std::vector<AlgoMesh_Build_Node>                                              myNodes;
    std::unordered_map<std::pair<double, double>, size_t, AlgoMesh_Build_UVHash> myIndex;
};

//! The vertex's point in the face's own frame.
gp_Pnt AlgoMesh_Build_VertexPoint (const TopoDS_Vertex& theVertex, const TopLoc_Location& theLocation)
{
    gp_Pnt aP = BRep_Tool::Pnt (theVertex);
    // The vertex point comes with the vertex's location applied; the inverse of the face's
    // location brings it back to the frame the surface is evaluated in.
    if (!theLocation.IsIdentity()) {
        aP.Transform (theLocation.Transformation().Inverted());
    }
    return aP;
}

//! One node per triangulation point from 4 on (node k is point k + 4), at its
//! place in the face's own frame: boundary nodes on the edges' curves and
//! vertices, shared with the neighbouring faces, the others on the surface.
void AlgoMesh_Build_PlaceNodes (const AlgoMesh_TriangulationData& theData, const Adaptor3d_Surface& theAdaptor,
                                const AlgoMesh_Polygon::EdgesDataType& theWires, const TopLoc_Location& theLocation,
                                AlgoMesh_Build_Nodes& theNodes)
{
    AlgoMesh_Build_Nodes& aNodes = theNodes;
    // Point ids start at 1, and ids 1 to 3 get no node: with 10 points, points 4 to 10 become
    // nodes 0 to 6. The container must be empty here, or the offset of 4 is lost.
    for (uint32_t p = 4; p <= theData.PointsCount(); ++p) {
        aNodes.Add (theData.Point (p));
    }

    const bool    aLocated  = !theLocation.IsIdentity();
    const gp_Trsf anInverse = aLocated ? theLocation.Transformation().Inverted() : gp_Trsf();
    auto          aVertexPoint = [&] (const TopoDS_Vertex& theVertex) { return AlgoMesh_Build_VertexPoint (theVertex, theLocation); };
    auto aSetPosition = [&] (const AlgoMesh_Polygon::PointType& theUV, const gp_Pnt& theP) {
        // A wire point without a node is passed over; where two edges write to the same (u, v),
        // the later write stands.
        const size_t aNode = aNodes.Find (theUV.get<0>(), theUV.get<1>());
        if (aNode != AlgoMesh_Build_Nodes::npos) {
            aNodes[aNode].Position    = theP;
            aNodes[aNode].HasPosition = true;
        }
    };

    // An end node takes the point of the edge's vertex that lies at that
    // end of the curve, so that every face sharing the vertex puts the same
    // point there whatever the orientations of faces and edges.
    auto anEndVertex = [&] (const TopoDS_Edge& theEdge, const opencascade::handle<Geom_Curve>& theCurve, double theParameter,
                            gp_Pnt& thePoint) {
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (theEdge, aV1, aV2);
        // Without both end vertices there is no point to choose; the end node is then left to
        // another edge or to the surface pass.
        if (aV1.IsNull() || aV2.IsNull()) {
            return false;
        }
        const gp_Pnt aP1 = aVertexPoint (aV1);
        const gp_Pnt aP2 = aVertexPoint (aV2);
        if (theCurve.IsNull()) {
            thePoint = aP1;
            return true;
        }
        // The nearer vertex wins, whichever way the edge runs: if the curve ends 1e-5 from the
        // second vertex and 10 from the first, the second is taken. On a closed edge both are the
        // same point and the tie goes to the first.
        const gp_Pnt anEnd = theCurve->Value (theParameter);
        thePoint           = anEnd.SquareDistance (aP1) <= anEnd.SquareDistance (aP2) ? aP1 : aP2;
        return true;
    };

    for (const AlgoMesh_Polygon::WireData& aWire : theWires) {
        for (const AlgoMesh_Polygon::EdgeData& anEdge : aWire) {
            double                          aF, aL;
            opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge.Edge, aF, aL);
            const size_t                    n      = anEdge.UVPoints.size();
            if (n == 0) {
                continue;
            }
            if (!aCurve.IsNull() && aLocated) {
                // Transformed returns a moved copy, so the edge's own curve is untouched; from
                // here on, curve values and vertex points are in the same frame.
                aCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (anInverse));
            }
            // An edge without a 3D curve, such as one at a pole, collapses to its vertex: its
            // points keep distinct (u, v) but share one position. If it has no vertex either, the
            // surface pass places them.
            if (aCurve.IsNull()) {
                TopExp_Explorer aVExp (anEdge.Edge, TopAbs_VERTEX);
                if (aVExp.More()) {
                    const gp_Pnt aP = aVertexPoint (TopoDS::Vertex (aVExp.Current()));
                    for (size_t i = 0; i < n; ++i) {
                        aSetPosition (anEdge.UVPoints[i], aP);
                    }
                }
                continue;
            }
            const AlgoMesh_ParameterList& aParams = *anEdge.Parameters;
            // Parameters follow the curve while UVPoints follow the wire, so a reversed edge reads
            // them backwards: with n = 5, point 1 takes parameter 3. Both ends are left out here
            // because they take vertex points, not curve values.
            for (size_t i = 1; i + 1 < n; ++i) {
                aSetPosition (anEdge.UVPoints[i], aCurve->Value (aParams[anEdge.IsForward ? i : n - 1 - i]));
            }
            gp_Pnt anEnd;
            if (anEndVertex (anEdge.Edge, aCurve, aParams[anEdge.IsForward ? 0 : n - 1], anEnd)) {
                aSetPosition (anEdge.UVPoints[0], anEnd);
            }
            // With a single point the first end has already placed it, so the second end is
            // skipped.
            if (n > 1 && anEndVertex (anEdge.Edge, aCurve, aParams[anEdge.IsForward ? n - 1 : 0], anEnd)) {
                aSetPosition (anEdge.UVPoints[n - 1], anEnd);
            }
        }
    }

    for (size_t i = 0; i < aNodes.Size(); ++i) {
        if (!aNodes[i].HasPosition) {
            aNodes[i].Position    = theAdaptor.Value (aNodes[i].UV.X(), aNodes[i].UV.Y());
            aNodes[i].HasPosition = true;
        }
    }
}

} // namespace

ModelData_IndexedTriangleSet AlgoMesh_TriangulationDataHelper::BuildTriangleSet (
    AlgoMesh_TriangulationData& theData, const Geom_Surface& theSurface, const Adaptor3d_Surface& theAdaptor,
    const AlgoMesh_Polygon::EdgesDataType& theWires, const TopLoc_Location& theLocation, TopAbs_Orientation theOrientation,
    const PlacedHook& theOnPlaced)
{
    // Vertices are matched to edge ends by position, which needs no
    // orientation.
    (void) theOrientation;
    const AlgoMesh_QuadTree&               aTree          = theData.QuadTree();
    const AlgoMesh_QuadTree::TriangleList  aTreeTriangles = aTree.TriangulateTree();
    const size_t                           aPointCount    = theData.PointsCount();
    // The test avoids unsigned wrap-around with fewer than 3 points. For 10 points it reserves 7
    // nodes plus one per tree point, an upper estimate since grid points may coincide with
    // triangulation points.
    AlgoMesh_Build_Nodes                   aNodes ((aPointCount > 3 ? aPointCount - 3 : 0) + aTree.Points().size());
    AlgoMesh_TriangleSetWriter             aWriter;

    // Node k is triangulation point k + 4: the edge-node maps count on it.
    AlgoMesh_Build_PlaceNodes (theData, theAdaptor, theWires, theLocation, aNodes);
    if (theOnPlaced) {
        // Placed once: flips move no point, so the nodes stay where they are.
        std::vector<gp_Pnt> aPositions (aPointCount + 1);
        for (uint32_t p = 4; p <= aPointCount; ++p) {
            const ModelData_Point2d& aUV = theData.Point (p);
            // The lookup goes by (u, v) rather than by p - 4, so points with equal coordinates
            // report the one position that their triangles will use. Entries 0 to 3 stay at the
            // origin.
            aPositions[p]                = aNodes[aNodes.Find (aUV.X(), aUV.Y())].Position;
        }
        theOnPlaced (theData, aPositions);
    }

    // Collected only after the hook has run, so that flipped edges show up in the triangles and in
    // the normal sums.
    std::vector<std::array<size_t, 3>> aTriangles;
    aTriangles.reserve (theData.TrianglesCount() + aTreeTriangles.size());
    auto anEmit = [&] (size_t theA, size_t theB, size_t theC) {
        const gp_Pnt& aP0 = aNodes[theA].Position;
        const gp_Pnt& aP1 = aNodes[theB].Position;
        const gp_Pnt& aP2 = aNodes[theC].Position;
        // Corners that meet in space (two nodes of one pole or apex) make a
        // triangle without area: it is left out, the welded mesh stays closed.
        const double aTol = 1e-7 * 1e-7;
        // Squared distances are compared with a squared tolerance: corners 1e-8 apart give 1e-16,
        // below 1e-14, and the triangle is dropped.
        if (aP0.SquareDistance (aP1) <= aTol || aP1.SquareDistance (aP2) <= aTol || aP2.SquareDistance (aP0) <= aTol) {
            return;
        }
        // Points along the right-hand normal of A, B, C: (0,0,0), (1,0,0), (0,1,0) gives +Z. Its
        // length is twice the triangle's area.
        const gp_XYZ aN = (aP0.XYZ() - aP2.XYZ()).Crossed (aP1.XYZ() - aP2.XYZ());
        const double aM = aN.Modulus();
        // A sliver with distinct corners but almost no area has no dependable direction, so it
        // adds nothing to the sums, yet the triangle itself is kept. Dividing by the length gives
        // large and small triangles equal weight.
        if (aM > 1e-7) {
            const gp_XYZ aUnit = aN / aM;
            aNodes[theA].NormalSum += aUnit;
            aNodes[theB].NormalSum += aUnit;
            aNodes[theC].NormalSum += aUnit;
        }
        aTriangles.push_back ({ theA, theB, theC });
    };

    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        const AlgoMesh_Triangle& aTri = theData.Triangle (t);
        // Deleted triangles keep their slot in the table, so the loop has to step over them.
        if (aTri.IsDeleted()) {
            continue;
        }
        std::array<size_t, 3> aCorner;
        for (size_t k = 0; k < 3; ++k) {
            const ModelData_Point2d& aUV = theData.Point (aTri.Points[k]);
            // A live triangle still touching points 1 to 3 cannot be output, since they have no
            // node; the whole build is abandoned with a std::string, which a handler for
            // std::exception does not catch.
            aCorner[k]                   = aTri.Points[k] > 3 ? aNodes.Find (aUV.X(), aUV.Y()) : AlgoMesh_Build_Nodes::npos;
            if (aCorner[k] == AlgoMesh_Build_Nodes::npos) {
                throw std::string ("AlgoMesh_TriangulationData::BuildTriangleSet. Target triangulation is invalid.");
            }
        }
        anEmit (aCorner[0], aCorner[1], aCorner[2]);
    }

    for (const AlgoMesh_QuadTree::Triangle& aTri : aTreeTriangles) {
        std::array<size_t, 3> aCorner;
        for (size_t k = 0; k < 3; ++k) {
            const double aU    = aTree.U (aTri[k]);
            const double aV    = aTree.V (aTri[k]);
            // A grid corner already present as a triangulation point reuses that node, which joins
            // the two meshes without a seam. New ones go after the triangulation's nodes, so the k
            // + 4 numbering holds.
            size_t       aNode = aNodes.Find (aU, aV);
            if (aNode == AlgoMesh_Build_Nodes::npos) {
                aNode                     = aNodes.Add (ModelData_Point2d (aU, aV));
                aNodes[aNode].Position    = theAdaptor.Value (aU, aV);
                aNodes[aNode].HasPosition = true;
            }
            aCorner[k] = aNode;
        }
        anEmit (aCorner[0], aCorner[1], aCorner[2]);
    }

    aWriter.Reserve (aNodes.Size(), aTriangles.size());

    // At a pole the surface has no normal of its own: the nodes there share
    // the sum of their neighbours' triangle normals.
    for (const AlgoMesh_Polygon::WireData& aWire : theWires) {
        for (const AlgoMesh_Polygon::EdgeData& anEdge : aWire) {
            // This pass must follow both triangle loops, as it needs finished sums. Two points are
            // required because the first and second are read below.
            if (!BRep_Tool::Degenerated (anEdge.Edge) || anEdge.UVPoints.size() < 2) {
                continue;
            }
            const size_t aFirst  = aNodes.Find (anEdge.UVPoints[0].get<0>(), anEdge.UVPoints[0].get<1>());
            const size_t aSecond = aNodes.Find (anEdge.UVPoints[1].get<0>(), anEdge.UVPoints[1].get<1>());
            // Both sums are read before either is overwritten, so the two nodes end up with the
            // same total.
            if (aFirst != AlgoMesh_Build_Nodes::npos && aSecond != AlgoMesh_Build_Nodes::npos) {
                const gp_XYZ aSum         = aNodes[aFirst].NormalSum + aNodes[aSecond].NormalSum;
                aNodes[aFirst].NormalSum  = aSum;
                aNodes[aSecond].NormalSum = aSum;
                continue;
            }
            // If either point has no node, the pole's nodes are found by position instead: every
            // node within about 1e-7 of the vertex takes part.
            TopExp_Explorer aVExp (anEdge.Edge, TopAbs_VERTEX);
            if (!aVExp.More()) {
                continue;
            }
            const gp_Pnt        aPole = AlgoMesh_Build_VertexPoint (TopoDS::Vertex (aVExp.Current()), theLocation);
            std::vector<size_t> aNear;
            gp_XYZ              aSum;
            for (size_t i = 0; i < aNodes.Size(); ++i) {
                if (aNodes[i].Position.SquareDistance (aPole) <= 9.999999999999998e-15) {
                    aNear.push_back (i);
                    aSum += aNodes[i].NormalSum;
                }
            }
            // Written in a second pass, so that no node's sum is changed while the total is still
            // being built.
            for (size_t i : aNear) {
                aNodes[i].NormalSum = aSum;
            }
        }
    }

    for (size_t i = 0; i < aNodes.Size(); ++i) {
        const AlgoMesh_Build_Node& aNode = aNodes[i];
        aWriter.AddUV (aNode.UV);
        aWriter.AddPoint (aNode.Position);
        gp_Dir aNormal;
        if (!AlgoGeom_SurfaceNormalEvaluator::Normal (theSurface, theAdaptor, aNode.UV.X(), aNode.UV.Y(), aNormal)) {
            // The length test keeps a zero vector out of gp_Dir, which rejects it. Sums that
            // cancel, or a node without triangles, fall back to +Z.
            const double aLength = aNode.NormalSum.Modulus();
            aNormal              = aLength > 1e-7 ? gp_Dir (aNode.NormalSum / aLength) : gp_Dir (0., 0., 1.);
        }
        aWriter.AddNormal (aNormal);
    }
    for (const std::array<size_t, 3>& aTri : aTriangles) {
        aWriter.AddTriangle (aTri[0], aTri[1], aTri[2]);
    }
    return aWriter.Result();
}

} // namespace internal
} // namespace velto
