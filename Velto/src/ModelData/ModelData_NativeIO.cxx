#include <ModelData_NativeIO.hxx>

#include <ModelData_BinModelFormatter.hxx>
#include <ModelData_BinModelParser.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>

namespace velto {
namespace internal {

// Forms that are not part of the kit yet make opening and saving fail
// cleanly instead of pretending to work.

std::unique_ptr<ModelData_ModelFormatter> ModelData_NativeIO::CreateFormatter (ModelData_Model::FileFormatType theFormat)
{
    switch (theFormat) {
    case ModelData_Model::Binary:
        return std::unique_ptr<ModelData_ModelFormatter> (new ModelData_BinModelFormatter());
    default:
        break;
    }
    VELTO_LOG_ERROR ("The native writer of form " << static_cast<int> (theFormat) << " is not available");
    return std::unique_ptr<ModelData_ModelFormatter>();
}

std::shared_ptr<ModelData_ModelParser> ModelData_NativeIO::CreateParser (bool theIsXml,
                                                                        const Base_UTF16String& theDirectory,
                                                                        const std::shared_ptr<Base_IFStream>& theStream)
{
    if (!theIsXml) {
        return std::make_shared<ModelData_BinModelParser> (theDirectory, theStream);
    }
    VELTO_LOG_ERROR ("The native XML reader is not available");
    return std::shared_ptr<ModelData_ModelParser>();
}

bool ModelData_NativeIO::ReadLegacyXml (ModelData_ModelParser&, ModelData_Model&, const velto::Base_ProgressStatus&)
{
    VELTO_LOG_ERROR ("The reader of native XML versions up to 400 is not available");
    return false;
}

} // namespace internal
} // namespace velto
