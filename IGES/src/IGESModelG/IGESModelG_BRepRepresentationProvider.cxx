#include <IGESModelG_BRepRepresentationProvider.hxx>

#include <IGESGGeom_Helper.hxx>
#include <IGESGTopo_Helper.hxx>

#include <IGESModelG_SubshapeAttributeConverter.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESG_GeneratorHelper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <Algo_FixShape.hxx>
#include <Algo_MeasuredEdges.hxx>
#include <Base_Binder.hxx>
#include <Base_Exception.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ThreadSanitizerHints.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Standard_Failure.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_Trsf.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_ManifoldSolid.hxx>
#include <IGESSchema_Shell.hxx>
#include <IGESSchema_TrimmedSurface.hxx>

#include <cmath>
#include <memory>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The entity types whose shapes are healed: the ones built from pieces.
bool IGESModelG_Provider_IsHealed (int theType)
{
    switch (theType) {
        case 102: case 106: case 108: case 141: case 142: case 143: case 144: case 186: case 510: case 514:
            return true;
        default:
            return false;
    }
}

//! The scale of a root's own matrix when its driver places the shape with
//! the matrix's rotation and translation only (a shape location carries no
//! scale); 1 otherwise. Curves and surfaces apply their scale themselves.
double IGESModelG_Provider_DroppedScale (const IGESSchema_BaseEntity& theEntity, double theUnitCoef)
{
    switch (theEntity.EntityTypeNumber()) {
        case 144: case 186: case 508: case 510: case 514:
            break;
        default:
            return 1.;
    }
    gp_Trsf aTrsf;
    if (!theEntity.transformation || !IGESBase_TransformHelper::ConvertTrsf (theEntity, theUnitCoef, aTrsf, false)) {
        return 1.;
    }
    const double aScale = std::fabs (aTrsf.ScaleFactor());
    return std::isfinite (aScale) && aScale > 0. ? aScale : 1.;
}

//! Whether no two roots of the list can end up with the same kernel edges,
//! so that they may be converted and healed side by side: healing and the
//! face drivers add p-curves to a face's edges without a lock of their own.
//! Faces, shells, loops and edge lists as roots may share edges (damaged
//! or unusual files); trimmed and bounded surfaces only through a shared
//! boundary entity, composite curves through a shared segment.
bool IGESModelG_Provider_AreIndependent (const IGESBase_SortedData::EntityList& theRoots)
{
    std::unordered_set<const IGESSchema_BaseEntity*> aBoundaries;
    auto aRecord = [&] (const auto& theList) {
        for (const auto& aBoundary : theList) {
            if (aBoundary && !aBoundaries.insert (aBoundary.get()).second) {
                return false;
            }
        }
        return true;
    };
    for (const IGESSchema_EntityPtr& aRoot : theRoots) {
        switch (aRoot->EntityTypeNumber()) {
            case 502: case 504: case 508: case 510: case 514:
                return false;
            default:
                break;
        }
        if (const IGESSchema_TrimmedSurface* aTrimmed = dynamic_cast<const IGESSchema_TrimmedSurface*> (aRoot.get())) {
            if (!aRecord (aTrimmed->boundaries)) {
                return false;
            }
        } else if (const IGESSchema_BoundedSurface* aBounded = dynamic_cast<const IGESSchema_BoundedSurface*> (aRoot.get())) {
            if (!aRecord (aBounded->boundaries)) {
                return false;
            }
        } else if (const IGESSchema_CompositeCurve* aComposite = dynamic_cast<const IGESSchema_CompositeCurve*> (aRoot.get())) {
            // A segment converts to one edge, whichever wire asks for it.
            if (!aRecord (aComposite->curves)) {
                return false;
            }
        }
    }
    return true;
}

