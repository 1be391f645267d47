/*
 * Converts one modelling body into at most one IFC4 representation item, then files that item's
 * styles and layers in the part's shared context. Convert drives everything: it makes the
 * generator, picks one Create method by body type, and goes on to styles and layers if myItems is
 * not empty. The Create methods paste shapes through the generator's drivers and report what fails
 * as messages on it, so a sheet or wireframe can come out with some of its pieces left out. Body
 * styles are recorded before part styles, because the first style recorded for an item is the one
 * it keeps.
 */
#include <IFCWGTopo_BodyConverter.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCompositeCurve.hxx>
#include <IFC4Schema_IfcCompositeCurveSegment.hxx>
#include <IFC4Schema_IfcConnectedFaceSet.hxx>
#include <IFC4Schema_IfcCurve.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcGeometricCurveSet.hxx>
#include <IFC4Schema_IfcManifoldSolidBrep.hxx>
#include <IFC4Schema_IfcOpenShell.hxx>
#include <IFC4Schema_IfcPresentationStyle.hxx>
#include <IFC4Schema_IfcShellBasedSurfaceModel.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWGTopo_GeneratorHelper.hxx>
#include <IFCWGTopo_ShapeDriver.hxx>
#include <IFCWG_AppearanceHelper.hxx>
#include <ModelData_Layer.hxx>

#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// The body and the representation are kept as references, so the caller must keep both alive until
// Convert has returned; the status and the context pointer are held as members of their own.
IFCWGTopo_BodyConverter::IFCWGTopo_BodyConverter (const Base_ProgressStatus&                              theStatus,
                                                  const ModelData_Body&                                   theBody,
                                                  const ModelData_BRepRepresentation&                     theRepresentation,
                                                  const std::shared_ptr<IFCModelWG_PartConverterContext>& theContext)
: myStatus (theStatus), myBody (theBody), myRepresentation (theRepresentation), myContext (theContext)
{}

// Defined here and not in the header, which only forward-declares the item class: destroying
// myItems releases intrusive pointers and needs the complete type.
IFCWGTopo_BodyConverter::~IFCWGTopo_BodyConverter() = default;

// =======================================================================
void IFCWGTopo_BodyConverter::Convert()
{
    // Must come before the dispatch: the Create methods paste through myGenerator and send their
    // messages to it without a null check.
    myGenerator = IFCWGTopo_GeneratorHelper::CreateGenerator (myRepresentation, myBody, myContext);
    myGenerator->ProgressStatus() = myStatus;
    switch (myBody.BodyType()) {
        case ModelData_BT_Acorn:     CreateAcornBody(); break;
        case ModelData_BT_Wireframe: CreateWireframeBody(); break;
        case ModelData_BT_Sheet:     CreateSheetBody(); break;
        // Takes ModelData_BT_Solid and also every type without a case of its own.
        default:                     CreateSolidBody(); break;
    }
    // The Create methods return nothing, so an empty list is the sign of failure. A failed solid
    // or acorn has then two messages, its own and this one; a sheet without shells or faces has
    // just this one.
    if (myItems.empty()) {
        myGenerator->AddFail (static_cast<const TopoDS_Shape&> (myBody), "Failed to convert body contents");
        return;
    }
    // The body's own style goes in ahead of ApplyPartAppearance, which inserts with emplace and so
    // fills in only where no style is recorded yet.
    for (const ItemPtr& anItem : myItems) {
        IFCWGTopo_ShapeDriver::ConvertAttributes (myBody, anItem, *myGenerator);
    }
    ApplyPartAppearance();
    ApplyPartLayers();
}

// =======================================================================
void IFCWGTopo_BodyConverter::CreateSolidBody()
{
    const TopoDS_Shape& aShape = myBody;
    const boost::intrusive_ptr<IFC4Schema_IfcManifoldSolidBrep> aSolid =
        IFCWG_DriverTools::Paste<IFC4Schema_IfcManifoldSolidBrep> (aShape, *myGenerator);
    if (!aSolid) {
        myGenerator->AddFail (aShape, "Failed to convert solid body");
        return;
    }
    myItems.push_back (aSolid);
}

// The vertex driver wraps the position in a vertex point, which is topology; the item kept is the
// Cartesian point inside it.
void IFCWGTopo_BodyConverter::CreateAcornBody()
{
    const TopoDS_Shape& aShape = myBody;
    const boost::intrusive_ptr<IFC4Schema_IfcVertexPoint> aVertex =
        IFCWG_DriverTools::Paste<IFC4Schema_IfcVertexPoint> (aShape, *myGenerator);
    // The cast gives null for a missing geometry or one of another class, so one test below covers
    // these and a failed paste. The new pointer takes its own reference, which keeps the point
    // alive after aVertex is gone.
    const boost::intrusive_ptr<IFC4Schema_IfcCartesianPoint> aPoint (
        aVertex ? dynamic_cast<IFC4Schema_IfcCartesianPoint*> (aVertex->VertexGeometry.get()) : nullptr);
    if (!aPoint) {
        myGenerator->AddFail (aShape, "Failed to convert acorn body");
        return;
    }
    myItems.push_back (aPoint);
}

