#ifndef _ModelData_PolyPointSetImpl_HeaderFile
#define _ModelData_PolyPointSetImpl_HeaderFile

#include <ModelData_PolyVertexSetImpl.hxx>
#include <X3DRendering_PointSet.hxx>

namespace velto {
namespace internal {

//! A vertex set whose geometry node is an X3D PointSet.
class VELTO_EXPORT ModelData_PolyPointSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    //! A new, empty node.
    ModelData_PolyPointSetImpl();

    //! Over the given node, shared and unchanged.
    explicit ModelData_PolyPointSetImpl (const opencascade::handle<X3DRendering_PointSet>& theNode);

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    opencascade::handle<X3DRendering_PointSet> X3DPS() const { return &Node(); }

    //! The node without a reference count change.
    X3DRendering_PointSet& Node() const
    {
        return *static_cast<X3DRendering_PointSet*> (myShapeNode->Geometry().get());
    }
};

} // namespace internal
} // namespace velto

#endif