//! Converts the faces of a solid (186) or shell (514) in parallel into the
//! generator's memo, so that a single large body gains from the threads:
//! its shell driver then finds every face converted and builds the same
//! shape in the same order. Faces share the edges of their edge lists: the
//! loop and face drivers read and write an edge's p-curves only under its
//! edge list's lock. The edge repair (FixEdges) also widens vertices, which
//! edges of different lists share, so it keeps the serial path.
void IGESModelG_Provider_ConvertFacesAhead (const IGESSchema_BaseEntity& theEntity, Base_GeneratorV2& theGen)
{
    if (IGESGTopo_GeneratorContext::ParametersOf (theGen).FixEdges) {
        return;
    }
    std::vector<const IGESSchema_Shell*> aShells;
    if (const IGESSchema_ManifoldSolid* aSolid = dynamic_cast<const IGESSchema_ManifoldSolid*> (&theEntity)) {
        for (const auto& aShell : aSolid->shells) {
            if (aShell) {
                aShells.push_back (aShell.get());
            }
        }
    } else if (const IGESSchema_Shell* aShell = dynamic_cast<const IGESSchema_Shell*> (&theEntity)) {
        aShells.push_back (aShell);
    }
    std::vector<boost::intrusive_ptr<Base_HandledObject>> aFaces;
    std::unordered_set<const IGESSchema_BaseEntity*>      aSeen;
    for (const IGESSchema_Shell* aShell : aShells) {
        for (const auto& aFace : aShell->faces) {
            if (aFace && aSeen.insert (aFace.get()).second) {
                aFaces.emplace_back (aFace.get());
            }
        }
    }
    // Fewer faces than this convert faster than the threads start.
    if (aFaces.size() < 16) {
        return;
    }
    // The vertex and edge lists the faces share are converted first, here:
    // a face task waiting inside the thread pool could otherwise pick up a
    // piece of a list's parallel conversion that needs a list the waiting
    // task itself is converting, which the generator must refuse as a cycle
    // (edges lost at random).
    std::unordered_set<const IGESSchema_BaseEntity*> aListSeen;
    for (const boost::intrusive_ptr<Base_HandledObject>& aFace : aFaces) {
        const IGESSchema_Face* aFaceEntity = dynamic_cast<const IGESSchema_Face*> (aFace.get());
        if (!aFaceEntity) {
            continue;
        }
        for (const auto& aLoop : aFaceEntity->loops) {
            if (!aLoop) {
                continue;
            }
            for (const IGESSchema_EntityPtr& aList : aLoop->edges) {
                if (aList && aListSeen.insert (aList.get()).second) {
                    opencascade::handle<Standard_Transient> aResult;
                    boost::intrusive_ptr<Base_Binder>       aBinder;
                    IGESG_DriverContext                     aContext (&theGen, IGESG_DriverContext::Shape);
                    theGen.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (aList.get()), aResult, aBinder, aContext, true);
                }
            }
        }
    }
    const Base_Binder::ActingScope::Principal aPrincipal = Base_Binder::ActingScope::CurrentThread();
    Base_ThreadSanitizerHints::Release (&aFaces);
    // The faces report in their order, as they do on one thread.
    Base_LoggerOrder anOrder (aFaces.size());
    // Isolated, so that a thread waiting here never picks up an outer
    // conversion that may need a source this thread holds.
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (
            tbb::blocked_range<size_t> (0, aFaces.size(), 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                // Part of the conversion of the body: a face here that needs
                // a binder the starting thread holds is a cycle.
                const Base_Binder::ActingScope aScope (aPrincipal);
                Base_ThreadSanitizerHints::Acquire (&aFaces);
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot            aSlot (anOrder, i);
                    opencascade::handle<Standard_Transient> aResult;
                    boost::intrusive_ptr<Base_Binder>       aBinder;
                    IGESG_DriverContext                     aContext (&theGen, IGESG_DriverContext::Shape);
                    theGen.Impl().Paste (aFaces[i], aResult, aBinder, aContext, true);
                }
                Base_ThreadSanitizerHints::Release (&aFaces);
            },
            tbb::simple_partitioner());
    });
    Base_ThreadSanitizerHints::Acquire (&aFaces);
}

struct IGESModelG_Provider_Slot
{
    TopoDS_Shape                           Shape;
    opencascade::handle<BRepTools_ReShape> History;
    //! The root's own generator when its scale enters its unit coefficient:
    //! the shared one's coefficient and memo must stay the file's.
    boost::shared_ptr<Base_GeneratorV2>    Generator;
};

} // namespace

IGESModelG_BRepRepresentationProvider::IGESModelG_BRepRepresentationProvider (
    ModelData_ModelImpl&                                            theModelImpl,
    const std::shared_ptr<IGESBase_Model>&                          theModel,
    const std::shared_ptr<IGESBase_SortedData>&                     theData,
    const IGES_ReaderParameters&                                    theParameters,
    const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers)
    : myModelImpl (theModelImpl), myModel (theModel), myData (theData), myParameters (theParameters), myLayers (theLayers)
{}

IGESModelG_BRepRepresentationProvider::~IGESModelG_BRepRepresentationProvider()
{}

