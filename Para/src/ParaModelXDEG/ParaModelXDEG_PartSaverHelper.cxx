/*
 * Writes single bodies of a source model as XT files: GetFileName settles the path, and SavePart
 * copies the body into a new model and hands that to the writer. The copy is cut off at the
 * product structure, so a file holds one body and what hangs from it. myCounts and myGiven
 * remember the names given over the life of the object, so names are kept distinct among calls on
 * the same object; the folder itself is not looked at.
 */
#include <ParaModelXDEG_PartSaverHelper.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_Clone.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_ModelAppender.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <Para_Writer_Private.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace ParaModelXDEG_PartSaverHelperLocal {

std::u16string Key (const TCollection_ExtendedString& theText)
{
    return std::u16string (reinterpret_cast<const char16_t*> (theText.ToExtString()), static_cast<size_t> (theText.Length()));
}

//! The nodes that tie a body to the rest of a model: a copy of a part
//! stops there.
bool IsStructure (const ParaBase_Entity& theNode)
{
    // BODY is in the list so that one part's copy does not run into another; CloneIntoNewModel
    // exempts the body being copied by its address.
    return theNode.IsKind (STANDARD_TYPE (ASSEMBLY)) || theNode.IsKind (STANDARD_TYPE (INSTANCE)) || theNode.IsKind (STANDARD_TYPE (WORLD))
        || theNode.IsKind (STANDARD_TYPE (PART_XMT_BLOCK)) || theNode.IsKind (STANDARD_TYPE (POINTER_LIS_BLOCK))
        || theNode.IsKind (STANDARD_TYPE (BODY));
}

} // namespace ParaModelXDEG_PartSaverHelperLocal

ParaModelXDEG_PartSaverHelper::ParaModelXDEG_PartSaverHelper (const std::shared_ptr<ParaBase_Model>& theModel,
                                                              const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                                              const Base_UTF16String&                theDirectory)
    : myModel (theModel), myRWInfo (theRWInfo), myDirectory (theDirectory)
{}

TCollection_ExtendedString ParaModelXDEG_PartSaverHelper::PlainName (const TCollection_ExtendedString& theName, const char* theFallback)
{
    // FileName does the main clean-up; the loop after it replaces the delete character, 0x7F, and
    // counts from 1 as TCollection strings do.
    TCollection_ExtendedString aName = Base_Helper::FileName (theName);
    for (int i = 1; i <= aName.Length(); ++i) {
        if (aName.Value (i) == 0x7F) {
            aName.SetValue (i, '_');
        }
    }
    // Tested after the clean-up, so the fallback also catches a name that became empty or a dot
    // name through it.
    if (aName.Length() == 0 || aName.IsEqual (".") || aName.IsEqual ("..")) {
        return TCollection_ExtendedString (theFallback);
    }
    return aName;
}

TCollection_ExtendedString ParaModelXDEG_PartSaverHelper::GetFileName (const ParaBase_Entity& theNode)
{
    namespace L = ParaModelXDEG_PartSaverHelperLocal;
    opencascade::handle<TCollection_HAsciiString> aText;
    TCollection_ExtendedString                    aRaw;
    if (ParaBase_AttributeHelper::ConvertNameAttribute (
            ParaBase_AttributeHelper::FindNameAttribute (opencascade::handle<ParaBase_Entity> (const_cast<ParaBase_Entity*> (&theNode))), aText)
        && !aText.IsNull()) {
        // XT names are 8-bit text: one character a byte.
        aRaw = TCollection_ExtendedString (aText->ToCString(), Standard_False);
    }
    // Bodies without a name share this fallback and its count: unnamed_part, then unnamed_part_2.
    const TCollection_ExtendedString aBase  = PlainName (aRaw, "unnamed_part");
    // A reference, so the count goes on from the last call for the same base name.
    int&                             aCount = myCounts[L::Key (aBase)];
    TCollection_ExtendedString       aName;
    // A part named bracket_2 met before the second bracket keeps the count
    // from handing out its name again; counts are plain digits.
    do {
        // For bodies named bracket, bracket_2 and bracket in turn, the third call raises the count
        // of bracket from 1 to 2, finds bracket_2 taken, goes on to 3 and gives bracket_3.
        ++aCount;
        aName = aBase;
        if (aCount >= 2) {
            aName += TCollection_ExtendedString (("_" + std::to_string (aCount)).c_str());
        }
    } while (!myGiven.insert (L::Key (aName)).second);
    TCollection_ExtendedString aPath = myDirectory.ToExtendedString();
    aPath += TCollection_ExtendedString ("/");
    aPath += aName;
    aPath += TCollection_ExtendedString (".x_t");
    return aPath;
}

