#include <STEPModelG_ProductStructureConverter.hxx>

#include <STEPModelG_BRepRepresentationProvider.hxx>
#include <STEPModelG_BodiesExtractor.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEPModelG_PMITableProvider.hxx>
#include <STEPModelG_PMITableProviderBuilder.hxx>
#include <STEPModelG_PolyRepresentationProvider.hxx>
#include <STEPModelG_PropertyTableProvider.hxx>
#include <STEPG_GeneratorBuilder.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>
#include <STEP_ReaderParameters.hxx>

#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CartesianTransformationOperator3d.hxx>
#include <STEPSchema_FunctionallyDefinedTransformation.hxx>
#include <STEPSchema_ItemDefinedTransformation.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_ProductDefinitionOrReference.hxx>
#include <STEPSchema_RepresentationRelationshipWithTransformation.hxx>
#include <STEPSchema_Transformation.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PMITable.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! Whether every value of the placement can be used: a placement from a
//! file may hold anything.
bool STEPModelG_ProductStructureConverter_IsFinite (const gp_Trsf& theTrsf)
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (!std::isfinite (theTrsf.Value (r, c))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

STEPModelG_ProductStructureConverter::STEPModelG_ProductStructureConverter (ModelG_BaseBuilder&                               theBuilder,
                                                                            const ModelData_Model&                            theModel,
                                                                            const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters,
                                                                            const std::shared_ptr<Base_RWInfo>&               theRWInfo)
    : myBuilder (theBuilder),
      myTargetModel (theModel),
      myParameters (theParameters),
      myRWInfo (theRWInfo),
      myContextAnalyzer (std::make_shared<STEPModelG_ContextAnalyzer>())
{}

std::shared_ptr<STEPG_GeneratorBuilder> STEPModelG_ProductStructureConverter::CreateGeneratorBuilder (const Base_UTF16String& theName,
                                                                                                      double                  theLength,
                                                                                                      double                  theAngle) const
{
    const std::shared_ptr<STEPG_GeneratorBuilder> aBuilder = std::make_shared<STEPG_GeneratorBuilder>();
    aBuilder->myParameters                                 = myParameters;
    aBuilder->myRWInfo                                     = myRWInfo;
    aBuilder->myMessageContext = Base_UTF16String (myBuilder.CurrentPath()) + Base_UTF16String ("/") + theName;
    aBuilder->myLengthCoefficient                          = theLength;
    aBuilder->myAngleCoefficient                           = theAngle;
    return aBuilder;
}

void STEPModelG_ProductStructureConverter::AnalyzeProduct (const Base_UTF16String&                                 theName,
                                                           const STEPSchema_ProductDefinition&                     theProduct,
                                                           std::shared_ptr<STEPModelG_BRepRepresentationProvider>& theBRepProvider,
                                                           std::vector<std::shared_ptr<STEPModelG_PolyRepresentationProvider>>& thePolyProviders,
                                                           ModelData_Appearance&                                   theAppearance)
{
    const STEPModelG_StructuredModel::ShapeList aGroups = myModel->ShapeRepresentations (theProduct);
    if (!aGroups || aGroups->empty()) {
        return;
    }
    const STEPSchema_PresentationStyleAssignment* aCommonStyle = nullptr;
    if (const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myModel->StyledItem (*aGroups->front().myRepresentations.front())) {
        if (!aStyled->styles.empty()) {
            aCommonStyle = aStyled->styles.front().get();
        }
    }
    bool isAllStyled = true;
    for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
        double aLength = 1., anAngle = 1., aTolerance = 1e-7;
        myContextAnalyzer->Get (aGroup.myRepresentations.front()->context_of_items, aLength, anAngle, aTolerance);
        std::pair<STEPModelG_BodiesExtractor::PlacementList, STEPModelG_BodiesExtractor::PlacementList> aPlacements;
        const auto aBodies = STEPModelG_BodiesExtractor::Extract (aGroup, *myParameters, aLength, aPlacements);
        if (aBodies.first.empty() && aBodies.second.empty()) {
            continue;
        }
        for (const auto* aList : { &aBodies.first, &aBodies.second }) {
            for (size_t i = 0; isAllStyled && i < aList->size(); ++i) {
                const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myModel->StyledItem (*(*aList)[i]);
                if (!aStyled || aStyled->styles.empty() || (aCommonStyle && aCommonStyle != aStyled->styles.front().get())) {
                    isAllStyled = false;
                } else if (!aCommonStyle) {
                    aCommonStyle = aStyled->styles.front().get();
                }
            }
        }
        if (!aBodies.first.empty()) {
            if (!theBRepProvider) {
                const std::shared_ptr<STEPG_GeneratorBuilder> aGeneratorBuilder = CreateGeneratorBuilder (theName, aLength, anAngle);
                aGeneratorBuilder->myPrecision = aTolerance * aLength;
                theBRepProvider = std::make_shared<STEPModelG_BRepRepresentationProvider> (*myTargetModel.Impl(), myModel,
                                                                                           aGeneratorBuilder, aTolerance);
            }
            theBRepProvider->myPlacements.resize (theBRepProvider->myBodies.size());
            theBRepProvider->myBodies.insert (theBRepProvider->myBodies.end(), aBodies.first.begin(), aBodies.first.end());
            theBRepProvider->myPlacements.insert (theBRepProvider->myPlacements.end(), aPlacements.first.begin(), aPlacements.first.end());
        }
        if (!aBodies.second.empty()) {
            thePolyProviders.push_back (
                std::make_shared<STEPModelG_PolyRepresentationProvider> (*myTargetModel.Impl(), myModel, myParameters, aLength));
            thePolyProviders.back()->myBodies     = aBodies.second;
            thePolyProviders.back()->myPlacements = aPlacements.second;
        }
    }
    bool hasCommonColor = false;
    if (isAllStyled && aCommonStyle) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (STEPG_Helper::FindAndConvertColor (*aCommonStyle, aColor)) {
            theAppearance.Set (aColor);
            hasCommonColor = true;
        }
    }
    if (theBRepProvider) {
        theBRepProvider->myApplyBodyColors = !hasCommonColor;
    }
    for (const std::shared_ptr<STEPModelG_PolyRepresentationProvider>& aProvider : thePolyProviders) {
        aProvider->myApplyBodyColors = !hasCommonColor;
    }
}

