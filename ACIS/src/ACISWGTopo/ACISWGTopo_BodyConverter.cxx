#include <ACISWGTopo_BodyConverter.hxx>

#include <ACISBase_CombinedEntityVisitor.hxx>
#include <ACISBase_UniqueEntityVisitor.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_Wire.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <ACISWGTopo_GeneratorHelper.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <ACISWGTopo_SharedGeneratorContext.hxx>
#include <ACISWGTopo_WireDriverHelper.hxx>
#include <Base_Allocator.hxx>
#include <Base_Binder.hxx>
#include <Base_LostFaces.hxx>
#include <Base_RWInfo.hxx>
#include <Base_GeneratorImplV2.hxx>
#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelData_Body.hxx>
#include <ModelG_WriterHelper.hxx>

#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace ACISWGTopo_BodyConverterLocal {

//! Every entity a body reaches. The walk's own record of the entities it
//! let through is asked afterwards: a set of their own beside it took tens
//! of megabytes on a mesh, at the writer's peak.
class Reached
{
public:
    Reached() : myWalk (myAll) {}

    void Walk (const ACISBase_Entity& theBody) { theBody.Accept (myWalk); }

    bool Has (const ACISBase_Entity* theEntity) const { return theEntity && myWalk.IsVisited (*theEntity); }

private:
    ACISBase_CombinedEntityVisitor myAll;
    ACISBase_UniqueEntityVisitor   myWalk;
};

//! Topology made for parts of the body that did not join it (a shell or a
//! face that failed after its loops and edges converted): its entities hold
//! each other in rings, so their references go, or they would outlive the
//! write. Geometry may be shared with other bodies and is left alone.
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
        ACISTopo_TopoEntity* anEntity = dynamic_cast<ACISTopo_TopoEntity*> (anEntry.second->Result().get());
        if (anEntity && !theReached.Has (anEntity)) {
            anEntity->ClearReferences();
        }
    }
}

//! The faces of theBody that theReached, the written body, does not hold,
//! with the last failure each recorded.
void FindLostFaces (const TopoDS_Shape& theBody, Base_GeneratorV2* theGenerator, const Reached& theReached,
                    std::vector<ACISWGTopo_BodyConverter::LostFace>& theLost)
{
    theLost = Base_LostFaces::Find (theBody, *theGenerator, [&theReached] (const Standard_Transient* theResult) {
        const ACISBase_Entity* anEntity = dynamic_cast<const ACISBase_Entity*> (theResult);
        return theReached.Has (anEntity);
    });
}

//! The written face of each face of theBody, each face once, in the order
//! FindLostFaces counts them; null for a face the written body does not hold.
void FindWrittenFaces (const TopoDS_Shape& theBody, Base_GeneratorV2& theGenerator, const Reached& theReached,
                       std::vector<opencascade::handle<ACISTopo_Face>>& theFaces)
{
    theFaces.clear();
    TopTools_MapOfShape aTaken;
    for (TopExp_Explorer anExp (theBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (!aTaken.Add (anExp.Current())) {
            continue;
        }
        const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator.Impl().Result (anExp.Current());
        ACISTopo_Face* aFace = aBinder ? dynamic_cast<ACISTopo_Face*> (aBinder->Result().get()) : nullptr;
        theFaces.emplace_back (theReached.Has (aFace) ? aFace : nullptr);
    }
}

//! Appends theItem to the sibling chain that theHead starts, through each
//! member's theNext link. The end is sought from theTail, the item appended
//! last, when there is one: a mesh becomes one lump per shell, and seeking
//! from the head at every step made the walk quadratic. The search stops at
//! a null next, at the first again or at an entity that is its own next.
template <typename T>
void AppendSibling (ACISBase_Link<T>& theHead, ACISBase_Link<T> T::*theNext, const opencascade::handle<T>& theItem, T*& theTail)
{
    if (!theHead.HasEntity()) {
        theHead.SetEntity (theItem);
    } else {
        T* const aFirst = theTail ? theTail : theHead.get();
        T*       aLast  = aFirst;
        for (T* aNext = (aLast->*theNext).get(); aNext && aNext != aFirst && aNext != aLast; aNext = (aLast->*theNext).get()) {
            aLast = aNext;
        }
        (aLast->*theNext).SetEntity (theItem);
    }
    theTail = theItem.get();
}

bool ConvertWire (const TopoDS_Wire& theWire, const opencascade::handle<ACISTopo_Body>& theBody, Base_GeneratorV2* theGenerator,
                  ACISTopo_Wire*& theTail)
{
    opencascade::handle<ACISTopo_Wire> aWire = new ACISTopo_Wire();
    if (!ACISWGTopo_WireDriverHelper::Paste (theWire, aWire, theGenerator)) {
        return false;
    }
    theGenerator->Impl().Bind (theWire, aWire);
    AppendSibling (theBody->wire, &ACISTopo_Wire::nextWire, aWire, theTail);
    aWire->owner.SetEntity (theBody);
    return true;
}

bool WireWalk (const TopoDS_Shape& theShape, const opencascade::handle<ACISTopo_Body>& theBody, Base_GeneratorV2* theGenerator,
               ACISTopo_Wire*& theTail)
{
    switch (theShape.ShapeType()) {
    case TopAbs_COMPOUND:
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            if (!WireWalk (anIt.Value(), theBody, theGenerator, theTail)) {
                return false;
            }
        }
        return true;
    case TopAbs_WIRE:
        return ConvertWire (TopoDS::Wire (theShape), theBody, theGenerator, theTail);
    case TopAbs_EDGE: {
        TopoDS_Wire    aWire;
        TopoDS_Builder aBuilder;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, theShape);
        return ConvertWire (aWire, theBody, theGenerator, theTail);
    }
    default:
        return false;
    }
}

