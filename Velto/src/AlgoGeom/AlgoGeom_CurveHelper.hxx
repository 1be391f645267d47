#ifndef _AlgoGeom_CurveHelper_HeaderFile
#define _AlgoGeom_CurveHelper_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>

namespace velto {
namespace internal {

//! Deep copy and parametric length of curves of any kind. The copy is the
//! curve's own virtual Copy, so an own curve yields a copy of its own kind.
class VELTO_EXPORT AlgoGeom_CurveHelper
{
public:
    static boost::intrusive_ptr<Geom_Curve> Copy (const Geom_Curve& theCurve);

    //! An empty pointer for an empty pointer.
    static boost::intrusive_ptr<Geom_Curve> Copy (const boost::intrusive_ptr<Geom_Curve>& theCurve);
    static boost::intrusive_ptr<Geom_Curve> Copy (const opencascade::handle<Geom_Curve>& theCurve);

    static boost::intrusive_ptr<Geom2d_Curve> Copy (const Geom2d_Curve& theCurve);
    static boost::intrusive_ptr<Geom2d_Curve> Copy (const boost::intrusive_ptr<Geom2d_Curve>& theCurve);
    static boost::intrusive_ptr<Geom2d_Curve> Copy (const opencascade::handle<Geom2d_Curve>& theCurve);

    //! LastParameter() - FirstParameter().
    static double ParametricLength (const Geom_Curve& theCurve);
    static double ParametricLength (const Geom2d_Curve& theCurve);
};

} // namespace internal
} // namespace velto

#endif
