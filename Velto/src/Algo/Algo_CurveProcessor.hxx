#ifndef _Algo_CurveProcessor_HeaderFile
#define _Algo_CurveProcessor_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! Puts another representation of the same curve in place of a curve over a
//! parameter range. The result always receives a curve: the replacement when
//! the call returns true, otherwise the given curve; it may be the same
//! handle as the input, to process a curve in place.
class VELTO_EXPORT Algo_CurveProcessor : public Standard_Transient
{
public:
    //! Over the curve's own range; the curve must not be null.
    bool Process (const opencascade::handle<Geom_Curve>& theCurve, opencascade::handle<Geom_Curve>& theResult) const
    {
        return Process (theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), theResult);
    }

    bool Process (const opencascade::handle<Geom2d_Curve>& theCurve, opencascade::handle<Geom2d_Curve>& theResult) const
    {
        return Process (theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), theResult);
    }

    virtual bool Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                          opencascade::handle<Geom_Curve>& theResult) const = 0;

    virtual bool Process (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                          opencascade::handle<Geom2d_Curve>& theResult) const = 0;

    DEFINE_STANDARD_RTTIEXT (Algo_CurveProcessor, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