bool ConvertShell (const TopoDS_Shell& theShell, const opencascade::handle<ACISTopo_Body>& theBody, Base_GeneratorV2* theGenerator,
                   ACISTopo_Lump*& theTail)
{
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, theShell, aResult, aBinder);
    const opencascade::handle<ACISTopo_Shell> aShell = opencascade::handle<ACISTopo_Shell>::DownCast (aResult);
    if (aShell.IsNull()) {
        return false;
    }
    for (opencascade::handle<ACISTopo_Face> aFace = aShell->face.Entity(); !aFace.IsNull(); aFace = aFace->nextFace.Entity()) {
        aFace->doubleSided = true;
    }
    opencascade::handle<ACISTopo_Lump> aLump = new ACISTopo_Lump();
    aLump->shell.SetEntity (aShell);
    aShell->owner.SetEntity (aLump);
    theGenerator->Bind (aLump);
    AppendSibling (theBody->lump, &ACISTopo_Lump::nextLump, aLump, theTail);
    aLump->body.SetEntity (theBody);
    return true;
}

bool ShellWalk (const TopoDS_Shape& theShape, const opencascade::handle<ACISTopo_Body>& theBody, Base_GeneratorV2* theGenerator,
                ACISTopo_Lump*& theTail)
{
    switch (theShape.ShapeType()) {
    case TopAbs_COMPOUND:
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            if (!ShellWalk (anIt.Value(), theBody, theGenerator, theTail)) {
                return false;
            }
        }
        return true;
    case TopAbs_SHELL:
        return ConvertShell (TopoDS::Shell (theShape), theBody, theGenerator, theTail);
    case TopAbs_FACE: {
        TopoDS_Shell   aShell;
        TopoDS_Builder aBuilder;
        aBuilder.MakeShell (aShell);
        aBuilder.Add (aShell, theShape);
        return ConvertShell (aShell, theBody, theGenerator, theTail);
    }
    default:
        return false;
    }
}

void MakeAcorn (const TopoDS_Shape& theShape, const opencascade::handle<ACISTopo_Body>& theBody, Base_GeneratorV2* theGenerator)
{
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, theShape, aResult, aBinder);
    const opencascade::handle<ACISTopo_Vertex> aVertex = opencascade::handle<ACISTopo_Vertex>::DownCast (aResult);
    if (aVertex.IsNull()) {
        return;
    }
    opencascade::handle<ACISTopo_Edge> anEdge = new ACISTopo_Edge();
    theGenerator->Bind (anEdge);
    anEdge->startVertex.SetEntity (aVertex);
    anEdge->endVertex.SetEntity (aVertex);
    anEdge->startParameter = 0.0;
    anEdge->endParameter   = 0.0;
    aVertex->edge.SetEntity (anEdge);
    opencascade::handle<ACISTopo_CoEdge> aCoEdge = new ACISTopo_CoEdge();
    theGenerator->Bind (aCoEdge);
    aCoEdge->edge.SetEntity (anEdge);
    aCoEdge->nextCoedge.SetEntity (aCoEdge);
    aCoEdge->previousCoedge.SetEntity (aCoEdge);
    anEdge->coedge.SetEntity (aCoEdge);
    opencascade::handle<ACISTopo_Wire> aWire = new ACISTopo_Wire();
    theGenerator->Bind (aWire);
    aWire->coedge.SetEntity (aCoEdge);
    aCoEdge->owner.SetEntity (aWire);
    opencascade::handle<ACISTopo_Shell> aShell = new ACISTopo_Shell();
    theGenerator->Bind (aShell);
    aShell->wire.SetEntity (aWire);
    aWire->owner.SetEntity (aShell);
    opencascade::handle<ACISTopo_Lump> aLump = new ACISTopo_Lump();
    theGenerator->Bind (aLump);
    aLump->shell.SetEntity (aShell);
    aShell->owner.SetEntity (aLump);
    theBody->lump.SetEntity (aLump);
    aLump->body.SetEntity (theBody);
}

