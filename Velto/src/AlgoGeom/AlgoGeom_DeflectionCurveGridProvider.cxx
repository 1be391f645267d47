/*
 * Replaces the caller's list with the parameters that the curve splitter finds between the curve's
 * first and last parameter.
 */
#include <AlgoGeom_DeflectionCurveGridProvider.hxx>

#include <limits>

namespace velto {
namespace internal {

void AlgoGeom_DeflectionCurveGridProvider::BuildGrid (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                      AlgoGeom_CurveSplitHelper::ParameterList& theParameters)
{
    // The huge chordal tolerance leaves the angle as the only criterion. An angle of 9 degrees
    // reaches the splitter as 4.5.
    theParameters = AlgoGeom_CurveSplitHelper::Discretize (theCurve, theCurve->FirstParameter(), theCurve->LastParameter(),
                                                           std::numeric_limits<double>::max(), myAngularDeflection * 0.5);
}

} // namespace internal
} // namespace velto
