#ifndef _ModelData_PolyShapeList_HeaderFile
#define _ModelData_PolyShapeList_HeaderFile

#include <ModelData_PolyVertexSet.hxx>

namespace velto {

namespace internal {
class ModelData_PolyShapeListImpl;
}

//! The polygonal shapes of a polygonal representation: an ordered list of
//! triangle, polyline and point sets.
class VELTO_EXPORT ModelData_PolyShapeList : public ModelData_PolyShape
{
public:
    ModelData_PolyShapeList() {}
    explicit ModelData_PolyShapeList (ModelData_BaseObject::initialized);
    explicit ModelData_PolyShapeList (internal::ModelData_PolyShapeListImpl* theImpl);

    static int GetTypeId();

    //! 0 for a null list.
    size_t Size() const;

    //! The caller keeps the index below Size().
    const ModelData_PolyVertexSet& Element (size_t theIndex) const;
    ModelData_PolyVertexSet& Access (size_t theIndex);

    //! A null shape is ignored; a list is appended set by set. A null list
    //! is created first.
    void Append (const ModelData_PolyShape& theShape);
};

} // namespace velto

#endif