// Gathers shells first and loose faces second into one surface model. With two shells and one
// loose face, where the second shell fails, the message names shell 2 and the model has two
// boundaries.
void IFCWGTopo_BodyConverter::CreateSheetBody()
{
    const TopoDS_Shape& aShape = myBody;
    IFC4Schema_List<IFC4Schema_IfcShell> aBoundary;
    int aNumber = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        // Counted before the paste, so the number in a message is the shell's position from 1,
        // failed ones included.
        ++aNumber;
        const boost::intrusive_ptr<IFC4Schema_IfcConnectedFaceSet> aShell =
            IFCWG_DriverTools::Paste<IFC4Schema_IfcConnectedFaceSet> (anExp.Current(), *myGenerator);
        if (!aShell) {
            myGenerator->AddFail (aShape, IFCWG_DriverTools::Numbered ("Failed to convert shell %d", aNumber).c_str());
            continue;
        }
        // Added only after the null test, so no boundary entry is left without an entity.
        aBoundary.emplace_back();
        aBoundary.back().myEntity = aShell;
    }
    aNumber = 0;
    // The third argument makes the explorer skip whatever lies inside a shell; without it the
    // faces of the shells above would be written twice.
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++aNumber;
        const boost::intrusive_ptr<IFC4Schema_IfcFace> aFace = IFCWG_DriverTools::Paste<IFC4Schema_IfcFace> (anExp.Current(), *myGenerator);
        if (!aFace) {
            myGenerator->AddFail (aShape, IFCWG_DriverTools::Numbered ("Failed to convert  face %d", aNumber).c_str());
            continue;
        }
        // A boundary of a surface model is a closed or an open shell: a
        // loose face is an open shell of one face.
        boost::intrusive_ptr<IFC4Schema_IfcOpenShell> aShell = make_intrusive<IFC4Schema_IfcOpenShell>();
        aShell->CfsFaces.push_back (aFace);
        aBoundary.emplace_back();
        aBoundary.back().myEntity = aShell;
    }
    // No message here: Convert reports the empty result.
    if (aBoundary.empty()) {
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcShellBasedSurfaceModel> aModel = make_intrusive<IFC4Schema_IfcShellBasedSurfaceModel>();
    aModel->SbsmBoundary = std::move (aBoundary);
    myItems.push_back (aModel);
}

// =======================================================================
boost::intrusive_ptr<IFC4Schema_IfcCurve>
IFCWGTopo_BodyConverter::ConvertEdgeCurve (const TopoDS_Shape& theEdge, const TopoDS_Shape& theTarget, int theNumber)
{
    // The range is filled in by BRep_Tool::Curve, which ignores the edge's orientation;
    // CreateWireframeBody accounts for that in SameSense.
    double aFirst = 0., aLast = 0.;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (theEdge), aFirst, aLast);
    if (aCurve.IsNull()) {
        myGenerator->AddFail (theTarget, "Edge does not have 3D curve");
        return boost::intrusive_ptr<IFC4Schema_IfcCurve>();
    }
    boost::intrusive_ptr<IFC4Schema_IfcCurve> anIfcCurve;
    try {
        // A simpler curve is no failure: noted as the edge driver notes it.
        if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
            myGenerator->Impl().AddMessage (theTarget, Message_Info, myGenerator->tr ("Curve has been preprocessed").Value());
        }
        // The last argument shifts the range of a periodic curve into its base period: on a
        // circle, 7 to 8 becomes about 0.717 to 1.717. Equal ends throw, which is why this stands
        // inside the try.
        const opencascade::handle<Geom_TrimmedCurve> aTrimmed = new Geom_TrimmedCurve (aCurve, aFirst, aLast, true, true);
        anIfcCurve = IFCWG_DriverTools::Paste<IFC4Schema_IfcCurve> (aTrimmed, *myGenerator);
    } catch (const Standard_Failure&) {
        // An edge without length has no trimmed curve; the others go on.
    }
    // Reached with null after a paste without result and after a caught exception. An edge without
    // a 3D curve has returned above with its own message, so it does not get this one too.
    if (!anIfcCurve) {
        myGenerator->AddFail (theTarget, IFCWG_DriverTools::Numbered ("Failed to convert edge %d", theNumber).c_str());
    }
    return anIfcCurve;
}

