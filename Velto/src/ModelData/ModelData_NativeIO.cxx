#include <ModelData_NativeIO.hxx>

#include <ModelData_BinModelFormatter.hxx>
#include <ModelData_BinModelParser.hxx>
#include <ModelData_FBModelFormatter.hxx>
#include <ModelData_JSONModelFormatter.hxx>

#include <Base_IFStream.hxx>
#include <ModelData_FileModel.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>
#include <ModelData_XmlModelFormatter.hxx>
#include <ModelData_XmlModelParser.hxx>

#include <cstring>
#include <istream>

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

// Recognition by the first bytes, header, version limits, then the body:
// the one place that knows which native files this kit reads.
bool ModelData_NativeIO::Read (const Base_UTF16String&          thePath,
                               ModelData_Model&                  theModel,
                               const velto::Base_ProgressStatus& theProgress)
{
    const auto aStream = std::make_shared<Base_IFStream> (thePath, false);
    if (!aStream->IsOpen()) {
        VELTO_LOG_ERROR ("The native file " << thePath << " cannot be opened");
        return false;
    }
    Base_UTF16String aDirectory;
    Base_Helper::FileDir (thePath, aDirectory);

    char aFirst[5] = { 0, 0, 0, 0, 0 };
    std::istream& anInput = aStream->Stream();
    anInput.read (aFirst, 5);
    if (anInput.gcount() < 5) {
        if (anInput.gcount() == 0) {
            VELTO_LOG_ERROR ("The native file " << thePath << " is empty");
        } else {
            VELTO_LOG_ERROR ("The native file " << thePath << " holds " << anInput.gcount() << " bytes, too few for its header");
        }
        return false;
    }
    anInput.clear();
    anInput.seekg (0);

    const bool isXml = std::memcmp (aFirst, "<?xml", 5) == 0;
    const std::shared_ptr<ModelData_ModelParser> aParser = CreateParser (isXml, aDirectory, aStream);
    if (!aParser) {
        return false;
    }
    const int aFormat = aParser->Format();

    Base_ProgressScope aScope (theProgress, -1.f);
    int aVersion = -1;
    ModelData_FileModel::Header aHeader;
    {
        Base_ProgressScope aHeaderScope (aScope, aFormat == 0 ? 25.f : 0.f);
        if (!aParser->ParseHeader (aVersion, aHeader)) {
            return false;
        }
        const int aLatest = ModelData_FileModel::LatestFormatVersion();
        if (aVersion <= 209 || (aFormat == 0 ? aVersion / 100 > aLatest / 100 : aVersion > aLatest)) {
            VELTO_LOG_ERROR ("The native file " << thePath << " has format version " << aVersion
                             << ", which this kit does not read");
            return false;
        }
        aParser->SetVersion (aVersion);
        aParser->SetFormatterVersion (aHeader.FormatterVersion);
        theModel.SetName (aHeader.Name);
    }
    // A read the caller cancelled is not a file read: the model it was
    // meant for stays as it was.
    if (aVersion > 400) {
        ModelData_FileModel().Read (aParser, aHeader, theModel, theProgress);
        return !theProgress.WasCanceled();
    }
    return aFormat == 0 && ReadLegacyXml (*aParser, theModel, theProgress) && !theProgress.WasCanceled();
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
