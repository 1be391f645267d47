/*
 * Numbers the nodes of several face triangulations in one common sequence and emits them as a
 * single indexed face set. Numbers are given out in three rounds, to vertices, then to edge nodes,
 * then to what is left in the faces, and a node that has a number keeps it. The rounds share the
 * table behind NodeId, where -1 means not numbered yet, and the counter myNextId. Positions are
 * merged, while normals stay separate per face. The stages feed on one another's tables and have
 * to run in the order used by Perform.
 */
#include <Algo_TriangulationMerger.hxx>

#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

namespace {

//! The polygon of the edge on the face's triangulation, with that
//! triangulation and its location.
opencascade::handle<Poly_PolygonOnTriangulation> Algo_TriangulationMergerPolygon (const TopoDS_Face& theFace,
                                                                                   const TopoDS_Edge& theEdge,
                                                                                   opencascade::handle<Poly_Triangulation>& theTris,
                                                                                   TopLoc_Location& theLoc)
{
    theTris = BRep_Tool::Triangulation (theFace, theLoc);
    // theTris stays null here too, so callers test the returned polygon before they touch theTris.
    if (theTris.IsNull()) {
        return opencascade::handle<Poly_PolygonOnTriangulation>();
    }
    return BRep_Tool::PolygonOnTriangulation (theEdge, theTris, theLoc);
}

} // namespace

// myResult is built over *myFaceSet, so the class has to declare myFaceSet first: members are
// initialised in declaration order. myHasAllNormals starts true, and MapFaces can only lower it.
Algo_TriangulationMerger::Algo_TriangulationMerger (const FaceArray& theFaces)
: myFaceSet (new X3DGeometry3D_IndexedFaceSet()),
  myResult (*myFaceSet),
  myFaces (theFaces),
  myNextId (0),
  myHasAllNormals (true)
{
}

Algo_TriangulationMerger::~Algo_TriangulationMerger() {}

// Expects a fresh object, because the index and normal arrays are appended to and not cleared.
// With no faces the face set stays as constructed.
void Algo_TriangulationMerger::Perform()
{
    if (myFaces.empty()) {
        return;
    }
    Prepare();
    MapVertices();
    MapEdges();
    MapFaces();
    Build();
}

// theNode counts from 1 and is not checked here. A face without a triangulation has an empty row,
// so a node has to be tested against NbNodes before the call.
int& Algo_TriangulationMerger::NodeId (int theFace, int theNode)
{
    return myNodeIds[theFace][theNode];
}

void Algo_TriangulationMerger::Prepare()
{
    const size_t aNbFaces = myFaces.size();
    myVertexEdges.reserve (4 * aNbFaces);
    myEdgeFaces.reserve (4 * aNbFaces);
    myNodeIds.resize (aNbFaces);
    for (size_t f = 0; f < aNbFaces; ++f) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (myFaces[f], aLoc);
        if (!aTris.IsNull()) {
            // One slot more than there are nodes lets 1-based numbers index directly: 4 nodes give
            // slots 0 to 4, and slot 0 is unused.
            myNodeIds[f].assign (static_cast<size_t> (aTris->NbNodes()) + 1, -1);
        }
        for (TopExp_Explorer anExp (myFaces[f], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            IntList& aFaceList = myEdgeFaces[anEdge];
            // An empty list marks the first meeting with this edge, so the edge and its vertices
            // are recorded once. The face is appended after this test, or the list would never be
            // empty here.
            if (aFaceList.empty()) {
                myEdges.push_back (anEdge);
                TopoDS_Vertex aFirst, aLast;
                TopExp::Vertices (anEdge, aFirst, aLast);
                for (const TopoDS_Vertex* aVertex : { &aFirst, &aLast }) {
                    if (aVertex->IsNull()) {
                        continue;
                    }
                    EdgeList& anEdges = myVertexEdges[*aVertex];
                    if (anEdges.empty()) {
                        // The plain lists beside the maps give the later stages a numbering order
                        // that does not depend on hashing.
                        myVertices.push_back (*aVertex);
                    }
                    // a closed edge is listed once at its vertex
                    if (aVertex == &aLast && !aFirst.IsNull() && aLast.IsSame (aFirst)) {
                        continue;
                    }
                    anEdges.push_back (anEdge);
                }
            }
            aFaceList.push_back (static_cast<int> (f));
        }
    }
}