STEPModelG_ProductStructureConverter::TargetHandle STEPModelG_ProductStructureConverter::Map (const STEPSchema_ProductDefinition& theProduct)
{
    const Base_UTF16String                                 aName = STEPModelG_Helper::Name (theProduct);
    std::shared_ptr<STEPModelG_BRepRepresentationProvider> aBRepProvider;
    ModelData_Appearance                                   aPartAppearance;
    ModelData_Appearance                                   aStackAppearance;
    std::vector<std::shared_ptr<STEPModelG_PolyRepresentationProvider>> aPolyProviders;
    AnalyzeProduct (aName, theProduct, aBRepProvider, aPolyProviders, aPartAppearance);
    const bool   hasShape = aBRepProvider || !aPolyProviders.empty();
    TargetHandle anElement;
    auto aMakePart = [&]() {
        TargetHandle aPart = myBuilder.CreatePart (aName);
        if (aBRepProvider) {
            myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_BRepRepresentation::Provider> (aBRepProvider));
        }
        for (const std::shared_ptr<STEPModelG_PolyRepresentationProvider>& aProvider : aPolyProviders) {
            myBuilder.SetProvider (aPart, std::shared_ptr<ModelData_PolyRepresentation::Provider> (aProvider));
        }
        if (!aPartAppearance.IsNull()) {
            myBuilder.SetAppearance (aPart, aPartAppearance);
        }
        return aPart;
    };
    if (myModel->IsAssembly (theProduct)) {
        anElement = myBuilder.CreateAssembly (aName);
        if (hasShape) {
            const TargetHandle aPart = aMakePart();
            ModelData_Assembly anAssembly = static_cast<const ModelData_Assembly&> (anElement->Element());
            anAssembly.AddInstance (aPart->Element(), aName);
        } else {
            aStackAppearance = aPartAppearance;
        }
    } else {
        anElement = aMakePart();
    }
    MapProperties (theProduct, anElement);
    if (myParameters->myReadPMI) {
        MapPMI (theProduct, anElement, aBRepProvider.get());
    }
    myAppearanceStack.push_back (aStackAppearance);
    return anElement;
}

void STEPModelG_ProductStructureConverter::MapProperties (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget) const
{
    const STEPModelG_StructuredModel::PropertyList aProperties = myModel->Properties (theProduct);
    if (!aProperties || aProperties->empty() || theTarget.IsNull()) {
        return;
    }
    ModelData_PropertyTable aTable (ModelData_BaseObject::initialized{});
    aTable.AddProvider (std::make_shared<STEPModelG_PropertyTableProvider> (aProperties, myContextAnalyzer));
    ModelData_SceneGraphElement anElement = theTarget->Element();
    anElement.AddProperties (aTable);
}

