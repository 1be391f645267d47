#include <IGES_Writer_Private.hxx>

#include <Algo_Shape.hxx>

#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_RWInfo.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_ModelFiller.hxx>
#include <IGESModelWG_SceneGraphConverter.hxx>
#include <IGESModelWG_SceneGraphVisitorWithConverter.hxx>
#include <IGESWGTopo_BodyConverter.hxx>
#include <IGESWGTopo_SharedGeneratorContext.hxx>
#include <IGESWM_Formatter.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelG_WriterHelper.hxx>
#include <TopoDS_Edge.hxx>

#include <IGESSchema_SingularSubfigureInstance.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <exception>
#include <mutex>

namespace velto {
namespace internal {

namespace IGES_Writer_PrivateLocal {

typedef IGESModelWG_SceneGraphConverter::PartMap PartMap;

std::string LayerName (const ModelData_Layer& theLayer)
{
    const Base_String aName = theLayer.Name().ToUTF8();
    return std::string (aName.Data(), aName.Length());
}

//! Numbers the layers that elements carry and the model does not list.
class MissingLayers : public ModelData_Model::ElementVisitor
{
public:
    MissingLayers (IGESWGTopo_SharedGeneratorContext& theShared, int32_t theNext) : myShared (theShared), myNext (theNext) {}

    void operator() (const ModelData_Part& thePart) override { Add (thePart); }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { Add (theAssembly); return true; }
    bool VisitEnter (const ModelData_Instance& theInstance) override { Add (theInstance); return true; }
    void VisitLeave (const ModelData_Assembly&) override {}
    void VisitLeave (const ModelData_Instance&) override {}

private:
    void Add (const ModelData_SceneGraphElement& theElement)
    {
        for (ModelData_SceneGraphElement::LayerIterator aLayers (theElement); aLayers.HasNext();) {
            const ModelData_Layer aLayer = aLayers.Next();
            const std::string aName = LayerName (aLayer);
            if (myShared.Layers.count (aName) == 0) {
                VELTO_LOG_WARNING ("The layer \"" << aName << "\" is not one of the model's layers; it gets level " << myNext);
                boost::intrusive_ptr<IGESSchema_GenericData> anEntity (new IGESSchema_GenericData());
                anEntity->values.emplace_back (3, IGESSchema_GenericData::Value (IGESSchema_BaseEntity::StringType (aName.data(), aName.size())));
                anEntity->level = myNext++;
                myShared.Layers.emplace (aName, anEntity);
            }
        }
    }

    IGESWGTopo_SharedGeneratorContext& myShared;
    int32_t                            myNext;
};

//! Releases the bodies' generators on other threads while the conversion
//! goes on; waits for them at the latest when it goes.
class GeneratorRetirer
{
public:
    GeneratorRetirer() = default;
    GeneratorRetirer (const GeneratorRetirer&) = delete;
    GeneratorRetirer& operator= (const GeneratorRetirer&) = delete;

    ~GeneratorRetirer() { Wait(); }

    void Retire (boost::shared_ptr<Base_GeneratorV2> theGenerator)
    {
        std::lock_guard<std::mutex> aLock (myLock);
        myTasks.run (Release { std::move (theGenerator) });
    }

    void Wait() { myTasks.wait(); }

private:
    struct Release
    {
        mutable boost::shared_ptr<Base_GeneratorV2> Generator;
        void operator()() const { Generator.reset(); }
    };

    std::mutex      myLock;
    tbb::task_group myTasks;
};

void ConvertPart (ModelG_WriterHelper::NamedPart                                  thePart,
                  const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>&       theShared,
                  const std::shared_ptr<Base_RWInfo>&                             theRWInfo,
                  Base_ProgressStatus&                                            theStatus,
                  const Base_ProgressScope&                                       theScope,
                  PartMap&                                                        theMap)
{
    Base_ProgressScope aPartScope (theScope, 1.f);
    // Asked to stop (Ctrl+C): the parts left are not converted.
    if (theStatus.WasCanceled()) {
        theMap.emplace (thePart.first, nullptr);
        return;
    }
    // A mesh-only part's B-rep is the writer's own: the part stays as the
    // user gave it for later writers of the same model.
    const ModelData_BRepRepresentation aRepresentation =
        ModelAlgo_SceneGraphConverter::BRepForWriting (thePart.first, theShared->Parameters().myRepresentationSelector);
    // A part with nothing to write has no subfigure: a subfigure holds one
    // entity at least, and its instances go with it.
    if (aRepresentation.IsNull()) {
        theMap.emplace (thePart.first, nullptr);
        return;
    }
    // The bodies a reader left to convert on demand break off with an
    // interrupted write, which Get() would run to its end.
    if (!ModelG_WriterHelper::ConvertOnDemand (aRepresentation, theStatus)) {
        theMap.emplace (thePart.first, nullptr);
        return;
    }
    const ModelData_BodyList& aBodies = aRepresentation.Get();
    if (aBodies.IsNull() || aBodies.Size() == 0) {
        theMap.emplace (thePart.first, nullptr);
        return;
    }
    const size_t aNbBodies = aBodies.Size();
    aPartScope.SetRange (0.f, static_cast<float> (aNbBodies));
    std::vector<boost::intrusive_ptr<IGESSchema_SubfigureDefinition> > aResults (aNbBodies);
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope aBodyScope (aPartScope, 1.f);
        // Past an interruption no body is begun; a body that holds nothing
        // a writer can write is left out, as the export tells it.
        if (theStatus.WasCanceled() || !Algo_Shape::HasWritableContent (aBodies.Element (i))) {
            return;
        }
        IGESWGTopo_BodyConverter::Convert (aBodies.Element (i), aResults[i], thePart.second, theShared, aRepresentation, theRWInfo,
                                           theStatus);
    };
    if (aNbBodies > 1 && theShared->Parameters().myConcurrency) {
        // The bodies report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNbBodies);
        tbb::task_group_context aContext;
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNbBodies, 1),
                           [&] (const tbb::blocked_range<size_t>& theRange) {
                               for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                                   const Base_LoggerOrder::Slot aSlot (anOrder, i);
                                   aConvert (i);
                               }
                           },
                           tbb::simple_partitioner(), aContext);
    } else {
        for (size_t i = 0; i < aNbBodies; ++i) {
            aConvert (i);
        }
    }

    // A face whose edges end a share of its size off their vertices has no
    // boundary the written curves fix, p-curves or not: their loop is open.
    if (!theStatus.WasCanceled()) {
        ModelG_WriterHelper::ReportEdgeEnds (
          aBodies, "IGES writer", ModelG_WriterHelper::PartText (thePart.second), [] (const TopoDS_Edge&) { return true; }, theRWInfo.get());
    }

    // A body that gave no entity (its failure is told) has no subfigure.
    const auto isWritten = [] (const boost::intrusive_ptr<IGESSchema_SubfigureDefinition>& theResult) {
        return theResult && !theResult->entities.empty();
    };
    if (std::none_of (aResults.begin(), aResults.end(), isWritten)) {
        theMap.emplace (thePart.first, nullptr);
        return;
    }
    boost::intrusive_ptr<IGESSchema_SubfigureDefinition> aDefinition;
    if (aNbBodies == 1) {
        aDefinition = aResults.front();
    } else {
        // Solids are written straight into the part's subfigure unless one
        // of them has a level, a name or a colour of its own: readers (OCCT
        // among them) take these of a subfigure, not of an entity inside
        // one, so each body then keeps its own subfigure, placed in the
        // part's.
        bool isAllSolid = true;
        for (size_t i = 0; i < aNbBodies; ++i) {
            if (!isWritten (aResults[i])) {
                continue;
            }
            const ModelData_BodyType aType = aBodies.Element (i).BodyType();
            const IGESSchema_SubfigureDefinition& aBody = *aResults[i];
            isAllSolid = isAllSolid && (aType == ModelData_BT_Solid || aType == ModelData_BT_Acorn) && aBody.level == 0
                         && !aBody.nameProperty && aBody.subfigureName.empty() && IGESBase_EntityHelper::IsColorNull (aBody.color);
        }
        aDefinition = new IGESSchema_SubfigureDefinition();
        for (const boost::intrusive_ptr<IGESSchema_SubfigureDefinition>& aResult : aResults) {
            if (!isWritten (aResult)) {
                continue;
            }
            if (isAllSolid) {
                // Every entity of every body, in body order.
                for (const IGESSchema_EntityPtr& anEntity : aResult->entities) {
                    aDefinition->entities.push_back (anEntity);
                }
                continue;
            }
            boost::intrusive_ptr<IGESSchema_SingularSubfigureInstance> anInstance (new IGESSchema_SingularSubfigureInstance());
            anInstance->definition  = aResult;
            anInstance->translation = { 0., 0., 0. };
            anInstance->scale       = 1.0;
            aDefinition->entities.push_back (anInstance);
        }
    }
    const Base_String aName = thePart.first.Name().ToUTF8();
    aDefinition->subfigureName.assign (aName.Data(), aName.Length());
    theMap.emplace (thePart.first, aDefinition);
}

} // namespace IGES_Writer_PrivateLocal

