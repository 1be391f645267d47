#ifndef _AlgoGeom_CurveGridProvider_HeaderFile
#define _AlgoGeom_CurveGridProvider_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>

namespace velto {
namespace internal {

//! Places the samples of a curve sampling grid (AlgoGeom_CurveGrid).
class VELTO_EXPORT AlgoGeom_CurveGridProvider
{
public:
    virtual ~AlgoGeom_CurveGridProvider();

    //! Fills theParameters with the curve's sample parameters.
    virtual void BuildGrid (const boost::intrusive_ptr<Geom_Curve>& theCurve, AlgoGeom_CurveSplitHelper::ParameterList& theParameters) = 0;
};

} // namespace internal
} // namespace velto

#endif
