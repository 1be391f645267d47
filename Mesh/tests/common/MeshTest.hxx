#ifndef _MeshTest_HeaderFile
#define _MeshTest_HeaderFile

// Helpers of the volume mesher tests: shapes from the shared test files, and
// what a surface mesh of a closed body must satisfy, measured against the
// kernel's own properties of the body.

#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point.hxx>

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>
#include <TopoDS_Vertex.hxx>

#include <BRepBndLib.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace MeshTest {

//! A shape of the shared test files (B-rep or STEP); null when missing.
inline TopoDS_Shape ReadShape (const std::string& theRelative)
{
    return VeltoTest::ReadKernelShape (theRelative);
}

//! The display triangulation the B-rep mesher gives a body before the
//! computational run.
inline void Triangulate (const TopoDS_Shape& theShape)
{
    BRepMesh_IncrementalMesh (theShape, 0.01, true, 0.5);
}

inline double Diagonal (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    return aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
}

//! The B-rep's Euler characteristic of a closed body, V - E + 2F - L with
//! degenerated edges left out (they close to a point in a mesh).
inline int BRepEuler (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aVertices, anEdges, aFaces, aWires;
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (theShape, TopAbs_WIRE, aWires);
    TopTools_IndexedMapOfShape anAllEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anAllEdges);
    int aNbEdges = 0;
    for (int i = 1; i <= anAllEdges.Extent(); ++i) {
        aNbEdges += BRep_Tool::Degenerated (TopoDS::Edge (anAllEdges (i))) ? 0 : 1;
    }
    return aVertices.Extent() - aNbEdges + 2 * aFaces.Extent() - aWires.Extent();
}

//! What the surface mesh of one closed body gives.
struct SurfaceCheck
{
    int    Triangles      = 0;
    int    OpenEdges      = 0;  //!< mesh edges not used by exactly two triangles
    int    MisorientedEdges = 0; //!< edges two triangles run the same way
    int    Euler          = 0;  //!< V - E + F of the mesh
    double MaxGap         = 0.; //!< largest distance of an inner node (on one face) from its face's surface
    double MaxEdgeGap     = 0.; //!< the same for nodes on edges (shared by faces)
    double Tolerance      = 0.; //!< the largest edge and vertex tolerance of the body
    double Area           = 0.;
    double Volume         = 0.; //!< enclosed, positive when the triangles face out
    int    InwardTriangles = 0; //!< triangles facing against their face's normal
};

