/*
 * Turns a model into a kept model builder and serialises that builder on demand. Transfer lists
 * the parts, maps them, then walks the product structure with the same converter and takes the
 * builder from it. Both WriteFile overloads build a model from the kept builder and hand it to a
 * formatter, so they need an earlier successful Transfer. The options object is shared by all
 * three calls and read as each one runs.
 */
#include <IFC_Writer_Private.hxx>

#include <Base_Helper.hxx>

#include <IFCBase_Helper.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_ProductStructureConverter.hxx>
#include <IFCModelWG_ProductStructureVisitorWithConverter.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {
namespace internal {

IFC_Writer_Private::IFC_Writer_Private()
{
    IFCBase_Helper::InitStatic();
}

IFC_Writer_Private::~IFC_Writer_Private() = default;

bool IFC_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
    // The downcast holds because the constructor of IFC_WriterParameters creates this type; the
    // converter shares the options object instead of getting a copy.
    const std::shared_ptr<IFC_WriterParametersImpl> aParameters =
        std::static_pointer_cast<IFC_WriterParametersImpl> (myParameters.Impl());
    IFCModelWG_ProductStructureConverter aConverter (aParameters);
    if (!aConverter.MapParts (aParts, RWInfo())) {
        return false;
    }
    IFCModelWG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    theModel.Accept (aVisitor);
    // Replaced only after the mapping has succeeded and the walk is done, so the early return
    // above leaves the earlier builder untouched.
    myModelBuilder = aConverter.TakeModelBuilder();
    return true;
}

bool IFC_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModelBuilder) {
        return false;
    }
    Base_UTF16String aFolder, aName;
    Base_Helper::FileDir (thePath, aFolder);
    Base_Helper::FileName (thePath, aName);
    // A path without a file name is refused here, before a model is built.
    if (aName.IsEmpty()) {
        return false;
    }
    myModelBuilder->SetName (aName);
    IFCWM_Formatter aFormatter (myParameters);
    aFormatter.ProgressStatus() = ProgressStatus();
    const std::shared_ptr<IFCBase_Model> aModel = myModelBuilder->Build (myParameters.Impl()->myDeterministicWrite);
    // Folder and name are joined by plain concatenation, so the folder has to keep its trailing
    // separator.
    return aFormatter.Format (*aModel, aFolder + aName);
}

bool IFC_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!myModelBuilder || theStream.fail()) {
        return false;
    }
    IFCWM_Formatter aFormatter (myParameters);
    const std::shared_ptr<IFCBase_Model> aModel = myModelBuilder->Build (myParameters.Impl()->myDeterministicWrite);
    return aFormatter.Format (*aModel, theStream);
}

} // namespace internal
} // namespace velto
