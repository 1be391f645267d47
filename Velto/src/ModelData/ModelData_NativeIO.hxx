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

//! Where ModelData_Model::Open and Save meet the concrete native forms.
//! The model runs the opening and saving steps (recognition, header and
//! version checks, progress, closing) itself; the forms only make their
//! parser or writer here. Until a form exists its factory gives null and the
//! operation fails with a logged error.
class VELTO_EXPORT ModelData_NativeIO
{
public:
    //! The writer of the form: XML, binary, JSON or the bundle.
    static std::unique_ptr<ModelData_ModelFormatter> CreateFormatter (ModelData_Model::FileFormatType theFormat);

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
