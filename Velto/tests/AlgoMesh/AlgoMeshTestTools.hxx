/*
 * Meshes a shape body by body and then measures the triangulations stored on its faces, so a test
 * can compare the resulting numbers with its own limits. Check works in two passes: the first
 * walks the triangles, sums area and volume and records each directed triangle edge under
 * provisional node ids; the second compares the polygons along the shared edges and merges the ids
 * that stand for one point. Only then are the recorded edges matched with their opposites. Area
 * and Volume give the reference values from the shape's geometry.
 */
#ifndef _AlgoMeshTestTools_HeaderFile
#define _AlgoMeshTestTools_HeaderFile

// Checks of a meshed shape shared by the face mesher tests: coverage,
// distance to the surface, watertightness, orientation, area and volume.

#include <AlgoMesh_Mesher.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace AlgoMeshTestTools {

//! Meshes every body of the shape with the face mesher at the given absolute
//! deflections; true when every run succeeded.
inline bool Mesh (const TopoDS_Shape& theShape, double theDeflection, double theAngle, bool theConcurrent = true)
{
    velto::internal::AlgoMesh_MesherParameters aParameters;
    aParameters.ChordalDeflection = theDeflection;
    aParameters.AngularDeflection = theAngle;
    aParameters.AllowConcurrency  = theConcurrent;
    bool                            anOk    = true;
    const velto::ModelData_BodyList aBodies = velto::ModelData_ShapeFactory::CreateBodyList (theShape);
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        velto::internal::AlgoMesh_Mesher aMesher (aParameters);
        // Perform stands before anOk so that && cannot skip it: the remaining bodies are meshed
        // even after one has failed. A shape without bodies returns true.
        anOk = aMesher.Perform (aBodies.Element (i)) && anOk;
    }
    return anOk;
}

// Result of Check. Area, volume, ZeroArea and the edge counts cover every triangle of the meshed
// faces, whereas MaxDistance and Inverted come from sampled triangles only. Faces above
// MeshedFaces means that some faces carry no triangulation.
struct Report
{
    int    Faces            = 0;
    int    MeshedFaces      = 0;
    int    Triangles        = 0;
    // Largest distance beyond the face's own tolerance; it stays 0 while all samples lie within
    // that tolerance.
    double MaxDistance      = 0.;
    int    Inverted         = 0;
    int    ZeroArea         = 0;
    int    EdgeMismatches   = 0; //!< shared edges whose two polygons differ
    int    FreeMeshEdges    = 0; //!< welded mesh edges not used twice in opposite directions
    double MeshArea         = 0.;
    // Signed: positive for a closed mesh whose triangles face outwards, and dependent on the
    // origin if the mesh is open.
    double MeshVolume       = 0.;
};

// The explorer visits a face once per occurrence, so a face reached twice counts twice here,
// whereas Check counts it once.
inline int TriangulatedFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aCount += BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
}

inline int TriangleCount (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                           aLoc;
        const opencascade::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aCount += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    return aCount;
}

//! Union-find over (face index, node index) pairs and vertices.
class Welder
{
public:
    // Returns the id of the pair and, on first request, creates it as a set of its own. Ids are
    // indices into myParent, so both containers must grow together.
    int Id (int theFace, int theNode)
    {
        const auto aKey = std::make_pair (theFace, theNode);
        const auto anIt = myIds.find (aKey);
        if (anIt != myIds.end()) {
            return anIt->second;
        }
        const int anId = static_cast<int> (myParent.size());
        myParent.push_back (anId);
        myIds.emplace (aKey, anId);
        return anId;
    }
    int Find (int theId)
    {
        while (myParent[theId] != theId) {
            // Halves the path while climbing: with the chain 0, 1, 2, 3, Find (0) hangs 0 on 2,
            // goes on to 2 and ends at root 3.
            myParent[theId] = myParent[myParent[theId]];
            theId           = myParent[theId];
        }
        return theId;
    }
    // Hangs one root on the other, so merging two ids of the same set changes nothing. Both ids
    // must come from Id.
    void Union (int theA, int theB) { myParent[Find (theA)] = Find (theB); }

private:
    std::map<std::pair<int, int>, int> myIds;
    std::vector<int>                   myParent;
};

