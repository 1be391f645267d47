#ifndef _AlgoMesh_TriangleSetWriter_HeaderFile
#define _AlgoMesh_TriangleSetWriter_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Point2d.hxx>

#include <X3DBase_MFInt32.hxx>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class ModelData_IndexedTriangleSetImpl;

//! Fills a new triangle set the way both face meshers deliver it: vertices
//! with a 3D point, a (u, v) point and a normal each, then triangles as
//! three 0-based vertex indices.
class VELTO_EXPORT AlgoMesh_TriangleSetWriter
{
public:
    AlgoMesh_TriangleSetWriter();

    void Reserve (size_t theVertices, size_t theTriangles);
    void AddUV (const ModelData_Point2d& theUV);
    void AddPoint (const gp_Pnt& thePoint);
    void AddNormal (const gp_Dir& theNormal);
    void AddTriangle (size_t theA, size_t theB, size_t theC);

    const ModelData_IndexedTriangleSet& Result() const { return mySet; }

private:
    ModelData_IndexedTriangleSet             mySet;
    ModelData_IndexedTriangleSetImpl*        myImpl;
    opencascade::handle<X3DBase_MFInt32>     myIndices;
};

} // namespace internal
} // namespace velto

#endif
