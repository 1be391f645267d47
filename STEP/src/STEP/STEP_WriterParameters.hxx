#ifndef _STEP_WriterParameters_HeaderFile
#define _STEP_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The STEP writer's options behind STEP_WriterParameters.
class VELTO_EXPORT STEP_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    //! Defaults from the settings "VELTO_STEP_WRITER_VERSION" (2),
    //! "VELTO_STEP_WRITE_REC_PRACS" (on) and "VELTO_STEP_WRITE_PCURVES" (off).
    STEP_WriterParametersImpl();

    int  myVersion;
    int  myPreferredBRepRepresentationType;
    int  myExternalReferencesMode;
    bool myWriteRecPracs; //!< the recommended-practice descriptions in FILE_DESCRIPTION
    bool myWritePCurves;
};

} // namespace internal

//! Options of the STEP writer. Copies share one set of options.
class VELTO_EXPORT STEP_WriterParameters : public Base_WriterParameters
{
public:
    STEP_WriterParameters();

    //! The writer version, 1 or 2.
    int  Version() const;
    int& Version();

    const internal::STEP_WriterParametersImpl& StepImpl() const;
    internal::STEP_WriterParametersImpl&       StepImpl();
};

} // namespace velto

#endif
