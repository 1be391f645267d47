#ifndef _AlgoGeom_DeflectionCurveGridProvider_HeaderFile
#define _AlgoGeom_DeflectionCurveGridProvider_HeaderFile

#include <AlgoGeom_CurveGridProvider.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! Samples a curve over its whole range by the curve splitter, with an
//! angular criterion only (half the provider's angle).
class VELTO_EXPORT AlgoGeom_DeflectionCurveGridProvider : public AlgoGeom_CurveGridProvider
{
public:
    //! pi / 20 (9 degrees), the angle of the blend supports' grids.
    static double DefaultAngularDeflection() { return M_PI / 20.; }

    explicit AlgoGeom_DeflectionCurveGridProvider (double theAngularDeflection) : myAngularDeflection (theAngularDeflection) {}

    void BuildGrid (const boost::intrusive_ptr<Geom_Curve>& theCurve, AlgoGeom_CurveSplitHelper::ParameterList& theParameters) override;

private:
    double myAngularDeflection;
};

} // namespace internal
} // namespace velto

#endif
