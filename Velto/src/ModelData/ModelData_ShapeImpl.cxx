/*
 * Gives the kind number of the held shape, testing for null first because a null kernel shape has
 * no kind.
 */
#include <ModelData_ShapeImpl.hxx>

namespace velto {
namespace internal {

ModelData_ShapeImpl::~ModelData_ShapeImpl() {}

int ModelData_ShapeImpl::Type() const
{
    return myShape.IsNull() ? 8 : static_cast<int> (myShape.ShapeType());
}

} // namespace internal
} // namespace velto
