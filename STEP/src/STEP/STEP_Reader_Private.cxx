#include <STEP_Reader_Private.hxx>

#include <STEPBase_Helper.hxx>
#include <STEPBase_Model.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEPModelG_PartSaver.hxx>
#include <STEPModelG_ProductStructureConverter.hxx>
#include <STEP_FileModelToolsImpl.hxx>
#include <STEPModelG_ProductStructureVisitorWithMapper.hxx>
#include <STEPModelG_StructuredModel.hxx>
#include <STEPModelG_StructuredModelBuilder.hxx>

#include <Base_Exception.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelG_ReaderHelper.hxx>
#include <P21RM_Parser.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <STEPSchema_Product.hxx>
#include <Base_LoggerOrder.hxx>


#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Whether a FILE_SCHEMA name is that of a schema this reader reads: AP203
//! (CONFIG_CONTROL_DESIGN and its second edition), AP209
//! (STRUCTURAL_ANALYSIS_DESIGN and its second edition), AP214
//! (AUTOMOTIVE_DESIGN, also its conformance classes) and AP242.
bool STEP_Reader_Private_IsReadSchema (const std::string& theName)
{
    std::string aName;
    for (const char c : theName) {
        if (c == '{' || c == ' ') {
            break;
        }
        aName += static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    static const char* const THE_SCHEMAS[] = { "AUTOMOTIVE_DESIGN", "CONFIG_CONTROL_DESIGN", "STRUCTURAL_ANALYSIS_DESIGN",
                                               "AP203", "AP209", "AP214", "AP242" };
    for (const char* aSchema : THE_SCHEMAS) {
        if (aName.compare (0, std::strlen (aSchema), aSchema) == 0) {
            return true;
        }
    }
    return false;
}

//! The schema names as a message gives them: 'A', 'B'.
std::string STEP_Reader_Private_Names (const std::vector<std::string>& theNames)
{
    std::string aText;
    for (const std::string& aName : theNames) {
        aText += (aText.empty() ? "'" : ", '") + aName + "'";
    }
    return aText;
}

} // namespace

STEP_Reader_Private::STEP_Reader_Private()
{
    STEPBase_Helper::InitStatic();
}

STEP_Reader_Private::~STEP_Reader_Private()
{}

bool STEP_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    const Base_UTF16String::StringType& aText = thePath.String();
    size_t anEnd = aText.size();
    while (anEnd > 0 && aText[anEnd - 1] != '/' && aText[anEnd - 1] != '\\') {
        --anEnd;
    }
    myFileDirectory = Base_UTF16String (aText.substr (0, anEnd));
    myFilePath      = thePath;

    const std::shared_ptr<STEPBase_Model> aModel = std::make_shared<STEPBase_Model>();
    P21RM_Parser<STEPBase_Model> aParser (aModel, &P21RM_Parser<STEPBase_Model>::GetDrivers(),
                                          &P21RM_Parser<STEPBase_Model>::GetCombinedBases(), myParameters.Impl());
    aParser.ProgressStatus() = myProgressStatus;
    aParser.SetKeepsUnknown (true);
    aParser.SetLossCriterion (&STEPBase_Helper::IsModelContent);
    // A file of another schema (a schema of no application protocol the
    // reader reads) holds records of types named like this reader's, with
    // other attributes: read as damaged STEP, it would be told as damage.
    // Such a file is read with what it makes the reader say held back, and
    // is taken only when it reads whole and holds products.
    std::vector<std::string>          aSchemas;
    bool                              isForeign = false;
    std::unique_ptr<Base_LoggerOrder> aHeld;
    std::unique_ptr<Base_LoggerOrder::Slot> aHeldSlot;
    aParser.SetHeaderCheck ([&] (const char* theBegin, const char* theEnd) {
        aSchemas  = P21RM_BaseParser::FileSchemas (theBegin, theEnd);
        isForeign = !aSchemas.empty() && std::none_of (aSchemas.begin(), aSchemas.end(), &STEP_Reader_Private_IsReadSchema);
        if (isForeign) {
            aParser.SetLossCriterion (nullptr);
            aHeld.reset (new Base_LoggerOrder (1, true));
            aHeldSlot.reset (new Base_LoggerOrder::Slot (*aHeld, 0));
        }
        return true;
    });
    const bool isRead = aParser.Parse (thePath);
    if (isForeign) {
        const bool hasProduct = std::any_of (aModel->begin(), aModel->end(), [] (const P21Base_Model::Entry& theEntry) {
            return dynamic_cast<const STEPSchema_Product*> (theEntry.Entity.get()) != nullptr;
        });
        const bool isTaken = isRead && aParser.IsComplete() && hasProduct;
        if (!isTaken) {
            aHeld->Drop();
        }
        aHeldSlot.reset();
        aHeld.reset();
        if (!isTaken && !myProgressStatus.WasCanceled()) {
            VELTO_LOG_ERROR ("STEP: the file names the schema" << (aSchemas.size() > 1 ? "s " : " ") << STEP_Reader_Private_Names (aSchemas)
                                                               << ", which the STEP reader does not read (it reads those of AP203, AP209, AP214 and "
                                                                  "AP242); nothing is read");
            return false;
        }
        if (isTaken) {
            VELTO_LOG_WARNING ("STEP: the file names the schema" << (aSchemas.size() > 1 ? "s " : " ") << STEP_Reader_Private_Names (aSchemas)
                                                                 << ", of no application protocol the reader reads; its records are read as "
                                                                    "those of AP214 and AP242");
        }
    }
    if (myProgressStatus.WasCanceled()) {
        return false;
    }
    if (!aParser.IsOpened()) {
        VELTO_LOG_ERROR ("Cannot open the file " << thePath);
        return false;
    }
    if (!aParser.HasFileStart()) {
        VELTO_LOG_ERROR ((Base_IFStream::IsEmptyFile (thePath) ? "STEP: the file is empty"
                                                              : "Not a STEP file: it does not begin with ISO-10303-21;"));
        return false;
    }
    if (!isRead && aParser.EndsInHeader() != 0) {
        VELTO_LOG_ERROR ("STEP: the file ends at byte " << static_cast<unsigned long> (aParser.EndsInHeader())
                                                        << " inside its header, before its data section: it is cut short");
        return false;
    }
    if (!isRead) {
        VELTO_LOG_ERROR ("Not a STEP file: it has no data section");
        return false;
    }
    // Records kept as unknown entities are written back, but a file made of
    // nothing else holds no model.
    bool hasKnown = false;
    for (const P21Base_Model::Entry& anEntry : *aModel) {
        if (!dynamic_cast<const P21Schema_UnknownEntity*> (anEntry.Entity.get())) {
            hasKnown = true;
            break;
        }
    }
    if (!hasKnown) {
        // Damaged records were logged one by one: say that nothing was left,
        // not that the file is of another kind.
        if (!aParser.IsComplete()) {
            VELTO_LOG_ERROR ("No STEP record could be read: every record of the data section is damaged or of an unknown type");
        } else {
            VELTO_LOG_ERROR ("Not a STEP file: its data section holds no record of a STEP type");
        }
        return false;
    }
    // A damaged record, or a missing end of the data section, costs only what
    // it holds: the parser logged it and read the rest.
    if (!aParser.IsComplete()) {
        VELTO_LOG_WARNING ("The file is damaged; what could be read is used");
    }
    // A reference to a record the file does not hold (one lost from it)
    // reads as unset: the user learns which, as the IFC reader tells it;
    // one the model's content needs (a shell's face) is a loss.
    if (aParser.UnknownTypes()) {
        aParser.UnknownTypes()->TellMissing (aModel.get(), isForeign ? nullptr : &STEPBase_Helper::IsModelContent,
                                             &P21RM_Parser<STEPBase_Model>::GetDrivers());
    }
    aModel->myUnknownTypes = aParser.SharedUnknownTypes();
    STEPBase_Helper::CutCycles (*aModel);
    myBaseModel = aModel;
    myStructuredModel.reset();
    return true;
}

