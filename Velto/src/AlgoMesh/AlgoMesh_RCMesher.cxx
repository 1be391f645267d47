/*
 * Meshes a rectangular (u, v) domain by cutting it at the continuity breaks of the surface,
 * growing one quad tree over the pieces and triangulating that tree. The tree's points become
 * vertices in their own order, so one index serves the tree, the list of (u, v) pairs and the
 * written set. The points on the four sides are then matched to the face's edges, which gives each
 * side a sorted list of curve parameters and node numbers. Errors in this last stage are thrown as
 * std::string.
 */
#include <AlgoMesh_RCMesher.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <AlgoMesh_GCMesher.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <AlgoMesh_QuadTree.hxx>
#include <AlgoMesh_QuadTreeHelper.hxx>
#include <AlgoMesh_TriangleSetWriter.hxx>
#include <Algo_Surface.hxx>
#include <ModelData_Box2d.hxx>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

ModelData_IndexedTriangleSet AlgoMesh_RCMesher::Triangulate (const TopoDS_Face& theFace, SideArray& theSides, EdgeMapType& theEdgeNodes,
                                                             const ModelData_Box2d& theBox, const AlgoMesh_MesherParameters& theParameters)
{
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoMesh_GCMesher::GetSurface (theFace);
    // OCCT objects carry their reference count inside themselves, so a handle made from the raw
    // pointer shares ownership with aSurface.
    const opencascade::handle<Geom_Surface>  aHSurface (aSurface.get());
    const double aU0 = theBox.MinCorner().X(), aV0 = theBox.MinCorner().Y();
    const double aU1 = theBox.MaxCorner().X(), aV1 = theBox.MaxCorner().Y();
    // The smallest sizes are fractions of the whole domain, not of a piece: 0.01 over u from 0 to
    // 10 gives 0.1. Both splitting passes use the same pair, so the limit does not shrink with the
    // cells.
    const std::array<double, 2> aMinSizes = { theParameters.RelativeMinSize * (aU1 - aU0), theParameters.RelativeMinSize * (aV1 - aV0) };

    AlgoMesh_QuadTree              aTree;
    const Algo_Surface::BreakLists aCoarse =
        Algo_Surface::ContinuityIntervals (aHSurface, theBox, theParameters.FirstSplitContinuity, aMinSizes);
    // Cells lie between neighbouring breaks, hence the start at 1: breaks 0, 2, 5 give the cells
    // 0..2 and 2..5. The inner pass cuts each cell again at the breaks of the second continuity.
    for (size_t i = 1; i < aCoarse[0].size(); ++i) {
        for (size_t j = 1; j < aCoarse[1].size(); ++j) {
            ModelData_Box2d aCell;
            aCell.Add (ModelData_Point2d (aCoarse[0][i - 1], aCoarse[1][j - 1]));
            aCell.Add (ModelData_Point2d (aCoarse[0][i], aCoarse[1][j]));
            const Algo_Surface::BreakLists aFine =
                Algo_Surface::ContinuityIntervals (aHSurface, aCell, theParameters.SecondSplitContinuity, aMinSizes);
            for (size_t k = 1; k < aFine[0].size(); ++k) {
                for (size_t l = 1; l < aFine[1].size(); ++l) {
                    ModelData_Box2d aPiece;
                    aPiece.Add (ModelData_Point2d (aFine[0][k - 1], aFine[1][l - 1]));
                    aPiece.Add (ModelData_Point2d (aFine[0][k], aFine[1][l]));
                    AlgoMesh_QuadTreeHelper::BuildQuadTree (*aSurface, theFace, aPiece, theParameters, aMinSizes, aTree);
                }
            }
        }
    }
    // The roots are merged once, after the last piece has been added and before points and
    // triangles are taken from the tree.
    aTree.MergeRoots();

    const GeomAdaptor_Surface             anAdaptor (aHSurface, aU0, aU1, aV0, aV1, 0., 0.);
    const AlgoMesh_QuadTree::TriangleList aTriangles = aTree.TriangulateTree();
    const size_t                          aCount     = aTree.Points().size();
    AlgoMesh_TriangleSetWriter            aWriter;
    aWriter.Reserve (aCount, aTriangles.size());
    std::vector<ModelData_Point2d> aUVs;
    aUVs.reserve (aCount);
    for (size_t p = 0; p < aCount; ++p) {
        const double aU = aTree.U (p);
        const double aV = aTree.V (p);
        aUVs.emplace_back (aU, aV);
        aWriter.AddUV (aUVs.back());
        aWriter.AddPoint (anAdaptor.Value (aU, aV));
        gp_Dir aNormal (0., 0., 1.);
        // A point without a computable normal gets +Z, so that normals stay parallel to the
        // vertices.
        if (!AlgoGeom_SurfaceNormalEvaluator::Normal (*aSurface, anAdaptor, aU, aV, aNormal)) {
            aNormal = gp_Dir (0., 0., 1.);
        }
        aWriter.AddNormal (aNormal);
    }
    for (const AlgoMesh_QuadTree::Triangle& aTri : aTriangles) {
        aWriter.AddTriangle (aTri[0], aTri[1], aTri[2]);
    }

    // The four boundary edges: two along u (constant v), two along v.
    std::vector<std::pair<double, TopoDS_Edge>> aConstU, aConstV;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        gp_Pnt2d           aP1, aP2;
        BRep_Tool::UVPoints (anEdge, theFace, aP1, aP2);
        // The larger extent tells the direction: an edge from (3, 0) to (3, 5) has dv 5 and du 0,
        // so it is a constant u edge with key 3. Equal extents count as constant v.
        if (std::fabs (aP2.Y() - aP1.Y()) > std::fabs (aP2.X() - aP1.X())) {
            aConstU.emplace_back (aP1.X(), anEdge);
        } else {
            aConstV.emplace_back (aP1.Y(), anEdge);
        }
    }
    // Without exactly two edges in each direction the mesh is still returned, but theSides and
    // theEdgeNodes are left as they came in.
    if (aConstU.size() != 2 || aConstV.size() != 2) {
        return aWriter.Result();
    }
    auto aByValue = [] (const std::pair<double, TopoDS_Edge>& theA, const std::pair<double, TopoDS_Edge>& theB) {
        return theA.first < theB.first;
    };
    std::stable_sort (aConstU.begin(), aConstU.end(), aByValue);
    std::stable_sort (aConstV.begin(), aConstV.end(), aByValue);
    // After sorting by key this is the order of SideArray: lower v, upper v, lower u, upper u. The
    // pointers reach into the two vectors, which must not change from here on.
    const std::array<const std::pair<double, TopoDS_Edge>*, 4> aSideEdges = { &aConstV[0], &aConstV[1], &aConstU[0], &aConstU[1] };

    std::array<std::vector<std::pair<double, size_t>>, 4> aLists;
    for (size_t i = 0; i < aUVs.size(); ++i) {
        const double aU = aUVs[i].X(), aV = aUVs[i].Y();
        // Constant v and constant u are tested separately, so a corner lands in two lists. On a
        // unit square, (0, 0) goes to lists 0 and 2. The first member of each entry is the
        // coordinate that varies along the side.
        if (std::fabs (aV - aConstV[0].first) < 1e-5) {
            aLists[0].emplace_back (aU, i);
        } else if (std::fabs (aV - aConstV[1].first) < 1e-5) {
            aLists[1].emplace_back (aU, i);
        }
        if (std::fabs (aU - aConstU[0].first) < 1e-5) {
            aLists[2].emplace_back (aV, i);
        } else if (std::fabs (aU - aConstU[1].first) < 1e-5) {
            aLists[3].emplace_back (aV, i);
        }
    }
    for (size_t k = 0; k < 4; ++k) {
        // Nodes run by rising u or v, whatever the orientation of the edge; ties are ordered by
        // point index.
        std::sort (aLists[k].begin(), aLists[k].end());
        const TopoDS_Edge& anEdge = aSideEdges[k]->second;
        if (anEdge.IsNull()) {
            throw std::string ("AlgoMesh_RCMesher::Triangulate. Source edges is invalid.");
        }
        double                                  aF, aL;
        const opencascade::handle<Geom2d_Curve> aPCurve = AlgoMesh_PCurveCache::PCurve (anEdge, theFace, aF, aL);
        if (aLists[k].size() < 2) {
            throw std::string ("AlgoMesh_RCMesher::Triangulate. Source edges is invalid.");
        }
        AlgoMesh_ParameterList aParams;
        std::vector<size_t>    aNodes;
        for (const auto& anEntry : aLists[k]) {
            const ModelData_Point2d& aUV = aUVs[anEntry.second];
            double                   aT  = 0.;
            // The parameter is sought on the edge's 2D curve first. If there is none, or the point
            // is more than 1e-4 away from it, the surface point is tried on the 3D curve with the
            // same tolerance.
            if (aPCurve.IsNull() || !GeomLib_Tool::Parameter (aPCurve, gp_Pnt2d (aUV.X(), aUV.Y()), 1e-4, aT)) {
                double                                aCF, aCL;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aCF, aCL);
                if (aCurve.IsNull() || !GeomLib_Tool::Parameter (aCurve, aSurface->Value (aUV.X(), aUV.Y()), 1e-4, aT)) {
                    throw std::string ("AlgoMesh_RCMesher::Triangulate. Source edges are invalid.");
                }
            }
            aParams.push_back (aT);
            // Node numbers for edges are 1-based while the written triangles are 0-based: point 0
            // is stored as 1.
            aNodes.push_back (anEntry.second + 1);
        }
        theEdgeNodes.emplace (anEdge, std::move (aNodes));
        // Swapped rather than move-assigned: Boost's deque clears itself
        // first, and clearing a deque that never held a block offsets a null
        // pointer.
        theSides[k].first = AlgoMesh_EdgeKey (anEdge);
        theSides[k].second.swap (aParams);
    }
    return aWriter.Result();
}

} // namespace internal
} // namespace velto
