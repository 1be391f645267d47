/*
 * Fills a triangle set by adding vertex data through its implementation object and triangle
 * indices straight into the coordinate index array of the underlying face set. The caller adds a
 * point, a (u, v) pair and a normal for each vertex in the same order, so that the three lists
 * stay parallel.
 */
#include <AlgoMesh_TriangleSetWriter.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

namespace velto {
namespace internal {

AlgoMesh_TriangleSetWriter::AlgoMesh_TriangleSetWriter()
    : mySet (ModelData_BaseObject::initialized()),
      myImpl (ModelData_ImplTool::ImplOf<ModelData_IndexedTriangleSetImpl> (mySet))
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet = myImpl->X3DIFS();
    myIndices                                                       = aFaceSet->CoordIndex();
    // A missing index array is created and attached here, so that later pushes through myIndices
    // reach the set.
    if (myIndices.IsNull()) {
        myIndices = new X3DBase_MFInt32();
        aFaceSet->SetCoordIndex (myIndices);
    }
}

void AlgoMesh_TriangleSetWriter::Reserve (size_t theVertices, size_t theTriangles)
{
    myImpl->ReserveCoordinates (theVertices);
    myImpl->ReserveUVCoordinates (theVertices);
    myImpl->ReserveNormals (theVertices);
    myImpl->ReserveTriangles (theTriangles);
}

void AlgoMesh_TriangleSetWriter::AddUV (const ModelData_Point2d& theUV)
{
    myImpl->AddUVCoordinate (theUV);
}

void AlgoMesh_TriangleSetWriter::AddPoint (const gp_Pnt& thePoint)
{
    myImpl->AddCoordinate (ModelData_Point (thePoint.X(), thePoint.Y(), thePoint.Z()));
}

void AlgoMesh_TriangleSetWriter::AddNormal (const gp_Dir& theNormal)
{
    myImpl->AddNormal (ModelData_BaseVector<float> (static_cast<float> (theNormal.X()), static_cast<float> (theNormal.Y()),
                                                    static_cast<float> (theNormal.Z())));
}

void AlgoMesh_TriangleSetWriter::AddTriangle (size_t theA, size_t theB, size_t theC)
{
    // Triangles are stored flat, without separators: (0, 1, 2) and (2, 1, 3) become 0 1 2 2 1 3.
    // Indices must fit an int.
    myIndices->push_back (static_cast<int> (theA));
    myIndices->push_back (static_cast<int> (theB));
    myIndices->push_back (static_cast<int> (theC));
}

} // namespace internal
} // namespace velto
