#include <IGES_Reader_Private.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_RootRecognizer.hxx>
#include <IGESBase_SortedData.hxx>
#include <IGESBase_StatusNumber.hxx>
#include <IGESModelG_ProductStructureConverter.hxx>
#include <IGESRM_Parser.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <exception>
#include <string>
#include <unordered_set>

namespace velto {
namespace internal {

IGES_Reader_Private::IGES_Reader_Private()
{
    IGESBase_Helper::InitStatic();
}

IGES_Reader_Private::~IGES_Reader_Private()
{
    myModel.reset();
}

bool IGES_Reader_Private::ReadFile (const Base_UTF16String& thePath)
{
    const std::shared_ptr<IGESBase_Model> aModel = std::make_shared<IGESBase_Model>();
    bool                                  isRead = false;
    {
        // The parser's own parameters: parallel parsing follows the process
        // setting, not this reader's options.
        IGESRM_Parser aParser (aModel, myProgressStatus, std::make_shared<Base_ReaderParametersImpl>());
        isRead = aParser.Parse (thePath);
    }
    if (isRead) {
        myModel = aModel;
        myParameters.IgesImpl().LoadFromGlobalSection (*myModel);
    }
    return isRead;
}

namespace {

//! The model has no hidden element: a blanked entity that nothing else
//! uses is read as shown, and told once with the number of such entities
//! and the first one's name. Blanked entities that others use are parts of
//! what those show (the curves of a trimmed surface), and stay unsaid.
void IGES_Reader_Private_TellBlanked (const IGESBase_SortedData& theRoots)
{
    std::unordered_set<const IGESSchema_BaseEntity*> aBlanked;
    Base_String::StringType                          aFirst;
    for (int aCategory = 0; aCategory < 5; ++aCategory) {
        for (const IGESSchema_EntityPtr& anEntity : theRoots.List (aCategory)) {
            if (anEntity && anEntity->status.BlankStatus() == IGESBase_BlankStatus_Blanked && aBlanked.insert (anEntity.get()).second
                && aBlanked.size() == 1) {
                aFirst = IGESBase_EntityHelper::Name (*anEntity);
            }
        }
    }
    if (!aBlanked.empty()) {
        VELTO_LOG_WARNING ("IGES: " << aBlanked.size() << " blanked entity(ies) are read as shown"
                                    << (aFirst.empty() ? std::string() : ", the first \"" + std::string (aFirst.c_str()) + "\""));
    }
}

} // namespace

bool IGES_Reader_Private::Transfer (ModelData_Model& theModel)
{
    if (!myModel) {
        return false;
    }
    // Only the kernel's failures are caught by the common reader: anything
    // else from the conversion ends here as a failed transfer.
    try {
        const int               aGroupMode = myParameters.IgesImpl().GroupMode;
        IGESBase_RootRecognizer aRoots (aGroupMode);
        IGESBase_LevelCollector aLevels (aGroupMode);
        aRoots.Visit (*myModel);
        aLevels.Visit (*myModel);
        aLevels.AddToModel (theModel);
        const IGESBase_SortedData aSorted = aRoots.Roots (*myModel);
        IGES_Reader_Private_TellBlanked (aSorted);

        ModelG_ModelBuilder                  aBuilder (theModel);
        IGESModelG_ProductStructureConverter aConverter (myModel, aBuilder, theModel, myParameters, aLevels.EntityLayers());
        aConverter.ConvertStructures (aSorted.List (IGESBase_SortedData::Structures));
        if (aSorted.HasPartData()) {
            aConverter.CreatePartFromSortedData (aSorted);
        }
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.what());
        return false;
    }
    ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto
