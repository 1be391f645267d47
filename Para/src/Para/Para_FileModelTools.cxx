#include <Para_FileModelTools.hxx>

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ParaBase_Model.hxx>
#include <ParaModelXDEG_PartSaverWithModelBuilder.hxx>
#include <ParaModelXDEG_ProductStructureVisitorWithMapper.hxx>

#include <Standard_Failure.hxx>

#include <exception>

namespace velto {

ModelData_Model Para_FileModelTools::SavePerPart (const Base_UTF16String& theDirectory) const
{
    ModelData_Model aResult ((Base_UTF16String()));
    if (!myImpl || !myImpl->myModel) {
        return aResult;
    }
    try {
        internal::ParaModelXDEG_PartSaverWithModelBuilder aMapper (aResult, myImpl->myModel, myImpl->myRWInfo, theDirectory);
        internal::ParaModelXDEG_ProductStructureVisitorWithMapper<internal::ParaModelXDEG_PartSaverWithModelBuilder> aVisitor (aMapper);
        myImpl->myModel->Accept (aVisitor);
    } catch (const Standard_Failure& anError) {
        // A damaged file's structure (a part placed inside a part): what
        // was saved stays, the caller learns why the rest is missing.
        VELTO_LOG_ERROR ("Saving the parts stopped: " << anError.GetMessageString());
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Saving the parts stopped: " << anError.what());
    }
    return aResult;
}

} // namespace velto
