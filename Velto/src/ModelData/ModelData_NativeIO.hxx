#ifndef _ModelData_NativeIO_HeaderFile
#define _ModelData_NativeIO_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

namespace velto {

class Base_ProgressStatus;
class ModelData_Model;
class ModelData_WriterParameters;

namespace internal {

//! Where ModelData_Model::Open and Save meet the native file formats.
//!
//! Read fills a fresh document from a native file: it opens the file,
//! recognises XML or binary by the first bytes, checks the header and the
//! version, sets the document's name and reads the rest. It returns false
//! for any file it cannot read; it may throw (Open turns that into false
//! and discards the document).
//!
//! Write writes a document in the native format that the parameters name
//! (or, without parameters, theFormat with default parameters). It returns
//! false for an unknown format, a file that cannot be created, written or
//! closed, and a cancelled status.
class VELTO_EXPORT ModelData_NativeIO
{
public:
    static bool Read (const Base_UTF16String& thePath,
                      ModelData_Model& theModel,
                      const velto::Base_ProgressStatus& theProgress);

    static bool Write (const ModelData_Model& theModel,
                       const Base_UTF16String& thePath,
                       const ModelData_WriterParameters* theParameters,
                       int theFormat,
                       const velto::Base_ProgressStatus& theProgress);
};

} // namespace internal
} // namespace velto

#endif
