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
#include <IGESSchema_Group.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

//! The members a structure shows, as the structure converter reads them: a
//! definition or group with a structure member is an assembly of its
//! structure members only; one without is a part of all its members.
void IGES_Reader_Private_ShownMembers (const IGESSchema_BaseEntity& theStructure, std::vector<const IGESSchema_BaseEntity*>& theMembers)
{
    const IGESSchema_Vector<IGESSchema_EntityPtr>* aList = nullptr;
    if (const IGESSchema_SubfigureDefinition* aDefinition = dynamic_cast<const IGESSchema_SubfigureDefinition*> (&theStructure)) {
        aList = &aDefinition->entities;
    } else if (const IGESSchema_Group* aGroup = dynamic_cast<const IGESSchema_Group*> (&theStructure)) {
        aList = &aGroup->entities;
    }
    if (!aList) {
        return;
    }
    bool isAssembly = false;
    for (const IGESSchema_EntityPtr& aMember : *aList) {
        isAssembly = isAssembly || (aMember && IGESBase_SortedData::CategoryOf (*aMember) == IGESBase_SortedData::Structures);
    }
    for (const IGESSchema_EntityPtr& aMember : *aList) {
        const int aCategory = aMember ? IGESBase_SortedData::CategoryOf (*aMember) : -1;
        if (aCategory == IGESBase_SortedData::Structures || (aCategory >= 0 && !isAssembly)) {
            theMembers.push_back (aMember.get());
        }
    }
}

//! The model has no hidden element: a blanked entity that the reader shows,
//! a root or a member of a structure it expands, is read as shown, and told
//! once with the number of such entities and the first one's name. Blanked
//! entities that others are made of (the curves of a trimmed surface) are
//! parts of what those show, and stay unsaid. A definition that is a root
//! in the place of bare instances (theBareInstances) is told by them.
void IGES_Reader_Private_TellBlanked (const IGESBase_SortedData&                                     theRoots,
                                      const std::vector<const IGESSchema_SingularSubfigureInstance*>& theBareInstances)
{
    std::unordered_set<const IGESSchema_BaseEntity*> aBlanked;
    Base_String::StringType                          aFirst;
    // theNamed: what gives the name, when the entity has none of its own.
    auto aTell = [&] (const IGESSchema_BaseEntity& theEntity, const IGESSchema_BaseEntity* theNamed = nullptr) {
        if (theEntity.status.BlankStatus() == IGESBase_BlankStatus_Blanked && aBlanked.insert (&theEntity).second
            && aBlanked.size() == 1) {
            aFirst = IGESBase_EntityHelper::Name (theEntity);
            if (aFirst.empty() && theNamed) {
                aFirst = IGESBase_EntityHelper::Name (*theNamed);
            }
        }
    };
    // A bare instance is read as its definition, under the definition's
    // name: the instance is what the file places, and the definition's own
    // status tells nothing, as for any placed definition.
    std::unordered_map<const IGESSchema_BaseEntity*, std::vector<const IGESSchema_BaseEntity*>> aPlacedBy;
    for (const IGESSchema_SingularSubfigureInstance* anInstance : theBareInstances) {
        aPlacedBy[anInstance->definition.get()].push_back (anInstance);
    }
    auto aTellRoot = [&] (const IGESSchema_BaseEntity& theRoot) {
        const auto anInstances = aPlacedBy.find (&theRoot);
        if (anInstances == aPlacedBy.end()) {
            aTell (theRoot);
            return;
        }
        for (const IGESSchema_BaseEntity* anInstance : anInstances->second) {
            aTell (*anInstance, &theRoot);
        }
    };
    // The structures are walked in the converter's order and by its rules:
    // one on its own path or nested too deeply is cut, one met again is
    // shared and not expanded twice. An instance shows its definition, which
    // is walked but not told itself: the instance is what the file places.
    // The path is an explicit stack: a file's nesting can be far deeper than
    // the call stack.
    struct Frame
    {
        const IGESSchema_BaseEntity*              myStructure;
        bool                                      myIsInstance;
        std::vector<const IGESSchema_BaseEntity*> myMembers;
        size_t                                    myNext;
    };
    std::unordered_set<const IGESSchema_BaseEntity*> anExpanded;
    std::unordered_set<const IGESSchema_BaseEntity*> aPath;
    std::vector<Frame>                               aFrames;
    auto anExpand = [&] (const IGESSchema_BaseEntity& theStructure) {
        if (!anExpanded.insert (&theStructure).second) {
            return;
        }
        const IGESSchema_SingularSubfigureInstance* anInstance =
            dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (&theStructure);
        Frame aFrame { &theStructure, anInstance != nullptr, {}, 0 };
        if (anInstance) {
            if (anInstance->definition) {
                aFrame.myMembers.push_back (anInstance->definition.get());
            }
        } else {
            IGES_Reader_Private_ShownMembers (theStructure, aFrame.myMembers);
            for (const IGESSchema_BaseEntity* aMember : aFrame.myMembers) {
                if (IGESBase_SortedData::CategoryOf (*aMember) != IGESBase_SortedData::Structures) {
                    aTell (*aMember);
                }
            }
        }
        aPath.insert (&theStructure);
        aFrames.push_back (std::move (aFrame));
    };
    for (int aCategory = 0; aCategory < 5; ++aCategory) {
        for (const IGESSchema_EntityPtr& anEntity : theRoots.List (aCategory)) {
            if (!anEntity) {
                continue;
            }
            aTellRoot (*anEntity);
            if (aCategory == IGESBase_SortedData::Structures) {
                anExpand (*anEntity);
            }
            while (!aFrames.empty()) {
                Frame& aTop = aFrames.back();
                if (aTop.myNext == aTop.myMembers.size()) {
                    aPath.erase (aTop.myStructure);
                    aFrames.pop_back();
                    continue;
                }
                const IGESSchema_BaseEntity& aMember = *aTop.myMembers[aTop.myNext++];
                if (IGESBase_SortedData::CategoryOf (aMember) != IGESBase_SortedData::Structures || aPath.count (&aMember)
                    || aFrames.size() >= IGESModelG_ProductStructureConverter::MaxDepth) {
                    continue;
                }
                if (!aTop.myIsInstance) {
                    aTell (aMember);
                }
                anExpand (aMember);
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
        std::vector<const IGESSchema_SingularSubfigureInstance*> aBareInstances;
        const IGESBase_SortedData                                 aSorted = aRoots.Roots (*myModel, &aBareInstances);
        IGES_Reader_Private_TellBlanked (aSorted, aBareInstances);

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
