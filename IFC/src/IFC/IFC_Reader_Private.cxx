#include <IFC_Reader_Private.hxx>

#include <IFCBase_Helper.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelG_Helper.hxx>
#include <IFCModelG_ProductStructureConverter.hxx>
#include <IFCModelG_ProductStructureVisitorWithConverter.hxx>
#include <IFCModelG_StructuredModel.hxx>
#include <IFCModelG_StructuredModelBuilder.hxx>
#include <IFCModelG_StructuredModelVisitorApplier.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>
#include <P21RM_Parser.hxx>
#include <P21RM_UnknownTypes.hxx>

#include <IFCSchema_IfcProductDefinitionShape.hxx>
#include <IFCSchema_IfcRepresentation.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

//! "A (2), B (1)": at most 40 keywords with their counts.
std::string IFC_Reader_Private_Keywords (const P21RM_UnknownTypes::CountList& theCounts)
{
    std::string aText;
    size_t      aListed = 0;
    for (const auto& aKeyword : theCounts) {
        if (++aListed > 40) {
            aText += ", and " + std::to_string (theCounts.size() - 40) + " more";
            break;
        }
        aText += (aText.empty() ? "" : ", ") + std::string (aKeyword.first.c_str()) + " (" + std::to_string (aKeyword.second) + ")";
    }
    return aText;
}

//! Whether theEntity is a product's shape that holds a body: a
//! representation named "Body" or of a solid's or a surface's kind (not an
//! annotation, an axis or a footprint alone).
bool IFC_Reader_Private_IsBodyShape (const P21Schema_BaseEntity& theEntity)
{
    const IFCSchema_IfcProductDefinitionShape* aShape = dynamic_cast<const IFCSchema_IfcProductDefinitionShape*> (&theEntity);
    if (!aShape) {
        return false;
    }
    static const char* const THE_BODY_TYPES[] = { "Brep",     "AdvancedBrep", "SweptSolid",   "AdvancedSweptSolid", "Clipping",
                                                  "CSG",      "SolidModel",   "SurfaceModel", "Tessellation",       "MappedRepresentation" };
    for (const boost::intrusive_ptr<IFCSchema_IfcRepresentation>& aRepresentation : aShape->Representations) {
        if (!aRepresentation) {
            continue;
        }
        if (aRepresentation->RepresentationIdentifier && *aRepresentation->RepresentationIdentifier == "Body") {
            return true;
        }
        for (const char* aType : THE_BODY_TYPES) {
            if (aRepresentation->RepresentationType && *aRepresentation->RepresentationType == aType) {
                return true;
            }
        }
    }
    return false;
}

//! Tells, at ERROR, the products left out for their types that name a
//! shape holding a body: their geometry is lost with them, which the
//! warning of the types left out alone does not say. By type, with the
//! first few numbers of each. Annotations and other views of a product
//! stay told by that warning alone.
void IFC_Reader_Private_TellShapesLeftOut (const P21RM_UnknownTypes& theUnknown, const IFCBase_Model& theModel,
                                           const std::string& theSchema)
{
    const auto aProducts = theUnknown.SkippedNaming ([&theModel] (uint64_t theNumber) {
        const P21Schema_EntityPtr anEntity = theModel.Find (theNumber);
        return anEntity && IFC_Reader_Private_IsBodyShape (*anEntity);
    });
    if (aProducts.empty()) {
        return;
    }
    std::map<std::string, std::vector<uint64_t>> aByType;
    for (const auto& aProduct : aProducts) {
        aByType[aProduct.second.c_str()].push_back (aProduct.first);
    }
    const size_t THE_NAMED = 3;
    std::string  aText;
    for (const auto& aType : aByType) {
        aText += (aText.empty() ? "" : ", ") + aType.first + " (" + std::to_string (aType.second.size()) + ": ";
        for (size_t i = 0; i < aType.second.size() && i < THE_NAMED; ++i) {
            aText += (i == 0 ? "#" : ", #") + std::to_string (aType.second[i]);
        }
        aText += aType.second.size() > THE_NAMED ? " and " + std::to_string (aType.second.size() - THE_NAMED) + " more)" : std::string (")");
    }
    VELTO_LOG_ERROR ("IFC: " << aProducts.size() << " product(s) with a body are of types without an IFC2X3 reader"
                             << (theSchema.empty() ? std::string() : " (the file's schema is " + theSchema + ", read as IFC2X3)").c_str()
                             << ": they are left out, and their shapes with them: " << aText.c_str());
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
    return Read (thePath, false);
}

