#include <STEPModelWG_ProductStructureConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverter.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPModelWG_PropertyTableConverter.hxx>
#include <ModelData_PropertyTable.hxx>
#include <STEPSchema_GeneralProperty.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_ApplicationProtocolDefinition.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_ContextDependentShapeRepresentation.hxx>
#include <STEPSchema_GeometricRepresentationContext.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_ItemDefinedTransformation.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_RepresentationRelationshipWithTransformation.hxx>
#include <STEPSchema_ShapeRepresentationRelationship.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWG_Helper.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEP_WriterParameters.hxx>

#include <tbb/parallel_for.h>

#include <string>

namespace velto {
namespace internal {

// =======================================================================
STEPModelWG_ProductStructureConverter::STEPModelWG_ProductStructureConverter (
    const std::shared_ptr<STEP_WriterParametersImpl>& theParameters)
: myContexts (*theParameters), myParameters (theParameters), myInstanceCounter (0)
{
    myRootBuilder = CreateNewModel (Base_UTF16String ("master.stp"));
    myModelStack.push_back (myRootBuilder);
}

STEPModelWG_ProductStructureConverter::~STEPModelWG_ProductStructureConverter() {}

std::shared_ptr<STEPWG_ModelBuilder> STEPModelWG_ProductStructureConverter::CreateNewModel (const Base_UTF16String& theName) const
{
    std::shared_ptr<STEPWG_ModelBuilder> aBuilder = std::make_shared<STEPWG_ModelBuilder> (theName);
    aBuilder->RootEntities().push_back (myContexts.ApplicationProtocolDefinition);
    return aBuilder;
}

// =======================================================================
bool STEPModelWG_ProductStructureConverter::MapParts (const PartList& theParts, const std::shared_ptr<Base_RWInfo>& theRWInfo)
{
    myRWInfo = theRWInfo;
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (theParts.size()));

    auto aPartStep = [&] (size_t theIndex) {
        if (myStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope     aPartScope (aScope, 1.f);
        const Base_UTF16String aName (theParts[theIndex].second);
        std::shared_ptr<STEPModelWG_PartConverterContext> aContext = std::make_shared<STEPModelWG_PartConverterContext> (
            myContexts.GeometricContext, myContexts.UnitContext, aName, myParameters, theRWInfo);
        ModelData_Part            aPart = theParts[theIndex].first;
        STEPModelWG_PartConverter aConverter (Base_ProgressStatus(), aPart, aContext);
        aConverter.Convert();
        std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
            MapProduct (aPart, aConverter.ShapeRepresentations(), aContext->RepresentationContext);
        for (const auto& aRelationship : aConverter.Relationships()) {
            aResult->Entities.push_back (aRelationship);
        }
        for (const auto& anEntity : aConverter.PresentationEntities()) {
            aResult->Entities.push_back (anEntity);
        }
        myPartResults.insert (std::make_pair (aPart, aResult));
    };
    if (theParts.size() >= 2 && myParameters->myConcurrency) {
        tbb::task_group_context aGroup;
        tbb::parallel_for (size_t (0), theParts.size(), size_t (1), aPartStep, tbb::simple_partitioner(), aGroup);
    } else {
        for (size_t i = 0; i < theParts.size(); ++i) {
            aPartStep (i);
        }
    }
    return myPartResults.size() == theParts.size();
}

// =======================================================================
std::shared_ptr<STEPModelWG_ProductConversionResult> STEPModelWG_ProductStructureConverter::MapProduct (
    const ModelData_SceneGraphElement&                            theElement,
    const ShapeRepresentationList&                                theRepresentations,
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext)
{
    const bool isPart = theElement.TypeId() == ModelData_Part::GetTypeId();
    boost::intrusive_ptr<STEPSchema_ProductDefinition>      aDefinition = make_intrusive<STEPSchema_ProductDefinition>();
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> aDefShape;
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation>    aMain;
    STEPModelWG_Helper::EntityList aShapeList, aProductList;
    STEPModelWG_Helper::ShapeRepresentationList aRepresentations (theRepresentations.begin(), theRepresentations.end());
    STEPModelWG_Helper::CreateProductInfrastructure (STEPWG_Helper::UTF16ToString (theElement.Name()),
                                                     STEPSchema_String (isPart ? "part" : "assembly"), aRepresentations, myContexts,
                                                     aDefShape, aDefinition, aMain, aShapeList, aProductList);
    ConvertPropertyTable (theElement, aDefShape, theContext, aProductList);
    std::shared_ptr<STEPModelWG_ProductConversionResult> aResult = std::make_shared<STEPModelWG_ProductConversionResult>();
    aResult->Entities.assign (aShapeList.begin(), aShapeList.end());
    aResult->Entities.insert (aResult->Entities.end(), aProductList.begin(), aProductList.end());
    aResult->ProductDefinition   = aDefinition;
    aResult->ShapeRepresentation = aMain;
    return aResult;
}

// =======================================================================
void STEPModelWG_ProductStructureConverter::InitUnits() const
{
    // Parts of several threads may ask at once; the lock is short.
    tbb::spin_mutex::scoped_lock aLock (myUnitsMutex);
    if (!myUnits) {
        myUnits = std::make_shared<STEPWG_Helper::UnitsPack> (myContexts.UnitContext->units.front().NamedUnit());
    }
}

void STEPModelWG_ProductStructureConverter::ConvertPropertyTable (const ModelData_SceneGraphElement&                            theElement,
                                                                  const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
                                                                  const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext,
                                                                  STEPModelWG_Helper::EntityList&                              theEntities) const
{
    const ModelData_PropertyTable aTable = theElement.Properties();
    if (aTable.IsNull()) {
        return;
    }
    InitUnits();
    STEPModelWG_PropertyTableConverter aConverter (theDefShape, theContext, myUnits, myParameters);
    aTable.Accept (aConverter);
    theEntities.insert (theEntities.end(), aConverter.Entities().begin(), aConverter.Entities().end());
    for (const auto& aGeneral : aConverter.GeneralProperties()) {
        theEntities.push_back (aGeneral.second);
    }
}

// =======================================================================
STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Part& thePart)
{
    const PartResultMap::const_iterator anIt = myPartResults.find (thePart);
    return anIt != myPartResults.end() ? anIt->second : ResultPtr();
}

STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Assembly& theAssembly)
{
    boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> aContext = make_intrusive<STEPSchema_CombinedRepresentationContext>();
    aContext->Parts().push_back (myContexts.GeometricContext);
    aContext->Parts().push_back (myContexts.UnitContext);
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = make_intrusive<STEPSchema_ShapeRepresentation>();
    aRep->context_of_items = aContext;
    return MapProduct (theAssembly, ShapeRepresentationList (1, aRep), aContext);
}

STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Instance& theInstance)
{
    if (theInstance.Reference().IsNull()) {
        return ResultPtr();
    }
    const STEPSchema_String aName = STEPWG_Helper::UTF16ToString (theInstance.Name());
    boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> anOccurrence = make_intrusive<STEPSchema_NextAssemblyUsageOccurrence>();
    // std::to_string ignores the global locale: ids keep plain digits.
    anOccurrence->id          = STEPSchema_String (("instance_" + std::to_string (++myInstanceCounter)).c_str());
    anOccurrence->name        = aName;
    anOccurrence->description = aName;

    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aPlacement = STEPWGGeom_Helper::DefaultAxis (false);
    if (theInstance.HasTransformation()) {
        const gp_Trsf& aTrsf = theInstance.Transformation();
        if (!Algo_Transform::IsIdentity (aTrsf)) {
            const gp_Pnt anOrigin = gp_Pnt (0., 0., 0.).Transformed (aTrsf);
            const gp_Dir aX       = gp_Dir (1., 0., 0.).Transformed (aTrsf);
            const gp_Dir aY       = gp_Dir (0., 1., 0.).Transformed (aTrsf);
            if (aTrsf.IsNegative() || std::abs (std::abs (aTrsf.ScaleFactor()) - 1.0) > 1e-12) {
                // A placement is a rigid frame: mirroring and scaling cannot
                // be written and would be lost without a word.
                if (myRWInfo) {
                    myRWInfo->myWarningCount.fetch_add (1);
                }
                VELTO_LOG_WARNING ("Instance " << theInstance.Name().ToUTF8().Data()
                                               << ": mirroring or scaling placement written as a rotation");
            }
            const gp_Ax2 aFrame (anOrigin, gp_Dir (aX.Crossed (aY)), aX);
            aPlacement = STEPWGGeom_Helper::ConvertAxis (aFrame, myParameters->UnitCoef());
            if (!myPlacementStack.empty()) {
                myPlacementStack.back().push_back (aPlacement);
            }
        }
    }
    boost::intrusive_ptr<STEPSchema_ItemDefinedTransformation> aTransformation = make_intrusive<STEPSchema_ItemDefinedTransformation>();
    aTransformation->transform_item_1 = STEPWGGeom_Helper::DefaultAxis (false);
    aTransformation->transform_item_2 = aPlacement;

    boost::intrusive_ptr<STEPSchema_CombinedShapeRepresentationRelationship> aRelationship =
        make_intrusive<STEPSchema_CombinedShapeRepresentationRelationship>();
    boost::intrusive_ptr<STEPSchema_RepresentationRelationshipWithTransformation> aWithTransformation =
        make_intrusive<STEPSchema_RepresentationRelationshipWithTransformation>();
    aWithTransformation->transformation_operator.myEntity = aTransformation;
    aRelationship->Parts().push_back (aWithTransformation);

    boost::intrusive_ptr<STEPSchema_ContextDependentShapeRepresentation> aDependent =
        make_intrusive<STEPSchema_ContextDependentShapeRepresentation>();
    aDependent->representation_relation      = aRelationship;
    aDependent->represented_product_relation = STEPModelWG_Helper::CreateProductDefShape (anOccurrence);

    std::shared_ptr<STEPModelWG_InstanceConversionResult> aResult = std::make_shared<STEPModelWG_InstanceConversionResult>();
    aResult->Entities.push_back (aDependent);
    aResult->Occurrence   = anOccurrence;
    aResult->Relationship = aRelationship;
    return aResult;
}