// =======================================================================
IGES_Writer_Private::IGES_Writer_Private()
{
    IGESBase_Helper::InitStatic();
}

IGES_Writer_Private::~IGES_Writer_Private() {}

// =======================================================================
int32_t IGES_Writer_Private::CreateLayers (const ModelData_Model& theModel, IGESWGTopo_SharedGeneratorContext& theShared)
{
    // Levels are the layers' numbers in the model's order. Without the
    // layer definition entities (layers mode 0) a name that is not its
    // level's number is not in the file: named once for all such layers,
    // the first ten of them.
    const bool   isNamed   = theShared.Parameters().myLayersMode == 1;
    const size_t aMaxNames = 10;
    size_t       aNbRenamed = 0;
    std::string  aRenamed;
    int32_t aLevel = 1;
    for (ModelData_Model::LayerIterator aLayers (theModel); aLayers.HasNext(); ++aLevel) {
        const ModelData_Layer aLayer = aLayers.Next();
        const std::string     aName  = IGES_Writer_PrivateLocal::LayerName (aLayer);
        if (theShared.Layers.count (aName) != 0) {
            continue;
        }
        if (!isNamed && aName != std::to_string (aLevel) && aNbRenamed++ < aMaxNames) {
            aRenamed += (aRenamed.empty() ? "" : ", ") + ModelG_WriterHelper::LayerText (aLayer) + " as level " + std::to_string (aLevel);
        }
        boost::intrusive_ptr<IGESSchema_GenericData> anEntity (new IGESSchema_GenericData());
        anEntity->values.emplace_back (3, IGESSchema_GenericData::Value (IGESSchema_BaseEntity::StringType (aName.data(), aName.size())));
        anEntity->level = aLevel;
        theShared.Layers.emplace (aName, anEntity);
    }
    if (aNbRenamed > 0) {
        VELTO_LOG_WARNING ("IGES writer: IGES levels are numbered in the order of the layers; "
                           << (aNbRenamed == 1 ? "layer " : "layers ") << aRenamed
                           << (aNbRenamed > aMaxNames ? " and " + std::to_string (aNbRenamed - aMaxNames) + " more" : std::string())
                           << (aNbRenamed == 1 ? " is" : " are") << " written without " << (aNbRenamed == 1 ? "its name" : "their names"));
    }
    return aLevel;
}

// =======================================================================
bool IGES_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    try {
        return Transfer (theModel, theFilter, ProgressStatus(), myParameters, RWInfo());
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.what());
        return false;
    }
}

