#include <STEP_Writer_Private.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPBase_Model.hxx>
#include <STEPModelWG_ProductStructureConverter.hxx>
#include <STEPModelWG_ProductStructureVisitorWithConverter.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEPWM_Formatter.hxx>

#include <functional>

namespace velto {
namespace internal {

STEP_Writer_Private::STEP_Writer_Private()
{
    STEPBase_Helper::InitStatic();
}

STEP_Writer_Private::~STEP_Writer_Private() {}

// =======================================================================
bool STEP_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);

    const std::shared_ptr<STEP_WriterParametersImpl> aParameters =
        std::static_pointer_cast<STEP_WriterParametersImpl> (myParameters.Impl());
    STEPModelWG_ProductStructureConverter aConverter (aParameters);
    aConverter.ProgressStatus() = ProgressStatus();
    if (!aConverter.MapParts (aParts, RWInfo())) {
        return false;
    }
    STEPModelWG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    theModel.Accept (aVisitor);
    myRootBuilder = aConverter.RootBuilder();
    return true;
}

// =======================================================================
bool STEP_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myRootBuilder) {
        return false;
    }
    const Base_UTF16String::StringType& aUnits = thePath.String();
    size_t aSeparator = Base_UTF16String::StringType::npos;
    for (size_t i = 0; i < aUnits.size(); ++i) {
        if (aUnits[i] == '/' || aUnits[i] == '\\') {
            aSeparator = i;
        }
    }
    const Base_UTF16String aFolder (aSeparator == Base_UTF16String::StringType::npos
                                        ? Base_UTF16String::StringType()
                                        : aUnits.substr (0, aSeparator + 1));
    const Base_UTF16String aName (aSeparator == Base_UTF16String::StringType::npos ? aUnits : aUnits.substr (aSeparator + 1));
    myRootBuilder->SetName (aName);

    bool isWritten = true;
    std::function<void (const STEPWG_ModelBuilder&)> aWrite = [&] (const STEPWG_ModelBuilder& theBuilder) {
        if (!isWritten) {
            return;
        }
        {
            STEPWM_Formatter aFormatter (myParameters);
            aFormatter.ProgressStatus() = ProgressStatus();
            const std::shared_ptr<STEPBase_Model> aModel = theBuilder.Build();
            isWritten = aFormatter.Format (*aModel, aFolder + theBuilder.Name());
        }
        for (const std::shared_ptr<STEPWG_ModelBuilder>& aChild : theBuilder.Children()) {
            aWrite (*aChild);
        }
    };
    aWrite (*myRootBuilder);
    return isWritten;
}

bool STEP_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!myRootBuilder || !theStream.good()) {
        return false;
    }
    STEPWM_Formatter aFormatter (myParameters);
    const std::shared_ptr<STEPBase_Model> aModel = myRootBuilder->Build();
    return aFormatter.Format (*aModel, theStream);
}

} // namespace internal
} // namespace velto
