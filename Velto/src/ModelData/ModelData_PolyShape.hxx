#ifndef _ModelData_PolyShape_HeaderFile
#define _ModelData_PolyShape_HeaderFile

#include <ModelData_BaseObject.hxx>

namespace velto {

namespace internal {
class ModelData_PolyShapeImpl;
}

//! The common type of the polygonal shapes of a polygonal representation.
class VELTO_EXPORT ModelData_PolyShape : public ModelData_BaseObject
{
public:
    ModelData_PolyShape() {}
    explicit ModelData_PolyShape (internal::ModelData_PolyShapeImpl* theImpl);
};

} // namespace velto

#endif
