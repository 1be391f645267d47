#ifndef _ModelCheck_Helper_HeaderFile
#define _ModelCheck_Helper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelCheck_DeviationSegment.hxx>

#include <Adaptor3d_Curve.hxx>
#include <NCollection_List.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/container/deque.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Operations the geometric check tools share.
class VELTO_EXPORT ModelCheck_Helper
{
public:
    typedef std::vector<ModelCheck_DeviationSegment>                              SegmentList;
    typedef boost::container::deque<TopoDS_Shape, Base_Allocator<TopoDS_Shape>> ShapeQueue;
    typedef NCollection_List<std::pair<TopoDS_Shape, TopoDS_Shape>>               ShapePairList;

    //! The parameter ranges where the curves lie farther apart than
    //! theTolerance (theIsDeviation) or closer than it, from theNbPoints
    //! samples of the more complex curve, compared at equal parameters
    //! (theSameParameter) or projected onto the other curve. Ranges narrower
    //! than 1e-9 are dropped. One sample takes the first parameter only.
    static SegmentList ComputeDeviationSegments (const Adaptor3d_Curve& theCurve1,
                                                 const Adaptor3d_Curve& theCurve2,
                                                 double                 theTolerance,
                                                 bool                   theIsDeviation,
                                                 bool                   theSameParameter,
                                                 uint64_t               theNbPoints);

    //! The distinct sub-shapes of the type (orientation ignored), in the
    //! explorer's order.
    static ShapeQueue CollectSubShapes (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType);

    //! The pairs whose bounding boxes meet: each of theFirst with each of
    //! theSecond, or each pair within theFirst when theSecond is empty.
    static ShapePairList IntersectByBBox (const ShapeQueue& theFirst, const ShapeQueue& theSecond);

    //! A driver for command-line checking programs (ModelCheck_Helper_ConsoleApp.hxx).
    class ConsoleApp;
};

} // namespace internal
} // namespace velto

#endif
