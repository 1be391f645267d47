#include <ParaWGTopo_BodyConverter.hxx>

#include <Algo_Shape.hxx>
#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_LostFaces.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_Types.hxx>
#include <ParaBase_UniqueEntityVisitor.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_REGION.hxx>
#include <ParaSchema_SHELL.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaWGGeom_Surface.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_GeneratorHelper.hxx>
#include <ParaWGTopo_Helper.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <optional>
#include <string>

namespace velto {
namespace internal {

namespace ParaWGTopo_BodyConverterLocal {

template <typename T>
void Set (ParaBase_EntityRef& theRef, const opencascade::handle<T>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

template <typename T>
opencascade::handle<T> NewNode (Base_GeneratorV2* theGenerator)
{
    const opencascade::handle<T> aNode = new T();
    theGenerator->Bind (aNode);
    return aNode;
}

//! The edges of the shape with more than two face sides (a seam counts
//! twice): only with one may a conversion depend on the order of the faces.
void FindEdgesOfManySides (const TopoDS_Shape& theShape, TopTools_MapOfShape& theEdges)
{
    theEdges.Clear();
    NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> aSides;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        for (TopExp_Explorer anEdges (aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            int* aCount = aSides.ChangeSeek (anEdges.Current());
            if (!aCount) {
                aSides.Bind (anEdges.Current(), 1);
            } else if (++*aCount > 2) {
                theEdges.Add (anEdges.Current());
            }
        }
    }
}

//! Every node a body reaches. The walk's own record of the nodes it let
//! through is asked afterwards: a set of their own beside it took tens of
//! megabytes on a mesh, at the writer's peak.
class Reached
{
public:
    Reached() : myWalk (myAll) {}

    void Walk (const opencascade::handle<BODY>& theBody) { myWalk.Walk (*theBody); }

    bool Has (const ParaBase_Entity* theNode) const { return theNode && myWalk.IsVisited (*theNode); }

private:
    ParaBase_CombinedEntityVisitor myAll;
    ParaBase_UniqueEntityVisitor   myWalk;
};

//! Nodes made for parts of the body that did not join it (a face that
//! failed after its loops and edges converted) hold each other in rings:
//! their references go, or they would outlive the write.
template <typename Mapper>
void ReleaseUnjoined (const Mapper* theMapper, const Reached& theReached)
{
    if (!theMapper) {
        return;
    }
    for (const auto& anEntry : theMapper->ResultMap()) {
        if (!anEntry.second) {
            continue;
        }
        const opencascade::handle<Standard_Transient>& aResult = anEntry.second->Result();
        ParaBase_Entity*                               aNode   = dynamic_cast<ParaBase_Entity*> (aResult.get());
        if (const ParaWGGeom_Surface* aWrapper = dynamic_cast<const ParaWGGeom_Surface*> (aResult.get())) {
            aNode = aWrapper->Surface().get();
        }
        if (aNode && !theReached.Has (aNode)) {
            aNode->ClearReferences();
        }
    }
}

//! The faces of theBody that theReached, the written body, does not hold,
//! with the last failure each recorded.
void FindLostFaces (const TopoDS_Shape& theBody, Base_GeneratorV2* theGenerator, const Reached& theReached,
                    std::vector<ParaWGTopo_BodyConverter::LostFace>& theLost)
{
    theLost = Base_LostFaces::Find (theBody, *theGenerator, [&theReached] (const Standard_Transient* theResult) {
        const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theResult);
        return theReached.Has (anEntity);
    });
}

//! The edges of theBody whose written EDGE lost its curve.
void FindCurveless (const TopoDS_Shape& theBody, Base_GeneratorV2* theGenerator, std::vector<TopoDS_Edge>& theCurveless)
{
    TopTools_MapOfShape aTaken;
    for (TopExp_Explorer anExp (theBody, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (!aTaken.Add (anExp.Current())) {
            continue;
        }
        const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (anExp.Current());
        const EDGE* anEdge = aBinder ? dynamic_cast<const EDGE*> (aBinder->Result().get()) : nullptr;
        if (anEdge && !anEdge->curve.HasEntity()) {
            theCurveless.push_back (TopoDS::Edge (anExp.Current()));
        }
    }
}

//! Converts every face of the shape; false when one of them gives no node,
//! so that the written shells would not close.
bool ConvertFaces (const TopoDS_Shape& theShape, Base_GeneratorV2* theGenerator)
{
    bool isComplete = true;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        if (!ParaWGTopo_ShapeDriverHelper::PasteChild (theGenerator, anExp.Current(), aResult, aBinder)) {
            isComplete = false;
        }
    }
    return isComplete;
}

//! theFaces, in their order, into the face shell and the front shell.
bool LinkFaces (const std::vector<TopoDS_Shape>& theFaces, const opencascade::handle<SHELL>& theFaceShell,
                const opencascade::handle<SHELL>& theFrontShell, Base_GeneratorV2* theGenerator)
{
    opencascade::handle<FACE> aPrevious;
    for (const TopoDS_Shape& aSource : theFaces) {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        if (!ParaWGTopo_ShapeDriverHelper::PasteChild (theGenerator, aSource, aResult, aBinder)) {
            continue;
        }
        const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (aResult);
        if (aFace.IsNull()) {
            continue;
        }
        if (aPrevious.IsNull()) {
            Set (theFaceShell->face, aFace);
            Set (theFrontShell->front_face, aFace);
        } else {
            Set (aPrevious->next, aFace);
            Set (aPrevious->next_front, aFace);
        }
        Base_Binder::Mutex::scoped_lock aLock (ParaWGTopo_ShapeDriverHelper::MutexOf (aBinder));
        if (!aPrevious.IsNull()) {
            Set (aFace->previous, aPrevious);
            Set (aFace->previous_front, aPrevious);
        }
        if (aFace->shell.HasEntity()) {
            return false;
        }
        Set (aFace->shell, theFaceShell);
        Set (aFace->front_shell, theFrontShell);
        aPrevious = aFace;
    }
    return true;
}

void ConvertSheet (const TopoDS_Shape& theShape, const opencascade::handle<BODY>& theBody, Base_GeneratorV2* theGenerator)
{
    theBody->body_type = 3;
    // A sheet closes only when every face is written.
    const bool isClosed = ConvertFaces (theShape, theGenerator) && Algo_Shape::IsClosed (theShape);
    const opencascade::handle<SHELL>  aShellA   = NewNode<SHELL> (theGenerator);
    const opencascade::handle<REGION> aRegion1  = NewNode<REGION> (theGenerator);
    aRegion1->type                              = 'V';
    opencascade::handle<SHELL>        aShellB   = aShellA;
    opencascade::handle<REGION>       aRegion2  = aRegion1;
    if (isClosed) {
        aShellB        = NewNode<SHELL> (theGenerator);
        aRegion2       = NewNode<REGION> (theGenerator);
        aRegion2->type = 'V';
    }
    LinkFaces (ModelG_WriterHelper::FacesOffOtherShells (theShape, {}), aShellA, aShellB, theGenerator);
    ParaWGTopo_Helper::ConnectTopEntities (theBody, aRegion2, aShellB, aShellA, aRegion1);
    ParaWGTopo_Helper::RemoveEdgeCurves (theBody);
    ParaWGTopo_Helper::OrderLinks (theBody);
    ParaWGTopo_Helper::ConnectBody (theBody, true, true);
    // A shell the writer made of a body's shells (a piece of a split body)
    // carries theirs, which the representation holds for them alone.
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    const TopTools_IndexedDataMapOfShapeListOfShape* aShellsOfFaces =
        aContext && !aContext->myOwner.IsNull() ? aContext->myShellsOfOwnerFaces.get() : nullptr;
    for (TopExp_Explorer anExp (theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        const TopoDS_Shape aSource = !aShellsOfFaces || aShellsOfFaces->IsEmpty()
                                       ? TopoDS_Shape()
                                       : ModelG_WriterHelper::AttributeSource (anExp.Current(), *aShellsOfFaces, aContext->myRepresentation);
        ParaWGTopo_ShapeDriverHelper::ConvertAttributes (ModelData_ShapeFactory::Create (anExp.Current()), theBody, theGenerator,
                                                         aSource.IsNull() ? ModelData_Shape() : ModelData_ShapeFactory::Create (aSource));
    }
}

void ConvertWire (const TopoDS_Shape& theShape, const opencascade::handle<BODY>& theBody, Base_GeneratorV2* theGenerator)
{
    const opencascade::handle<SHELL> aShell = NewNode<SHELL> (theGenerator);
    TopTools_MapOfShape              aTaken;
    opencascade::handle<EDGE>        aPrevious;
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (!aTaken.Add (anExp.Current())) {
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        const opencascade::handle<EDGE>         anEdge =
            ParaWGTopo_ShapeDriverHelper::PasteChild (theGenerator, anExp.Current(), aResult, aBinder) ? opencascade::handle<EDGE>::DownCast (aResult) : nullptr;
        if (anEdge.IsNull()) {
            ParaWGTopo_ShapeDriverHelper::Report (theGenerator, anExp.Current(), Message_Fail, "Failed to convert edge. Skipped");
            continue;
        }
        if (aPrevious.IsNull()) {
            Set (aShell->edge, anEdge);
        } else {
            Set (aPrevious->next, anEdge);
        }
        Base_Binder::Mutex::scoped_lock aLock (ParaWGTopo_ShapeDriverHelper::MutexOf (aBinder));
        if (!aPrevious.IsNull()) {
            Set (anEdge->previous, aPrevious);
        }
        if (anEdge->owner.HasEntity()) {
            return;
        }
        Set (anEdge->owner, aShell);
        aPrevious = anEdge;
    }
    // No edge written: an empty body would read back as a damaged one.
    if (aPrevious.IsNull()) {
        return;
    }
    const opencascade::handle<REGION> aRegion = NewNode<REGION> (theGenerator);
    aRegion->type                             = 'V';
    theBody->body_type                        = 2;
    ParaWGTopo_Helper::ConnectTopEntities (theBody, aRegion, aShell);
    ParaWGTopo_Helper::OrderLinks (theBody);
    ParaWGTopo_Helper::ConnectBody (theBody, false, false);
}

void ConvertAcorn (const TopoDS_Shape& theShape, const opencascade::handle<BODY>& theBody, Base_GeneratorV2* theGenerator)
{
    TopExp_Explorer anExp (theShape, TopAbs_VERTEX);
    if (!anExp.More()) {
        ParaWGTopo_ShapeDriverHelper::Report (theGenerator, theShape, Message_Fail, "Acorn body without a vertex. Skipped");
        return;
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    const opencascade::handle<VERTEX>       aVertex =
        ParaWGTopo_ShapeDriverHelper::PasteChild (theGenerator, anExp.Current(), aResult, aBinder) ? opencascade::handle<VERTEX>::DownCast (aResult) : nullptr;
    if (aVertex.IsNull()) {
        return;
    }
    const opencascade::handle<SHELL> aShell = NewNode<SHELL> (theGenerator);
    Set (aShell->vertex, aVertex);
    {
        Base_Binder::Mutex::scoped_lock aLock (ParaWGTopo_ShapeDriverHelper::MutexOf (aBinder));
        if (aVertex->owner.HasEntity()) {
            return;
        }
        Set (aVertex->owner, aShell);
    }
    Set (aShell->point, aVertex->point.Entity());
    const opencascade::handle<REGION> aRegion = NewNode<REGION> (theGenerator);
    aRegion->type                             = 'V';
    theBody->body_type                        = 2;
    ParaWGTopo_Helper::ConnectTopEntities (theBody, aRegion, aShell);
    Set (theBody->boundary_point, aVertex->point.Entity());
    Set (theBody->vertex, aVertex);
}

void ConvertSolid (const ModelData_Body& theBody, const opencascade::handle<BODY>& theNode, Base_GeneratorV2* theGenerator)
{
    const TopoDS_Shape& aShape = theBody;
    // A solid closes only when every face is written: one that is not is
    // no solid.
    if (ConvertFaces (aShape, theGenerator) && Algo_Shape::IsClosed (aShape)) {
        theNode->body_type = 1;
        // One solid region per kernel solid, bounded by all its shells (a
        // cavity's too); the front of each shell faces a void region of its
        // own. A solid region per shell would make a cavity a solid.
        for (TopExp_Explorer aSolids (aShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
            opencascade::handle<REGION> aSolid;
            opencascade::handle<SHELL>  aLastInSolid;
            std::vector<TopoDS_Shape> aShells;
            for (TopExp_Explorer anExp (aSolids.Current(), TopAbs_SHELL); anExp.More(); anExp.Next()) {
                aShells.push_back (anExp.Current());
            }
            for (TopExp_Explorer anExp (aSolids.Current(), TopAbs_SHELL); anExp.More(); anExp.Next()) {
                const opencascade::handle<SHELL> aShellA = NewNode<SHELL> (theGenerator);
                const opencascade::handle<SHELL> aShellB = NewNode<SHELL> (theGenerator);
                LinkFaces (ModelG_WriterHelper::FacesOffOtherShells (anExp.Current(), aShells), aShellA, aShellB, theGenerator);
                const opencascade::handle<REGION> aVoid = NewNode<REGION> (theGenerator);
                aVoid->type                             = 'V';
                if (aSolid.IsNull()) {
                    aSolid       = NewNode<REGION> (theGenerator);
                    aSolid->type = 'S';
                    ParaWGTopo_Helper::ConnectTopEntities (theNode, aVoid, aShellB, aShellA, aSolid);
                } else {
                    ParaWGTopo_Helper::ConnectTopEntities (theNode, aVoid, aShellB);
                    Set (aShellA->body, theNode);
                    Set (aShellA->region, aSolid);
                    Set (aLastInSolid->next, aShellA);
                }
                aLastInSolid = aShellA;
                ParaWGTopo_ShapeDriverHelper::ConvertAttributes (ModelData_ShapeFactory::Create (anExp.Current()), aShellA, theGenerator);
            }
        }
        ParaWGTopo_Helper::RemoveEdgeCurves (theNode);
        ParaWGTopo_Helper::OrderLinks (theNode);
        ParaWGTopo_Helper::ConnectBody (theNode, true, true);
        for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ParaWGTopo_ShapeDriverHelper::ConvertAttributes (ModelData_ShapeFactory::Create (anExp.Current()), theNode, theGenerator);
        }
        return;
    }
    TopExp_Explorer aShells (aShape, TopAbs_SHELL);
    if (!aShells.More()) {
        return;
    }
    ParaWGTopo_ShapeDriverHelper::Report (theGenerator, aShape, Message_Fail, "Disconnected solid converted to sheet body");
    const ModelData_Body aSheet = ModelData_Body::Create (ModelData_ShapeFactory::Create (aShells.Current()));
    ConvertSheet (aSheet, theNode, theGenerator);
}

} // namespace ParaWGTopo_BodyConverterLocal

void ParaWGTopo_BodyConverter::Convert (const ModelData_Body&                               theBody,
                                        const TCollection_ExtendedString&                   theName,
                                        const std::shared_ptr<ParaWGTopo_GeneratorContext>& theContext,
                                        const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                        Base_ProgressStatus&                                theStatus,
                                        opencascade::handle<BODY>&                          theResult,
                                        std::vector<LostFace>*                              theLostFaces,
                                        std::vector<TopoDS_Edge>*                           theCurveless,
                                        std::string*                                        theFailure)
{
    namespace L = ParaWGTopo_BodyConverterLocal;
    // A body that may be order dependent would be converted twice: in
    // parallel, then again on one thread. It goes to one thread at once.
    L::FindEdgesOfManySides (theBody, theContext->myManySided);
    if (!theContext->IsSerial() && !theContext->myManySided.IsEmpty()) {
        theContext->myIsSerial = true;
    }
    const bool isConcurrent = !theContext->IsSerial();
    // A concurrent attempt counts into a record of its own: if it has to be
    // done again on one thread, its messages do not count twice.
    const std::shared_ptr<Base_RWInfo> anAttemptInfo = isConcurrent ? Base_RWInfo::Create() : theRWInfo;
    // Its messages too wait until it is known whether its result is used.
    std::optional<Base_LoggerOrder>       anAttempt;
    std::optional<Base_LoggerOrder::Slot> anAttemptSlot;
    if (isConcurrent) {
        anAttempt.emplace (1, true);
        anAttemptSlot.emplace (*anAttempt, 0);
    }
    boost::shared_ptr<Base_GeneratorV2> aGenerator   = ParaWGTopo_GeneratorHelper::CreateGenerator (theName, theContext, anAttemptInfo);
    aGenerator->ProgressStatus()                     = theStatus;
    const std::string aFailure = ModelG_WriterHelper::BodyFailure ([&] { Convert (theBody, theResult, aGenerator.get()); });
    const bool isRedone = isConcurrent && aFailure.empty() && theContext->myIsOrderDependent;
    if (!aFailure.empty() || !theResult.IsNull()) {
        L::Reached aReached;
        if (aFailure.empty() && !isRedone) {
            aReached.Walk (theResult);
            if (theLostFaces) {
                L::FindLostFaces (theBody, aGenerator.get(), aReached, *theLostFaces);
            }
            if (theCurveless) {
                L::FindCurveless (theBody, aGenerator.get(), *theCurveless);
            }
        }
        L::ReleaseUnjoined (aGenerator->Impl().myShapeMapper.get(), aReached);
        L::ReleaseUnjoined (aGenerator->Impl().myTransientMapper.get(), aReached);
    }
    if (isRedone) {
        // Edges with more than two face sides: written the same every time
        // only when the faces are taken in their order.
        theResult.Nullify();
        aGenerator.reset();
        anAttempt->Drop();
        anAttemptSlot.reset();
        anAttempt.reset();
        theContext->myIsSerial = true;
        Convert (theBody, theName, theContext, theRWInfo, theStatus, theResult, theLostFaces, theCurveless, theFailure);
        return;
    }
    if (isConcurrent && theRWInfo) {
        theRWInfo->myFailCount.fetch_add (anAttemptInfo->myFailCount.load());
        theRWInfo->myWarningCount.fetch_add (anAttemptInfo->myWarningCount.load());
    }
    if (!aFailure.empty()) {
        // The rest of the part and of the model is still written.
        theResult.Nullify();
        if (!ModelG_WriterHelper::PassBodyFailure (aFailure, theFailure, theRWInfo.get(), *aGenerator, theBody) && isConcurrent && theRWInfo) {
            theRWInfo->myFailCount.fetch_add (1);
        }
    }
}

void ParaWGTopo_BodyConverter::Convert (const ModelData_Body& theBody, opencascade::handle<BODY>& theResult, Base_GeneratorV2* theGenerator)
{
    namespace L = ParaWGTopo_BodyConverterLocal;
    if (theBody.IsNull()) {
        return;
    }
    const TopoDS_Shape&                aShape   = theBody;
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    if (aContext && !aContext->IsSerial()) {
        Base_GeneratorHelper::ApplyConcurrentConversion (*theGenerator, aShape);
    }
    const opencascade::handle<BODY> aBody = L::NewNode<BODY> (theGenerator);
    aBody->res_size                       = 1000.0;
    aBody->res_linear                     = 1e-8;
    aBody->state                          = 1;
    aBody->nom_geom_state                 = 1;
    aBody->tolerance                      = ParaBase::THE_NULL_REAL;
    switch (theBody.BodyType()) {
    case ModelData_BT_Acorn:
        L::ConvertAcorn (aShape, aBody, theGenerator);
        break;
    case ModelData_BT_Wireframe:
        L::ConvertWire (aShape, aBody, theGenerator);
        break;
    case ModelData_BT_Sheet:
        L::ConvertSheet (aShape, aBody, theGenerator);
        break;
    case ModelData_BT_Solid:
        L::ConvertSolid (theBody, aBody, theGenerator);
        break;
    default:
        break;
    }
    // A body of which nothing could be written (its one vertex or all its
    // edges failed, as told) is not written at all.
    if (!aBody->region.HasEntity()) {
        return;
    }
    ParaWGTopo_ShapeDriverHelper::ConvertAttributes (theBody, aBody, theGenerator, aContext ? aContext->myOwner : ModelData_Shape());
    theResult = aBody;
}

} // namespace internal
} // namespace velto
