#include <Para_ReaderParameters.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! Millimetres per XT length unit (the metre) for the kernel unit the
//! setting names. A zero or non-finite setting would make every length
//! infinite or undefined: it counts as unset.
double Para_ReaderParameters_LengthCoefficient()
{
    const double aDivisor = Base_Settings::Default()->DoubleValue (Base_Settings::Common_OCCUnitCoef, 1.0);
    if (!std::isfinite (aDivisor) || aDivisor == 0.0) {
        VELTO_LOG_WARNING ("VELTO_OCC_UNIT_COEF " << aDivisor << " is not a usable unit: 1 is used");
        return 1000.0;
    }
    return 1000.0 / std::fabs (aDivisor);
}

} // namespace

Para_ReaderParametersImpl::Para_ReaderParametersImpl()
    : myBlendBoundIntersectionMode (1),
      myToSimplifyOffsetSurface (true),
      myToConvertOffsetSurfaceToBSpline (false),
      myProceduralGeometry (Base_Settings::Default()->BoolValue (Base_Settings::Common_ProceduralGeometry, true))
{
    myLengthCoefficient = Para_ReaderParameters_LengthCoefficient();
}

Para_ReaderParametersImpl::~Para_ReaderParametersImpl() {}

} // namespace internal

Para_ReaderParameters::Para_ReaderParameters()
    : Base_ReaderParameters (new internal::Para_ReaderParametersImpl())
{}

const internal::Para_ReaderParametersImpl& Para_ReaderParameters::ParaImpl() const
{
    return static_cast<const internal::Para_ReaderParametersImpl&> (*Impl());
}

internal::Para_ReaderParametersImpl& Para_ReaderParameters::ParaImpl()
{
    return static_cast<internal::Para_ReaderParametersImpl&> (*Impl());
}

} // namespace velto
