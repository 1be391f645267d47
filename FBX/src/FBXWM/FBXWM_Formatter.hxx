#ifndef _FBXWM_Formatter_HeaderFile
#define _FBXWM_Formatter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

namespace velto {
class FBX_WriterParameters;

namespace internal {

class FBXBase_Model;

//! Writes a scene to a file in one of the output formats, with the version
//! and text flag of the writer parameters. The scene's document information
//! takes the parameters' author and the comment "Converted with " and the
//! product text. A failed or cancelled write leaves no file behind.
class VELTO_EXPORT FBXWM_Formatter
{
public:
    enum OutputFormat
    {
        FBX     = 0, //!< binary or, with IsText, text FBX
        Collada = 1, //!< Collada DAE, through assimp's exporter
        DXF     = 2  //!< AutoCAD DXF R12 text
    };

    //! theParameters are not owned and must outlive the formatter.
    FBXWM_Formatter (const Base_ProgressStatus& theStatus, const FBX_WriterParameters* theParameters);

    //! False when the format is unknown, the file
    //! cannot be made, writing fails or the status is cancelled.
    bool Format (const Base_UTF16String& thePath, FBXBase_Model& theModel, OutputFormat theFormat);

    //! "Converted with CAD Tornavell 3.7.0 (" + the product's web domain + ")".
    static std::string Comment();

private:
    Base_ProgressStatus         myStatus;
    const FBX_WriterParameters* myParameters;
};

} // namespace internal
} // namespace velto

#endif
