/*
 * Turns kernel shapes into IFC4 topology entities, with one driver for each shape kind from vertex
 * to solid. Control runs downwards through IFCWG_DriverTools::Paste: a solid asks for its shells,
 * a shell for its faces, a face for its wires and surface, a wire for its edges, an edge for its
 * curve and vertices. Each driver sets theObject in its last step, so an early return hands back
 * nothing and the caller decides whether to go on without the child. Direction is spread over the
 * SameSense and Orientation flags of several levels, which have to be changed together.
 */
#include <IFCWGTopo_ShapeDriver.hxx>

#include <Algo_Curve.hxx>
#include <Algo_Shape.hxx>
#include <Algo_Surface.hxx>
#include <IFC4Schema_IfcAdvancedBrepWithVoids.hxx>
#include <IFC4Schema_IfcAdvancedFace.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcCurve.hxx>
#include <IFC4Schema_IfcEdgeCurve.hxx>
#include <IFC4Schema_IfcEdgeLoop.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcOpenShell.hxx>
#include <IFC4Schema_IfcOrientedEdge.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFC4Schema_IfcSurface.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWGGeom_SurfaceDriverContext.hxx>
#include <IFCWGTopo_GeneratorContext.hxx>
#include <IFCWGTopo_Helper.hxx>
#include <IFCWG_AppearanceHelper.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Body.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

namespace IFCWGTopo_ShapeDriversLocal {

typedef boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem> ItemPtr;

// Null when the generator has no context or one of another type; the callers take that as nothing
// to style, not as an error. The pointer is borrowed from the generator and must not be kept.
const IFCWGTopo_GeneratorContext* Context (const Base_GeneratorV2& theGenerator)
{
    return dynamic_cast<const IFCWGTopo_GeneratorContext*> (theGenerator.Context().get());
}

// Looks up the appearance of theShape in the part's representation and records a style of the
// matching kind for theItem in the part context. Each missing piece, from a null shape to an
// appearance that is not set, ends the work without a message, so an unstyled shape converts like
// any other.
void ApplyAppearance (const TopoDS_Shape& theShape, const ItemPtr& theItem, const IFCWGTopo_GeneratorContext& theContext)
{
    const ModelData_BRepRepresentation& aRep = theContext.Representation;
    if (aRep.IsNull() || theShape.IsNull() || !theItem || !theContext.PartContext) {
        return;
    }
    const ModelData_Appearance anAppearance = aRep.Appearance (theShape);
    if (anAppearance.IsNull()) {
        return;
    }
    TopAbs_ShapeEnum aKind = theShape.ShapeType();
    if (aKind == TopAbs_COMPOUND) {
        // A compound takes the kind of its first child; an empty one has no
        // kind and gets no style.
        TopoDS_Iterator anIt (theShape);
        if (!anIt.More()) {
            return;
        }
        // Only one level is opened: a compound whose first child is again a compound reaches the
        // default case below and gets no style.
        aKind = anIt.Value().ShapeType();
    }
    boost::intrusive_ptr<IFC4Schema_IfcPresentationStyle> aStyle;
    // Kinds with an area take a surface style, wires and edges a curve style. A vertex matches
    // neither group, so aStyle stays null and nothing is recorded.
    switch (aKind) {
        case TopAbs_SOLID:
        case TopAbs_SHELL:
        case TopAbs_FACE: aStyle = IFCWG_AppearanceHelper::CreateSurfaceStyle (anAppearance); break;
        case TopAbs_WIRE:
        case TopAbs_EDGE: aStyle = IFCWG_AppearanceHelper::CreateCurveStyle (anAppearance); break;
        default:          break;
    }
    if (aStyle) {
        // The context is const, but PartContext is a pointer, so the part's style table can still
        // be filled through it.
        theContext.PartContext->ItemStyles.emplace (theItem, aStyle);
    }
}

// The text is translated by the generator before it is stored, so theText has to be the
// untranslated message.
void AddInfo (Base_GeneratorV2& theGenerator, const TopoDS_Shape& theShape, const char* theText)
{
    theGenerator.Impl().AddMessage (theShape, Message_Info, theGenerator.tr (theText).Value());
}

} // namespace IFCWGTopo_ShapeDriversLocal

