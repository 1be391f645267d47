#ifndef _ModelData_PolyVertex2dSet_HeaderFile
#define _ModelData_PolyVertex2dSet_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Point2d.hxx>

namespace velto {

namespace internal {
class ModelData_PolyVertex2dSetImpl;
}

//! Planar points (no X3D form): the base of the 2D polyline set.
class VELTO_EXPORT ModelData_PolyVertex2dSet : public ModelData_BaseObject
{
public:
    ModelData_PolyVertex2dSet() {}
    explicit ModelData_PolyVertex2dSet (internal::ModelData_PolyVertex2dSetImpl* theImpl);

    //! 0 for a null set.
    int NumberOfVertices() const;
    bool IsEmpty() const { return NumberOfVertices() == 0; }
    const ModelData_Point2d& Coordinate (int theIndex) const;
};

} // namespace velto

#endif
