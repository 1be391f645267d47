/*
 * Holds the conversion limits and switches in one plain record, whose initial values are the
 * defaults of a newly constructed parameter object.
 */
#ifndef _ModelAlgo_BSplineConverterParametersImpl_HeaderFile
#define _ModelAlgo_BSplineConverterParametersImpl_HeaderFile

#include <ModelAlgo_BSplineConverterParameters.hxx>

namespace velto {
namespace internal {

//! The record behind ModelAlgo_BSplineConverterParameters.
class ModelAlgo_BSplineConverterParametersImpl
{
public:
    // Under the default priority this is the limit that is kept, at the cost of more spans.
    int                                                          myMaxDegree          = 9;
    int                                                          myMaxNumOfSpans      = 10000;
    double                                                       myMaxTolerance       = 1e-6;
    ModelAlgo_BSplineConverterParameters::PriorityConstraintType myPriorityConstraint = ModelAlgo_BSplineConverterParameters::Degree;
    // The three switches are independent, so surfaces can be converted while curves are left
    // alone.
    bool                                                         myProcessSurfaces    = true;
    bool                                                         myProcessCurves      = true;
    bool                                                         myProcessCurves2d    = true;
};

} // namespace internal
} // namespace velto

#endif
