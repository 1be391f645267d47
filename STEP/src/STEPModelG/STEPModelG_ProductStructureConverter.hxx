#ifndef _STEPModelG_ProductStructureConverter_HeaderFile
#define _STEPModelG_ProductStructureConverter_HeaderFile

#include <STEPModelG_BodiesExtractor.hxx>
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
#include <unordered_map>
#include <tuple>
#include <unordered_set>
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
//!
//! A representation that MAPPED_ITEMs map becomes one element of its own,
//! made once and placed by every mapping as an instance: a product whose
//! shape holds mapped items is an assembly of its own bodies' part and
//! those instances. Representations mapped into themselves or nested
//! deeper than a bound are left out with a warning.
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

    //! The placement of an occurrence by the mapped item of its own shape
    //! (STEPModelG_StructuredModel::OccurrenceMappedItem), as
    //! ComputeTransformation answers.
    bool ComputeMappedTransformation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, gp_Trsf& theTrsf) const;

    //! One WARNING per kind of what the file marks invisible beside its
    //! layers in theModels (the file's and those of the files it refers to),
    //! with the number and the first one's name: occurrences met so
    //! far (an INVISIBILITY lists a styled item of their context), bodies and
    //! faces (it lists their styled item) and representations. The model has
    //! no hidden instance, body or face, so they are read as shown. Nothing
    //! for a kind that has none.
    void TellInvisible (const std::vector<std::shared_ptr<STEPModelG_StructuredModel>>& theModels) const;

    //! Puts the instances made of mapped items on the layers of theModel
    //! that are assigned to those items; called once the layers are made.
    void ConvertMappedLayers (const ModelData_Model& theModel) const;

    std::shared_ptr<STEPModelG_StructuredModel> myModel;

private:
    //! A mapped item with the length factor of the context it stands in.
    typedef std::vector<std::pair<boost::intrusive_ptr<STEPSchema_MappedItem>, double>> MappedItems;

    //! What the shape groups of a product or a mapped representation give.
    struct Shape
    {
        std::shared_ptr<STEPModelG_BRepRepresentationProvider>              BRepProvider;
        std::vector<std::shared_ptr<STEPModelG_PolyRepresentationProvider>> PolyProviders;
        ModelData_Appearance                                                Appearance;
        MappedItems                                                         Mapped;

        bool HasBodies() const { return BRepProvider || !PolyProviders.empty(); }
    };

    void AnalyzeGroups (const Base_UTF16String& theName, const Base_UTF16String& theContext,
                        const std::vector<STEPModelG_ProductShapeRepresentation>& theGroups, Shape& theShape);

    //! One ERROR per representation of theGroups that lists items of types
    //! the reader does not know (kept as they stand, read as nothing): the
    //! bodies theProduct loses, by number and type. theHasShape: whether the
    //! product keeps anything to show.
    void TellUnknownItems (const STEPSchema_ProductDefinition& theProduct, const Base_UTF16String& theName,
                           const std::vector<STEPModelG_ProductShapeRepresentation>& theGroups, bool theHasShape) const;

    //! A new part with theShape's providers and appearance.
    TargetHandle MakePart (const Base_UTF16String& theName, const Shape& theShape);

    //! The element of a mapped representation, made on first use; null when
    //! it gives nothing to show.
    TargetHandle MapRepresentation (const STEPSchema_ShapeRepresentation& theRepresentation, const Base_UTF16String& theContext);

    //! Adds an instance of each mapped item's representation to theTarget's
    //! assembly, placed by the mapping; the default appearance goes to
    //! instances of elements that have none.
    void AddMappedInstances (const MappedItems& theItems, const TargetHandle& theTarget, const Base_UTF16String& theContext,
                             const ModelData_Appearance& theDefault);

    std::shared_ptr<STEPG_GeneratorBuilder> CreateGeneratorBuilder (const Base_UTF16String& theContext,
                                                                    const Base_UTF16String& theName,
                                                                    double                  theLength,
                                                                    double                  theAngle) const;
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
    std::unordered_set<const STEPSchema_NextAssemblyUsageOccurrence*> myInvisible;
    Base_UTF16String                            myFirstInvisible;
    std::unordered_map<const STEPSchema_Representation*, TargetHandle> myMappedElements;
    std::unordered_set<const STEPSchema_Representation*>               myMappedPath;
    //! Each instance made of a mapped item, with the item and its file's model.
    std::vector<std::tuple<ModelData_Instance, boost::intrusive_ptr<STEPSchema_MappedItem>, std::shared_ptr<STEPModelG_StructuredModel>>>
      myMappedInstances;
};

} // namespace internal
} // namespace velto

#endif
