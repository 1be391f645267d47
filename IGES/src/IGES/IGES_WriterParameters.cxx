#include <IGES_WriterParameters.hxx>

#include <Base_Settings.hxx>

namespace velto {

namespace internal {

IGES_WriterParametersImpl::IGES_WriterParametersImpl()
    : myVersion (Base_Settings::Default()->IntValue (Base_Settings::IGES_WriterVersion, 2)),
      myCurveMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_WritePCurveOnElementary, 2)),
      myWriteMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_WriteBRepMode, MSBO)),
      myLayersMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_WriteLayersMode, 0)),
      myShellMode (Base_Settings::Default()->IntValue (Base_Settings::IGES_WriteSheetMode, 1))
{}

IGES_WriterParametersImpl::~IGES_WriterParametersImpl() = default;

} // namespace internal

// =======================================================================
IGES_WriterParameters::IGES_WriterParameters()
: Base_WriterParameters (new internal::IGES_WriterParametersImpl())
{
}

int IGES_WriterParameters::Version() const
{
    return static_cast<const internal::IGES_WriterParametersImpl&> (*Impl()).myVersion;
}

int& IGES_WriterParameters::Version()
{
    return static_cast<internal::IGES_WriterParametersImpl&> (*Impl()).myVersion;
}

int IGES_WriterParameters::WriteMode() const
{
    return static_cast<const internal::IGES_WriterParametersImpl&> (*Impl()).myWriteMode;
}

int& IGES_WriterParameters::WriteMode()
{
    return static_cast<internal::IGES_WriterParametersImpl&> (*Impl()).myWriteMode;
}

} // namespace velto