// =======================================================================
void IFCWGTopo_ShapeDriver::ConvertAttributes (const TopoDS_Shape&                                            theShape,
                                               const boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>& theItem,
                                               const Base_GeneratorV2&                                        theGenerator)
{
    const IFCWGTopo_GeneratorContext* aContext = IFCWGTopo_ShapeDriversLocal::Context (theGenerator);
    // The body's own shape is passed over here; the overload for ModelData_Body styles it without
    // this test. IsEqual compares location and orientation too, so the same shape turned round
    // does not count as the body.
    if (!aContext || (!aContext->Body.IsNull() && static_cast<const TopoDS_Shape&> (aContext->Body).IsEqual (theShape))) {
        return;
    }
    IFCWGTopo_ShapeDriversLocal::ApplyAppearance (theShape, theItem, *aContext);
}

void IFCWGTopo_ShapeDriver::ConvertAttributes (const ModelData_Body&                                          theBody,
                                               const boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>& theItem,
                                               const Base_GeneratorV2&                                        theGenerator)
{
    if (const IFCWGTopo_GeneratorContext* aContext = IFCWGTopo_ShapeDriversLocal::Context (theGenerator)) {
        IFCWGTopo_ShapeDriversLocal::ApplyAppearance (static_cast<const TopoDS_Shape&> (theBody), theItem, *aContext);
    }
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Vertex, TopAbs_VERTEX>::DoPaste (const TopoDS_Shape&                       theSource,
                                                               boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                               Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    boost::intrusive_ptr<IFC4Schema_IfcVertexPoint> aVertex = make_intrusive<IFC4Schema_IfcVertexPoint>();
    aVertex->VertexGeometry = IFCWGGeom_Helper::ConvertPoint (BRep_Tool::Pnt (TopoDS::Vertex (theSource)), aGen.UnitCoef());
    IFCWGTopo_ShapeDriver::ConvertAttributes (theSource, aVertex, aGen);
    theObject = aVertex;
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Edge, TopAbs_EDGE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                           Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2&  aGen = *theContext.Generator();
    const TopoDS_Edge& anEdge = TopoDS::Edge (theSource);
    // A degenerated edge, such as the one at the apex of a cone, has no 3D curve. The test
    // therefore has to come before the curve is asked for, or an ordinary cone face would report a
    // failure. theObject stays unset and the wire driver goes on without the edge.
    if (BRep_Tool::Degenerated (anEdge)) {
        IFCWGTopo_ShapeDriversLocal::AddInfo (aGen, theSource, "Degenerated edge skipped");
        return;
    }
    double aFirst = 0., aLast = 0.;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        aGen.AddFail (theSource, "Edge does not have 3D curve");
        return;
    }
    // The preprocessing may put another curve in place of the edge's own, so the curve is
    // converted only after it.
    if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
        IFCWGTopo_ShapeDriversLocal::AddInfo (aGen, theSource, "Curve has been preprocessed");
    }
    // The whole curve: the vertices bound it.
    const boost::intrusive_ptr<IFC4Schema_IfcCurve> anIfcCurve = IFCWG_DriverTools::Paste<IFC4Schema_IfcCurve> (aCurve, aGen);
    if (!anIfcCurve) {
        aGen.AddFail (theSource, "Failed to convert 3D curve");
        return;
    }
    TopoDS_Vertex aVertices[2];
    // The last argument makes the kernel heed the edge's orientation: for a reversed edge the
    // first vertex is the one at the end of the curve's range. EdgeStart and EdgeEnd thus follow
    // the edge as it is used, not the curve.
    TopExp::Vertices (anEdge, aVertices[0], aVertices[1], true);
    boost::intrusive_ptr<IFC4Schema_IfcVertex> anEnds[2];
    for (int i = 0; i < 2; ++i) {
        anEnds[i] = IFCWG_DriverTools::Paste<IFC4Schema_IfcVertex> (aVertices[i], aGen);
        if (!anEnds[i]) {
            // The message counts from 1: vertex 1 is the start, vertex 2 the end.
            aGen.AddFail (theSource, IFCWG_DriverTools::Numbered ("Failed to translate vertex %d", i + 1).c_str());
            return;
        }
    }
    // Built from the first use converted; every other use refers to it
    // through its oriented edge's Orientation.
    boost::intrusive_ptr<IFC4Schema_IfcEdgeCurve> anEdgeCurve = make_intrusive<IFC4Schema_IfcEdgeCurve>();
    anEdgeCurve->EdgeStart = anEnds[0];
    anEdgeCurve->EdgeEnd = anEnds[1];
    anEdgeCurve->EdgeGeometry = anIfcCurve;
    // Start and end follow the edge's orientation while the curve keeps its own direction. A
    // reversed edge running from B to A on a curve from A to B is written with start B, end A and
    // SameSense false.
    anEdgeCurve->SameSense = anEdge.Orientation() == TopAbs_FORWARD;
    theObject = anEdgeCurve;
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Wire, TopAbs_WIRE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                           Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    ShapeFix_Wire     aFix;
    aFix.Load (TopoDS::Wire (theSource));
    // A kernel wire may store its edges in any order, while an edge loop has to run from one edge
    // to the next. The reordering works on the tool's own wire data, and the loop below reads the
    // edges from there, not from theSource.
    aFix.FixReorder();
    const opencascade::handle<ShapeExtend_WireData>& aData = aFix.WireData();

    boost::intrusive_ptr<IFC4Schema_IfcEdgeLoop> aLoop = make_intrusive<IFC4Schema_IfcEdgeLoop>();
    // The wire data counts its edges from 1.
    for (int i = 1; i <= aData->NbEdges(); ++i) {
        const TopoDS_Edge anEdge = aData->Edge (i);
        const boost::intrusive_ptr<IFC4Schema_IfcEdgeCurve> anEdgeCurve = IFCWG_DriverTools::Paste<IFC4Schema_IfcEdgeCurve> (anEdge, aGen);
        // Either a degenerated edge or one that failed; the edge driver has already reported
        // which. A cone face bounded by a circle, a seam used twice and a degenerated edge at the
        // apex gives a loop of three oriented edges.
        if (!anEdgeCurve) {
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcOrientedEdge> anOriented = make_intrusive<IFC4Schema_IfcOrientedEdge>();
        anOriented->EdgeElement = anEdgeCurve;
        // True when this use runs the way the edge curve was built. For a seam met first forward,
        // SameSense is true: the forward use gives true == true, so true, and the reversed use
        // false == true, so false. Had the reversed use come first, SameSense would be false and
        // the two results would change places.
        anOriented->Orientation = (anEdge.Orientation() == TopAbs_FORWARD) == anEdgeCurve->SameSense;
        aLoop->EdgeList.push_back (anOriented);
    }
    // Reached also by a wire made up of degenerated edges alone, as each of them was skipped
    // above.
    if (aLoop->EdgeList.empty()) {
        aGen.AddFail (theSource, ModelG_WriterHelper::TheEmptyWire);
        return;
    }
    // The kernel's wire data keeps the edges that bound nothing apart: the
    // loop goes round without them, as every B-rep writer writes it.
    if (ModelG_WriterHelper::NbEdgesBoundingNothing (theSource) > 0) {
        aGen.AddWarning (theSource, ModelG_WriterHelper::ThePartlyWrittenWire);
    }
    IFCWGTopo_ShapeDriver::ConvertAttributes (theSource, aLoop, aGen);
    theObject = aLoop;
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Face, TopAbs_FACE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                           boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                           Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2&  aGen = *theContext.Generator();
    const TopoDS_Face& aFace = TopoDS::Face (theSource);
    // The face's bounds travel in this context to the surface conversion further down; the wires
    // are converted with the plain generator.
    IFCWGGeom_SurfaceDriverContext aSurfaceContext (&aGen, IFCWGTopo_Helper::GetFaceBounds (aFace));
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
    if (aSurface.IsNull()) {
        aGen.AddFail (theSource, "Face does not have surface");
        return;
    }
    bool      isReversed = false;
    gp_Trsf2d aTrsf;
    // Must run before the surface is converted, as it may replace aSurface. isReversed comes back
    // from it and enters the face's SameSense at the end.
    if (Algo_Surface::PreprocessSurface (aSurface, aFace, isReversed, aTrsf, false)) {
        IFCWGTopo_ShapeDriversLocal::AddInfo (aGen, theSource, "Surface has been preprocessed");
    }

    boost::intrusive_ptr<IFC4Schema_IfcAdvancedFace> anAdvanced = make_intrusive<IFC4Schema_IfcAdvancedFace>();
    const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
    int aNumber = 0;
    // The flags leave the face's orientation out but compose its location. Each wire so shows the
    // orientation stored in the face, whichever way the face is used, and lies where the face
    // lies, which the comparison with the outer wire needs.
    for (TopoDS_Iterator anIt (aFace, false, true); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_WIRE) {
            continue;
        }
        ++aNumber;
        // The loop follows the wire as stored, the bound's Orientation its
        // use in the face: the wire's own orientation counts once.
        const TopoDS_Shape& aWire = anIt.Value();
        const boost::intrusive_ptr<IFC4Schema_IfcEdgeLoop> aLoop =
            IFCWG_DriverTools::Paste<IFC4Schema_IfcEdgeLoop> (aWire.Oriented (TopAbs_FORWARD), aGen);
        // A lost wire costs only a warning, and the face is written with the bounds that remain.
        // The number in the message counts wires from 1 and passes over other children of the
        // face.
        if (!aLoop) {
            aGen.AddWarning (theSource, IFCWG_DriverTools::Numbered ("Failed to convert wire %d", aNumber).c_str());
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcFaceBound> aBound;
        // IsSame leaves orientation out of the comparison, so the outer wire is recognised
        // whichever way round it is stored.
        if (aWire.IsSame (anOuter)) {
            aBound = make_intrusive<IFC4Schema_IfcFaceOuterBound>();
        } else {
            aBound = make_intrusive<IFC4Schema_IfcFaceBound>();
        }
        aBound->Bound = aLoop;
        aBound->Orientation = aWire.Orientation() == TopAbs_FORWARD;
        anAdvanced->Bounds.push_back (aBound);
    }
    // Checked before the surface is converted, so a face without bounds does not get that far.
    if (anAdvanced->Bounds.empty()) {
        aGen.AddFail (theSource, "No wires converted");
        return;
    }
    const boost::intrusive_ptr<IFC4Schema_IfcSurface> anIfcSurface = IFCWG_DriverTools::Paste<IFC4Schema_IfcSurface> (aSurface, aSurfaceContext);
    if (!anIfcSurface) {
        aGen.AddFail (theSource, "Failed to convert surface");
        return;
    }
    anAdvanced->FaceSurface = anIfcSurface;
    // Two reversals cancel out: a forward face with isReversed false gives true, a reversed face
    // with isReversed true gives true again, and just one of the two gives false.
    anAdvanced->SameSense = (aFace.Orientation() == TopAbs_REVERSED) == isReversed;
    IFCWGTopo_ShapeDriver::ConvertAttributes (theSource, anAdvanced, aGen);
    theObject = anAdvanced;
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Shell, TopAbs_SHELL>::DoPaste (const TopoDS_Shape&                       theSource,
                                                             boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                             Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    IFC4Schema_List<boost::intrusive_ptr<IFC4Schema_IfcFace>> aFaces;
    int aNumber = 0;
    // The iterator composes the shell's orientation into each child, so the faces of a shell asked
    // for reversed arrive at the face driver turned round as well.
    for (TopoDS_Iterator anIt (theSource); anIt.More(); anIt.Next()) {
        ++aNumber;
        const boost::intrusive_ptr<IFC4Schema_IfcFace> aFace = IFCWG_DriverTools::Paste<IFC4Schema_IfcFace> (anIt.Value(), aGen);
        if (!aFace) {
            aGen.AddFail (theSource, IFCWG_DriverTools::Numbered ("Failed to convert face %d", aNumber).c_str());
            continue;
        }
        aFaces.push_back (aFace);
    }
    if (aFaces.empty()) {
        aGen.AddFail (theSource, "No face converted");
        return;
    }
    // Has to be taken before aFaces is moved into the shell. aNumber counts every child, converted
    // or not.
    const bool isComplete = static_cast<int> (aFaces.size()) == aNumber;
    if (!isComplete) {
        aGen.AddWarning (theSource, "Not all faces converted");
    }
    boost::intrusive_ptr<IFC4Schema_IfcConnectedFaceSet> aShell;
    // The kernel's shell may be closed while the written one has a hole. If one of the six faces
    // of a box fails, 5 differs from 6 and an open shell is written, which the solid driver then
    // refuses as an outer shell.
    if (isComplete && Algo_Shape::IsClosed (theSource)) {
        aShell = make_intrusive<IFC4Schema_IfcClosedShell>();
    } else {
        aShell = make_intrusive<IFC4Schema_IfcOpenShell>();
    }
    aShell->CfsFaces = std::move (aFaces);
    IFCWGTopo_ShapeDriver::ConvertAttributes (theSource, aShell, aGen);
    theObject = aShell;
}

// =======================================================================
template <>
void IFCWG_ShapeDriver<TopoDS_Solid, TopAbs_SOLID>::DoPaste (const TopoDS_Shape&                       theSource,
                                                             boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                             Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcClosedShell>> aShells;
    int aNumber = 0;
    for (TopoDS_Iterator anIt (theSource); anIt.More(); anIt.Next()) {
        // The first child is taken as the outer shell, each later one as a void.
        const bool   isOuter = aNumber == 0;
        // Voids are asked for turned round: their faces then face the solid.
        TopoDS_Shape aShell = anIt.Value();
        if (!isOuter) {
            aShell.Orientation (TopAbs::Reverse (aShell.Orientation()));
        }
        // Asked for by the common base of closed and open shells, so that an open shell comes back
        // as an object and can be told from a failed conversion.
        const boost::intrusive_ptr<IFC4Schema_IfcConnectedFaceSet> aSet = IFCWG_DriverTools::Paste<IFC4Schema_IfcConnectedFaceSet> (aShell, aGen);
        const boost::intrusive_ptr<IFC4Schema_IfcClosedShell> aClosed (dynamic_cast<IFC4Schema_IfcClosedShell*> (aSet.get()));
        // Both failures of the outer shell leave the method. Past this point the first entry of
        // aShells is therefore the outer shell, on which the use of front() below relies.
        if (isOuter && !aSet) {
            aGen.AddFail (theSource, "Failed to convert outer shell");
            return;
        }
        if (isOuter && !aClosed) {
            aGen.AddFail (theSource, "Outer shell id not closed - cannot create solid");
            return;
        }
        if (!isOuter && !aSet) {
            aGen.AddFail (theSource, IFCWG_DriverTools::Numbered ("Failed to convert inner shell %d", aNumber).c_str());
        }
        if (aClosed) {
            aShells.push_back (aClosed);
        }
        // Failed shells count too, so the number in a message is the shell's place after the outer
        // one, starting at 1.
        ++aNumber;
    }
    if (aShells.empty()) {
        // No outer shell to take: nothing to write.
        aGen.AddFail (theSource, "Solid has no shell");
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcAdvancedBrep> aBrep;
    if (aShells.size() == 1) {
        aBrep = make_intrusive<IFC4Schema_IfcAdvancedBrep>();
    } else {
        // The voids in the order the shells are kept: the last one first,
        // then the others.
        boost::intrusive_ptr<IFC4Schema_IfcAdvancedBrepWithVoids> aVoids = make_intrusive<IFC4Schema_IfcAdvancedBrepWithVoids>();
        // With shells O, A, B, C the voids become C, A, B. With O and A alone, the range inserted
        // next is empty and A is the only void.
        aVoids->Voids.push_back (aShells.back());
        aVoids->Voids.insert (aVoids->Voids.end(), aShells.begin() + 1, aShells.end() - 1);
        aBrep = aVoids;
    }
    aBrep->Outer = aShells.front();
    IFCWGTopo_ShapeDriver::ConvertAttributes (theSource, aBrep, aGen);
    theObject = aBrep;
}

} // namespace internal
} // namespace velto
