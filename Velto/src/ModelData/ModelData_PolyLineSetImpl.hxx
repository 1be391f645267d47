#ifndef _ModelData_PolyLineSetImpl_HeaderFile
#define _ModelData_PolyLineSetImpl_HeaderFile

#include <ModelData_PolyVertexSetImpl.hxx>
#include <X3DRendering_LineSet.hxx>

namespace velto {
namespace internal {

//! A vertex set whose geometry node is an X3D LineSet.
class VELTO_EXPORT ModelData_PolyLineSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    //! A new, empty node.
    ModelData_PolyLineSetImpl();

    //! Over the given node, shared and unchanged.
    explicit ModelData_PolyLineSetImpl (const opencascade::handle<X3DRendering_LineSet>& theNode);

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    opencascade::handle<X3DRendering_LineSet> X3DLS() const { return &Node(); }

    //! The node without a reference count change.
    X3DRendering_LineSet& Node() const
    {
        return *static_cast<X3DRendering_LineSet*> (myShapeNode->Geometry().get());
    }
};

} // namespace internal
} // namespace velto

#endif