const std::shared_ptr<STEPBase_Model>& STEP_Reader_Private::GetBaseModel() const
{
    if (myStructuredModel) {
        throw std::logic_error ("The entity model was replaced by the structured model");
    }
    return myBaseModel;
}

std::shared_ptr<STEPModelG_StructuredModel> STEP_Reader_Private::ConvertModelToStructured() const
{
    return myBaseModel ? STEPModelG_StructuredModelBuilder::Build (*myBaseModel) : nullptr;
}

std::shared_ptr<STEPModelG_StructuredModel> STEP_Reader_Private::GetStructuredModel()
{
    if (!myStructuredModel && myBaseModel) {
        myStructuredModel = ConvertModelToStructured();
        myBaseModel.reset();
    }
    return myStructuredModel;
}

bool STEP_Reader_Private::Transfer (ModelData_Model& theModel)
{
    const std::shared_ptr<STEPModelG_StructuredModel> aModel = GetStructuredModel();
    if (!aModel) {
        return false;
    }
    if (const unsigned short* aFolder = Base_Settings::Default()->StringValue (Base_Settings::Common_PartSaverDir, nullptr); aFolder && *aFolder) {
        STEPModelG_PartSaver aSaver ((Base_UTF16String (aFolder)));
        STEPModelG_ProductStructureVisitorWithMapper<STEPModelG_PartSaver> aSaverWalk (aSaver, myFileDirectory, myParameters, aModel);
        aSaverWalk.SetFilePath (myFilePath);
        aModel->Accept (aSaverWalk);
    }
    ModelG_ModelBuilder                  aBuilder (theModel);
    STEPModelG_ProductStructureConverter aConverter (aBuilder, theModel, myParameters.SharedStepImpl(), myRWInfo);
    STEPModelG_ProductStructureVisitorWithMapper<STEPModelG_ProductStructureConverter> aWalk (aConverter, myFileDirectory,
                                                                                              myParameters, aModel);
    aWalk.SetFilePath (myFilePath);
    aModel->Accept (aWalk);
    aConverter.TellInvisible (aWalk.Models());
    STEPModelG_Helper::ConvertLayers (aWalk.Models(), theModel);
    aConverter.ConvertMappedLayers (theModel);
    ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
    return true;
}

STEP_FileModelTools STEP_Reader_Private::CreateFileModelTools()
{
    if (!HasModel()) {
        return STEP_FileModelTools();
    }
    const std::shared_ptr<STEPModelG_StructuredModel> aModel = GetStructuredModel();
    if (!aModel || myFileDirectory.IsEmpty()) {
        return STEP_FileModelTools();
    }
    const std::shared_ptr<STEP_FileModelToolsImpl> anImpl = std::make_shared<STEP_FileModelToolsImpl>();
    anImpl->myModel         = aModel;
    anImpl->myFileDirectory = myFileDirectory;
    anImpl->myParameters    = myParameters;
    return STEP_FileModelTools (anImpl);
}

} // namespace internal
} // namespace velto