//! Measures the meshes stored on the faces of theShape. theSamples limits
//! the projections per face (centroids and edge midpoints).
inline Report Check (const TopoDS_Shape& theShape, int theSamples = 200)
{
    Report                     aReport;
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    aReport.Faces = aFaces.Extent();
    Welder aWelder;
    // Vertices weld the ends of the edge polygons together.
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    // Vertices share the welder's key space with the faces. Face indices start at 1 and stay far
    // below this value, so a vertex key does not meet a face key.
    const int aVertexBase = 1 << 28;

    // Uses of each directed triangle edge, keyed by ids as first handed out; their roots are final
    // only after the edge pass.
    std::map<std::pair<int, int>, int> aDirected;
    for (int f = 1; f <= aFaces.Extent(); ++f) {
        const TopoDS_Face&                             aFace = TopoDS::Face (aFaces (f));
        TopLoc_Location                                aLoc;
        const opencascade::handle<Poly_Triangulation>& aTri  = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        ++aReport.MeshedFaces;
        aReport.Triangles += aTri->NbTriangles();
        const gp_Trsf                           aTrsf    = aLoc.Transformation();
        const bool                              aReverse = aFace.Orientation() == TopAbs_REVERSED;
        // Both the surface and the adaptor carry the face's placement.
        const opencascade::handle<Geom_Surface> aSurf    = BRep_Tool::Surface (aFace);
        const double                            aTol     = BRep_Tool::Tolerance (aFace);
        BRepAdaptor_Surface                     anAdaptor (aFace, false);
        // Sampling stride: 1000 triangles with 200 samples give 5, but 399 give 1, so nearly twice
        // theSamples triangles may be taken. The inner max guards against division by zero.
        const int                               aStep    = std::max (1, aTri->NbTriangles() / std::max (1, theSamples));
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int n1, n2, n3;
            aTri->Triangle (t).Get (n1, n2, n3);
            // Triangles are stored in the sense of the surface; swapping two nodes turns them to
            // the sense of the face, on which the volume sign and the directed edges below rely.
            if (aReverse) {
                std::swap (n2, n3);
            }
            const gp_Pnt aP1 = aTri->Node (n1).Transformed (aTrsf);
            const gp_Pnt aP2 = aTri->Node (n2).Transformed (aTrsf);
            const gp_Pnt aP3 = aTri->Node (n3).Transformed (aTrsf);
            const gp_Vec aN  = gp_Vec (aP1, aP2).Crossed (gp_Vec (aP1, aP3));
            const double anArea = 0.5 * aN.Magnitude();
            aReport.MeshArea += anArea;
            // Signed volume of the tetrahedron from the origin to the triangle; over a closed mesh
            // the parts outside the body cancel. The unit points on X, Y and Z, in this order,
            // give 1/6.
            aReport.MeshVolume += aP1.XYZ().Dot (aP2.XYZ().Crossed (aP3.XYZ())) / 6.;
            if (anArea <= 1e-14) {
                ++aReport.ZeroArea;
            }
            const int anIds[3] = { aWelder.Id (f, n1), aWelder.Id (f, n2), aWelder.Id (f, n3) };
            for (int k = 0; k < 3; ++k) {
                aDirected[std::make_pair (anIds[k], anIds[(k + 1) % 3])] += 1;
            }
            // Skips only the costly projections, which is why the sums and the edge records come
            // before it. The stride never exceeds the triangle count, so a face with triangles
            // gets at least one sample.
            if (t % aStep != 0) {
                continue;
            }
            const gp_Pnt aC ((aP1.XYZ() + aP2.XYZ() + aP3.XYZ()) / 3.);
            const gp_Pnt aMid ((aP1.XYZ() + aP2.XYZ()) / 2.);
            for (const gp_Pnt& aQ : { aC, aMid }) {
                GeomAPI_ProjectPointOnSurf aProj (aQ, aSurf);
                if (aProj.NbPoints() > 0) {
                    aReport.MaxDistance = std::max (aReport.MaxDistance, aProj.LowerDistance() - aTol);
                    // The zero distance picks the centroid out of the two samples, so the normal
                    // is not tested again at the edge midpoint.
                    if (aQ.IsEqual (aC, 0.) && aTri->HasUVNodes()) {
                        double aU, aV;
                        aProj.LowerDistanceParameters (aU, aV);
                        BRepLProp_SLProps aProps (anAdaptor, aU, aV, 1, 1e-9);
                        // A direction cannot be built from a null vector, so degenerate triangles
                        // are left out of the orientation test.
                        if (aProps.IsNormalDefined() && anArea > 1e-14) {
                            gp_Dir aSN = aProps.Normal();
                            // The adaptor's normal follows the surface and ignores the face
                            // orientation, so it is turned just as the triangle was.
                            if (aReverse) {
                                aSN.Reverse();
                            }
                            if (gp_Dir (aN).Dot (aSN) <= 0.) {
                                ++aReport.Inverted;
                            }
                        }
                    }
                }
            }
        }
    }

    // Weld along the edges: node k of one face's polygon is node k of the other's.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int e = 1; e <= anEdgeFaces.Extent(); ++e) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeFaces.FindKey (e));
        // These three lists run in parallel: entry i holds a polygon with its face index, its
        // placement and its triangulation.
        std::vector<std::pair<int, opencascade::handle<Poly_PolygonOnTriangulation>>> aPolys;
        std::vector<gp_Trsf> aTrsfs;
        std::vector<opencascade::handle<Poly_Triangulation>> aTris;
        for (TopTools_ListOfShape::Iterator anIt (anEdgeFaces (e)); anIt.More(); anIt.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anIt.Value());
            // The lookup ignores orientation and gives the index used in the first pass, so Id
            // returns the ids already recorded for these nodes.
            const int          f     = aFaces.FindIndex (aFace);
            TopLoc_Location    aLoc;
            const opencascade::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation (aFace, aLoc);
            if (aTri.IsNull()) {
                continue;
            }
            // A seam edge has two polygons on one face, told apart by orientation. For other edges
            // both queries find the same polygon, and its repeat is harmless to the welding.
            for (const TopAbs_Orientation anOr : { TopAbs_FORWARD, TopAbs_REVERSED }) {
                TopoDS_Edge anOriented = anEdge;
                anOriented.Orientation (anOr);
                const opencascade::handle<Poly_PolygonOnTriangulation> aPoly = BRep_Tool::PolygonOnTriangulation (anOriented, aTri, aLoc);
                if (!aPoly.IsNull()) {
                    aPolys.emplace_back (f, aPoly);
                    aTrsfs.push_back (aLoc.Transformation());
                    aTris.push_back (aTri);
                }
            }
        }
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (anEdge, aV1, aV2);
        for (size_t i = 0; i < aPolys.size(); ++i) {
            const opencascade::handle<Poly_PolygonOnTriangulation>& aPoly = aPolys[i].second;
            const int n = aPoly->NbNodes();
            if (!aV1.IsNull() && BRep_Tool::Degenerated (anEdge)) {
                // Every node of a pole is the pole.
                for (int k = 1; k <= n; ++k) {
                    aWelder.Union (aWelder.Id (aPolys[i].first, aPoly->Node (k)), aWelder.Id (aVertexBase, aVertices.FindIndex (aV1)));
                }
            } else if (!aV1.IsNull() && n > 0) {
                // Node 1 belongs to the edge's forward vertex and node n to its reversed one. On a
                // closed edge both are the same vertex, which joins the two ends of the polygon.
                aWelder.Union (aWelder.Id (aPolys[i].first, aPoly->Node (1)), aWelder.Id (aVertexBase, aVertices.FindIndex (aV1)));
                aWelder.Union (aWelder.Id (aPolys[i].first, aPoly->Node (n)), aWelder.Id (aVertexBase, aVertices.FindIndex (aV2)));
            }
            if (i == 0) {
                continue;
            }
            const opencascade::handle<Poly_PolygonOnTriangulation>& aFirst = aPolys[0].second;
            if (aFirst->NbNodes() != n || aFirst->Parameters().IsNull() || aPoly->Parameters().IsNull()) {
                // Counted per listed polygon that departs from the first, so one edge can add more
                // than 1; zero means full agreement.
                ++aReport.EdgeMismatches;
                continue;
            }
            for (int k = 1; k <= n; ++k) {
                const gp_Pnt aA = aTris[0]->Node (aFirst->Node (k)).Transformed (aTrsfs[0]);
                const gp_Pnt aB = aTris[i]->Node (aPoly->Node (k)).Transformed (aTrsfs[i]);
                // Parameters must be equal to the last bit, while points may differ by 1e-9. After
                // the first difference the remaining nodes stay unwelded, so such an edge usually
                // shows up in FreeMeshEdges too.
                if (aFirst->Parameters()->Value (k) != aPoly->Parameters()->Value (k) || aA.Distance (aB) > 1e-9) {
                    ++aReport.EdgeMismatches;
                    break;
                }
                aWelder.Union (aWelder.Id (aPolys[0].first, aFirst->Node (k)), aWelder.Id (aPolys[i].first, aPoly->Node (k)));
            }
        }
    }
    std::map<std::pair<int, int>, int> aWelded;
    for (const auto& anEntry : aDirected) {
        const int a = aWelder.Find (anEntry.first.first);
        const int b = aWelder.Find (anEntry.first.second);
        // An edge whose ends were welded into one point, as at a pole, has no length left and
        // needs no partner.
        if (a != b) {
            aWelded[std::make_pair (a, b)] += anEntry.second;
        }
    }
    for (const auto& anEntry : aWelded) {
        const auto anOpposite = aWelded.find (std::make_pair (anEntry.first.second, anEntry.first.first));
        // If (3, 7) and (7, 3) each occur once, the edge is closed. A lone (3, 7) lies on a
        // border, and a count of 2 means two triangles run the same way or more than two meet
        // there.
        if (anEntry.second != 1 || anOpposite == aWelded.end() || anOpposite->second != 1) {
            ++aReport.FreeMeshEdges;
        }
    }
    return aReport;
}

// Mass at unit density is the area, integrated over the faces' geometry, as the reference for
// MeshArea.
inline double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

// The sign follows the face orientations, as for MeshVolume, and the value is a volume only if the
// shape is closed.
inline double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

} // namespace AlgoMeshTestTools

#endif