void IGESModelG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const IGESBase_SortedData& aData = *myData;
    size_t                     aTotal = 0;
    for (int aCategory = IGESBase_SortedData::Solids; aCategory <= IGESBase_SortedData::Points; ++aCategory) {
        aTotal += aData.List (aCategory).size();
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (std::max<size_t> (aTotal, 1)));

    // The file's resolution is in file units; healing works in model units.
    const double aResolution = myModel->minimumResolution * myModel->unitFactor;
    const double aTolerance = std::isfinite (aResolution) && aResolution > 1e-7 ? aResolution : 1e-7;
    const bool   isHealing = myParameters.Impl()->myApplyShapeHealing;

    auto aNewGenerator = [&]() {
        const std::shared_ptr<IGES_ReaderParametersImpl> aCopy = std::make_shared<IGES_ReaderParametersImpl> (myParameters.IgesImpl());
        if (isHealing) {
            aCopy->MeasuredEdges = std::make_shared<Algo_MeasuredEdges>();
        }
        aCopy->Model = myModel;
        boost::shared_ptr<Base_GeneratorV2> aGen = IGESG_GeneratorHelper::Create (Base_UTF16String(), aCopy, nullptr);
        aGen->ProgressStatus() = theStatus;
        // What the conversion loses stays with the representation, for
        // whoever asks after the one that converted it.
        if (const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl()) {
            aGen->Impl().myErrors = aRepImpl->Errors();
        }
        return aGen;
    };
    auto aConvert = [&] (const IGESSchema_EntityPtr& theEntity, Base_GeneratorV2& theGen, Base_ProgressScope& theParent,
                         IGESModelG_Provider_Slot& theSlot) {
        if (theStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope                      anEntityScope (theParent, 1.f);
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        IGESG_DriverContext                     aContext (&theGen, IGESG_DriverContext::Shape);
        const boost::intrusive_ptr<Base_HandledObject> aSource (theEntity.get());
        if (myParameters.Impl()->myConcurrency) {
            IGESModelG_Provider_ConvertFacesAhead (*theEntity, theGen);
        }
        if (!theGen.Impl().Paste (aSource, aResult, aBinder, aContext, true) || aResult.IsNull()) {
            theGen.AddFail (aSource, "Null Target");
            return;
        }
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aResult.get());
        if (!aHolder || aHolder->Shape().IsNull()) {
            return;
        }
        TopoDS_Shape aShape = aHolder->Shape();
        if (isHealing && IGESModelG_Provider_IsHealed (theEntity->EntityTypeNumber())) {
            // A body is worth more unhealed than lost.
            try {
                opencascade::handle<BRepTools_ReShape> aHistory;
                const TopoDS_Shape aHealed = FixShape (aShape, aTolerance, 1., anEntityScope, aHistory,
                                                           IGESGTopo_GeneratorContext::ParametersOf (theGen).MeasuredEdges.get());
                if (!aHealed.IsNull()) {
                    aShape = aHealed;
                    theSlot.History = aHistory;
                    bool isSettled = IGESGTopo_Helper::RemoveFolds (aShape) == 0;
                    bool         hasSlit = false;
                    const double aGap = IGESGTopo_Helper::CloseLoops (aShape, aTolerance, hasSlit);
                    if (aGap > 0.) {
                        isSettled = false;
                        std::ostringstream aText;
                        aText << IGESGGeom_Helper::MessageName (*theEntity, theGen) << ": its boundary does not close in its surface's "
                              << "parameter space, with gaps of up to " << aGap << "; the gaps are closed"
                              << (hasSlit ? ", and the slit where the boundary turns back on itself is left out" : "");
                        theGen.AddWarning (aSource, aText.str().c_str());
                    }
                    // Healing widened edges for the folded or open boundary too.
                    if (!isSettled) {
                        IGESGTopo_Helper::SettleTolerances (aShape);
                    }
                }
            } catch (const Standard_Failure& aFailure) {
                theGen.AddFailKeeping (aSource, "Failed to heal shape");
                VELTO_LOG_ERROR ("Healing failed, the shape is kept as converted: " << aFailure.GetMessageString());
            } catch (const std::exception& anError) {
                theGen.AddFailKeeping (aSource, "Failed to heal shape");
                VELTO_LOG_ERROR ("Healing failed, the shape is kept as converted: " << anError.what());
            }
        }
        theSlot.Shape = aShape;
    };
    auto anApplyAttributes = [&] (const IGESModelG_SubshapeAttributeConverter& theConverter) {
        theConverter.Apply (theRep, myModelImpl);
        if (theConverter.HasLatin1Text()) {
            VELTO_LOG_WARNING ("Texts that are not UTF-8 are read as ISO 8859-1");
        }
    };
    auto anAttributes = [&] (const IGESSchema_EntityPtr& theEntity, const Base_GeneratorV2& theGen,
                             const opencascade::handle<BRepTools_ReShape>& theHistory) {
        IGESModelG_SubshapeAttributeConverter aConverter (&theGen, theHistory, myLayers);
        aConverter.Collect (*theEntity);
        anApplyAttributes (aConverter);
    };

    std::vector<TopoDS_Shape> aShapes;
    for (int aCategory = IGESBase_SortedData::Solids; aCategory <= IGESBase_SortedData::Points; ++aCategory) {
        const IGESBase_SortedData::EntityList& aList = aData.List (aCategory);
        if (aList.empty()) {
            continue;
        }
        Base_ProgressScope aCategoryScope (aScope, static_cast<float> (aList.size()));
        if (aCategory == IGESBase_SortedData::Solids || aCategory == IGESBase_SortedData::Points) {
            aCategoryScope.SetRange (0.f, static_cast<float> (aList.size()));
            for (const IGESSchema_EntityPtr& anEntity : aList) {
                if (theStatus.WasCanceled()) {
                    break;
                }
                const boost::shared_ptr<Base_GeneratorV2> aGen = aNewGenerator();
                aGen->UnitCoef() *= IGESModelG_Provider_DroppedScale (*anEntity, aGen->UnitCoef());
                IGESModelG_Provider_Slot                  aSlot;
                aConvert (anEntity, *aGen, aCategoryScope, aSlot);
                if (!aSlot.Shape.IsNull() && !theStatus.WasCanceled()) {
                    theRep.Add (ModelData_ShapeFactory::Create (aSlot.Shape));
                    anAttributes (anEntity, *aGen, aSlot.History);
                }
            }
            continue;
        }
        const boost::shared_ptr<Base_GeneratorV2> aGen = aNewGenerator();
        const size_t                              aCount = aList.size();
        std::vector<IGESModelG_Provider_Slot>     aSlots (aCount);
        for (size_t i = 0; i < aCount; ++i) {
            const double aScale = IGESModelG_Provider_DroppedScale (*aList[i], aGen->UnitCoef());
            if (aScale != 1.) {
                aSlots[i].Generator = aNewGenerator();
                aSlots[i].Generator->UnitCoef() *= aScale;
            }
        }
        auto aGeneratorOf = [&] (size_t i) -> Base_GeneratorV2& { return aSlots[i].Generator ? *aSlots[i].Generator : *aGen; };
        aCategoryScope.SetRange (0.f, static_cast<float> (aCount));
        const bool isParallel = myParameters.Impl()->myConcurrency && aCount >= 6 && IGESModelG_Provider_AreIndependent (aList);
        if (isParallel) {
            // The entities report in their order, as they do on one thread.
            Base_LoggerOrder        anOrder (aCount);
            tbb::task_group_context aGroup;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aCount),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        const Base_LoggerOrder::Slot aLogSlot (anOrder, i);
                        aConvert (aList[i], aGeneratorOf (i), aCategoryScope, aSlots[i]);
                    }
                },
                tbb::auto_partitioner(), aGroup);
        } else {
            for (size_t i = 0; i < aCount; ++i) {
                aConvert (aList[i], aGeneratorOf (i), aCategoryScope, aSlots[i]);
            }
        }
        if (theStatus.WasCanceled()) {
            break;
        }
        ModelData_Body aBody;
        for (size_t i = 0; i < aCount; ++i) {
            if (!aSlots[i].Shape.IsNull()) {
                aBody.Append (ModelData_ShapeFactory::Create (aSlots[i].Shape));
            }
        }
        if (!aBody.IsNull()) {
            theRep.Add (aBody);
        }
        if (!isParallel) {
            for (size_t i = 0; i < aCount; ++i) {
                if (!aSlots[i].Shape.IsNull()) {
                    anAttributes (aList[i], aGeneratorOf (i), aSlots[i].History);
                }
            }
            continue;
        }
        // Roots that share no kernel edges share nothing a lookup touches:
        // each root's names, colours, layers and shapes are collected side by
        // side, then set on the representation in the roots' order.
        std::vector<std::unique_ptr<IGESModelG_SubshapeAttributeConverter>> aCollected (aCount);
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aCount), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                if (!aSlots[i].Shape.IsNull()) {
                    aCollected[i] = std::make_unique<IGESModelG_SubshapeAttributeConverter> (&aGeneratorOf (i), aSlots[i].History, myLayers);
                    aCollected[i]->Collect (*aList[i]);
                }
            }
        });
        for (const std::unique_ptr<IGESModelG_SubshapeAttributeConverter>& aConverter : aCollected) {
            if (aConverter) {
                anApplyAttributes (*aConverter);
            }
        }
    }
    if (theStatus.WasCanceled()) {
        // What was added is taken back by the representation: a part is
        // either converted whole or not at all.
        VELTO_LOG_WARNING ("Conversion of IGES geometry was cancelled");
        throw Base_Exception (Base_UTF16String ("Conversion of IGES geometry was cancelled"));
    }
}

} // namespace internal
} // namespace velto
