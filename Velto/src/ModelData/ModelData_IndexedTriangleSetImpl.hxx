#ifndef _ModelData_IndexedTriangleSetImpl_HeaderFile
#define _ModelData_IndexedTriangleSetImpl_HeaderFile

#include <ModelData_BaseVector.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

namespace velto {

class ModelData_IndexedTriangleSet;

namespace internal {

//! A triangle mesh kept in an X3D indexed face set.
class VELTO_EXPORT ModelData_IndexedTriangleSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    //! A new face set, not solid.
    ModelData_IndexedTriangleSetImpl();

    //! Over the given face set, shared and unchanged.
    explicit ModelData_IndexedTriangleSetImpl (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet);

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DIFS() const { return &FaceSet(); }

    //! The face set without a reference count change.
    X3DGeometry3D_IndexedFaceSet& FaceSet() const
    {
        return *static_cast<X3DGeometry3D_IndexedFaceSet*> (myShapeNode->Geometry().get());
    }

    void ReserveTriangles (size_t theCount) { FaceSet().ReserveTriangles (theCount); }
    void ReserveNormals (size_t theCount) { FaceSet().ReserveNormals (theCount); }
    void ReserveUVCoordinates (size_t theCount) { FaceSet().ReserveUVCoordinates (theCount); }
    void AddNormal (const ModelData_BaseVector<float>& theNormal) { FaceSet().AddNormal (theNormal); }
    void AddUVCoordinate (const ModelData_Point2d& theUV) { FaceSet().AddTexCoord (theUV); }
    const ModelData_Point2d& UVCoordinate (int theIndex) const { return FaceSet().TexCoord (theIndex); }

    //! Appends the other set's face set (attributes one per vertex).
    void Append (const ModelData_IndexedTriangleSet& theOther);
};

} // namespace internal
} // namespace velto

#endif
