/*
 * Keeps the outcome of the last read and converts JT scene graphs into model elements. ReadFile
 * fills the folder, path, factory, model and success flag; the member Transfer hands them to the
 * static model-level one, which may save the parts first, then walks the scene graph with a
 * converter, converts layers and finalizes the import. The element-level Transfer makes the same
 * kind of walk into one existing element, with a context it is given. Tools made here share the
 * kept model and options.
 */
#include <JT_Reader_Private.hxx>

#include <JT_FileModelToolsImpl.hxx>

#include <JTBase_Helper.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTModelXDEG_LSGConverter.hxx>
#include <JTModelXDEG_LSGConverterContext.hxx>
#include <JTModelXDEG_LSGGraphElementVisitorWithMapper.hxx>
#include <JTModelXDEG_LayerConverter.hxx>
#include <JTModelXDEG_SceneGraphElementProvider.hxx>
#include <JTRWM.hxx>

#include <Base_IFileStreamProviderFactory.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <Standard_Failure.hxx>

#include <atomic>
#include <exception>

namespace velto {
namespace internal {

JT_Reader_Private::JT_Reader_Private()
    : myIsRead (false)
{
    JTBase_Helper::InitStatic();
}

JT_Reader_Private::~JT_Reader_Private()
{
    // Only this reader's shares are given up: tools made earlier hold their own and keep the model
    // and the factory alive.
    myFactory.reset();
    myModel.reset();
}

const opencascade::handle<JTBase_DataSegmentRMDriverTable>& JT_Reader_Private::GetDSRMDriverTable()
{
    // A local static is initialised once even when several threads come here first together, and
    // the reference returned stays good for later calls.
    static const opencascade::handle<JTBase_DataSegmentRMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_DataSegmentRMDriverTable>();
    return THE_TABLE;
}

const opencascade::handle<JTBase_ElementRMDriverTable>& JT_Reader_Private::GetERMDriverTable()
{
    static const opencascade::handle<JTBase_ElementRMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_ElementRMDriverTable>();
    return THE_TABLE;
}

bool JT_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    return DoReadFile (thePath, true);
}

bool JT_Reader_Private::ReadFile (const std::shared_ptr<FactoryType>& theFactory, const Base_UTF16String& theName)
{
    // The old state goes before the parser runs: should parsing throw, the reader is left with no
    // model and a false flag, so Transfer refuses instead of converting the previous file.
    myModel.reset();
    myIsRead  = false;
    myFactory = theFactory;
    const TCollection_ExtendedString aName = theName.ToExtendedString();
    JTBase_Parser::DirName (aName, myDirName);
    myPath = aName;
    bool isRead = false;
    {
        JTBase_Parser aParser (myParameters.JTImpl().myDelayedParsing);
        isRead  = aParser.Parse (theFactory, aName, myProgressStatus);
        // Taken whatever isRead says. Transfer goes by the flag, whereas CreateFileModelTools
        // looks only at whether there is a model.
        myModel = aParser.Model();
    }
    myIsRead = isRead;
    return isRead;
}

bool JT_Reader_Private::ReadFile (const TCollection_ExtendedString& theName, std::shared_ptr<JTBase_Model>& theModel, const JT_ReaderParameters& theParameters)
{
    // The temporary reader dies on return; the model lives on because theModel takes a share of
    // it. The qualified call below picks this class's one-argument ReadFile without virtual
    // dispatch.
    JT_Reader_Private aReader;
    aReader.Parameters() = theParameters;
    const bool isRead    = aReader.JT_Reader_Private::ReadFile (Base_UTF16String (theName));
    theModel             = aReader.Model();
    return isRead;
}

std::shared_ptr<JT_FileModelToolsImpl> JT_Reader_Private::CreateFileModelTools() const
{
    if (!myModel) {
        return std::shared_ptr<JT_FileModelToolsImpl>();
    }
    const std::shared_ptr<JT_FileModelToolsImpl> aTools = std::make_shared<JT_FileModelToolsImpl>();
    aTools->Model                                       = myModel;
    // A share, not a snapshot: an option changed on the reader afterwards is seen by these tools
    // too.
    aTools->Parameters                                  = myParameters;
    aTools->Directory                                   = Base_UTF16String (myDirName);
    aTools->Path                                        = Base_UTF16String (myPath);
    aTools->Factory = myFactory ? myFactory : std::make_shared<Base_IFileStreamProviderFactory> (true);
    return aTools;
}

bool JT_Reader_Private::Transfer (ModelData_Model& theModel)
{
    // Needed besides the scene graph check further on, since a failed read may have left a model
    // behind.
    if (!myIsRead) {
        return false;
    }
    return Transfer (myDirName, myFactory, myModel, theModel, myProgressStatus, myParameters, myRWInfo, myPath);
}

bool JT_Reader_Private::Transfer (const TCollection_ExtendedString&    theDirectory,
                                  const std::shared_ptr<JTBase_Model>& theModel,
                                  ModelData_Model&                     theTarget,
                                  const JT_ReaderParameters&           theParameters,
                                  const std::shared_ptr<Base_RWInfo>&  theInfo)
{
    // Progress goes into a local status the caller never sees. The null factory is replaced in the
    // full overload, and the file name stays empty there.
    Base_ProgressStatus aStatus;
    return Transfer (theDirectory, FactoryPtr(), theModel, theTarget, aStatus, theParameters, theInfo);
}

namespace {

//! Runs the layer conversion the options ask for over the elements visited
//! from theRoot (the model or an element).
template <typename R>
void JT_Reader_Private_ConvertLayers (const R& theRoot, const ModelData_Model& theModel, const JT_ReaderParameters& theParameters)
{
    // At most one conversion runs per transfer: 1 takes the filters, 2 the reference sets, and a
    // value such as 7 falls through to the default just as 0 does.
    switch (theParameters.LayerConversionMode()) {
        case JT_ReaderParameters::LayerFilters:
            JTModelXDEG_LayerConverter::ConvertLayerFilters (theRoot, theModel);
            break;
        case JT_ReaderParameters::ReferenceSets:
            JTModelXDEG_LayerConverter::ConvertReferenceSets (theRoot, theModel);
            break;
        default:
            break;
    }
}

} // namespace

bool JT_Reader_Private::Transfer (const TCollection_ExtendedString&    theDirectory,
                                  const FactoryPtr&                    theFactory,
                                  const std::shared_ptr<JTBase_Model>& theModel,
                                  ModelData_Model&                     theTarget,
                                  Base_ProgressStatus&                 theStatus,
                                  const JT_ReaderParameters&           theParameters,
                                  const std::shared_ptr<Base_RWInfo>&  theInfo,
                                  const TCollection_ExtendedString&    theFile)
{
    const FactoryPtr aFactory = theFactory ? theFactory : std::make_shared<Base_IFileStreamProviderFactory> (true);
    // A missing model and a model without a scene graph both end as a null handle, so one test
    // covers them.
    const opencascade::handle<JTDS_LSG> anLSG = theModel ? theModel->LSG() : opencascade::handle<JTDS_LSG>();
    if (anLSG.IsNull()) {
        VELTO_LOG_ERROR ("The JT file " << JTBase_Tools::ToUTF8 (theFile) << " holds no logical scene graph that was read: nothing to convert");
        return false;
    }
    // Only the kernel's failures are caught by the common reader: anything
    // else from the conversion ends here as a failed transfer.
    try {
        // the part saving pre-pass: only files come out of it
        if (const unsigned short* aFolder = Base_Settings::Default()->StringValue (Base_Settings::Common_PartSaverDir, nullptr)) {
            const Base_UTF16String aTarget (aFolder);
            if (aTarget.IsEmpty()) {
                // said once: the settings keep an unset text as the empty one
                static std::atomic<bool> THE_IS_SAID (false);
                // The exchange returns the value before it, so of several threads arriving
                // together exactly one gets false and logs.
                if (!THE_IS_SAID.exchange (true)) {
                    VELTO_LOG_WARNING ("The part saver folder (VELTO_PART_SAVER_DIR) is empty; no part is saved");
                }
            } else {
                // Filled by hand from the arguments, because this static method has no reader to
                // ask for tools. aFactory is used, not theFactory, which may be null.
                JT_FileModelToolsImpl aTools;
                aTools.Model      = theModel;
                aTools.Parameters = theParameters;
                aTools.Directory  = Base_UTF16String (theDirectory);
                aTools.Path       = Base_UTF16String (theFile);
                aTools.Factory    = aFactory;
                // With no builder no structure model is grown. An exception thrown here lands in
                // the catch below and fails the whole transfer, before anything was converted.
                aTools.SaveParts (aTarget, nullptr);
            }
        }
        const double      aUnitCoef = JTBase_Tools::UnitCoef (anLSG->Units());
        const std::string aSelf     = JTModelXDEG_SceneGraphElementProvider::RealPath (JTBase_Tools::ToUTF8 (theFile));
        JTModelXDEG_LSGConverter aConverter (theDirectory, aFactory, theTarget, theParameters, aUnitCoef, theInfo, aSelf);
        // The caller's status has to be set before the walk; finalizing below carries on with the
        // converter's.
        aConverter.ProgressStatus() = theStatus;
        {
            // The block ends the walker's life before the layers are converted and the import is
            // finalized.
            JTModelXDEG_LSGGraphElementVisitorWithMapper<JTModelXDEG_LSGConverter> aWalker (aConverter);
            anLSG->Accept (aWalker);
        }
        // Has to follow the walk, as it visits the elements the walk put into theTarget.
        JT_Reader_Private_ConvertLayers (theTarget, theTarget, theParameters);
        ModelG_ReaderHelper::FinalizeImport (theTarget, *theParameters.Impl(), aConverter.ProgressStatus());
    } catch (const std::exception& anError) {
        // Nothing is rolled back: on false, theTarget may already hold elements built before the
        // exception.
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.what());
        return false;
    }
    return true;
}

