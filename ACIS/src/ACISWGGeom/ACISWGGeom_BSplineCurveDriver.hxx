#ifndef _ACISWGGeom_BSplineCurveDriver_HeaderFile
#define _ACISWGGeom_BSplineCurveDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_BSplineCurve.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

namespace velto {
namespace internal {

//! Kernel B-spline curves into exact ACIS intcurves holding the B-spline.
class VELTO_EXPORT ACISWGGeom_BSplineCurveDriver : public ACISWGGeom_GeometryDriver<Geom_BSplineCurve>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_BSplineCurve>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! Knots and multiplicities in the ACIS convention: the end knots one
    //! multiplicity less than the kernel's; an end knot left with none is
    //! dropped.
    static void ConvertKnots (const TColStd_Array1OfReal&                    theKnots,
                              const TColStd_Array1OfInteger&                 theMults,
                              opencascade::handle<TColStd_HArray1OfReal>&    theACISKnots,
                              opencascade::handle<TColStd_HArray1OfInteger>& theACISMults);
};

} // namespace internal
} // namespace velto

#endif