//! The triangles of theBody's faces, taken from the mesh data's records.
inline SurfaceCheck CheckSurface (const velto::Mesh_SMDS& theData, const TopoDS_Shape& theBody)
{
    SurfaceCheck aResult;
    const velto::internal::Mesh_SMDSImpl& aData = *theData.Impl();
    const velto::ModelData_IndexedTriangleSet& aWhole = aData.myMesh;
    std::map<std::pair<int, int>, int> anEdges; // directed edge, uses
    std::map<int, int>                 aNodes;  // node, faces using it
    TopTools_IndexedMapOfShape         aFaces;
    TopExp::MapShapes (theBody, TopAbs_FACE, aFaces);
    std::vector<std::vector<std::pair<int, double>>> aFaceGaps (static_cast<size_t> (aFaces.Extent()));
    for (TopExp_Explorer anExp (theBody, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aResult.Tolerance = std::max (aResult.Tolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    for (TopExp_Explorer anExp (theBody, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aResult.Tolerance = std::max (aResult.Tolerance, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
    }
    for (int f = 1; f <= aFaces.Extent(); ++f) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (f));
        const velto::internal::Mesh_SMDSImpl::FaceTriangulation* aRecord = aData.FindFace (aFace);
        if (!aRecord) {
            continue;
        }
        const Handle (ShapeAnalysis_Surface) aSurface = new ShapeAnalysis_Surface (BRep_Tool::Surface (aFace));
        const BRepAdaptor_Surface anAdaptor (aFace, false);
        BRepLProp_SLProps         aProps (anAdaptor, 1, 1e-9);
        const std::vector<int32_t, velto::Base_Allocator<int32_t>>& anIndices = aRecord->myIndices;
        std::map<int, double>   aGaps;
        std::map<int, gp_Pnt2d> aNodeUVs;
        for (const int32_t aNode : anIndices) {
            if (aGaps.emplace (aNode, 0.).second) {
                aNodeUVs[aNode] = aSurface->ValueOfUV (aWhole.Coordinate (aNode), 1e-9);
                aGaps[aNode]    = aSurface->Gap();
                ++aNodes[aNode];
            }
        }
        aFaceGaps[static_cast<size_t> (f - 1)].assign (aGaps.begin(), aGaps.end());
        for (size_t t = 0; t + 2 < anIndices.size(); t += 3) {
            const int    aCorner[3] = { anIndices[t], anIndices[t + 1], anIndices[t + 2] };
            const gp_Pnt aP[3]      = { aWhole.Coordinate (aCorner[0]), aWhole.Coordinate (aCorner[1]), aWhole.Coordinate (aCorner[2]) };
            ++aResult.Triangles;
            for (int k = 0; k < 3; ++k) {
                ++anEdges[std::make_pair (aCorner[k], aCorner[(k + 1) % 3])];
            }
            const gp_Vec aNormal = gp_Vec (aP[0], aP[1]).Crossed (gp_Vec (aP[0], aP[2]));
            aResult.Area   += aNormal.Magnitude() / 2.;
            aResult.Volume += gp_Vec (aP[0].XYZ()).Dot (gp_Vec (aP[1].XYZ()).Crossed (gp_Vec (aP[2].XYZ()))) / 6.;
            // Against the face's outward normal at the projected centroid.
            const gp_Pnt   aCentre ((aP[0].XYZ() + aP[1].XYZ() + aP[2].XYZ()) / 3.);
            // Projected from the first corner's foot: a global projection
            // for every centroid took most of a large body's check. A foot
            // farther than a tenth of the triangle's longest side is no
            // answer for a centroid, and the global one is taken instead.
            const double   aSide = std::max ({ aP[0].Distance (aP[1]), aP[1].Distance (aP[2]), aP[2].Distance (aP[0]) });
            const gp_Pnt2d anUV  = aSurface->NextValueOfUV (aNodeUVs.at (aCorner[0]), aCentre, 1e-9, 0.1 * aSide);
            aProps.SetParameters (anUV.X(), anUV.Y());
            if (aProps.IsNormalDefined() && aNormal.Magnitude() > 1e-12) {
                gp_Vec aFaceNormal (aProps.Normal());
                if (aFace.Orientation() == TopAbs_REVERSED) {
                    aFaceNormal.Reverse();
                }
                if (aFaceNormal.Dot (aNormal) < 0.) {
                    ++aResult.InwardTriangles;
                }
            }
        }
    }
    for (const auto& aGaps : aFaceGaps) {
        for (const auto& aGap : aGaps) {
            double& aMax = aNodes[aGap.first] > 1 ? aResult.MaxEdgeGap : aResult.MaxGap;
            aMax = std::max (aMax, aGap.second);
        }
    }
    int aNbEdges = 0;
    for (const auto& anEdge : anEdges) {
        const std::pair<int, int> aReverse (anEdge.first.second, anEdge.first.first);
        const auto anOther = anEdges.find (aReverse);
        const int  aUses   = anEdge.second + (anOther == anEdges.end() ? 0 : anOther->second);
        if (anEdge.first.first < anEdge.first.second || anOther == anEdges.end()) {
            ++aNbEdges;
            aResult.OpenEdges += aUses == 2 ? 0 : 1;
        }
        if (anEdge.second > 1) {
            ++aResult.MisorientedEdges;
        }
    }
    aResult.Euler = static_cast<int> (aNodes.size()) - aNbEdges + aResult.Triangles;
    return aResult;
}

} // namespace MeshTest

#endif
