#include <IFC_Reader_Private.hxx>

#include <IFCBase_Helper.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelG_Helper.hxx>
#include <IFCModelG_ProductStructureConverter.hxx>
#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>
#include <IFCModelG_StructuredModel.hxx>
#include <IFCModelG_StructuredModelBuilder.hxx>
#include <IFCModelG_StructuredModelVisitorApplier.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>
#include <P21RM_Parser.hxx>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace velto {
namespace internal {

namespace {

//! The first schema name of the header's FILE_SCHEMA, upper case; empty
//! when the start of the file names none.
std::string IFC_Reader_Private_FileSchema (const Base_UTF16String& thePath)
{
    std::ifstream aFile (thePath.ToUTF8().Data(), std::ios::binary);
    if (!aFile) {
        return std::string();
    }
    // The header comes first and is short; a schema name further in is not
    // worth reading a large file for.
    std::string aText (65536, '\0');
    aFile.read (&aText[0], static_cast<std::streamsize> (aText.size()));
    aText.resize (static_cast<size_t> (std::max<std::streamsize> (aFile.gcount(), 0)));
    const size_t aKey = aText.find ("FILE_SCHEMA");
    if (aKey == std::string::npos) {
        return std::string();
    }
    const size_t anOpen = aText.find ('\'', aKey);
    const size_t anEnd = aText.find (';', aKey);
    if (anOpen == std::string::npos || (anEnd != std::string::npos && anEnd < anOpen)) {
        return std::string();
    }
    const size_t aClose = aText.find ('\'', anOpen + 1);
    if (aClose == std::string::npos || aClose - anOpen > 256) {
        return std::string();
    }
    std::string aName = aText.substr (anOpen + 1, aClose - anOpen - 1);
    for (char& c : aName) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aName;
}

//! The keywords of the DATA records that the table has no driver for, with
//! how often each occurs; complex instances are not counted.
std::map<std::string, size_t> IFC_Reader_Private_Unknown (const Base_UTF16String& thePath, const P21RM_DriverTable& theTable)
{
    std::map<std::string, size_t> aCounts;
    std::ifstream                 aFile (thePath.ToUTF8().Data(), std::ios::binary);
    if (!aFile) {
        return aCounts;
    }
    std::istreambuf_iterator<char> anIt (aFile), anEnd;
    bool                           isInString = false;
    // 0: between records, 1: in "#n", 2: after "=", reading the keyword,
    // 3: in the record's parameters.
    int         aState = 0;
    std::string aKeyword;
    for (; anIt != anEnd; ++anIt) {
        const char c = *anIt;
        if (isInString) {
            isInString = c != '\'';
            continue;
        }
        switch (aState) {
            case 0:
                aState = c == '#' ? 1 : 0;
                break;
            case 1:
                if (c == '=') {
                    aState = 2;
                    aKeyword.clear();
                } else if (!std::isdigit (static_cast<unsigned char> (c)) && !std::isspace (static_cast<unsigned char> (c))) {
                    aState = c == ';' ? 0 : 3;
                }
                break;
            case 2:
                if (std::isalnum (static_cast<unsigned char> (c)) || c == '_') {
                    if (aKeyword.size() < 128) {
                        aKeyword += c;
                    }
                } else if (!std::isspace (static_cast<unsigned char> (c)) || !aKeyword.empty()) {
                    if (!aKeyword.empty() && theTable.find (Base_String::StringType (aKeyword.c_str())) == theTable.end()) {
                        ++aCounts[aKeyword];
                    }
                    aState = c == ';' ? 0 : 3;
                    isInString = c == '\'';
                }
                break;
            default:
                if (c == ';') {
                    aState = 0;
                } else if (c == '\'') {
                    isInString = true;
                }
                break;
        }
    }
    return aCounts;
}

} // namespace

IFC_Reader_Private::IFC_Reader_Private()
{
    IFCBase_Helper::InitStatic();
}

IFC_Reader_Private::~IFC_Reader_Private()
{}

bool IFC_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    const std::shared_ptr<IFCBase_Model> aModel = std::make_shared<IFCBase_Model>();
    // The reader's own status and parameters: the client's progress, cancel
    // and concurrency choice reach the parse.
    P21RM_Parser<IFCBase_Model> aParser (aModel, &P21RM_Parser<IFCBase_Model>::GetDrivers(),
                                         &P21RM_Parser<IFCBase_Model>::GetCombinedBases(), myParameters.Impl());
    aParser.ProgressStatus() = myProgressStatus;
    if (!aParser.Parse (thePath) || myProgressStatus.WasCanceled()) {
        return false;
    }
    const std::string aSchema = IFC_Reader_Private_FileSchema (thePath);
    if (!aSchema.empty() && aSchema.compare (0, 6, "IFC2X3") != 0) {
        // Read as far as its records are IFC2X3 ones: say which are lost.
        std::string aLost;
        size_t      aListed = 0;
        const std::map<std::string, size_t> anUnknown =
            IFC_Reader_Private_Unknown (thePath, P21RM_Parser<IFCBase_Model>::GetDrivers());
        for (const auto& aKeyword : anUnknown) {
            if (++aListed > 40) {
                aLost += ", and " + std::to_string (anUnknown.size() - 40) + " more";
                break;
            }
            aLost += (aLost.empty() ? "" : ", ") + aKeyword.first + " (" + std::to_string (aKeyword.second) + ")";
        }
        VELTO_LOG_WARNING ("FILE_SCHEMA names " << aSchema.c_str() << ": the file is read as IFC2X3; records of types without an IFC2X3 reader are left out"
                           << (aLost.empty() ? std::string() : ": " + aLost).c_str());
    }
    // A reference cycle would make the walks and conversions recurse for ever.
    IFCBase_Helper::CutCycles (*aModel);
    myModel = aModel;
    return true;
}

bool IFC_Reader_Private::Transfer (ModelData_Model& theModel)
{
    return Transfer (myModel, theModel);
}

bool IFC_Reader_Private::Transfer (const std::shared_ptr<IFCBase_Model>& theEntityModel, ModelData_Model& theModel)
{
    if (!theEntityModel) {
        return false;
    }
    const std::shared_ptr<IFCModelG_StructuredModel> aModel = IFCModelG_StructuredModelBuilder::Build (*theEntityModel);
    aModel->myEntityModel = theEntityModel;
    const std::shared_ptr<IFC_ReaderParametersImpl>  aParameters = myParameters.SharedIfcImpl();
    IFCModelG_Helper::ConvertLayers (aModel, theModel);
    if (!aModel->Root()) {
        VELTO_LOG_WARNING ("The file has no aggregation of an IfcProject: no structure is read");
    }
    {
        IFCModelG_ProductStructureConverter            aConverter (aModel, theModel, aParameters, nullptr);
        IFCModelG_ProductStructureVisitorWithConverter aVisitor (aConverter);
        IFCModelG_StructuredModelVisitorApplier::Apply (aVisitor, aModel, aParameters);
    }
    ModelG_ReaderHelper::FinalizeImport (theModel, *aParameters, myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto
