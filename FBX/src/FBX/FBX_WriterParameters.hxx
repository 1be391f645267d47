#ifndef _FBX_WriterParameters_HeaderFile
#define _FBX_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

#include <cstdint>

namespace velto {

namespace internal {
class FBX_WriterParametersImpl;
}

//! Options of the FBX writer. Copies share one set of options.
class VELTO_EXPORT FBX_WriterParameters : public Base_WriterParameters
{
public:
    //! The FBX file version written.
    enum Version : int32_t
    {
        FBX_2012 = 0, //!< "FBX201200", file version 7200
        FBX_2014 = 1, //!< "FBX201400", file version 7400
        FBX_2016 = 2, //!< "FBX201600", file version 7500
        FBX_2019 = 3  //!< "FBX201900", file version 7700
    };

    //! FBX 2012, binary, centimetres.
    FBX_WriterParameters();

    Version  FBXVersion() const;
    Version& FBXVersion();

    //! Text (ASCII) FBX instead of binary.
    bool  IsText() const;
    bool& IsText();

    //! The version string of a version value ("FBX201200" for any value
    //! outside the table) and the file version it writes (7200 likewise).
    static const char* VersionString (int theVersion);
    static int         FileVersion (int theVersion);

private:
    internal::FBX_WriterParametersImpl& FBXImpl() const;
};

namespace internal {

//! The FBX writer's options behind FBX_WriterParameters.
class VELTO_EXPORT FBX_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    FBX_WriterParametersImpl();

    FBX_WriterParameters::Version myFBXVersion;
    bool                          myIsText;
};

} // namespace internal

} // namespace velto

#endif
