/*
 * Gives read access to planar points held by the implementation, with a null set counting as
 * empty.
 */
#include <ModelData_PolyVertex2dSet.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyVertex2dSetImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_PolyVertex2dSet::ModelData_PolyVertex2dSet (internal::ModelData_PolyVertex2dSetImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

int ModelData_PolyVertex2dSet::NumberOfVertices() const
{
    return IsNull() ? 0 : static_cast<int> (internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyVertex2dSetImpl> (*this)->Coordinates().size());
}

const ModelData_Point2d& ModelData_PolyVertex2dSet::Coordinate (int theIndex) const
{
    if (IsNull()) {
        throw Standard_NullObject ("ModelData_PolyVertex2dSet: null set");
    }
    // Only null is checked above; the index is not, so the caller keeps it from 0 to
    // NumberOfVertices() - 1.
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyVertex2dSetImpl> (*this)->Coordinates()[theIndex];
}

} // namespace velto
