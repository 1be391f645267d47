#ifndef _ModelData_PolyShapeFactory_HeaderFile
#define _ModelData_PolyShapeFactory_HeaderFile

#include <ModelData_PolyVertexSet.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>

namespace velto {
namespace internal {

//! Turns X3D geometry and shape nodes into polygonal vertex sets; the X3D
//! primitives (box, cone, cylinder, sphere) are meshed through the kernel.
class VELTO_EXPORT ModelData_PolyShapeFactory
{
public:
    //! Null for a null node or a node kind without a polygonal form.
    static ModelData_PolyVertexSet Create (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode);

    //! The set of the shape node's geometry, carrying the node's appearance
    //! when it converts.
    static ModelData_PolyVertexSet Create (const opencascade::handle<X3DShape_Shape>& theNode);

    //! Picks the set for the geometry node it visits; children are not visited.
    class VELTO_EXPORT ModelData_NodeConverterVisitor : public X3DBase_VoidNodeVisitor
    {
    public:
        using X3DBase_VoidNodeVisitor::VisitEnter;

        bool VisitEnter (const X3DRendering_PointSet& theNode) override;
        bool VisitEnter (const X3DRendering_LineSet& theNode) override;
        bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override;
        bool VisitEnter (const X3DGeometry3D_Box& theNode) override;
        bool VisitEnter (const X3DGeometry3D_Cone& theNode) override;
        bool VisitEnter (const X3DGeometry3D_Cylinder& theNode) override;
        bool VisitEnter (const X3DGeometry3D_Sphere& theNode) override;

        const ModelData_PolyVertexSet& GetPolyVertexSet() const { return mySet; }

    private:
        ModelData_PolyVertexSet mySet;
    };
};

} // namespace internal
} // namespace velto

#endif
