#include <ACISModelXDEG_BRepRepresentationProvider.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Attrib.hxx>
#include <ACISBase_CombinedEntityVisitor.hxx>
#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Algo_FixShape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepTools_ReShape.hxx>
#include <OSD.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_HShape.hxx>

#include <exception>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace velto {
namespace internal {

namespace {

typedef Base_ConcurrentGeneratorApplier<opencascade::handle<Standard_Transient>> ACISModelXDEG_Applier;

//! The vertices, edges and faces of a body, for converting them group by
//! group in parallel before the body itself.
class ACISModelXDEG_BodySorter : public ACISBase_CombinedEntityVisitor
{
public:
    ACISModelXDEG_BodySorter() : myGroups (3) {}

    using ACISBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const ACISTopo_Vertex& theEntity) override
    {
        myGroups[0].emplace_back (&theEntity);
        return false;
    }
    bool VisitEnter (const ACISTopo_Edge& theEntity) override
    {
        myGroups[1].emplace_back (&theEntity);
        return true;
    }
    bool VisitEnter (const ACISTopo_Face& theEntity) override
    {
        myGroups[2].emplace_back (&theEntity);
        return true;
    }
    bool DoVisit (const ACISTopo_TopoEntity&) override { return true; }
    bool DoVisit (const ACISBase_Entity&) override { return false; }
    bool DoVisit (const ACISGeom_GeomEntity&) override { return false; }

    ACISModelXDEG_Applier::GroupsType myGroups;
};

//! Carries the names, colours and properties of a body's entities to the
//! shapes they became.
class ACISModelXDEG_SubshapeAttributeConverter : public ACISBase_CombinedEntityVisitor
{
public:
    ACISModelXDEG_SubshapeAttributeConverter (const ACISBase_Entity*                        theRoot,
                                              const Base_GeneratorV2&                       theGenerator,
                                              const opencascade::handle<BRepTools_ReShape>& theHistory,
                                              ModelData_BRepRepresentation&                 theRep,
                                              ModelData_AppearanceRepository&               theRepository)
        : myRoot (theRoot), myGenerator (theGenerator), myHistory (theHistory), myRep (theRep), myRepository (theRepository)
    {}

    bool DoVisit (const ACISTopo_TopoEntity& theEntity) override
    {
        if (&theEntity == myRoot) {
            return true;
        }
        const opencascade::handle<ACISBase_Entity> anEntity (const_cast<ACISTopo_TopoEntity*> (&theEntity));
        const opencascade::handle<ACISBase_Attrib> aNameAttribute = ACISAttr_AttributeHelper::FindNameAttribute (anEntity);
        Base_UTF16String                           aName;
        if (!aNameAttribute.IsNull()) {
            ACISAttr_AttributeHelper::ConvertNameAttribute (aNameAttribute, aName);
        }
        const opencascade::handle<ACISBase_Attrib> aColorAttribute = ACISAttr_AttributeHelper::FindColorAttribute (anEntity);
        ModelData_Color                            aColor (0.0f, 0.0f, 0.0f, 1.0f);
        const bool hasColor = !aColorAttribute.IsNull() && ACISAttr_AttributeHelper::ConvertColorAttribute (aColorAttribute, aColor);
        ModelData_PropertyTable aTable;
        ACISAttr_AttributeHelper::ConvertProperties (aTable, anEntity, aNameAttribute, aColorAttribute);
        ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, myGenerator, myHistory, myRep, aName.ToExtendedString(), myRepository,
                                                    hasColor ? &aColor : nullptr, aTable, nullptr);
        return true;
    }

private:
    const ACISBase_Entity*                 myRoot;
    const Base_GeneratorV2&                myGenerator;
    opencascade::handle<BRepTools_ReShape> myHistory;
    ModelData_BRepRepresentation&          myRep;
    ModelData_AppearanceRepository&        myRepository;
};

//! Converts the vertices, then the edges, then the faces, each group in
//! parallel, so that the body's conversion finds them done. Every worker
//! arms the kernel's signal guard for itself: it catches nothing on a TBB
//! thread otherwise.
void ACISModelXDEG_PreConvert (Base_GeneratorV2& theGenerator, const ACISModelXDEG_Applier::GroupsType& theGroups)
{
    size_t aTotal = 0;
    for (const ACISModelXDEG_Applier::GroupType& aGroup : theGroups) {
        aTotal += aGroup.size();
    }
    if (aTotal == 0) {
        return;
    }
    Base_ProgressScope aScope (theGenerator.ProgressStatus(), -1.f);
    aScope.SetRange (0.f, static_cast<float> (aTotal));
    for (const ACISModelXDEG_Applier::GroupType& aGroup : theGroups) {
        Base_ProgressScope aGroupScope (aScope, static_cast<float> (aGroup.size()));
        if (aGroup.empty()) {
            continue;
        }
        Base_ProgressScope aLoopScope (theGenerator.ProgressStatus(), -1.f);
        aLoopScope.SetRange (0.f, static_cast<float> (aGroup.size()));
        const ACISModelXDEG_Applier::Functor aFunctor (aGroup, theGenerator);
        tbb::task_group_context              aContext;
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aGroup.size(), 1),
                [&aFunctor] (const tbb::blocked_range<size_t>& theRange) {
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    aFunctor (theRange);
                },
                tbb::simple_partitioner(), aContext);
        });
    }
}

} // namespace

