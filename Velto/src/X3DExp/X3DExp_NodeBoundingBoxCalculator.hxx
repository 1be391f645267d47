#ifndef _X3DExp_NodeBoundingBoxCalculator_HeaderFile
#define _X3DExp_NodeBoundingBoxCalculator_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Transformation.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>

#include <deque>

namespace velto {
namespace internal {

//! Accumulates the bounding box of the points of the point sets, line sets,
//! indexed triangle sets and indexed face sets below the visited node, in
//! the coordinates given by a starting transformation and the transforms on
//! the way, scaled by the scene graph's unit coefficient. Primitives add
//! nothing (they have no points until meshed). Corners whose index lies
//! outside the coordinates are skipped.
class VELTO_EXPORT X3DExp_NodeBoundingBoxCalculator : public X3DBase_VoidNodeVisitor
{
public:
    X3DExp_NodeBoundingBoxCalculator();
    explicit X3DExp_NodeBoundingBoxCalculator (const ModelData_Transformation& theTrsf);

    const ModelData_Box& Box() const { return myBox; }

    //! Adds a point given in the coordinates of the top of the stack.
    void Add (const ModelData_Point& thePoint);

    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::VisitLeave;

    bool VisitEnter (const X3DGrouping_Transform& theNode) override;
    void VisitLeave (const X3DGrouping_Transform& theNode) override;
    bool VisitEnter (const X3DRendering_PointSet& theNode) override;
    bool VisitEnter (const X3DRendering_LineSet& theNode) override;
    bool VisitEnter (const X3DRendering_IndexedTriangleSet& theNode) override;
    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override;

private:
    ModelData_Box myBox;
    std::deque<ModelData_Transformation, Base_Allocator<ModelData_Transformation>> myStack;
};

} // namespace internal
} // namespace velto

#endif
