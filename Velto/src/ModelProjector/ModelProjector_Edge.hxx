#ifndef _ModelProjector_Edge_HeaderFile
#define _ModelProjector_Edge_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelProjector_EdgeCurve.hxx>

#include <TopoDS_Face.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

typedef std::vector<TopoDS_Face, Base_Allocator<TopoDS_Face>> ModelProjector_FaceVector;

//! A projected piece of a B-rep edge with the faces that hold the edge.
class ModelProjector_Edge : public ModelProjector_EdgeCurve
{
public:
    ModelProjector_Edge (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                         const opencascade::handle<Geom_Curve>&   theCurve,
                         double                                   theTolerance,
                         const TopoDS_Edge&                       theEdge,
                         const ModelProjector_FaceVector&         theFaces)
        : ModelProjector_EdgeCurve (theCurve2d, theCurve, theTolerance, theEdge),
          myFaces (std::allocate_shared<ModelProjector_FaceVector> (Base_Allocator<ModelProjector_FaceVector>(), theFaces))
    {
    }

    ModelProjector_Edge (const ModelProjector_Edge& theOther)
        : ModelProjector_EdgeCurve (theOther), myFaces (theOther.myFaces), myIsOutline (theOther.myIsOutline)
    {
    }

    //! One entry per occurrence of the edge in a face.
    const ModelProjector_FaceVector& Faces() const { return *myFaces; }

    //! The edge lies on a silhouette of one of its faces; such an edge is
    //! never dropped as smooth.
    bool IsOutline() const { return myIsOutline; }
    void SetOutline (bool theValue) { myIsOutline = theValue; }

private:
    // Shared by the pieces a long edge is cut into (tens of thousands of
    // copies on a coil): the faces never change after the edge is projected.
    std::shared_ptr<const ModelProjector_FaceVector> myFaces;
    bool                                             myIsOutline = false;
};

} // namespace internal
} // namespace velto

#endif