// Unlike the model-level transfer, this one catches nothing, so exceptions reach the caller, and
// it runs no part saving.
bool JT_Reader_Private::Transfer (const std::shared_ptr<JTBase_Model>&                    theModel,
                                  ModelData_SceneGraphElement&                            theElement,
                                  const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                                  const JTModelXDEG_LSGConverter::ContextData&            theData)
{
    const opencascade::handle<JTDS_LSG> anLSG = theModel ? theModel->LSG() : opencascade::handle<JTDS_LSG>();
    if (anLSG.IsNull() || !theContext) {
        return false;
    }
    // each file in its own units; the first file's when it names none
    double                                          aUnitCoef = theContext->UnitCoef();
    // The units are asked of the root's first child. The tests go from left to right, so front()
    // is reached only when there is a child; if any of them fails, the factor of the context
    // stays.
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = anLSG->Root();
    JTBase_Units                                    aUnits    = JTBase_Units_Unknown;
    if (!aRoot.IsNull() && !aRoot->Children.empty() && anLSG->FindUnits (aRoot->Children.front().get(), aUnits)
        && aUnits != JTBase_Units_Unknown) {
        aUnitCoef = JTBase_Tools::UnitCoef (aUnits);
    }
    JTModelXDEG_LSGConverter aConverter (theElement, theContext, theData, aUnitCoef);
    {
        JTModelXDEG_LSGGraphElementVisitorWithMapper<JTModelXDEG_LSGConverter> aWalker (aConverter);
        anLSG->Accept (aWalker);
    }
    // Without a model behind the context the layers are skipped, but the element is still
    // finalized and the call still succeeds.
    if (ModelData_ModelImpl* aModelImpl = theContext->ModelImpl()) {
        JT_Reader_Private_ConvertLayers (theElement, ModelData_Model (aModelImpl), theContext->Parameters());
    }
    ModelG_ReaderHelper::FinalizeImport (theElement, *theContext->Parameters().Impl(), aConverter.ProgressStatus());
    return true;
}

} // namespace internal
} // namespace velto
