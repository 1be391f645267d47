#ifndef _STEPModelG_ProductStructureConverter_HeaderFile
#define _STEPModelG_ProductStructureConverter_HeaderFile

#include <STEPModelG_ContextAnalyzer.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <Base_RWInfo.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_BaseBuilder.hxx>

#include <gp_Trsf.hxx>

#include <deque>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEPG_GeneratorBuilder;
class STEPModelG_BRepRepresentationProvider;
class STEPModelG_PolyRepresentationProvider;
class STEP_ReaderParametersImpl;

//! Makes the scene graph of a read file as the product structure walk
//! offers its products and occurrences: assemblies, parts and instances
//! with names, placements and colours, parts with their lazy providers.
class VELTO_EXPORT STEPModelG_ProductStructureConverter
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    STEPModelG_ProductStructureConverter (ModelG_BaseBuilder&                               theBuilder,
                                          const ModelData_Model&                            theModel,
                                          const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters,
                                          const std::shared_ptr<Base_RWInfo>&               theRWInfo);

    TargetHandle Map (const STEPSchema_ProductDefinition& theProduct);
    TargetHandle Map (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence);
    void VisitEnter (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget);
    void VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, const TargetHandle& theTarget);

    //! The placement of the occurrence's product in its parent; false when
    //! it has none other than the identity.
    //! The colour the file's occurrence styles give an occurrence; null when
    //! they give none.
    ModelData_Appearance OccurrenceAppearance (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const;
    bool ComputeTransformation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, gp_Trsf& theTrsf) const;

    std::shared_ptr<STEPModelG_StructuredModel> myModel;

private:
    void AnalyzeProduct (const Base_UTF16String&                                 theName,
                         const STEPSchema_ProductDefinition&                     theProduct,
                         std::shared_ptr<STEPModelG_BRepRepresentationProvider>& theBRepProvider,
                         std::vector<std::shared_ptr<STEPModelG_PolyRepresentationProvider>>& thePolyProviders,
                         ModelData_Appearance&                                   theAppearance);
    std::shared_ptr<STEPG_GeneratorBuilder> CreateGeneratorBuilder (const Base_UTF16String& theName, double theLength, double theAngle) const;
    void MapProperties (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget) const;
    void MapPMI (const STEPSchema_ProductDefinition&     theProduct,
                 const TargetHandle&                     theTarget,
                 STEPModelG_BRepRepresentationProvider* theBRepProvider) const;

    ModelG_BaseBuilder&                         myBuilder;
    ModelData_Model                             myTargetModel;
    std::shared_ptr<STEP_ReaderParametersImpl>  myParameters;
    std::shared_ptr<Base_RWInfo>                myRWInfo;
    std::shared_ptr<STEPModelG_ContextAnalyzer> myContextAnalyzer;
    std::deque<ModelData_Appearance>            myAppearanceStack;
};

} // namespace internal
} // namespace velto

#endif
