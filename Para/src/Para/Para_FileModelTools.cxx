#include <Para_FileModelTools.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ParaBase_Model.hxx>
#include <ParaModelXDEG_PartSaverWithModelBuilder.hxx>
#include <ParaModelXDEG_ProductStructureVisitorWithMapper.hxx>

namespace velto {

ModelData_Model Para_FileModelTools::SavePerPart (const Base_UTF16String& theDirectory) const
{
    ModelData_Model aResult ((Base_UTF16String()));
    if (!myImpl || !myImpl->myModel) {
        return aResult;
    }
    internal::ParaModelXDEG_PartSaverWithModelBuilder aMapper (aResult, myImpl->myModel, myImpl->myRWInfo, theDirectory);
    internal::ParaModelXDEG_ProductStructureVisitorWithMapper<internal::ParaModelXDEG_PartSaverWithModelBuilder> aVisitor (aMapper);
    myImpl->myModel->Accept (aVisitor);
    return aResult;
}

} // namespace velto
