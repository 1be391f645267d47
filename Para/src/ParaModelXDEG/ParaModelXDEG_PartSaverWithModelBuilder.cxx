/*
 * Mirrors the product structure in the target model while saving its bodies as files: Map makes an
 * assembly, instance or part through myBuilder, and for a body myHelper also picks a path and
 * writes the file. The walk then calls VisitEnter and VisitLeave, which pass straight to the
 * builder to connect the elements. A shared body is mapped once and entered again with the same
 * target, so its file is written once.
 */
#include <ParaModelXDEG_PartSaverWithModelBuilder.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>

namespace velto {
namespace internal {

ParaModelXDEG_PartSaverWithModelBuilder::ParaModelXDEG_PartSaverWithModelBuilder (const ModelData_Model&                 theTarget,
                                                                                  const std::shared_ptr<ParaBase_Model>& theModel,
                                                                                  const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                                                                  const Base_UTF16String&                theDirectory)
    : myBuilder (theTarget), myHelper (theModel, theRWInfo, theDirectory)
{}

// The name goes to the builder as it is, while GetFileName cleans up its own copy, so part and
// file names may differ. Standard_False takes the bytes singly instead of as UTF-8: 0xC3 0xA9
// gives two characters, not one.
TCollection_ExtendedString ParaModelXDEG_PartSaverWithModelBuilder::NameOf (const ParaBase_Entity& theNode)
{
    opencascade::handle<TCollection_HAsciiString> aText;
    if (ParaBase_AttributeHelper::ConvertNameAttribute (
            ParaBase_AttributeHelper::FindNameAttribute (opencascade::handle<ParaBase_Entity> (const_cast<ParaBase_Entity*> (&theNode))), aText)
        && !aText.IsNull()) {
        return TCollection_ExtendedString (aText->ToCString(), Standard_False);
    }
    return TCollection_ExtendedString();
}

ParaModelXDEG_PartSaverWithModelBuilder::TargetHandle ParaModelXDEG_PartSaverWithModelBuilder::Map (const ASSEMBLY& theNode)
{
    return myBuilder.CreateAssembly (NameOf (theNode));
}

ParaModelXDEG_PartSaverWithModelBuilder::TargetHandle ParaModelXDEG_PartSaverWithModelBuilder::Map (const INSTANCE& theNode)
{
    return myBuilder.CreateInstance (NameOf (theNode));
}

ParaModelXDEG_PartSaverWithModelBuilder::TargetHandle ParaModelXDEG_PartSaverWithModelBuilder::Map (const BODY& theNode)
{
    const TargetHandle               aTarget = myBuilder.CreatePart (NameOf (theNode));
    // Asked for before the target is tested, so a name is used up even when no part was made or
    // the write fails.
    const TCollection_ExtendedString aPath   = myHelper.GetFileName (theNode);
    // A part that names a file that is not there misleads whoever opens it.
    if (!aTarget.IsNull() && myHelper.SavePart (theNode, aPath)) {
        ModelData_PropertyTable aTable;
        // With the folder out and a body named bracket, the first such part gets out/bracket.x_t.
        aTable.Add (ModelData_PropertyTable::ExternalFilenamePropertyName(), Base_UTF16String (aPath));
        ModelData_SceneGraphElement anElement = aTarget->Element();
        anElement.AddProperties (aTable);
    }
    return aTarget;
}

void ParaModelXDEG_PartSaverWithModelBuilder::VisitEnter (const ASSEMBLY&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterAssembly (theTarget, theIsFirst);
}

void ParaModelXDEG_PartSaverWithModelBuilder::VisitEnter (const INSTANCE&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterInstance (theTarget, theIsFirst);
}

void ParaModelXDEG_PartSaverWithModelBuilder::VisitEnter (const BODY&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnterPart (theTarget, theIsFirst);
}

// The builder is not told which element is left, so leaves must come in the reverse order of the
// enters, as the walk makes them.
void ParaModelXDEG_PartSaverWithModelBuilder::VisitLeave (const ASSEMBLY&, const TargetHandle&)
{
    myBuilder.VisitLeaveAssembly();
}

void ParaModelXDEG_PartSaverWithModelBuilder::VisitLeave (const INSTANCE&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

void ParaModelXDEG_PartSaverWithModelBuilder::VisitLeave (const BODY&, const TargetHandle&)
{
    myBuilder.VisitLeavePart();
}

} // namespace internal
} // namespace velto