// Gives the vertices the first numbers, from 0 up, then looks for each vertex among the end nodes
// of its edges' polygons on the faces that use them. A vertex uses up its number even when no node
// matches.
void Algo_TriangulationMerger::MapVertices()
{
    for (const TopoDS_Vertex& aVertex : myVertices) {
        const int anId = myNextId++;
        const gp_Pnt aPoint = BRep_Tool::Pnt (aVertex);
        for (const TopoDS_Edge& anEdge : myVertexEdges[aVertex]) {
            for (const int aFace : myEdgeFaces[anEdge]) {
                opencascade::handle<Poly_Triangulation> aTris;
                TopLoc_Location aLoc;
                const opencascade::handle<Poly_PolygonOnTriangulation> aPolygon =
                  Algo_TriangulationMergerPolygon (myFaces[aFace], anEdge, aTris, aLoc);
                if (aPolygon.IsNull() || aPolygon->NbNodes() == 0) {
                    continue;
                }
                // The node is compared in the frame of the vertex point, which
                // carries its location: for a located face the stored node
                // must be placed the same way, or no end would ever match.
                const int anEnds[2] = { aPolygon->Node (1), aPolygon->Node (aPolygon->NbNodes()) };
                // The code does not know which end lies at this vertex, so both are tried by
                // distance. On a closed edge both can match and get the same number.
                for (const int aNode : anEnds) {
                    if (aNode < 1 || aNode > aTris->NbNodes()) {
                        continue;
                    }
                    const gp_Pnt aNodePoint = aTris->Node (aNode).Transformed (aLoc.Transformation());
                    if (aNodePoint.Distance (aPoint) <= 1e-7 && NodeId (aFace, aNode) < 0) {
                        NodeId (aFace, aNode) = anId;
                    }
                }
            }
        }
    }
}

// The first face with a polygon on the edge fixes the numbers along it, and later faces take them
// over by position. Say its polygon has nodes 5, 6, 7, the ends already hold 0 and 1, and myNextId
// is 8: node 6 gets 8 and aPositions becomes 0, 8, 1. A second face with nodes 2, 9, 4 then gives
// 8 to its node 9.
void Algo_TriangulationMerger::MapEdges()
{
    std::vector<int> aPositions;
    for (const TopoDS_Edge& anEdge : myEdges) {
        aPositions.clear();
        bool isFirst = true;
        for (const int aFace : myEdgeFaces[anEdge]) {
            opencascade::handle<Poly_Triangulation> aTris;
            TopLoc_Location aLoc;
            opencascade::handle<Poly_PolygonOnTriangulation> aPolygon =
              Algo_TriangulationMergerPolygon (myFaces[aFace], anEdge, aTris, aLoc);
            if (aPolygon.IsNull()) {
                continue;
            }
            const int aNbNodes = aTris->NbNodes();
            if (isFirst) {
                isFirst = false;
                for (int k = 1; k <= aPolygon->NbNodes(); ++k) {
                    const int aNode = aPolygon->Node (k);
                    if (aNode < 1 || aNode > aNbNodes) {
                        // The placeholder keeps the following entries at their polygon positions;
                        // the pairing loop below skips it.
                        aPositions.push_back (-1);
                        continue;
                    }
                    int& anId = NodeId (aFace, aNode);
                    if (anId < 0) {
                        anId = myNextId++;
                    }
                    aPositions.push_back (anId);
                }
                continue;
            }
            // A seam is met twice in its face: the second time, its other polygon.
            if (BRep_Tool::IsClosed (anEdge, aTris, aLoc)) {
                const opencascade::handle<Poly_PolygonOnTriangulation> aReversed =
                  BRep_Tool::PolygonOnTriangulation (TopoDS::Edge (anEdge.Reversed()), aTris, aLoc);
                if (!aReversed.IsNull()) {
                    aPolygon = aReversed;
                }
            }
            // Nodes pair up by position only between polygons of one length;
            // a face whose polygon has another keeps its own nodes there.
            if (aPolygon->NbNodes() != static_cast<int> (aPositions.size())) {
                continue;
            }
            for (int k = 1; k <= aPolygon->NbNodes(); ++k) {
                const int aNode = aPolygon->Node (k);
                if (aNode >= 1 && aNode <= aNbNodes && aPositions[k - 1] >= 0 && NodeId (aFace, aNode) < 0) {
                    NodeId (aFace, aNode) = aPositions[k - 1];
                }
            }
        }
    }
}

