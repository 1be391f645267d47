/*
 * Turns parts, assemblies and instances into STEP product entities and distributes them over one
 * or several output models. MapParts has to run first: it converts the parts, on several threads
 * if allowed, and stores results that the Map overload for parts only looks up. The other Map
 * overloads build the entities of assemblies and instances with some references still open. The
 * visit methods, called around a node's children, fill these in through the current instance and
 * the assembly stack, and add the entities to the model on top of the model stack.
 */
#include <STEPModelWG_ProductStructureConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_CancellationLink.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <STEPModelWG_ExternalReference.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPSchema_AppliedDocumentReference.hxx>
#include <STEPSchema_AppliedExternalIdentificationAssignment.hxx>
#include <STEPSchema_DescriptiveRepresentationItem.hxx>
#include <STEPSchema_DocumentFile.hxx>
#include <STEPSchema_DocumentType.hxx>
#include <STEPSchema_ExternalSource.hxx>
#include <STEPSchema_IdentificationRole.hxx>
#include <STEPSchema_IdentifierEntity.hxx>
#include <STEPSchema_PropertyDefinitionRepresentation.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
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
    // The root model stays at the bottom of the stack for the life of the converter. Later pops
    // pair with a push made by Visit, so back() has a model to return even between root products.
    myRootBuilder = CreateNewModel (Base_UTF16String ("master.stp"));
    myModelStack.push_back (myRootBuilder);
}

STEPModelWG_ProductStructureConverter::~STEPModelWG_ProductStructureConverter() {}

// Both the main model and the external ones are made here, so each starts with the same shared
// application protocol definition among its root entities.
std::shared_ptr<STEPWG_ModelBuilder> STEPModelWG_ProductStructureConverter::CreateNewModel (const Base_UTF16String& theName) const
{
    std::shared_ptr<STEPWG_ModelBuilder> aBuilder = std::make_shared<STEPWG_ModelBuilder> (theName);
    aBuilder->RootEntities().push_back (myContexts.ApplicationProtocolDefinition);
    return aBuilder;
}

