#include <ModelData_NativeIO.hxx>

#include <ModelData_BinModelFormatter.hxx>
#include <ModelData_BinModelParser.hxx>
#include <ModelData_FBModelFormatter.hxx>
#include <ModelData_JSONModelFormatter.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>
#include <ModelData_XmlModelFormatter.hxx>
#include <ModelData_XmlModelParser.hxx>

namespace velto {
namespace internal {

// Forms that are not part of the kit yet make opening and saving fail
// cleanly instead of pretending to work.

std::unique_ptr<ModelData_ModelFormatter> ModelData_NativeIO::CreateFormatter (ModelData_Model::FileFormatType theFormat)
{
    switch (theFormat) {
    case ModelData_Model::XML:
        return std::unique_ptr<ModelData_ModelFormatter> (new ModelData_XmlModelFormatter());
    case ModelData_Model::Binary:
        return std::unique_ptr<ModelData_ModelFormatter> (new ModelData_BinModelFormatter());
    case ModelData_Model::JSON:
        return std::unique_ptr<ModelData_ModelFormatter> (new ModelData_JSONModelFormatter());
    case ModelData_Model::Bundle:
        return std::unique_ptr<ModelData_ModelFormatter> (new ModelData_FBModelFormatter());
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
    if (theIsXml) {
        return std::make_shared<ModelData_XmlModelParser> (theDirectory, theStream);
    }
    return std::make_shared<ModelData_BinModelParser> (theDirectory, theStream);
}

bool ModelData_NativeIO::ReadLegacyXml (ModelData_ModelParser& theParser,
                                        ModelData_Model& theModel,
                                        const velto::Base_ProgressStatus& theProgress)
{
    ModelData_XmlModelParser* aParser = dynamic_cast<ModelData_XmlModelParser*> (&theParser);
    return aParser != nullptr && aParser->ParseV400 (theModel, theProgress);
}

} // namespace internal
} // namespace velto
