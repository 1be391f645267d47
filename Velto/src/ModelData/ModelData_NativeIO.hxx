#ifndef _ModelData_NativeIO_HeaderFile
#define _ModelData_NativeIO_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>

#include <memory>

namespace velto {
namespace internal {

class Base_IFStream;
class ModelData_ModelFormatter;
class ModelData_ModelParser;

//! Where ModelData_Model::Open and Save meet the concrete native forms: the
//! recognition of a native file, its header and version checks and the
//! choice of parser are here; the model keeps what is common to every file
//! (reading into a document of its own, appending, timing). Until a form
//! exists its factory gives null and the operation fails with a logged error.
class VELTO_EXPORT ModelData_NativeIO
{
public:
    //! The writer of the form: XML, binary, JSON or the bundle.
    static std::unique_ptr<ModelData_ModelFormatter> CreateFormatter (ModelData_Model::FileFormatType theFormat);

    //! Reads the native file at thePath into theModel (a fresh document):
    //! false for a file that cannot be opened, is not a native file, or has
    //! a version this kit does not read.
    static bool Read (const Base_UTF16String&          thePath,
                      ModelData_Model&                  theModel,
                      const velto::Base_ProgressStatus& theProgress);

    //! The XML parser (when the file starts with "<?xml") or the binary one,
    //! over the opened file, with the file's directory as base.
    static std::shared_ptr<ModelData_ModelParser> CreateParser (bool theIsXml,
                                                                const Base_UTF16String& theDirectory,
                                                                const std::shared_ptr<Base_IFStream>& theStream);

    //! Reads an XML document of format version 210 to 400.
    static bool ReadLegacyXml (ModelData_ModelParser& theParser,
                               ModelData_Model& theModel,
                               const velto::Base_ProgressStatus& theProgress);
};

} // namespace internal
} // namespace velto

#endif
