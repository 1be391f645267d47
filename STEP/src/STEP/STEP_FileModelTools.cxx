/*
 * Walks the product structure kept from a read file with a part saver, which writes into a folder
 * and builds a second model through a model builder.
 */
#include <STEP_FileModelTools.hxx>

#include <STEP_FileModelToolsImpl.hxx>
#include <STEPModelG_PartSaverWithModelBuilder.hxx>
#include <STEPModelG_ProductStructureVisitorWithMapper.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <ModelG_ModelBuilder.hxx>

namespace velto {

STEP_FileModelTools::STEP_FileModelTools (const std::shared_ptr<internal::STEP_FileModelToolsImpl>& theImpl)
    : myImpl (theImpl)
{}

ModelData_Model STEP_FileModelTools::SavePerPart (const Base_UTF16String& theDirectory) const
{
    ModelData_Model aResult ((Base_UTF16String()));
    if (!myImpl || !myImpl->myModel) {
        return aResult;
    }
    internal::ModelG_ModelBuilder                       aBuilder (aResult);
    internal::STEPModelG_PartSaverWithModelBuilder      aSaver (aBuilder, theDirectory);
    // The walk gets the folder of the file that was read, while theDirectory goes only to the
    // saver, so source and target folders stay apart.
    internal::STEPModelG_ProductStructureVisitorWithMapper<internal::STEPModelG_PartSaverWithModelBuilder> aWalk (
        aSaver, myImpl->myFileDirectory, myImpl->myParameters, myImpl->myModel);
    myImpl->myModel->Accept (aWalk);
    return aResult;
}

} // namespace velto