// =======================================================================
void STEPModelWG_ProductStructureConverter::AddToCurrentModel (const STEPModelWG_BaseConversionResult& theResult)
{
    STEPWG_ModelBuilder::EntityList& aRoots = myModelStack.back()->RootEntities();
    aRoots.insert (aRoots.end(), theResult.Entities.begin(), theResult.Entities.end());
}

void STEPModelWG_ProductStructureConverter::Visit (const std::shared_ptr<STEPModelWG_ProductConversionResult>& theResult, bool theIsNew)
{
    if (myCurrentInstance) {
        myCurrentInstance->Occurrence->related_product_definition.myEntity = theResult->ProductDefinition;
        myCurrentInstance->Relationship->rep_1                             = theResult->ShapeRepresentation;
    }
    if (!theIsNew) {
        return;
    }
    myModelStack.push_back (myModelStack.back());
    AddToCurrentModel (*theResult);
}

void STEPModelWG_ProductStructureConverter::operator() (const ModelData_Part&, const ResultPtr& theResult, bool theIsNew)
{
    // A part the filter left out has no result: it is not written.
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (theResult);
    if (!aResult) {
        return;
    }
    Visit (aResult, theIsNew);
    if (theIsNew) {
        myModelStack.pop_back();
    }
}

void STEPModelWG_ProductStructureConverter::VisitEnter (const ModelData_Assembly&, const ResultPtr& theResult, bool theIsNew)
{
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (theResult);
    Visit (aResult, theIsNew);
    if (theIsNew) {
        myPlacementStack.emplace_back();
        myAssemblyStack.push_back (aResult);
    }
}

void STEPModelWG_ProductStructureConverter::VisitLeave (const ModelData_Assembly&, const ResultPtr& theResult)
{
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (theResult);
    if (!aResult->ShapeRepresentation->items.empty()) {
        return;
    }
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_RepresentationItem>>& anItems = aResult->ShapeRepresentation->items;
    anItems.push_back (STEPWGGeom_Helper::DefaultAxis (false));
    anItems.insert (anItems.end(), myPlacementStack.back().begin(), myPlacementStack.back().end());
    myModelStack.pop_back();
    myPlacementStack.pop_back();
    myAssemblyStack.pop_back();
}

void STEPModelWG_ProductStructureConverter::VisitEnter (const ModelData_Instance&, const ResultPtr& theResult, bool theIsNew)
{
    const std::shared_ptr<STEPModelWG_InstanceConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_InstanceConversionResult> (theResult);
    if (!aResult || myAssemblyStack.empty()) {
        return;
    }
    myCurrentInstance = aResult;
    if (theIsNew) {
        AddToCurrentModel (*aResult);
    }
    const std::shared_ptr<STEPModelWG_ProductConversionResult>& aParent = myAssemblyStack.back();
    aResult->Occurrence->relating_product_definition.myEntity = aParent->ProductDefinition;
    aResult->Relationship->rep_2                              = aParent->ShapeRepresentation;
}

void STEPModelWG_ProductStructureConverter::VisitLeave (const ModelData_Instance&, const ResultPtr&)
{
    myCurrentInstance.reset();
}

} // namespace internal
} // namespace velto
