#ifndef _ModelData_PolyShape2dImpl_HeaderFile
#define _ModelData_PolyShape2dImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>

namespace velto {
namespace internal {

//! Base of the planar polygonal shapes; they have no X3D form.
class VELTO_EXPORT ModelData_PolyShape2dImpl : public ModelData_BaseObjectImpl
{
};

} // namespace internal
} // namespace velto

#endif
