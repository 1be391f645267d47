#ifndef _ModelProjector_QuadTreeHelper_HeaderFile
#define _ModelProjector_QuadTreeHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelProjector_Quad.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Keeps the links of a marker sheet consistent while its quads are split.
//! A midpoint laid earlier by the neighbour across an edge is found by
//! walking the links, so neighbours share it.
class VELTO_EXPORT ModelProjector_QuadTreeHelper
{
public:
    typedef std::shared_ptr<ModelProjector_MarkerPoint> PointPtr;
    typedef std::shared_ptr<ModelProjector_Quad>        QuadPtr;

    //! Inserts the centre and the missing edge midpoints, links them and
    //! makes the four sub-quads; returns the centre.
    static PointPtr AttachNewPoints (QuadPtr theQuad, gp_Pnt2d theLeft, gp_Pnt2d theBottom, gp_Pnt2d theRight, gp_Pnt2d theTop,
                                     gp_Pnt2d theCentre);

    static void GenerateSubQuads (QuadPtr theQuad, PointPtr theCentre);

    static QuadPtr InitSubQuad (QuadPtr theParent, PointPtr theC0, PointPtr theC1, PointPtr theC2, PointPtr theC3);

    //! Points in the order bottom-left, bottom-right, top-right, top-left.
    static void ConnectQuadPoints (PointPtr theA, PointPtr theB, PointPtr theC, PointPtr theD, bool theBottom, bool theRight,
                                   bool theTop, bool theLeft);

    static bool PointsAreConnected (PointPtr theA, PointPtr theB);

    static PointPtr FindPointRight (PointPtr theStart, gp_Pnt2d theTarget);
    static PointPtr FindPointTop (PointPtr theStart, gp_Pnt2d theTarget);
};

} // namespace internal
} // namespace velto

#endif
