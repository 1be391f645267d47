#ifndef _STEPWGGeom_Helper_HeaderFile
#define _STEPWGGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class STEPSchema_Axis1Placement;
class STEPSchema_Axis2Placement2d;
class STEPSchema_Axis2Placement3d;
class STEPSchema_CartesianPoint;
class STEPSchema_Direction;
class STEPSchema_Vector;

//! Kernel points, directions and placements as new STEP entities. Lengths
//! in space are divided by the caller's length coefficient; values in a
//! surface's parameter plane are written as they are.
class VELTO_EXPORT STEPWGGeom_Helper
{
public:
    static boost::intrusive_ptr<STEPSchema_CartesianPoint> ConvertPoint (const gp_Pnt& thePoint, double theCoef);

    //! theCoef is not applied: parameter-plane points keep their values.
    static boost::intrusive_ptr<STEPSchema_CartesianPoint> ConvertPoint (const gp_Pnt2d& thePoint, double theCoef);

    static boost::intrusive_ptr<STEPSchema_Direction> ConvertDirection (const gp_Dir& theDirection);
    static boost::intrusive_ptr<STEPSchema_Direction> ConvertDirection (const gp_Dir2d& theDirection);

    //! A VECTOR of magnitude 1.
    static boost::intrusive_ptr<STEPSchema_Vector> ConvertVector (const gp_Dir& theDirection);
    static boost::intrusive_ptr<STEPSchema_Vector> ConvertVector (const gp_Dir2d& theDirection);

    //! Location scaled, axis and ref_direction always present.
    static boost::intrusive_ptr<STEPSchema_Axis2Placement3d> ConvertAxis (const gp_Ax2& theAxes, double theCoef);

    //! Unscaled: the placement of a parameter-plane curve.
    static boost::intrusive_ptr<STEPSchema_Axis2Placement2d> ConvertAxis (const gp_Ax22d& theAxes, double theCoef);

    static boost::intrusive_ptr<STEPSchema_Axis1Placement> ConvertAxis (const gp_Ax1& theAxis, double theCoef);

    //! The placement at the origin with axis +Z and ref_direction +X: a new
    //! one when theFresh, else the one shared by every representation and
    //! instance of every written file (never to be modified).
    static boost::intrusive_ptr<STEPSchema_Axis2Placement3d> DefaultAxis (bool theFresh);

    //! Makes the shared placement.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