bool IGES_Writer_Private::Transfer (const ModelData_Model&                   theModel,
                                    const ModelData_SceneGraphElementFilter& theFilter,
                                    Base_ProgressStatus&                     theStatus,
                                    const IGES_WriterParameters&             theParameters,
                                    const std::shared_ptr<Base_RWInfo>&      theRWInfo)
{
    namespace L = IGES_Writer_PrivateLocal;
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
    const size_t aNbParts = aParts.size();

    const std::shared_ptr<IGESWGTopo_SharedGeneratorContext> aShared = std::make_shared<IGESWGTopo_SharedGeneratorContext> (theParameters);
    const IGES_WriterParametersImpl& aParameters = aShared->Parameters();
    VELTO_LOG_TRACE ("PARAMETERS:");
    VELTO_LOG_TRACE ("-version: " << aParameters.myVersion);
    VELTO_LOG_TRACE ("-curve mode: " << aParameters.myCurveMode);
    VELTO_LOG_TRACE ("-brep mode: " << aParameters.myWriteMode);
    VELTO_LOG_TRACE ("-layers mode: " << aParameters.myLayersMode);
    VELTO_LOG_TRACE ("-shell mode: " << aParameters.myShellMode);
    if (aParameters.myWriteMode != 0 && aParameters.myWriteMode != 1) {
        VELTO_LOG_WARNING ("IGES write mode " << aParameters.myWriteMode << " is unknown; solids are written as manifold solids");
        if (theRWInfo) {
            theRWInfo->myWarningCount.fetch_add (1);
        }
    }

    L::MissingLayers aMissing (*aShared, CreateLayers (theModel, *aShared));
    theModel.Accept (aMissing);
    L::GeneratorRetirer aRetirer;
    if (aParameters.myConcurrency) {
        aShared->Retire = [&aRetirer] (boost::shared_ptr<Base_GeneratorV2> theGenerator) { aRetirer.Retire (std::move (theGenerator)); };
    }

    const PhaseTime aStart = PhaseTime::Now();
    Base_ProgressScope aScope (theStatus, 20.f);
    aScope.SetRange (0.f, static_cast<float> (aNbParts));
    L::PartMap aMap (8);
    aMap.max_load_factor (4.0f);
    if (aNbParts >= 2 && aParameters.myConcurrency) {
        // The parts report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNbParts);
        tbb::task_group_context aContext;
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNbParts, 1),
                           [&] (const tbb::blocked_range<size_t>& theRange) {
                               for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                                   const Base_LoggerOrder::Slot aSlot (anOrder, i);
                                   L::ConvertPart (aParts[i], aShared, theRWInfo, theStatus, aScope, aMap);
                               }
                           },
                           tbb::simple_partitioner(), aContext);
    } else {
        for (size_t i = 0; i < aNbParts; ++i) {
            L::ConvertPart (aParts[i], aShared, theRWInfo, theStatus, aScope, aMap);
        }
    }

    if (theStatus.WasCanceled()) {
        aRetirer.Wait();
        myModel.reset();
        return false;
    }
    const PhaseTime aConverted = PhaseTime::Now();
    IGESModelWG_SceneGraphConverter            aConverter (aMap, *aShared);
    IGESModelWG_SceneGraphVisitorWithConverter aVisitor (aConverter);
    theModel.Accept (aVisitor);
    if (aConverter.RootList().empty()) {
        return false;
    }
    IGESBase_ModelFiller aFiller;
    for (const IGESSchema_EntityPtr& aRoot : aConverter.RootList()) {
        aRoot->Accept (aFiller, true);
    }
    aRetirer.Wait();
    myModel                    = aFiller.Model();
    myModel->unitFactor        = aParameters.UnitCoef();
    myModel->minimumResolution = 1e-7;
    myTimes.Conversion         = aConverted - aStart;
    myTimes.Filling            = PhaseTime::Now() - aConverted;
    return true;
}

// =======================================================================
bool IGES_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModel) {
        return false;
    }
    const PhaseTime    aStart = PhaseTime::Now();
    IGESWM_Formatter   aFormatter (myModel, myParameters);
    Base_ProgressScope aScope (ProgressStatus(), 80.f);
    aScope.SetRange (0.f, 1.f);
    const bool isOk   = aFormatter.Format (thePath, aScope);
    myTimes.Formatting = aFormatter.FormattingTime();
    myTimes.Writing    = PhaseTime::Now() - aStart - myTimes.Formatting;
    return isOk;
}

} // namespace internal
} // namespace velto
