/*
 * Builds the product structure through a model builder while the walk goes on, writing each part
 * to its own file on the way. Map creates the assembly, part or instance, and the visit methods
 * pass entering and leaving on to the builder, with separate calls for products and occurrences.
 */
#include <STEPModelG_PartSaverWithModelBuilder.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <STEPSchema_NextAssemblyUsageOccurrence.hxx>
#include <STEPSchema_ProductDefinition.hxx>

#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelG_ModelBuilder.hxx>

namespace velto {
namespace internal {

// The builder is kept by reference, so it must outlive this object.
STEPModelG_PartSaverWithModelBuilder::STEPModelG_PartSaverWithModelBuilder (ModelG_ModelBuilder&    theBuilder,
                                                                            const Base_UTF16String& theDirectory)
    : myBuilder (theBuilder), myHelper (theDirectory)
{}

STEPModelG_PartSaverWithModelBuilder::TargetHandle STEPModelG_PartSaverWithModelBuilder::Map (const STEPSchema_ProductDefinition& theProduct)
{
    const Base_UTF16String aName = STEPModelG_Helper::Name (theProduct);
    // While myModel is null, every product is taken for a part.
    if (myModel && myModel->IsAssembly (theProduct)) {
        return myBuilder.CreateAssembly (aName);
    }
    const TargetHandle     aPart = myBuilder.CreatePart (aName);
    // Only the file name is made unique: a second part named Bolt keeps that name in the model,
    // but its file is Bolt_2.stp.
    const Base_UTF16String aPath = myHelper.GetFileName (aName);
    // The intrusive pointer counts its reference inside the entity itself, so this temporary
    // shares ownership with the pointers already holding it. The path is recorded on the part only
    // if a file was written.
    if (myHelper.SavePart (boost::intrusive_ptr<STEPSchema_ProductDefinition> (const_cast<STEPSchema_ProductDefinition*> (&theProduct)),
                           aPath, myModel)) {
        ModelData_PropertyTable aTable (ModelData_BaseObject::initialized{});
        aTable.Add (ModelData_PropertyTable::ExternalFilenamePropertyName(), aPath);
        ModelData_SceneGraphElement anElement = aPart->Element();
        anElement.AddProperties (aTable);
    }
    return aPart;
}

STEPModelG_PartSaverWithModelBuilder::TargetHandle
STEPModelG_PartSaverWithModelBuilder::Map (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)
{
    return myBuilder.CreateInstance (STEPModelG_Helper::Name (theOccurrence));
}

void STEPModelG_PartSaverWithModelBuilder::VisitEnter (const STEPSchema_ProductDefinition&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnter (theTarget, theIsNew);
}

void STEPModelG_PartSaverWithModelBuilder::VisitLeave (const STEPSchema_ProductDefinition&, const TargetHandle&)
{
    // The builder is not told which target is left, so each leave must match the latest open
    // enter.
    myBuilder.VisitLeave();
}

void STEPModelG_PartSaverWithModelBuilder::VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle& theTarget,
                                                       bool theIsNew)
{
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

void STEPModelG_PartSaverWithModelBuilder::VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

} // namespace internal
} // namespace velto
