#ifndef _ModelData_PolyPointSet_HeaderFile
#define _ModelData_PolyPointSet_HeaderFile

#include <ModelData_PolyVertexSet.hxx>

namespace velto {

namespace internal {
class ModelData_PolyPointSetImpl;
class X3DRendering_PointSet;
}

//! 3D points kept in an X3D point set.
class VELTO_EXPORT ModelData_PolyPointSet : public ModelData_PolyVertexSet
{
public:
    ModelData_PolyPointSet() {}
    explicit ModelData_PolyPointSet (ModelData_BaseObject::initialized);
    //! Over the node, shared, not copied.
    explicit ModelData_PolyPointSet (const internal::X3DRendering_PointSet& theNode);
    explicit ModelData_PolyPointSet (internal::ModelData_PolyPointSetImpl* theImpl);

    static int GetTypeId();

    //! Appends the points (a null set is created first, also for no points).
    void Add (const ModelData_Point* thePoints, size_t theCount);
};

} // namespace velto

#endif
