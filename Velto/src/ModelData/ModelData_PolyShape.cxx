/*
 * Builds the common polygonal shape handle by passing the implementation to its base.
 */
#include <ModelData_PolyShape.hxx>

#include <ModelData_PolyShapeImpl.hxx>

namespace velto {

ModelData_PolyShape::ModelData_PolyShape (internal::ModelData_PolyShapeImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

} // namespace velto
