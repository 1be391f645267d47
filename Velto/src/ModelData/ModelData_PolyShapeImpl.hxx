#ifndef _ModelData_PolyShapeImpl_HeaderFile
#define _ModelData_PolyShapeImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <X3DCore_X3DChildNode.hxx>

namespace velto {
namespace internal {

//! Base of the polygonal shapes that have an X3D form.
class VELTO_EXPORT ModelData_PolyShapeImpl : public ModelData_BaseObjectImpl
{
public:
    //! The X3D node that carries this shape (shared, not copied): the shape
    //! node of a vertex set, the group node of a list.
    virtual opencascade::handle<X3DCore_X3DChildNode> ToX3D() const = 0;
};

} // namespace internal
} // namespace velto

#endif
