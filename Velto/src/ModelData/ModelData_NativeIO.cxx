#include <ModelData_NativeIO.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>

namespace velto {
namespace internal {

// The concrete XML, binary, JSON and bundle forms are not part of the kit
// yet: until they are, opening and saving fail cleanly instead of
// pretending to work.

std::unique_ptr<ModelData_ModelFormatter> ModelData_NativeIO::CreateFormatter (ModelData_Model::FileFormatType theFormat)
{
    VELTO_LOG_ERROR ("The native writer of form " << static_cast<int> (theFormat) << " is not available");
    return std::unique_ptr<ModelData_ModelFormatter>();
}

std::shared_ptr<ModelData_ModelParser> ModelData_NativeIO::CreateParser (bool theIsXml,
                                                                        const Base_UTF16String&,
                                                                        const std::shared_ptr<Base_IFStream>&)
{
    VELTO_LOG_ERROR ("The native " << (theIsXml ? "XML" : "binary") << " reader is not available");
    return std::shared_ptr<ModelData_ModelParser>();
}

bool ModelData_NativeIO::ReadLegacyXml (ModelData_ModelParser&, ModelData_Model&, const velto::Base_ProgressStatus&)
{
    VELTO_LOG_ERROR ("The reader of native XML versions up to 400 is not available");
    return false;
}

} // namespace internal
} // namespace velto