//! The coedges of a ring from its first, in next order.
void CollectRing (const opencascade::handle<ACISTopo_CoEdge>& theFirst, std::vector<opencascade::handle<ACISTopo_CoEdge>>& theCoEdges)
{
    opencascade::handle<ACISTopo_CoEdge> aCoEdge = theFirst;
    for (size_t aGuard = 0; !aCoEdge.IsNull() && aGuard < 1000000; ++aGuard) {
        theCoEdges.push_back (aCoEdge);
        aCoEdge = aCoEdge->nextCoedge.Entity();
        if (aCoEdge == theFirst) {
            break;
        }
    }
}

//! Partner rings and the edges of vertices are linked first come, first
//! served, which with concurrent conversion depends on timing. Links them
//! again in the order of the body's faces and wires, so that a body is
//! written the same whatever the threads did.
void Settle (const opencascade::handle<ACISTopo_Body>& theBody)
{
    std::vector<opencascade::handle<ACISTopo_CoEdge>> aCoEdges;
    for (opencascade::handle<ACISTopo_Lump> aLump = theBody->lump.Entity(); !aLump.IsNull(); aLump = aLump->nextLump.Entity()) {
        for (opencascade::handle<ACISTopo_Shell> aShell = aLump->shell.Entity(); !aShell.IsNull(); aShell = aShell->nextShell.Entity()) {
            for (opencascade::handle<ACISTopo_Face> aFace = aShell->face.Entity(); !aFace.IsNull(); aFace = aFace->nextFace.Entity()) {
                for (opencascade::handle<ACISTopo_Loop> aLoop = aFace->loop.Entity(); !aLoop.IsNull(); aLoop = aLoop->nextLoop.Entity()) {
                    CollectRing (aLoop->coedge.Entity(), aCoEdges);
                }
            }
        }
    }
    for (opencascade::handle<ACISTopo_Wire> aWire = theBody->wire.Entity(); !aWire.IsNull(); aWire = aWire->nextWire.Entity()) {
        CollectRing (aWire->coedge.Entity(), aCoEdges);
    }
    std::unordered_map<const ACISTopo_Edge*, std::vector<opencascade::handle<ACISTopo_CoEdge>>> aRings;
    std::vector<opencascade::handle<ACISTopo_Edge>>                                             anEdges;
    for (const opencascade::handle<ACISTopo_CoEdge>& aCoEdge : aCoEdges) {
        const opencascade::handle<ACISTopo_Edge>& anEdge = aCoEdge->edge.Entity();
        if (anEdge.IsNull()) {
            continue;
        }
        std::vector<opencascade::handle<ACISTopo_CoEdge>>& aRing = aRings[anEdge.get()];
        if (aRing.empty()) {
            anEdges.push_back (anEdge);
        }
        aRing.push_back (aCoEdge);
    }
    std::unordered_set<const ACISTopo_Vertex*> aSettled;
    for (const opencascade::handle<ACISTopo_Edge>& anEdge : anEdges) {
        const std::vector<opencascade::handle<ACISTopo_CoEdge>>& aRing = aRings[anEdge.get()];
        anEdge->coedge.SetEntity (aRing.front());
        for (size_t i = 0; i < aRing.size(); ++i) {
            if (aRing.size() == 1) {
                aRing[i]->partner.Nullify();
            } else {
                aRing[i]->partner.SetEntity (aRing[(i + 1) % aRing.size()]);
            }
        }
        for (const opencascade::handle<ACISTopo_Vertex>& aVertex : { anEdge->startVertex.Entity(), anEdge->endVertex.Entity() }) {
            if (!aVertex.IsNull() && aSettled.insert (aVertex.get()).second) {
                aVertex->edge.SetEntity (anEdge);
            }
        }
    }
}

} // namespace ACISWGTopo_BodyConverterLocal

