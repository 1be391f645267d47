/*
 * Turns the stored triangulation of one face into an indexed face set with coordinates, normals
 * and, on request, texture coordinates. The constructor creates the set and Perform fills it. Each
 * array keeps one entry per mesh node in node order, which lets a single index list serve them
 * all.
 */
#include <Algo_TriangulationConverter.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>

#include <vector>

namespace velto {
namespace internal {

// Members initialise in declaration order, so myFaceSet has to be declared before myResult, which
// is built from it.
Algo_TriangulationConverter::Algo_TriangulationConverter (const TopoDS_Face& theFace)
: myFaceSet (new X3DGeometry3D_IndexedFaceSet()),
  myResult (*myFaceSet),
  myFace (theFace)
{
}

void Algo_TriangulationConverter::Perform (bool theUVCoordinates)
{
    TopLoc_Location aLoc;
    const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (myFace, aLoc);
    // An unmeshed face is no error here: the face set stays as it was constructed.
    if (aTris.IsNull()) {
        return;
    }
    const gp_Trsf& aTrsf = aLoc.Transformation();
    const bool isIdentity = aLoc.IsIdentity();
    const bool isReversed = myFace.Orientation() == TopAbs_REVERSED;
    const int aNbNodes = aTris->NbNodes();

    std::vector<ModelData_Point> aPoints;
    aPoints.reserve (static_cast<size_t> (aNbNodes));
    for (int i = 1; i <= aNbNodes; ++i) {
        // Nodes are stored in the face's local frame, so its location is applied here.
        const gp_Pnt aNode = isIdentity ? aTris->Node (i) : aTris->Node (i).Transformed (aTrsf);
        aPoints.emplace_back (aNode.X(), aNode.Y(), aNode.Z());
    }

    std::vector<ModelData_BaseVector<float>> aNormals;
    if (aTris->HasNormals()) {
        aNormals.reserve (static_cast<size_t> (aNbNodes));
        for (int i = 1; i <= aNbNodes; ++i) {
            gp_Vec3f aStored;
                aTris->Normal (i, aStored);
            gp_Vec aNormal (aStored.x(), aStored.y(), aStored.z());
            if (!isIdentity) {
                aNormal.Transform (aTrsf); // a scaling location scales it too: not renormalised
            }
            // Kept in step with the swapped winding below, so that normals and triangles face the
            // same side.
            if (isReversed) {
                aNormal.Reverse();
            }
            aNormals.emplace_back (static_cast<float> (aNormal.X()), static_cast<float> (aNormal.Y()),
                                   static_cast<float> (aNormal.Z()));
        }
    }

    std::vector<int> anIndices;
    anIndices.reserve (3 * static_cast<size_t> (aTris->NbTriangles()));
    for (int t = 1; t <= aTris->NbTriangles(); ++t) {
        int n1, n2, n3;
        aTris->Triangle (t).Get (n1, n2, n3);
        if (isReversed) {
            // For a reversed face, nodes 1, 2, 3 become 1, 3, 2 and are written as 0, 2, 1.
            std::swap (n2, n3);
        }
        // Only triangles that repeat a node are dropped. Their nodes stay in the arrays, so the
        // other indices need no shifting.
        if (n1 == n2 || n1 == n3 || n2 == n3) {
            continue;
        }
        // Mesh nodes count from 1, the face set's indices from 0.
        anIndices.insert (anIndices.end(), { n1 - 1, n2 - 1, n3 - 1 });
    }

    myFaceSet->AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    myFaceSet->AddNormals (aNormals.data(), aNormals.size(), anIndices.data(), anIndices.size());
    if (theUVCoordinates && aTris->HasUVNodes()) {
        std::vector<ModelData_Point2d> anUVs;
        anUVs.reserve (static_cast<size_t> (aNbNodes));
        for (int i = 1; i <= aNbNodes; ++i) {
            // UV values are parameters on the surface, so neither the location nor the orientation
            // changes them.
            anUVs.emplace_back (aTris->UVNode (i).X(), aTris->UVNode (i).Y());
        }
        myFaceSet->AddTexCoords (anUVs.data(), anUVs.size(), anIndices.data(), anIndices.size());
    }
}

} // namespace internal
} // namespace velto