bool ParaModelXDEG_PartSaverHelper::SavePart (const BODY& theBody, const TCollection_ExtendedString& thePath)
{
    if (!myModel) {
        return false;
    }
    const std::shared_ptr<ParaBase_Model> aModel = CloneIntoNewModel (theBody, *myModel);
    if (Para_Writer_Private::WriteFile (aModel, thePath)) {
        return true;
    }
    VELTO_LOG_ERROR ("The part file " << Base_UTF16String (thePath) << " was not written");
    return false;
}

std::shared_ptr<ParaBase_Model> ParaModelXDEG_PartSaverHelper::CloneIntoNewModel (const ParaBase_Entity& theNode, const ParaBase_Model& theSource)
{
    namespace L = ParaModelXDEG_PartSaverHelperLocal;
    const std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model>();
    // A copy: writing sets the file name and key of the header.
    const opencascade::handle<ParaBase::FileHeader> aHeader = new ParaBase::FileHeader (*theSource.Header());
    aModel->SetHeader (aHeader);

    // A deep copy, breadth first, that does not follow the references into
    // the assemblies, instances and other bodies: only the node's own graph
    // is written, and a copy of the whole model per part would not scale.
    ParaBase_CloneMap  aMap;
    ParaBase_CloneList aList;
    const ParaBase_Model::EntityTable& aNodes = theSource.Entities();
    for (int i = 1; i < aNodes.Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = aNodes.Value (i);
        if (!aNode.IsNull() && aNode.get() != &theNode && L::IsStructure (*aNode)) {
            // The null copy marks the node as settled, so that a reference to it is not followed.
            // These entries must stand before the first CopyFrom, which is handed the map.
            aMap.emplace (ParaBase_EntityPtr (aNode.get()), ParaBase_EntityPtr());
        }
    }
    const ParaBase_EntityPtr aSelf (const_cast<ParaBase_Entity*> (&theNode));
    const ParaBase_EntityPtr aRoot (theNode.NewEmpty().get());
    // The root's own entry lets references back to theNode from its graph lead to this copy
    // instead of starting a second one.
    aMap[aSelf] = aRoot;
    aList.emplace_back (aSelf, aRoot);
    std::vector<opencascade::handle<ParaBase_Entity>> aClones;
    while (!aList.empty()) {
        // Taken by value, since pop_front destroys the pair in the list. CopyFrom may add newly
        // met nodes to the list, and the loop runs until none is left.
        const std::pair<ParaBase_EntityPtr, ParaBase_EntityPtr> aPair = aList.front();
        aList.pop_front();
        aPair.second->CopyFrom (*aPair.first, aMap, aList);
        aClones.emplace_back (aPair.second.get());
    }
    ParaBase_ModelAppender anAppender (aModel);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (aRoot.get())), anAppender);
    // Must follow the append: before it the new model holds none of the copies, and all of them
    // would lose their references. aClones keeps every copy alive until then.
    ReleaseUnwritten (aClones, *aModel);
    return aModel;
}

void ParaModelXDEG_PartSaverHelper::ReleaseUnwritten (const std::vector<opencascade::handle<ParaBase_Entity>>& theCopies,
                                                      const ParaBase_Model&                                    theModel)
{
    for (const opencascade::handle<ParaBase_Entity>& aCopy : theCopies) {
        int aTag = 0;
        // Only whether the model has a number for the copy matters; the number itself is not used.
        if (!theModel.FindNumber (aCopy, aTag)) {
            aCopy->ClearReferences();
        }
    }
}

} // namespace internal
} // namespace velto
