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
    //! "VELTO_STEP_WRITE_REC_PRACS" (on) and "VELTO_STEP_WRITE_PCURVES" (off);
    //! polygonal representations are written only for parts without B-rep.
    STEP_WriterParametersImpl();

    int  myVersion;
    int  myPropertyValueEncoding; //!< 2 and above: integer and real property values as INTEGER_/REAL_REPRESENTATION_ITEMs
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
    enum VersionType
    {
        V1 = 1,
        V2 = 2
    };

    STEP_WriterParameters();

    //! The writer version, 1 or 2; both write the same files.
    int  Version() const;
    int& Version();

    //! What B-rep bodies become: 0 or 1 solids (sheets for open ones),
    //! 2 surface models, 3 one face-based surface model of all faces,
    //! 4 wireframes.
    int  PreferredBRepRepresentationType() const;
    int& PreferredBRepRepresentationType();

    //! 0 one file; 2 a file of its own for every part and assembly met
    //! through an instance; any other value the same for parts only.
    int  ExternalReferencesMode() const;
    int& ExternalReferencesMode();

    //! Edges also get their curves in the parameter spaces of their faces.
    bool  WritePCurves() const;
    bool& WritePCurves();

    const internal::STEP_WriterParametersImpl& StepImpl() const;
    internal::STEP_WriterParametersImpl&       StepImpl();
};

} // namespace velto

#endif