// Each wire becomes a composite curve and each edge outside a wire a curve by itself, all
// collected in one curve set.
void IFCWGTopo_BodyConverter::CreateWireframeBody()
{
    const TopoDS_Shape& aShape = myBody;
    IFC4Schema_List<IFC4Schema_IfcGeometricSetSelect> anElements;
    for (TopExp_Explorer aWires (aShape, TopAbs_WIRE); aWires.More(); aWires.Next()) {
        boost::intrusive_ptr<IFC4Schema_IfcCompositeCurve> aComposite = make_intrusive<IFC4Schema_IfcCompositeCurve>();
        int aNumber = 0;
        for (TopExp_Explorer anEdges (aWires.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            // Messages go to the wire, with edges numbered from 1 within it; a failed edge still
            // uses up its number.
            const boost::intrusive_ptr<IFC4Schema_IfcCurve> aCurve = ConvertEdgeCurve (anEdges.Current(), aWires.Current(), ++aNumber);
            if (!aCurve) {
                continue;
            }
            boost::intrusive_ptr<IFC4Schema_IfcCompositeCurveSegment> aSegment = make_intrusive<IFC4Schema_IfcCompositeCurveSegment>();
            aSegment->Transition = IFC4Schema_IfcTransitionCode_CONTINUOUS;
            // The parent curve runs with its parameter whatever the edge's orientation. A reversed
            // edge over 0 to 5 keeps a curve from 0 to 5 and gets false, so the segment is
            // traversed from 5 to 0.
            aSegment->SameSense = anEdges.Current().Orientation() == TopAbs_FORWARD;
            aSegment->ParentCurve = aCurve;
            aComposite->Segments.push_back (aSegment);
        }
        // A wire whose edges all failed is dropped, so no composite curve is written without
        // segments.
        if (aComposite->Segments.empty()) {
            continue;
        }
        // U stands for unknown: self-intersection is not computed here.
        aComposite->SelfIntersect = IFC4Schema_IfcLogical_U;
        anElements.emplace_back();
        anElements.back().myEntity = aComposite;
    }
    int aNumber = 0;
    // Skips edges that belong to wires, already written as segments above. Numbering starts again
    // at 1 and the messages go to the body.
    for (TopExp_Explorer anEdges (aShape, TopAbs_EDGE, TopAbs_WIRE); anEdges.More(); anEdges.Next()) {
        const boost::intrusive_ptr<IFC4Schema_IfcCurve> aCurve = ConvertEdgeCurve (anEdges.Current(), aShape, ++aNumber);
        if (aCurve) {
            anElements.emplace_back();
            anElements.back().myEntity = aCurve;
        }
    }
    if (anElements.empty()) {
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcGeometricCurveSet> aSet = make_intrusive<IFC4Schema_IfcGeometricCurveSet>();
    aSet->Elements = std::move (anElements);
    myItems.push_back (aSet);
}

// =======================================================================
void IFCWGTopo_BodyConverter::ApplyPartAppearance() const
{
    if (myContext->PartAppearance.IsNull()) {
        return;
    }
    boost::intrusive_ptr<IFC4Schema_IfcPresentationStyle> aStyle;
    switch (myBody.BodyType()) {
        // A curve style is made here from the appearance, while sheets and solids share the one
        // style held in the context. An acorn falls to the default and gets none.
        case ModelData_BT_Wireframe: aStyle = IFCWG_AppearanceHelper::CreateCurveStyle (myContext->PartAppearance); break;
        case ModelData_BT_Sheet:
        case ModelData_BT_Solid:     aStyle = myContext->PartStyle; break;
        default:                     break;
    }
    if (!aStyle) {
        return;
    }
    for (const ItemPtr& anItem : myItems) {
        myContext->ItemStyles.emplace (anItem, aStyle);
    }
}

// Adds the items to those part layers that do not already hold the body. With part layers A and B
// and the body itself in B, only A receives the items here.
void IFCWGTopo_BodyConverter::ApplyPartLayers() const
{
    // A copy, because the loop below erases from it and the context's list must stay whole for the
    // part's other bodies.
    std::vector<ModelData_Layer> aLayers = myContext->PartLayers;
    if (aLayers.empty()) {
        return;
    }
    // The part's layers that do not hold the body itself.
    for (ModelData_BRepRepresentation::LayerIterator anIt (myBody, myRepresentation); anIt.HasNext();) {
        const ModelData_Layer aLayer = anIt.Next();
        const auto            aFound = std::find (aLayers.begin(), aLayers.end(), aLayer);
        if (aFound != aLayers.end()) {
            aLayers.erase (aFound);
        }
    }
    for (const ModelData_Layer& aLayer : aLayers) {
        // The index operator creates the list at a layer's first use; inserting at the end keeps
        // the items that are already there.
        std::vector<ItemPtr>& anItems = myContext->LayerItems[aLayer];
        anItems.insert (anItems.end(), myItems.begin(), myItems.end());
    }
}

} // namespace internal
} // namespace velto
