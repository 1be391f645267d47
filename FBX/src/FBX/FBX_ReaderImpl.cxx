#include <FBX_ReaderImpl.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

FBX_ReaderImpl::FBX_ReaderImpl()
{}

FBX_ReaderImpl::~FBX_ReaderImpl()
{}

bool FBX_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    FBXRM_Parser                         aParser (myProgressStatus, myParameters.Impl()->myConcurrency);
    const std::shared_ptr<FBXBase_Model> aModel = aParser.Parse (thePath);
    if (!aModel) {
        return false;
    }
    myModel = aModel;
    return true;
}

double FBX_ReaderImpl::LengthFactor (const FBXBase_Model& theModel, const FBX_ReaderParameters& theParameters)
{
    const FBXBase_GlobalSettings& aSettings = theModel.GlobalSettings();
    const double                  aCentimetres =
        aSettings.HasUnitScaleFactor() || !aSettings.HasOriginalUnitScaleFactor() ? aSettings.UnitScaleFactor()
                                                                                  : aSettings.OriginalUnitScaleFactor();
    return aCentimetres * theParameters.LengthCoefficient();
}

bool FBX_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (!myModel) {
        return false;
    }
    const double             aFactor = LengthFactor (*myModel, myParameters);
    const FBXBase_AxisSystem aTarget = FBXBase_AxisSystem::YUpRightHanded();
    if (myModel->GlobalSettings().GetAxisSystem() != aTarget) {
        aTarget.ConvertScene (*myModel);
    }
    ModelData_Assembly aRoot;
    if (!ConvertScene (aFactor, aRoot)) {
        return false;
    }
    // Several imports fill one model: the scene joins what is there.
    theModel.AddRoot (aRoot);
    return true;
}

bool FBX_ReaderImpl::ConvertScene (double, ModelData_Assembly&)
{
    VELTO_LOG_ERROR ("FBX: FBX scenes cannot be converted into models yet");
    return false;
}

} // namespace internal
} // namespace velto