bool IFC_Reader_Private::Read (const Base_UTF16String& thePath, bool theIsAgain)
{
    const std::shared_ptr<IFCBase_Model> aModel = std::make_shared<IFCBase_Model>();
    // The reader's own status and parameters: the client's progress, cancel
    // and concurrency choice reach the parse.
    P21RM_Parser<IFCBase_Model> aParser (aModel, &P21RM_Parser<IFCBase_Model>::GetDrivers(),
                                         &P21RM_Parser<IFCBase_Model>::GetCombinedBases(), myParameters.Impl());
    aParser.ProgressStatus() = myProgressStatus;
    // Counted in the one pass: what is left out is said, not lost silently.
    aParser.SetCountsUnknown (true);
    const std::string aSchema = IFC_Reader_Private_FileSchema (thePath);
    const bool        isOtherSchema = !aSchema.empty() && aSchema.compare (0, 6, "IFC2X3") != 0;
    // Records of another schema's types stand where IFC2X3's do not: told
    // once below, not as damage record by record. What damage costs (a
    // record that does not parse, a reference that is no record number) is
    // a loss in any schema.
    if (!theIsAgain) {
        aParser.SetLossCriterion (&IFCBase_Helper::IsModelContent);
        aParser.SetLooksForMisplacedParameters (!isOtherSchema);
    }
    const bool isRead = aParser.Parse (thePath);
    if (myProgressStatus.WasCanceled()) {
        return false;
    }
    // The parser says nothing of a file it found no exchange structure in.
    if (!isRead && !aParser.IsOpened()) {
        VELTO_LOG_ERROR ("IFC: the file " << thePath << " cannot be opened");
    } else if (!isRead && !aParser.HasFileStart()) {
        VELTO_LOG_ERROR ((Base_IFStream::IsEmptyFile (thePath) ? "IFC: the file is empty"
                                                              : "Not an IFC file: it does not begin with ISO-10303-21;"));
    } else if (!isRead && aParser.EndsInHeader() != 0) {
        VELTO_LOG_ERROR ("IFC: the file ends at byte " << static_cast<unsigned long> (aParser.EndsInHeader())
                                                       << " inside its header, before its data section: it is cut short");
    } else if (!isRead) {
        VELTO_LOG_ERROR ("Not an IFC file: it has no data section");
    }
    if (!isRead) {
        return false;
    }
    // As the STEP reader says it: a damaged record costs only what it holds,
    // and the user learns that the model is what could be read.
    if (!aParser.IsComplete() && !theIsAgain) {
        VELTO_LOG_WARNING ("The file is damaged; what could be read is used");
    }
    const P21RM_UnknownTypes::CountList anUnknown = aParser.UnknownTypes()->Counts();
    const std::string aLost = IFC_Reader_Private_Keywords (anUnknown);
    if (theIsAgain) {
        // Said when the file was first read.
    } else if (isOtherSchema) {
        // Read as far as its records are IFC2X3 ones: say which are lost.
        VELTO_LOG_WARNING ("FILE_SCHEMA names " << aSchema.c_str() << ": the file is read as IFC2X3; records of types without an IFC2X3 reader are left out"
                           << (aLost.empty() ? std::string() : ": " + aLost).c_str());
    } else if (!aLost.empty()) {
        VELTO_LOG_WARNING ("Records of types without an IFC2X3 reader are left out: " << aLost.c_str());
    }
    if (!theIsAgain) {
        aParser.UnknownTypes()->TellMissing();
        IFC_Reader_Private_TellShapesLeftOut (*aParser.UnknownTypes(), *aModel, isOtherSchema ? aSchema : std::string());
    }
    aModel->mySkipped     = aParser.SharedUnknownTypes();
    aModel->myOtherSchema = isOtherSchema ? aSchema : std::string();
    // A reference cycle would make the walks and conversions recurse for ever.
    IFCBase_Helper::CutCycles (*aModel);
    myModel = aModel;
    myPath = thePath;
    const std::string aPath = thePath.ToUTF8().Data();
    std::error_code   aFailed;
    const std::uintmax_t aBytes = std::filesystem::file_size (aPath, aFailed);
    myFileBytes = aFailed ? 0 : static_cast<uint64_t> (aBytes);
    myFileTime = std::filesystem::last_write_time (aPath, aFailed);
    myHasFileTime = !aFailed;
    return true;
}

bool IFC_Reader_Private::IsSpent (const std::shared_ptr<IFCBase_Model>& theEntityModel)
{
    return theEntityModel && theEntityModel->NbForgotten() > 0;
}

bool IFC_Reader_Private::ReadAgain()
{
    // The model built from another file, or from an edited one, would pass
    // for the model of the file read.
    const std::string    aPath = myPath.ToUTF8().Data();
    std::error_code      aSizeFailed, aTimeFailed;
    const std::uintmax_t aBytes = std::filesystem::file_size (aPath, aSizeFailed);
    const auto           aTime = std::filesystem::last_write_time (aPath, aTimeFailed);
    if (aSizeFailed || aTimeFailed || !myHasFileTime || static_cast<uint64_t> (aBytes) != myFileBytes || aTime != myFileTime) {
        VELTO_LOG_ERROR ("The file " << aPath.c_str()
                         << " is removed or changed since it was read: a second transfer reads it again and cannot; read it anew");
        return false;
    }
    return Read (myPath, true);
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
    std::shared_ptr<IFCBase_Model> anEntityModel = theEntityModel;
    if (IsSpent (anEntityModel)) {
        // A transfer let its converted geometry go: of the model this
        // reader holds the file is read again, of any other there is none.
        if (anEntityModel != myModel) {
            VELTO_LOG_ERROR ("The IFC entity model was converted already and its geometry let go: read the file again");
            return false;
        }
        if (!ReadAgain()) {
            return false;
        }
        anEntityModel = myModel;
    }
    const std::shared_ptr<IFCModelG_StructuredModel> aModel = IFCModelG_StructuredModelBuilder::Build (*anEntityModel);
    aModel->myEntityModel = anEntityModel;
    aModel->mySourceBytes = anEntityModel == myModel ? myFileBytes : 0;
    const std::shared_ptr<IFC_ReaderParametersImpl>  aParameters = myParameters.SharedIfcImpl();
    // Every body is converted before this returns, and then only property
    // sets and numbers are read from the entity model: its geometry may go
    // body by body, an eighth of the read's peak on a large file. Only of
    // the model this reader holds, which it can read again for a later
    // transfer (the entity model counts what it let go).
    aModel->myReleasesConverted = anEntityModel == myModel && !aParameters->myDelayedConversion;
    IFCModelG_Helper::ConvertLayers (aModel, theModel);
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