ACISModelXDEG_BRepRepresentationProvider::ACISModelXDEG_BRepRepresentationProvider (
    const std::shared_ptr<ACISBase_Model>&      theModel,
    const opencascade::handle<ACISBase_Entity>& theRoot,
    const TCollection_ExtendedString&           theName,
    const ACIS_ReaderParameters&                theParameters,
    const std::shared_ptr<Base_RWInfo>&         theRWInfo,
    ModelData_AppearanceRepository&             theRepository)
    : myRWInfo (theRWInfo),
      myName (theName),
      myUnitCoef (theParameters.Impl()->myLengthCoefficient),
      myModel (theModel),
      myRoot (theRoot),
      myParameters (theParameters),
      myRepository (theRepository)
{}

ACISModelXDEG_BRepRepresentationProvider::~ACISModelXDEG_BRepRepresentationProvider() {}

void ACISModelXDEG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    if (myRoot.IsNull()) {
        return;
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, 1.f);
    // The generator gets no read information: it would count every Fail
    // message of every sub-entity, and a reader counts failed roots only.
    const boost::shared_ptr<Base_GeneratorV2> aGenerator =
        ACISGTopo_GeneratorHelper::CreateGenerator (myName, myModel, myParameters, std::shared_ptr<Base_RWInfo>());
    aGenerator->ProgressStatus() = theStatus;
    aGenerator->UnitCoef()       = myUnitCoef;
    const Base_ReaderParametersImpl& anImpl = *myParameters.Impl();
    if (anImpl.myConcurrency) {
        ACISModelXDEG_BodySorter aSorter;
        ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*myRoot, aSorter);
        ACISModelXDEG_PreConvert (*aGenerator, aSorter.myGroups);
    }
    opencascade::handle<Standard_Transient> aConverted;
    TopoDS_Shape                            aShape;
    if (aGenerator->Paste (myRoot, aConverted, true)) {
        if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get())) {
            aShape = aHolder->Shape();
        }
    }
    if (aConverted.IsNull()) {
        aGenerator->AddFail (myRoot, "Failed to convert a root entity");
        if (myRWInfo) {
            myRWInfo->myFailCount.fetch_add (1);
        }
        return;
    }
    opencascade::handle<BRepTools_ReShape> aHistory;
    if (anImpl.myApplyShapeHealing && !aShape.IsNull()) {
        const double aResolution =
            (myModel && !myModel->Header().IsNull()) ? myModel->Header()->absoluteTolerance : 1e-6;
        const double aTolerance = anImpl.myLengthCoefficient * aResolution;
        // Healing that throws keeps the body as converted: a body is worth
        // more unhealed than lost.
        try {
            const TopoDS_Shape aHealed = FixShape (aShape, aTolerance > 0.0 ? aTolerance : 1e-7, aScope, aHistory);
            if (!aHealed.IsNull()) {
                aShape = aHealed;
            }
        } catch (const Standard_Failure& theFailure) {
            aHistory.Nullify();
            aGenerator->AddFail (myRoot, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << theFailure.GetMessageString());
        } catch (const std::exception& theException) {
            aHistory.Nullify();
            aGenerator->AddFail (myRoot, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << theException.what());
        }
    }
    ACISModelXDEG_SubshapeAttributeConverter anAttributes (myRoot.get(), *aGenerator, aHistory, theRep, myRepository);
    ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*myRoot, anAttributes);
    if (!aShape.IsNull()) {
        const opencascade::handle<ACISBase_Attrib> aNameAttribute  = ACISAttr_AttributeHelper::FindNameAttribute (myRoot);
        const opencascade::handle<ACISBase_Attrib> aColorAttribute = ACISAttr_AttributeHelper::FindColorAttribute (myRoot);
        ModelData_PropertyTable                    aTable;
        ACISAttr_AttributeHelper::ConvertProperties (aTable, myRoot, aNameAttribute, aColorAttribute);
        theRep.Add (aShape);
        theRep.SetPropertyTable (aShape, aTable);
    }
}

} // namespace internal
} // namespace velto
