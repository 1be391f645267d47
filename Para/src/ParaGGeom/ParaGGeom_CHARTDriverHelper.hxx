#ifndef _ParaGGeom_CHARTDriverHelper_HeaderFile
#define _ParaGGeom_CHARTDriverHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ParaBase_Types.hxx>

#include <Geom_BSplineCurve.hxx>
#include <NCollection_Array1.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

//! The points of an XT chart and the curve through them.
class VELTO_EXPORT ParaGGeom_CHARTDriverHelper
{
public:
    //! The vectors × theCoef, lower bound 1, a point closer to the last kept
    //! one than theCoef × 1e-8 (and than 1e-7, which the interpolation
    //! cannot take) left out; null without vectors. Throws the kernel's
    //! construction error for a value that is not finite.
    static opencascade::handle<TColgp_HArray1OfPnt> CreatePoints (const ParaBase_Vector<ParaBase::Vector>& theVectors,
                                                                  double                                   theCoef);

    //! The curve through the points, with chord-length end tangents from
    //! four points on; null when the interpolation fails.
    static opencascade::handle<Geom_BSplineCurve> Interpolate (const opencascade::handle<TColgp_HArray1OfPnt>& thePoints);

    //! The same with given parameters and tangents (theFlags tell which
    //! tangents apply).
    static opencascade::handle<Geom_BSplineCurve> Interpolate (const opencascade::handle<TColgp_HArray1OfPnt>&      thePoints,
                                                               const opencascade::handle<TColStd_HArray1OfReal>&    theParameters,
                                                               const NCollection_Array1<gp_Vec>&                    theTangents,
                                                               const opencascade::handle<TColStd_HArray1OfBoolean>& theFlags);
};

} // namespace internal
} // namespace velto

#endif
