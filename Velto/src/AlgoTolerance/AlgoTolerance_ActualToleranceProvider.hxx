#ifndef _AlgoTolerance_ActualToleranceProvider_HeaderFile
#define _AlgoTolerance_ActualToleranceProvider_HeaderFile

#include <AlgoTolerance_ToleranceProvider.hxx>
#include <Base_ShapeHash.hxx>
#include <VeltoHash.hxx>

#include <Adaptor3d_Curve.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/spin_mutex.h>

#include <list>
#include <unordered_map>

namespace velto {
namespace internal {

//! Measured tolerances: the distances between a vertex's point and the curve
//! ends that meet there, and between an edge's 3D curve and its curves on
//! the faces (or, without a 3D curve, between its curves on the faces).
//! Each vertex and edge is measured once and cached; the provider may be
//! asked from many threads at once: every measurement runs under the spin
//! lock of the entity's underlying shape. Entities outside the shape, and
//! faces, get 1e-7.
class VELTO_EXPORT AlgoTolerance_ActualToleranceProvider : public AlgoTolerance_ToleranceProvider
{
public:
    typedef std::list<TopoDS_Shape, NCollection_StdAllocator<TopoDS_Shape>> ShapeList;
    typedef std::unordered_map<TopoDS_Shape, ShapeList, VeltoHash<TopoDS_Shape>, VeltoEqual<TopoDS_Shape>,
                               NCollection_StdAllocator<std::pair<const TopoDS_Shape, ShapeList>>>
      AncestorMap;

    //! theNbControl control points per measured curve.
    AlgoTolerance_ActualToleranceProvider (const TopoDS_Shape& theShape, int theNbControl);

    double Tolerance (const TopoDS_Vertex& theVertex) override;
    double Tolerance (const TopoDS_Edge& theEdge) override;
    double Tolerance (const TopoDS_Face& theFace) override;

    //! Appends every occurrence of an ancestor of type theAncestor, as
    //! explored, to the lists of its sub-shapes of type theSubType.
    static void FillAncestors (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theSubType, TopAbs_ShapeEnum theAncestor,
                               AncestorMap& theMap);

private:
    //! Squared deviation of the edge's pcurve on the face from the reference,
    //! which becomes the pcurve's 3D curve when the slot is empty.
    double FaceDeviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                          opencascade::handle<Adaptor3d_Curve>& theReference) const;

    tbb::spin_mutex& Lock (const TopoDS_Shape& theShape);

private:
    TopoDS_Shape                                     myShape;
    opencascade::handle<NCollection_IncAllocator>    myAllocator;
    AncestorMap                                      myVertexEdges;
    AncestorMap                                      myEdgeFaces;
    tbb::concurrent_unordered_map<TopoDS_Shape, double, UnorientedShapeMapHash, UnorientedShapeMapEqual> myCache;
    tbb::concurrent_unordered_map<const TopoDS_TShape*, tbb::spin_mutex> myLocks;
    int                                              myNbControl;
};

} // namespace internal
} // namespace velto

#endif
