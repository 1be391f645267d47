/*
 * Writes each product that is not an assembly to a file while the walk maps it, and returns null
 * targets.
 */
#include <STEPModelG_PartSaver.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <STEPSchema_ProductDefinition.hxx>

namespace velto {
namespace internal {

STEPModelG_PartSaver::STEPModelG_PartSaver (const Base_UTF16String& theDirectory) : myHelper (theDirectory)
{}

STEPModelG_PartSaver::TargetHandle STEPModelG_PartSaver::Map (const STEPSchema_ProductDefinition& theProduct)
{
    // Nothing is written until myModel is set. The name is taken before saving, so a part without
    // shapes still uses one up.
    if (myModel && !myModel->IsAssembly (theProduct)) {
        const Base_UTF16String aPath = myHelper.GetFileName (STEPModelG_Helper::Name (theProduct));
        myHelper.SavePart (boost::intrusive_ptr<STEPSchema_ProductDefinition> (const_cast<STEPSchema_ProductDefinition*> (&theProduct)),
                           aPath, myModel);
    }
    return TargetHandle();
}

} // namespace internal
} // namespace velto
