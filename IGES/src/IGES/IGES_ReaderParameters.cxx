#include <IGES_ReaderParameters.hxx>

#include <IGESBase_Model.hxx>

#include <Base_Settings.hxx>

#include <Precision.hxx>

#include <cmath>

namespace velto {

namespace internal {

IGES_ReaderParametersImpl::IGES_ReaderParametersImpl()
    : Version (Base_Settings::Default()->IntValue (Base_Settings::IGES_ReaderVersion, 2)),
      SkipBlank (false),
      SurfaceCurveMode (0),
      FixEdges (Base_Settings::Default()->BoolValue (Base_Settings::IGES_FixEdges, false)),
      GroupMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_ReaderGroupMode, 0)),
      IgnorePCurves (false),
      IsRadianParametrisation (false),
      Resolution (Precision::Confusion())
{}

void IGES_ReaderParametersImpl::LoadFromGlobalSection (const IGESBase_Model& theModel)
{
    myLengthCoefficient     = theModel.unitFactor;
    IsRadianParametrisation = theModel.isWorkNcCadSolid;
    const double aResolution = theModel.minimumResolution * theModel.unitFactor;
    Resolution = std::isfinite (aResolution) && aResolution > Precision::Confusion() ? aResolution : Precision::Confusion();
}

} // namespace internal

IGES_ReaderParameters::IGES_ReaderParameters()
    : Base_ReaderParameters (new internal::IGES_ReaderParametersImpl())
{}

int IGES_ReaderParameters::Version() const { return IgesImpl().Version; }
int& IGES_ReaderParameters::Version() { return IgesImpl().Version; }
bool IGES_ReaderParameters::SkipBlank() const { return IgesImpl().SkipBlank; }
bool& IGES_ReaderParameters::SkipBlank() { return IgesImpl().SkipBlank; }
int IGES_ReaderParameters::SurfaceCurveMode() const { return IgesImpl().SurfaceCurveMode; }
int& IGES_ReaderParameters::SurfaceCurveMode() { return IgesImpl().SurfaceCurveMode; }

const internal::IGES_ReaderParametersImpl& IGES_ReaderParameters::IgesImpl() const
{
    return static_cast<const internal::IGES_ReaderParametersImpl&> (*Impl());
}

internal::IGES_ReaderParametersImpl& IGES_ReaderParameters::IgesImpl()
{
    return static_cast<internal::IGES_ReaderParametersImpl&> (*Impl());
}

std::shared_ptr<internal::IGES_ReaderParametersImpl> IGES_ReaderParameters::SharedIgesImpl() const
{
    return std::static_pointer_cast<internal::IGES_ReaderParametersImpl> (Impl());
}

} // namespace velto