void STEPModelG_ProductStructureConverter::MapPMI (const STEPSchema_ProductDefinition&     theProduct,
                                                   const TargetHandle&                     theTarget,
                                                   STEPModelG_BRepRepresentationProvider* theBRepProvider) const
{
    const STEPModelG_StructuredModel::RepresentationList aRepresentations = myModel->DraughtingRepresentations (theProduct);
    if (!aRepresentations || aRepresentations->empty() || theTarget.IsNull()) {
        return;
    }
    double aLength = 1., anAngle = 1., aTolerance = 1e-7;
    myContextAnalyzer->Get (aRepresentations->front()->context_of_items, aLength, anAngle, aTolerance);
    const std::shared_ptr<STEPG_GeneratorBuilder> aBuilder = CreateGeneratorBuilder (STEPModelG_Helper::Name (theProduct), aLength, anAngle);
    const std::shared_ptr<STEPModelG_PMITableProvider> aProvider = STEPModelG_PMITableProviderBuilder::Build (*aRepresentations, *aBuilder);
    if (!aProvider) {
        return;
    }
    aProvider->mySemanticItems      = myModel->SemanticItems (theProduct);
    aProvider->myAnnotationEntities = myModel->myAnnotationList;
    ModelData_PMITable aTable (ModelData_BaseObject::initialized{});
    aTable.AddProvider (aProvider);
    if (theBRepProvider && !myModel->myAssociations.empty()) {
        theBRepProvider->myPMIContext = aProvider->CreatePMIContext (aTable);
    }
    ModelData_SceneGraphElement anElement = theTarget->Element();
    anElement.AddPMI (aTable);
}

void STEPModelG_ProductStructureConverter::VisitEnter (const STEPSchema_ProductDefinition&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnter (theTarget, theIsNew);
    if (!theIsNew) {
        myAppearanceStack.push_back (ModelData_Appearance());
    }
}

void STEPModelG_ProductStructureConverter::VisitLeave (const STEPSchema_ProductDefinition&, const TargetHandle&)
{
    myBuilder.VisitLeave();
    if (!myAppearanceStack.empty()) {
        myAppearanceStack.pop_back();
    }
}

STEPModelG_ProductStructureConverter::TargetHandle
STEPModelG_ProductStructureConverter::Map (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence)
{
    TargetHandle anInstance = myBuilder.CreateInstance (STEPModelG_Helper::Name (theOccurrence));
    gp_Trsf      aTrsf;
    if (ComputeTransformation (theOccurrence, aTrsf)) {
        myBuilder.SetTransformation (anInstance, aTrsf);
    }
    const ModelData_Appearance anOccurrenceAppearance = OccurrenceAppearance (theOccurrence);
    if (!anOccurrenceAppearance.IsNull()) {
        myBuilder.SetAppearance (anInstance, anOccurrenceAppearance);
    } else if (!myAppearanceStack.empty() && !myAppearanceStack.back().IsNull()) {
        myBuilder.SetAppearance (anInstance, myAppearanceStack.back());
    }
    return anInstance;
}

void STEPModelG_ProductStructureConverter::VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle& theTarget, bool theIsNew)
{
    myBuilder.VisitEnterInstance (theTarget, theIsNew);
}

void STEPModelG_ProductStructureConverter::VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle&)
{
    myBuilder.VisitLeaveInstance();
}

ModelData_Appearance STEPModelG_ProductStructureConverter::OccurrenceAppearance (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence) const
{
    ModelData_Appearance anAppearance;
    const STEPModelG_StructuredModel::StyledItemList aStyledItems = myModel->OccurrenceStyledItems (theOccurrence);
    if (!aStyledItems) {
        return anAppearance;
    }
    // The model colours an occurrence as a whole: the first colour is taken
    // for it, and other colours of its bodies are said to be lost.
    bool            isFound = false;
    ModelData_Color aFirst (0.f, 0.f, 0.f, 1.f);
    for (const boost::intrusive_ptr<STEPSchema_StyledItem>& aStyled : *aStyledItems) {
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        if (!aStyled || !STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
            continue;
        }
        if (!isFound) {
            aFirst  = aColor;
            isFound = true;
            anAppearance.Set (aColor);
        } else if (!(aColor == aFirst)) {
            VELTO_LOG_WARNING ("STEP occurrence styled in several colours: the occurrence takes the first");
            break;
        }
    }
    return anAppearance;
}