// =======================================================================
bool STEPModelWG_ProductStructureConverter::MapParts (const PartList& theParts, const std::shared_ptr<Base_RWInfo>& theRWInfo)
{
    // Kept beyond this call because the Map overload for instances counts its placement warnings
    // there.
    myRWInfo = theRWInfo;
    Base_ProgressScope aScope (myStatus, -1.f);
    // One unit of progress per part: with 8 parts the range is 8 and each part scope below takes 1
    // of it, whatever the part's size.
    aScope.SetRange (0.f, static_cast<float> (theParts.size()));

    // Converts one part from start to end and stores its result. It may run on several threads at
    // once, so the context, the converter and the result are made anew for each part; anything
    // added here that changes a member needs a lock or a container that takes concurrent writes.
    auto aPartStep = [&] (size_t theIndex) {
        // A part skipped here leaves no entry in myPartResults, and the size comparison at the end
        // of the method detects the interruption by that gap.
        if (myStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope     aPartScope (aScope, 1.f);
        const Base_UTF16String aName (theParts[theIndex].second);
        std::shared_ptr<STEPModelWG_PartConverterContext> aContext = std::make_shared<STEPModelWG_PartConverterContext> (
            myContexts.GeometricContext, myContexts.UnitContext, aName, myParameters, theRWInfo);
        ModelData_Part            aPart = theParts[theIndex].first;
        // The part keeps its own progress, but the bodies it converts on
        // demand break off when the write is interrupted.
        const Base_ProgressStatus   aPartStatus;
        const Base_CancellationLink aCancelled (aPartStatus, myStatus);
        STEPModelWG_PartConverter aConverter (aPartStatus, aPart, aContext);
        aConverter.Convert();
        // Runs after Convert, since it takes the representations and the representation context
        // which the conversion has filled in.
        std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
            MapProduct (aPart, aConverter.ShapeRepresentations(), aContext->RepresentationContext);
        // Relationships and presentation entities join the part's own entities only, after the
        // product was mapped. With external references they therefore go to the file holding the
        // geometry and not into the group that a referring file receives.
        for (const auto& aRelationship : aConverter.Relationships()) {
            aResult->Entities.push_back (aRelationship);
        }
        for (const auto& anEntity : aConverter.PresentationEntities()) {
            aResult->Entities.push_back (anEntity);
        }
        // Worker threads insert here without a lock of this class, so the container itself has to
        // support concurrent insertion. Lookups through Map come after the loop.
        myPartResults.insert (std::make_pair (aPart, aResult));
    };
    // A single part gains nothing from being handed to a worker, so it takes the plain loop, as
    // does any list when concurrency is switched off.
    if (theParts.size() >= 2 && myParameters->myConcurrency) {
        // The parts report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (theParts.size());
        tbb::task_group_context aGroup;
        // With a step of 1 and the simple partitioner each task covers one part, so a costly part
        // does not hold back others bundled with it.
        tbb::parallel_for (
          size_t (0), theParts.size(), size_t (1),
          [&] (size_t theIndex) {
              // The slot has to outlive the conversion call, as it ties the messages logged
              // meanwhile to the part's index.
              const Base_LoggerOrder::Slot aSlot (anOrder, theIndex);
              aPartStep (theIndex);
          },
          tbb::simple_partitioner(), aGroup);
    } else {
        for (size_t i = 0; i < theParts.size(); ++i) {
            aPartStep (i);
        }
    }
    // Fewer results than parts means that at least one step was cancelled. File names are then not
    // given out and the caller gets false.
    const bool isComplete = myPartResults.size() == theParts.size();
    if (isComplete) {
        // Names are given after the loop and in list order, not inside the step. Parts of equal
        // name would otherwise get their counters in the order in which threads happen to finish,
        // and the file names would change from run to run.
        NameExternalFiles (theParts);
    }
    return isComplete;
}

namespace {

//! The name of theElement's product: its own, or, for a part of no name of
//! its own whose B-rep holds one named body, that body's. Readers find the
//! names of shapes on products: OCCT names no item of a surface model, and
//! the items of a solid only when asked to, so that the name of a lone
//! face of IGES came back from STEP on nothing.
Base_UTF16String STEPModelWG_ProductStructureConverter_ProductName (const ModelData_SceneGraphElement& theElement)
{
    // An element's own name wins, and assemblies return here even when unnamed. The type test must
    // stay ahead of the cast to ModelData_Part below, which does no check of its own.
    const Base_UTF16String aName = theElement.Name();
    if (!aName.IsEmpty() || theElement.TypeId() != ModelData_Part::GetTypeId()) {
        return aName;
    }
    const ModelData_BRepRepresentation aRep = static_cast<const ModelData_Part&> (theElement).BRepRepresentation();
    // With two or more bodies no single body name stands for the part, so the empty name is
    // returned. The size test also guards the access to element 0.
    if (aRep.IsNull() || aRep.Get().Size() != 1) {
        return aName;
    }
    return aRep.Name (static_cast<const TopoDS_Shape&> (aRep.Get().Element (0)));
}

} // namespace

// =======================================================================
std::shared_ptr<STEPModelWG_ProductConversionResult> STEPModelWG_ProductStructureConverter::MapProduct (
    const ModelData_SceneGraphElement&                            theElement,
    const ShapeRepresentationList&                                theRepresentations,
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>& theContext)
{
    const bool isPart = theElement.TypeId() == ModelData_Part::GetTypeId();
    // This definition is shared: the full product and, for a product in a file of its own, the
    // referring group both point to it. The definition shape and main representation start null
    // and are filled in by CreateProductInfrastructure.
    boost::intrusive_ptr<STEPSchema_ProductDefinition>      aDefinition = make_intrusive<STEPSchema_ProductDefinition>();
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> aDefShape;
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation>    aMain;
    STEPModelWG_Helper::EntityList aShapeList, aProductList;
    STEPModelWG_Helper::ShapeRepresentationList aRepresentations (theRepresentations.begin(), theRepresentations.end());
    STEPModelWG_Helper::CreateProductInfrastructure (STEPWG_Helper::UTF16ToString (STEPModelWG_ProductStructureConverter_ProductName (theElement)),
                                                     STEPSchema_String (isPart ? "part" : "assembly"), aRepresentations, myContexts,
                                                     aDefShape, aDefinition, aMain, aShapeList, aProductList);
    // Has to follow CreateProductInfrastructure, which supplies aDefShape, and to precede the
    // copying of aProductList below. The properties are appended to that list, and so reach both
    // the product's own entities and the referring group.
    ConvertPropertyTable (theElement, aDefShape, theContext, aProductList);
    std::shared_ptr<STEPModelWG_ProductConversionResult> aResult = std::make_shared<STEPModelWG_ProductConversionResult>();
    aResult->Entities.assign (aShapeList.begin(), aShapeList.end());
    aResult->Entities.insert (aResult->Entities.end(), aProductList.begin(), aProductList.end());
    aResult->ProductDefinition   = aDefinition;
    aResult->ShapeRepresentation = aMain;

    const int  aMode         = myParameters->myExternalReferencesMode;
    // Mode 0 keeps everything in the main file. Any other value gives parts their own files, and
    // only 2 does so for assemblies too: with mode 1 an assembly stays in the file that refers to
    // it while its parts move out.
    const bool isOwnFile     = isPart ? aMode != 0 : aMode == 2;
    if (isOwnFile) {
        // Only the entities are prepared here. The file has no name yet: parts get theirs in
        // NameExternalFiles, assemblies in their Map overload. Visit decides later whether the
        // group is used at all, since a root product is written in full into the main file.
        aResult->ExternalReference = CreateExternalReference (theElement, aDefinition, aDefShape, theContext);
        // The referring file also describes the product's category and properties.
        STEPModelWG_BaseConversionResult::EntityList& aReferring = aResult->ExternalReference->Result().Entities;
        aReferring.insert (aReferring.end(), aProductList.begin(), aProductList.end());
    }
    return aResult;
}

// =======================================================================
std::shared_ptr<STEPModelWG_ExternalReference> STEPModelWG_ProductStructureConverter::CreateExternalReference (
    const ModelData_SceneGraphElement&                             theElement,
    const boost::intrusive_ptr<STEPSchema_ProductDefinition>&      theDefinition,
    const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theDefShape,
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext) const
{
    // Builds the group of entities that stands in for the product in a file referring to it. It
    // shares the product definition with the full product but has a shape representation of its
    // own, so that instances can be linked without pulling the geometry into the referring file.
    std::shared_ptr<STEPModelWG_ExternalReference> aReference = std::make_shared<STEPModelWG_ExternalReference>();
    STEPModelWG_ProductConversionResult&           aResult    = aReference->Result();
    aResult.ProductDefinition   = theDefinition;
    aResult.ShapeRepresentation = STEPModelWG_Helper::CreateSimpleRepresentation (theContext);
    aResult.Entities.push_back (STEPModelWG_Helper::CreateShapeDefRepresentation (theDefShape, aResult.ShapeRepresentation));

    boost::intrusive_ptr<STEPSchema_DocumentType> aType = make_intrusive<STEPSchema_DocumentType>();
    aType->product_data_type = STEPSchema_String ("");
    boost::intrusive_ptr<STEPSchema_DocumentFile> aFile = make_intrusive<STEPSchema_DocumentFile>();
    aFile->STEPSchema_Document::name             = STEPSchema_String ("");
    aFile->STEPSchema_CharacterizedObject::name = STEPSchema_String ("");
    aFile->kind                                  = aType;
    // The document file and, below, the identification are also kept on the reference itself,
    // which gives it direct access to them besides the entity list.
    aReference->DocumentFile                     = aFile;

    boost::intrusive_ptr<STEPSchema_PropertyDefinition> aProperty = make_intrusive<STEPSchema_PropertyDefinition>();
    aProperty->name                = STEPSchema_String ("document property");
    aProperty->definition.myEntity = aFile;
    boost::intrusive_ptr<STEPSchema_DescriptiveRepresentationItem> aFormat = make_intrusive<STEPSchema_DescriptiveRepresentationItem>();
    aFormat->name = STEPSchema_String ("data format");
    aFormat->description =
        STEPSchema_String (theElement.TypeId() == ModelData_Part::GetTypeId() ? "STEP AP214" : "STEP AP214 CC06");
    boost::intrusive_ptr<STEPSchema_Representation> aFormatRep = make_intrusive<STEPSchema_Representation>();
    aFormatRep->name = STEPSchema_String ("document format");
    aFormatRep->items.push_back (aFormat);
    // context_of_items is mandatory: an unset one makes the file invalid.
    aFormatRep->context_of_items = theContext;
    // Ties the format description to the document file: the link points to the property, whose
    // definition is the file, and to the representation holding the format text. Pushing the link
    // as an entity is enough to make both reachable.
    boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation> aLink = make_intrusive<STEPSchema_PropertyDefinitionRepresentation>();
    aLink->definition.myEntity  = aProperty;
    aLink->used_representation = aFormatRep;
    aResult.Entities.push_back (aLink);

    boost::intrusive_ptr<STEPSchema_AppliedDocumentReference> aDocumentReference = make_intrusive<STEPSchema_AppliedDocumentReference>();
    aDocumentReference->assigned_document = aFile;
    aDocumentReference->source            = STEPSchema_String ("");
    aDocumentReference->items.emplace_back();
    // The document is attached to the product definition, the same object that instances name as
    // their related product, so a reader can get from an instance to the file.
    aDocumentReference->items.back().myEntity = theDefinition;
    aResult.Entities.push_back (aDocumentReference);

    boost::intrusive_ptr<STEPSchema_IdentifierEntity> anIdentifier = make_intrusive<STEPSchema_IdentifierEntity>();
    anIdentifier->myValue = STEPSchema_String ("");
    boost::intrusive_ptr<STEPSchema_ExternalSource> aSource = make_intrusive<STEPSchema_ExternalSource>();
    aSource->source_id.myEntity = anIdentifier;
    boost::intrusive_ptr<STEPSchema_IdentificationRole> aRole = make_intrusive<STEPSchema_IdentificationRole>();
    aRole->name = STEPSchema_String ("external document id and location");
    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment> anAssignment =
        make_intrusive<STEPSchema_AppliedExternalIdentificationAssignment>();
    anAssignment->role   = aRole;
    anAssignment->source = aSource;
    anAssignment->items.emplace_back();
    anAssignment->items.back().myEntity = aFile;
    aReference->Identification          = anAssignment;
    aResult.Entities.push_back (anAssignment);
    return aReference;
}

// Returns a file name not given out before by this converter. Three parts whose plain name is
// "bolt" become bolt.stp, bolt_2.stp and bolt_3.stp. The name starts from the element's own name,
// not from the body name that may serve as the product's name.
Base_UTF16String STEPModelWG_ProductStructureConverter::GenerateFileName (const ModelData_SceneGraphElement& theElement)
{
    // 255 bytes with room for a counter and the extension.
    const Base_UTF16String aBase = STEPModelWG_ExternalReference::PlainFileName (
        theElement.Name(), theElement.TypeId() == ModelData_Part::GetTypeId(), 240);
    // The lock covers the whole search, so that testing a name and reserving it are one step. The
    // plain name needs no shared state and is worked out before.
    tbb::spin_mutex::scoped_lock aLock (myFileNameMutex);
    Base_UTF16String aName = aBase + Base_UTF16String (".stp");
    // insert both tests and reserves: its second member is false when the name is taken, and the
    // loop then tries the next counter. The longest suffix, an underscore, ten digits and ".stp",
    // takes 15 bytes, which with the 240 of the base makes 255.
    for (unsigned int k = 2; !myFileNames.insert (aName).second; ++k) {
        aName = aBase + Base_UTF16String (("_" + std::to_string (k) + ".stp").c_str());
    }
    return aName;
}

void STEPModelWG_ProductStructureConverter::NameExternalFiles (const PartList& theParts)
{
    for (const NamedPart& aPart : theParts) {
        const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
            std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (Map (aPart.first));
        // Passes over parts without a result or without a file of their own, and those already
        // named. A part met again in the list thus keeps its first name and uses up no further
        // one.
        if (aResult && aResult->ExternalReference && aResult->ExternalReference->Name().IsEmpty()) {
            aResult->ExternalReference->SetName (GenerateFileName (aPart.first));
        }
    }
}

// =======================================================================
void STEPModelWG_ProductStructureConverter::InitUnits() const
{
    // Parts of several threads may ask at once; the lock is short.
    tbb::spin_mutex::scoped_lock aLock (myUnitsMutex);
    // The units are made at the first request and kept. Each user calls this method before reading
    // myUnits, so it has passed through the lock and sees the finished pointer, which is not
    // replaced afterwards. The unit context must hold at least one unit.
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
    // An element without a property table adds no entities and does not cause the units to be
    // made.
    if (aTable.IsNull()) {
        return;
    }
    InitUnits();
    STEPModelWG_PropertyTableConverter aConverter (theDefShape, theContext, myUnits, myParameters);
    aTable.Accept (aConverter);
    theEntities.insert (theEntities.end(), aConverter.Entities().begin(), aConverter.Entities().end());
    // The general properties are held by the converter in a keyed collection apart from its other
    // entities, so they have to be appended separately or they would be missing from the list.
    for (const auto& aGeneral : aConverter.GeneralProperties()) {
        theEntities.push_back (aGeneral.second);
    }
}

// =======================================================================
STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Part& thePart)
{
    // A lookup only: a part that MapParts did not convert gives a null result, which the part's
    // visit then skips.
    const PartResultMap::const_iterator anIt = myPartResults.find (thePart);
    return anIt != myPartResults.end() ? anIt->second : ResultPtr();
}

STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Assembly& theAssembly)
{
    // An assembly has no geometry converter to supply a context, so one is combined here from the
    // shared geometric and unit contexts. Its representation begins without items; VisitLeave adds
    // the placements once the children are known.
    boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> aContext = make_intrusive<STEPSchema_CombinedRepresentationContext>();
    aContext->Parts().push_back (myContexts.GeometricContext);
    aContext->Parts().push_back (myContexts.UnitContext);
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = make_intrusive<STEPSchema_ShapeRepresentation>();
    aRep->context_of_items = aContext;
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult = MapProduct (theAssembly, ShapeRepresentationList (1, aRep), aContext);
    // Assemblies are mapped one at a time, so the name can be given at once. By then MapParts has
    // reserved the part names, and an assembly of the same name as a part gets the counter.
    if (aResult->ExternalReference) {
        aResult->ExternalReference->SetName (GenerateFileName (theAssembly));
    }
    return aResult;
}

STEPModelWG_ProductStructureConverter::ResultPtr STEPModelWG_ProductStructureConverter::Map (const ModelData_Instance& theInstance)
{
    // An instance that refers to nothing gets a null result, and VisitEnter then neither writes it
    // nor makes it current.
    if (theInstance.Reference().IsNull()) {
        return ResultPtr();
    }
    const STEPSchema_String aName = STEPWG_Helper::UTF16ToString (theInstance.Name());
    boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> anOccurrence = make_intrusive<STEPSchema_NextAssemblyUsageOccurrence>();
    // std::to_string ignores the global locale: ids keep plain digits.
    anOccurrence->id          = STEPSchema_String (("instance_" + std::to_string (++myInstanceCounter)).c_str());
    anOccurrence->name        = aName;
    anOccurrence->description = aName;

    // Stays in use for an instance without a transformation or with an identity one; such a
    // placement is not collected for the assembly's items either.
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aPlacement = STEPWGGeom_Helper::DefaultAxis (false);
    if (theInstance.HasTransformation()) {
        const gp_Trsf& aTrsf = theInstance.Transformation();
        if (!Algo_Transform::IsIdentity (aTrsf)) {
            const gp_Pnt anOrigin = gp_Pnt (0., 0., 0.).Transformed (aTrsf);
            const gp_Dir aX       = gp_Dir (1., 0., 0.).Transformed (aTrsf);
            const gp_Dir aY       = gp_Dir (0., 1., 0.).Transformed (aTrsf);
            // Both tests are needed: a mirror may have scale factor -1, whose absolute value
            // differs from 1 by 0 and passes the second test, while a scale of 2 is not negative
            // and is caught only by the second.
            if (aTrsf.IsNegative() || std::abs (std::abs (aTrsf.ScaleFactor()) - 1.0) > 1e-12) {
                // A placement is a rigid frame: mirroring and scaling cannot
                // be written and would be lost without a word.
                if (myRWInfo) {
                    myRWInfo->myWarningCount.fetch_add (1);
                }
                VELTO_LOG_WARNING ("Instance " << theInstance.Name().ToUTF8().Data()
                                               << ": mirroring or scaling placement written as a rotation");
            }
            // The main axis is computed from X and Y, not transformed, which keeps the frame
            // right-handed. Mirroring through the origin turns X and Y into -X and -Y, whose cross
            // product is still +Z, so a half turn about Z is written. Scaling by 2 leaves the
            // directions at unit length and affects only the origin.
            const gp_Ax2 aFrame (anOrigin, gp_Dir (aX.Crossed (aY)), aX);
            aPlacement = STEPWGGeom_Helper::ConvertAxis (aFrame, myParameters->UnitCoef());
            if (!myPlacementStack.empty()) {
                // The same placement object goes into the transformation and, through this list,
                // into the items of the enclosing assembly's representation. This requires the
                // assembly to have been entered before its instances are mapped; otherwise the
                // placement would land in another assembly's list.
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
    // The occurrence's related and relating definitions and the relationship's rep_1 and rep_2 are
    // still unset here. Visit fills in the child's side and VisitEnter for instances the parent's
    // side.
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
    const std::shared_ptr<STEPModelWG_ExternalReference>& aReference = theResult->ExternalReference;
    // No current instance means that the product is a root. It goes into the model on top of the
    // stack even if it has an external reference. That model is pushed a second time so that
    // leaving can pop without asking which case applied.
    if (!myCurrentInstance) {
        // A root product is written in full into the main file.
        if (theIsNew) {
            myModelStack.push_back (myModelStack.back());
            AddToCurrentModel (*theResult);
        }
        return;
    }
    // A product already written in full (a root) is referred to directly:
    // no file names it, so no referring group may point to one.
    const bool isExternal = aReference && (theIsNew || aReference->HasBuilder());
    const STEPModelWG_ProductConversionResult& aSource = isExternal ? aReference->Result() : *theResult;
    if (isExternal) {
        // Must come before the push below: the referring group belongs to the file containing the
        // instance, which is still on top of the stack here.
        TryAddToCurrentModel (*aReference);
    }
    // Links the child's side of the instance, also on repeated visits, since each instance has its
    // own occurrence even when the product is shared.
    myCurrentInstance->Occurrence->related_product_definition.myEntity = aSource.ProductDefinition;
    myCurrentInstance->Relationship->rep_1                             = aSource.ShapeRepresentation;
    if (!theIsNew) {
        return;
    }
    if (isExternal) {
        const std::shared_ptr<STEPWG_ModelBuilder> aBuilder = CreateNewModel (aReference->Name());
        // External files are all listed directly under the root builder, however deep the assembly
        // that refers to them lies.
        myRootBuilder->Children().push_back (aBuilder);
        aReference->SetHasBuilder();
        myModelStack.push_back (aBuilder);
    } else {
        myModelStack.push_back (myModelStack.back());
    }
    // Goes to the model just pushed: the product's own file if external, else the file already in
    // use.
    AddToCurrentModel (*theResult);
}

void STEPModelWG_ProductStructureConverter::TryAddToCurrentModel (STEPModelWG_ExternalReference& theReference)
{
    // Several instances in one file may refer to the same external product. The reference is asked
    // for each model whether its group is still to be added, so that the group is not written
    // twice there.
    if (theReference.AddResidentModel (*myModelStack.back())) {
        AddToCurrentModel (theReference.Result());
    }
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
    // Visit pushes a model only for a new product, root or not, so the pop has the same condition.
    // Assemblies keep theirs until VisitLeave, as their children are written into it.
    if (theIsNew) {
        myModelStack.pop_back();
    }
}

void STEPModelWG_ProductStructureConverter::VisitEnter (const ModelData_Assembly&, const ResultPtr& theResult, bool theIsNew)
{
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (theResult);
    Visit (aResult, theIsNew);
    // A repeated assembly pushes nothing, so its children are not to be walked again: their
    // instances would be linked to whatever assembly lies on top of the stack.
    if (theIsNew) {
        myPlacementStack.emplace_back();
        myAssemblyStack.push_back (aResult);
    }
}

void STEPModelWG_ProductStructureConverter::VisitLeave (const ModelData_Assembly&, const ResultPtr& theResult)
{
    const std::shared_ptr<STEPModelWG_ProductConversionResult> aResult =
        std::dynamic_pointer_cast<STEPModelWG_ProductConversionResult> (theResult);
    // There is no flag for a new assembly here, so the items tell: the first leave adds at least
    // the default axis, and a filled list therefore marks a repeated visit, for which VisitEnter
    // pushed nothing. Popping in that case would unbalance all three stacks.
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
    // An instance at the root has no parent to be linked to. It does not become current, so the
    // product below it is treated as a root.
    if (!aResult || myAssemblyStack.empty()) {
        return;
    }
    myCurrentInstance = aResult;
    if (theIsNew) {
        AddToCurrentModel (*aResult);
    }
    const std::shared_ptr<STEPModelWG_ProductConversionResult>& aParent = myAssemblyStack.back();
    // Fills in the parent's side from the full result of the assembly, not from its referring
    // group, because the instance is written into the file in which that assembly itself stands.
    aResult->Occurrence->relating_product_definition.myEntity = aParent->ProductDefinition;
    aResult->Relationship->rep_2                              = aParent->ShapeRepresentation;
}

void STEPModelWG_ProductStructureConverter::VisitLeave (const ModelData_Instance&, const ResultPtr&)
{
    // Without the reset, a root product visited next would be taken for the child of this
    // instance. Nested instances may clear it early, but the product directly below has used it on
    // entry, before its own children are walked.
    myCurrentInstance.reset();
}

} // namespace internal
} // namespace velto