void ACISWGTopo_BodyConverter::Convert (const ModelData_Body&                               theBody,
                                        const TCollection_ExtendedString&                   theName,
                                        const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                        const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext,
                                        Base_ProgressStatus&                                theStatus,
                                        opencascade::handle<ACISTopo_Body>&                 theResult,
                                        std::vector<LostFace>*                              theLostFaces,
                                        std::string*                                        theFailure,
                                        std::vector<opencascade::handle<ACISTopo_Face>>*    theWrittenFaces,
                                        size_t*                                             theNbParted)
{
    std::shared_ptr<ACISWGTopo_GeneratorContext> aContext = std::allocate_shared<ACISWGTopo_GeneratorContext> (
        Base_Allocator<ACISWGTopo_GeneratorContext>(), theContext->myRepresentation, theContext->mySharedContext);
    aContext->myShape = theBody;
    boost::shared_ptr<Base_GeneratorV2> aGenerator = ACISWGTopo_GeneratorHelper::CreateGenerator (theName, theRWInfo, aContext);
    aGenerator->ProgressStatus() = theStatus;
    // A body that throws costs only itself: the rest of the part and of the
    // model is still written.
    const std::string aFailure = ModelG_WriterHelper::BodyFailure ([&] { Convert (theBody, theResult, aGenerator.get(), theNbParted); });
    ACISWGTopo_BodyConverterLocal::Reached aReached;
    if (aFailure.empty() && !theResult.IsNull()) {
        aReached.Walk (*theResult);
        if (theLostFaces) {
            ACISWGTopo_BodyConverterLocal::FindLostFaces (theBody, aGenerator.get(), aReached, *theLostFaces);
        }
        if (theWrittenFaces) {
            ACISWGTopo_BodyConverterLocal::FindWrittenFaces (theBody, *aGenerator, aReached, *theWrittenFaces);
        }
    }
    if (!aFailure.empty() || !theResult.IsNull()) {
        ACISWGTopo_BodyConverterLocal::ReleaseUnjoined (aGenerator->Impl().myShapeMapper.get(), aReached);
        ACISWGTopo_BodyConverterLocal::ReleaseUnjoined (aGenerator->Impl().myTransientMapper.get(), aReached);
    }
    if (aFailure.empty()) {
        return;
    }
    theResult.Nullify();
    ModelG_WriterHelper::PassBodyFailure (aFailure, theFailure, theRWInfo.get(), *aGenerator, theBody);
}

void ACISWGTopo_BodyConverter::Convert (const ModelData_Body& theBody, opencascade::handle<ACISTopo_Body>& theResult, Base_GeneratorV2* theGenerator,
                                        size_t* theNbParted)
{
    namespace L = ACISWGTopo_BodyConverterLocal;
    if (theBody.IsNull()) {
        return;
    }
    const TopoDS_Shape& aShape = theBody;
    const ACISWGTopo_GeneratorContext* aContext = dynamic_cast<const ACISWGTopo_GeneratorContext*> (theGenerator->Context().get());
    if (aContext && aContext->mySharedContext && aContext->mySharedContext->Impl().myConcurrency) {
        Base_GeneratorHelper::ApplyConcurrentConversion (*theGenerator, aShape);
    }
    opencascade::handle<ACISTopo_Body> aBody = new ACISTopo_Body();
    theGenerator->Bind (aBody);
    switch (theBody.BodyType()) {
    case ModelData_BT_Acorn:
        L::MakeAcorn (aShape, aBody, theGenerator);
        break;
    case ModelData_BT_Wireframe: {
        ACISTopo_Wire* aTail = nullptr;
        L::WireWalk (aShape, aBody, theGenerator, aTail);
        // Every edge left out (each told): a body of nothing is no body,
        // and readers take it for a damaged one.
        if (aBody->wire.Entity().IsNull()) {
            return;
        }
        break;
    }
    case ModelData_BT_Sheet: {
        ACISTopo_Lump* aTail = nullptr;
        L::ShellWalk (aShape, aBody, theGenerator, aTail);
        break;
    }
    case ModelData_BT_Solid: {
        // An inner face hanging on an edge of the closed shell, written in
        // the solid's lump, was left out of its shell: the faces are written
        // as a solid lump of the closed shells and sheet lumps of the rest.
        TopoDS_Shape aBounds, aRest;
        size_t       aNbParted = 0;
        const bool   isParted  = ModelG_WriterHelper::PartSolid (aShape, aBounds, aRest, aNbParted);
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, isParted ? aBounds : aShape, aResult, aBinder);
        const opencascade::handle<ACISTopo_Lump> aLump = opencascade::handle<ACISTopo_Lump>::DownCast (aResult);
        if (!aLump.IsNull()) {
            aBody->lump.SetEntity (aLump);
            aLump->body.SetEntity (aBody);
        }
        if (isParted) {
            ACISTopo_Lump* aTail = aLump.get();
            for (const TopoDS_Shape& aSheet : ModelG_WriterHelper::ConnectedSheets (aRest)) {
                L::ShellWalk (aSheet, aBody, theGenerator, aTail);
            }
            if (theNbParted) {
                *theNbParted += aNbParted;
            }
        }
        break;
    }
    default:
        break;
    }
    L::Settle (aBody);
    ACISWGTopo_ShapeDriverHelper::ConvertAttributes (theBody, aBody, theGenerator);
    theResult = aBody;
}

} // namespace internal
} // namespace velto