bool STEPModelG_ProductStructureConverter::ComputeTransformation (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence,
                                                                  gp_Trsf&                                      theTrsf) const
{
    const boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship> aRelationship = myModel->Relationship (theOccurrence);
    if (!aRelationship) {
        return false;
    }
    const STEPSchema_RepresentationRelationshipWithTransformation* aWithTrsf = nullptr;
    for (const P21Schema_EntityPtr& aPart : aRelationship->Parts()) {
        if ((aWithTrsf = dynamic_cast<const STEPSchema_RepresentationRelationshipWithTransformation*> (aPart.get()))) {
            break;
        }
    }
    if (!aWithTrsf) {
        return false;
    }
    if (!aRelationship->rep_1 || !aRelationship->rep_2) {
        return false;
    }
    const boost::intrusive_ptr<STEPSchema_ProductDefinition> aChild = theOccurrence.related_product_definition.ProductDefinition();
    if (!aChild) {
        return false;
    }
    const STEPModelG_StructuredModel::ShapeList aGroups = myModel->ShapeRepresentations (*aChild);
    if (!aGroups || aGroups->empty()) {
        return false;
    }
    const bool   isChildFirst = aRelationship->rep_1.get() == aGroups->front().myRepresentations.front().get();
    const double aK1          = myContextAnalyzer->LengthCoef (aRelationship->rep_1->context_of_items);
    const double aK2          = myContextAnalyzer->LengthCoef (aRelationship->rep_2->context_of_items);
    if (const boost::intrusive_ptr<STEPSchema_FunctionallyDefinedTransformation> aFunctional =
            aWithTrsf->transformation_operator.FunctionallyDefinedTransformation()) {
        // An operator maps the child's coordinates into the parent's, in the
        // parent's units.
        const STEPSchema_CartesianTransformationOperator3d* anOperator =
            dynamic_cast<const STEPSchema_CartesianTransformationOperator3d*> (aFunctional.get());
        double aScale = 1.;
        if (!anOperator || !STEPGGeom_Helper::CreateTransformation (*anOperator, isChildFirst ? aK2 : aK1, theTrsf, aScale)) {
            VELTO_LOG_WARNING ("STEP placement by an unusable transformation operator: the instance is not moved");
            return false;
        }
        if (std::abs (aScale - 1.) > 1e-12) {
            VELTO_LOG_WARNING ("STEP placement with a scaled transformation: the scale is not applied");
        }
        if (!isChildFirst) {
            theTrsf.Invert();
        }
    } else {
        const boost::intrusive_ptr<STEPSchema_ItemDefinedTransformation> anItemTrsf =
            aWithTrsf->transformation_operator.ItemDefinedTransformation();
        if (!anItemTrsf) {
            return false;
        }
        const STEPSchema_Axis2Placement3d* aFrom = dynamic_cast<const STEPSchema_Axis2Placement3d*> (anItemTrsf->transform_item_1.get());
        const STEPSchema_Axis2Placement3d* aTo   = dynamic_cast<const STEPSchema_Axis2Placement3d*> (anItemTrsf->transform_item_2.get());
        if (!aFrom || !aTo || !STEPGGeom_Helper::IsValid (*aFrom) || !STEPGGeom_Helper::IsValid (*aTo)) {
            return false;
        }
        bool isDegenerate1 = false, isDegenerate2 = false;
        STEPGGeom_Helper::ConvertAxis3D (*aFrom, aK1, isDegenerate1);
        STEPGGeom_Helper::ConvertAxis3D (*aTo, aK2, isDegenerate2);
        if (isDegenerate1 || isDegenerate2) {
            VELTO_LOG_WARNING ("STEP placement with an axis parallel to its reference direction: the instance is not moved");
            return false;
        }
        if (isChildFirst) {
            theTrsf = STEPGGeom_Helper::CreateTransformation (*aFrom, aK1, *aTo, aK2);
        } else {
            theTrsf = STEPGGeom_Helper::CreateTransformation (*aTo, aK2, *aFrom, aK1);
        }
    }
    if (!STEPModelG_ProductStructureConverter_IsFinite (theTrsf)) {
        theTrsf = gp_Trsf();
        return false;
    }
    return !Algo_Transform::IsIdentity (theTrsf);
}

} // namespace internal
} // namespace velto