void Algo_TriangulationMerger::MapFaces()
{
    const size_t aNbFaces = myFaces.size();
    const size_t aReserve = std::max (myVertices.size(), aNbFaces);
    myPoints.reserve (aReserve);
    myCoordIndices.reserve (std::max (aReserve, 10 * aNbFaces));
    // The flag must be settled over all faces before the first normal is stored, hence a separate
    // loop. One triangulation without normals turns them off for the whole result.
    for (size_t f = 0; f < aNbFaces; ++f) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (myFaces[f], aLoc);
        if (!aTris.IsNull()) {
            myHasAllNormals = myHasAllNormals && aTris->HasNormals();
        }
    }
    for (size_t f = 0; f < aNbFaces; ++f) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (myFaces[f], aLoc);
        if (aTris.IsNull()) {
            continue;
        }
        const gp_Trsf& aTrsf = aLoc.Transformation();
        const bool isReversed = myFaces[f].Orientation() == TopAbs_REVERSED;
        const int aNbNodes = aTris->NbNodes();
        for (int i = 1; i <= aNbNodes; ++i) {
            int& anId = NodeId (static_cast<int> (f), i);
            if (anId < 0) {
                anId = myNextId++;
            }
            // A face mixes shared and new numbers, so they need not arrive in rising order; the
            // array grows to whatever number is at hand.
            if (static_cast<size_t> (anId) >= myPoints.size()) {
                myPoints.resize (static_cast<size_t> (anId) + 1);
            }
            const gp_Pnt aNode = aTris->Node (i).Transformed (aTrsf);
            // A shared node is written again by each face that has it, and the last one's
            // coordinates stay.
            myPoints[anId] = ModelData_Point (aNode.X(), aNode.Y(), aNode.Z());
        }
        // Normals only when every face has them: otherwise their index list
        // would cover only some triangles.
        const int aNormalBase = static_cast<int> (myNormals.size());
        if (myHasAllNormals) {
            for (int i = 1; i <= aNbNodes; ++i) {
                gp_Vec3f aStored;
                aTris->Normal (i, aStored);
                gp_Vec aNormal = gp_Vec (aStored.x(), aStored.y(), aStored.z()).Transformed (aTrsf);
                if (isReversed) {
                    aNormal.Reverse();
                }
                myNormals.emplace_back (static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()),
                                        static_cast<float> (aNormal.Z()));
            }
        }
        for (int t = 1; t <= aTris->NbTriangles(); ++t) {
            int n[3];
            aTris->Triangle (t).Get (n[0], n[1], n[2]);
            // Winding flips together with the normals: 1, 2, 3 becomes 1, 3, 2.
            if (isReversed) {
                std::swap (n[1], n[2]);
            }
            if (n[0] < 1 || n[1] < 1 || n[2] < 1 || n[0] > aNbNodes || n[1] > aNbNodes || n[2] > aNbNodes) {
                continue;
            }
            const int m0 = NodeId (static_cast<int> (f), n[0]);
            const int m1 = NodeId (static_cast<int> (f), n[1]);
            const int m2 = NodeId (static_cast<int> (f), n[2]);
            if (m0 == m1 || m0 == m2 || m1 == m2) {
                continue; // collapsed by the merge
            }
            myCoordIndices.insert (myCoordIndices.end(), { m0, m1, m2 });
            if (myHasAllNormals) {
                // Nodes count from 1 and normals from 0: with aNormalBase 10, node 3 uses normal
                // 12. The swap is already in n, so both index lists keep the same corner order.
                myNormalIndices.insert (myNormalIndices.end(), { aNormalBase + n[0] - 1, aNormalBase + n[1] - 1, aNormalBase + n[2] - 1 });
            }
        }
    }
}

// Without normals both of their counts are 0. myResult needs no update, being built over the same
// face set.
void Algo_TriangulationMerger::Build()
{
    myFaceSet->AddCoordinates (myPoints.data(), myPoints.size(), myCoordIndices.data(), myCoordIndices.size());
    myFaceSet->AddNormals (myNormals.data(), myNormals.size(), myNormalIndices.data(), myNormalIndices.size());
}

} // namespace internal
} // namespace velto
