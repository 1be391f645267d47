/*
 * Converts one body to STEP items in a single pass: Convert settles which shape to write, picks
 * one route by body type and preferred kind, and the Create methods of that route append to
 * myItems. The entities come from one generator per body, reached through Paste, so an optional
 * parallel pass can prepare faces, edges and vertices before the routes ask for them. Attributes
 * of the body go on the finished items first, and the part's style and layers then fill in what
 * the body did not set. Failures are recorded on the generator and the rest of the body still goes
 * on. The body and the representation are held by reference, so both must outlive the converter.
 */
#include <STEPWGTopo_BodyConverter.hxx>

#include <Algo_Shape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Layer.hxx>
#include <ModelG_FaceAgreement.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_VertexPoint.hxx>
#include <STEPWGTopo_GeneratorContext.hxx>
#include <STEPWGTopo_GeneratorHelper.hxx>
#include <STEPWGTopo_ShapeDriver.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEP_WriterParameters.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <string>
#include <vector>
#include <unordered_set>

namespace velto {
namespace internal {

namespace STEPWGTopo_BodyConverterLocal {

typedef std::unordered_set<TopoDS_Shape, UnorientedShapeMapHash, UnorientedShapeMapEqual> ShapeSet;

// Builds fail texts; the callers pass a count from 1, so "Failed to convert shell " and 2 give
// "Failed to convert shell 2".
std::string Numbered (const char* theText, int theNumber)
{
    return std::string (theText) + std::to_string (theNumber);
}

//! Solids, or the solids of a compound: a solid body may hold several.
void Solids (const TopoDS_Shape& theShape, std::vector<TopoDS_Shape>& theSolids)
{
    if (theShape.ShapeType() == TopAbs_SOLID) {
        theSolids.push_back (theShape);
        return;
    }
    // The explorer goes down through nested compounds and gives the solids in the order of the
    // structure; a shape without solids leaves the list as it was.
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        theSolids.push_back (anExp.Current());
    }
}

//! A reversed use of an edge in a wireframe is an edge of its own.
TopoDS_Shape WireframeEdge (const TopoDS_Shape& theEdge)
{
    if (theEdge.Orientation() != TopAbs_REVERSED) {
        return theEdge;
    }
    // The copy has a TShape of its own, so the generator's memo, which would otherwise answer with
    // the entity of the forward use, takes it for a new edge. The geometry is copied too (true),
    // the mesh is not (false).
    return BRepBuilderAPI_Copy (theEdge, true, false).Shape();
}

//! Whether an edge of theShell bounds more than two face sides.
bool HasEdgeOfManyFaces (const TopoDS_Shape& theShell)
{
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    // A face is listed once for each time it uses the edge. The seam of a cylinder lists its one
    // face twice and stays within the limit of 2; a further face on that seam makes 3 and the
    // answer true.
    TopExp::MapShapesAndAncestors (theShell, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
        // Both the map and FindKey count from 1. Degenerated edges are passed over, as they have
        // no curve in space along which faces could meet.
        if (aFacesOfEdges (i).Extent() > 2 && !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i)))) {
            return true;
        }
    }
    return false;
}

//! "body N" (from 1) of thePart, as the other writers name a part's bodies.
std::string BodyText (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRepresentation, const Base_UTF16String& thePart)
{
    const ModelData_BodyList& aBodies = theRepresentation.Get();
    std::string               aText   = "a body";
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        // IsSame compares the underlying shape and its location but not the orientation, so a body
        // held reversed is still found. The first match wins: index 0 gives "body 1". A body that
        // is not in the list keeps the text "a body".
        if (static_cast<const TopoDS_Shape&> (aBodies.Element (i)).IsSame (theBody)) {
            aText = "body " + std::to_string (i + 1);
            break;
        }
    }
    return aText + " of " + ModelG_WriterHelper::PartText (thePart.ToExtendedString());
}

} // namespace STEPWGTopo_BodyConverterLocal

// =======================================================================
STEPWGTopo_BodyConverter::STEPWGTopo_BodyConverter (const Base_ProgressStatus&                               theStatus,
                                                    const ModelData_Body&                                    theBody,
                                                    const ModelData_BRepRepresentation&                      theRepresentation,
                                                    const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
: myStatus (theStatus), myBody (theBody), myRepresentation (theRepresentation), myContext (theContext)
{}

// Defined here and not in the header, which only forward declares the item class: releasing the
// pointers in myItems needs the full type.
STEPWGTopo_BodyConverter::~STEPWGTopo_BodyConverter() {}

// =======================================================================
void STEPWGTopo_BodyConverter::Convert()
{
    // The generator has to exist before anything else, since the steps below convert through it or
    // report to it. Items are appended to myItems without clearing it, so a second call would add
    // to the items of the first.
    myGenerator                  = STEPWGTopo_GeneratorHelper::CreateGenerator (myRepresentation, myBody, myContext);
    myGenerator->ProgressStatus() = myStatus;
    const STEP_WriterParametersImpl& aParameters = *myContext->Parameters;
    const TopoDS_Shape aShape     = static_cast<const TopoDS_Shape&> (myBody);
    const int          aPreferred = aParameters.myPreferredBRepRepresentationType;
    // A shell whose faces run an edge they share the same way is no shell
    // a reader takes: it regroups the faces (a mesh body of IFC, its faces
    // as they came, read back as a shell per face).
    myShape = aShape;
    if (myBody.BodyType() == ModelData_BT_Sheet || myBody.BodyType() == ModelData_BT_Solid) {
        size_t aNbGroups = 0;
        // From here on myShape may differ from the body's own shape, and AttributeSource tests for
        // just that. A group count of 0 means there is no split to tell the user about; wireframe
        // and acorn bodies skip this and keep their shape as it is.
        myShape          = ModelG_FaceAgreement::Agreeing (myBody, aNbGroups);
        if (aNbGroups > 0) {
            ModelG_FaceAgreement::TellSplit ("STEP writer", STEPWGTopo_BodyConverterLocal::BodyText (myBody, myRepresentation, myContext->PartName),
                                             aNbGroups, "shells", myContext->RWInfo.get());
        }
    }
    // Filled from myShape, so it has to come after the faces are turned, and before PreConvert,
    // because the face drivers may then run in parallel and should find the map complete.
    if (const std::shared_ptr<STEPWGTopo_GeneratorContext> aGenContext =
            std::dynamic_pointer_cast<STEPWGTopo_GeneratorContext> (myGenerator->Context())) {
        TopExp::MapShapes (myShape, TopAbs_FACE, aGenContext->Faces);
    }
    // Only prepares entities in the generator; the routes below run the same way without it,
    // converting on request.
    if (aParameters.myConcurrency) {
        PreConvert();
    }
    // The body type decides first and the preferred kind second: acorn and wireframe bodies ignore
    // the preference. A sheet body heeds only 3 and 4, so a preference of 2 or 5 still ends in
    // CreateSheetBody.
    switch (myBody.BodyType()) {
        case ModelData_BT_Acorn:     CreateAcornBody(); break;
        case ModelData_BT_Wireframe: CreateWireframeBody(); break;
        case ModelData_BT_Sheet:
            if (aPreferred == 3) {
                CreateFacesBody (true);
            } else if (aPreferred == 4) {
                CreateWireframeBody();
            } else {
                CreateSheetBody();
            }
            break;
        // Solid bodies, and types not named above. A value over 4 asks for a solid without testing
        // closure, while 1 or less writes a solid only if myShape is closed: an open shape becomes
        // a solid with 5 and a sheet with 0.
        default:
            if (aPreferred == 2) {
                CreateSheetBody();
            } else if (aPreferred == 3) {
                CreateFacesBody (true);
            } else if (aPreferred == 4) {
                CreateWireframeBody();
            } else if (aPreferred > 4 || Algo_Shape::IsClosed (myShape)) {
                CreateSolidBody();
            } else {
                CreateSheetBody();
            }
            break;
    }
    // Reached when each conversion failed or the body had nothing to convert. Returning here also
    // keeps the attribute steps from running without items.
    if (myItems.empty()) {
        myGenerator->AddFail (aShape, "Failed to convert body contents");
        return;
    }
    // The body's own attributes have to come before the part's, because ApplyPartAppearance looks
    // at whether the first item already has a style.
    for (const ItemPtr& anItem : myItems) {
        STEPWGTopo_ShapeDriver::ConvertAttributes (myBody, anItem, *myGenerator);
    }
    ApplyPartAttributes();
}

// =======================================================================
void STEPWGTopo_BodyConverter::PreConvert()
{
    // Faces, edges and vertices in parallel, except the faces of voids: the
    // solid driver asks for those with the void turned round, and the memo
    // keeps the orientation of the first request.
    namespace L = STEPWGTopo_BodyConverterLocal;
    const TopoDS_Shape& aShape = myShape;
    L::ShapeSet         aVoidFaces;
    for (TopExp_Explorer aSolids (aShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        int anIndex = 0;
        for (TopoDS_Iterator aShells (aSolids.Current()); aShells.More(); aShells.Next()) {
            // The count goes up only for shells, so other children of the solid do not shift it.
            // The first shell is taken as the outer one: with three shells, the faces of the
            // second and third are held back, though their edges and vertices are still queued
            // below.
            if (aShells.Value().ShapeType() == TopAbs_SHELL && ++anIndex > 1) {
                for (TopExp_Explorer aFaces (aShells.Value(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                    aVoidFaces.insert (aFaces.Current());
                }
            }
        }
    }
    typedef Base_ConcurrentGeneratorApplier<TopoDS_Shape> Applier;
    Applier::GroupsType aGroups (3);
    L::ShapeSet         aSeen;
    const TopAbs_ShapeEnum aTypes[3]   = { TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX };
    // Places the types in the reverse of the walk: vertices in group 0, edges in 1, faces in 2, so
    // that shapes stand ahead of those built on them.
    const size_t           aGroupOf[3] = { 2, 1, 0 };
    for (int t = 0; t < 3; ++t) {
        for (TopExp_Explorer anExp (aShape, aTypes[t]); anExp.More(); anExp.Next()) {
            const TopoDS_Shape& aSub = anExp.Current();
            // An edge shared by two faces is met twice but queued once, with the orientation of
            // its first visit. Queuing it twice would have two tasks ask for the same entity.
            if (aVoidFaces.count (aSub) || !aSeen.insert (aSub).second) {
                continue;
            }
            // INTERNAL and EXTERNAL shapes are not prepared here; they are left to whichever
            // driver asks for them.
            if (aSub.Orientation() == TopAbs_FORWARD || aSub.Orientation() == TopAbs_REVERSED) {
                aGroups[aGroupOf[t]].push_back (aSub);
            }
        }
    }
    Applier::ApplyConcurrentConversion (*myGenerator, aGroups);
}

// =======================================================================
void STEPWGTopo_BodyConverter::CreateSolidBody()
{
    std::vector<TopoDS_Shape> aSolids;
    STEPWGTopo_BodyConverterLocal::Solids (myShape, aSolids);
    // Each solid becomes an item of its own, so a compound of three solids gives three items. One
    // that fails is reported and the others still go out.
    for (const TopoDS_Shape& aSolid : aSolids) {
        boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep> anItem = STEPWG_DriverTools::Paste<STEPSchema_ManifoldSolidBrep> (*myGenerator, aSolid);
        if (!anItem) {
            myGenerator->AddFail (static_cast<const TopoDS_Shape&> (myBody), "Failed to convert solid body");
            continue;
        }
        myItems.push_back (anItem);
    }
}

// Finds the shape of the body from which a shell of myShape should take its attributes. A null
// result means the shells are still the body's own and the caller needs no detour.
TopoDS_Shape STEPWGTopo_BodyConverter::AttributeSource (const TopoDS_Shape& theShell)
{
    if (myShape.IsSame (static_cast<const TopoDS_Shape&> (myBody))) {
        return TopoDS_Shape();
    }
    // Built at the first request and kept for the following shells. It maps the faces of the body,
    // not of myShape, because the lookup has to lead from a remade shell back to a shell the
    // representation knows.
    if (myShellsOfFaces.IsEmpty()) {
        TopExp::MapShapesAndUniqueAncestors (static_cast<const TopoDS_Shape&> (myBody), TopAbs_FACE, TopAbs_SHELL, myShellsOfFaces);
    }
    return ModelG_WriterHelper::AttributeSource (theShell, myShellsOfFaces, myRepresentation);
}

// Gathers the shells of myShape into one surface model, so the route adds at most one item however
// many shells there are. Faces outside a shell are not visited; CreateFacesBody (false) takes
// those.
void STEPWGTopo_BodyConverter::CreateShellsBody()
{
    const TopoDS_Shape& aShape = myShape;
    boost::intrusive_ptr<STEPSchema_ShellBasedSurfaceModel> aModel;
    int anIndex = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++anIndex;
        // A shell over an edge of three faces or more goes as its manifold
        // parts, over the same edges, each with the shell's name and style:
        // readers regroup the faces of such a shell and lose some of them.
        std::vector<TopoDS_Shape> aParts;
        if (STEPWGTopo_BodyConverterLocal::HasEdgeOfManyFaces (anExp.Current())) {
            aParts = ModelG_WriterHelper::ManifoldParts (anExp.Current());
        }
        // Covers two cases: a shell that needed no splitting, and one for which ManifoldParts
        // returned nothing. Either way the shell goes out whole and is not dropped.
        if (aParts.empty()) {
            aParts.push_back (anExp.Current());
        }
        // A shell made again of turned faces carries the body's shell's.
        const TopoDS_Shape aSource = AttributeSource (anExp.Current());
        for (const TopoDS_Shape& aPart : aParts) {
            boost::intrusive_ptr<STEPSchema_ConnectedFaceSet> aShell = STEPWG_DriverTools::Paste<STEPSchema_ConnectedFaceSet> (*myGenerator, aPart);
            if (!aShell) {
                myGenerator->AddFail (aShape, STEPWGTopo_BodyConverterLocal::Numbered ("Failed to convert shell ", anIndex).c_str());
                continue;
            }
            // A source found in the body comes first. Otherwise a split part takes the attributes
            // of the shell it was cut from, and a shell written whole gets nothing added here.
            if (!aSource.IsNull()) {
                STEPWGTopo_ShapeDriver::ConvertAttributes (aSource, aShell, *myGenerator);
            } else if (!aPart.IsSame (anExp.Current())) {
                STEPWGTopo_ShapeDriver::ConvertAttributes (anExp.Current(), aShell, *myGenerator);
            }
            // Made only once a shell has converted, so a body without shells, or with failed ones
            // only, adds no empty model.
            if (!aModel) {
                aModel = make_intrusive<STEPSchema_ShellBasedSurfaceModel>();
            }
            aModel->sbsm_boundary.emplace_back();
            aModel->sbsm_boundary.back().myEntity = aShell;
        }
    }
    if (aModel) {
        myItems.push_back (aModel);
    }
}

// With true, each face found gets a face set of its own, whether or not it lies in a shell. With
// false, only faces outside shells are taken, joined where they share edges. For a shell of six
// faces and two loose faces with a common edge, true gives eight sets and false gives one.
void STEPWGTopo_BodyConverter::CreateFacesBody (bool theAllFaces)
{
    namespace L = STEPWGTopo_BodyConverterLocal;
    const TopoDS_Shape& aShape = myShape;
    std::vector<TopoDS_Shape> aFaces;
    if (theAllFaces) {
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            aFaces.push_back (anExp.Current());
        }
    } else {
        // The faces in no shell that share an edge are one sheet, as a mesh
        // body's faces are: a face set of each, over the same edges, or a
        // reader gives a shell per face. Over an edge of three faces or
        // more, the set's manifold parts.
        BRep_Builder    aBuilder;
        TopoDS_Compound aLoose;
        aBuilder.MakeCompound (aLoose);
        // The third argument stops the explorer at shells, so faces already written by
        // CreateShellsBody are not written a second time.
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next()) {
            aBuilder.Add (aLoose, anExp.Current());
        }
        for (const TopoDS_Shape& aPiece : ModelG_WriterHelper::ConnectedSheets (aLoose)) {
            std::vector<TopoDS_Shape> aParts;
            if (L::HasEdgeOfManyFaces (aPiece)) {
                aParts = ModelG_WriterHelper::ManifoldParts (aPiece);
            }
            if (aParts.empty()) {
                aParts.push_back (aPiece);
            }
            aFaces.insert (aFaces.end(), aParts.begin(), aParts.end());
        }
    }
    boost::intrusive_ptr<STEPSchema_FaceBasedSurfaceModel> aModel;
    int anIndex = 0;
    for (const TopoDS_Shape& aSet : aFaces) {
        ++anIndex;
        boost::intrusive_ptr<STEPSchema_ConnectedFaceSet> aShell;
        // A single face has to be wrapped in an open shell, since the model holds face sets. A
        // piece of several faces is converted as a set by its own driver.
        if (aSet.ShapeType() == TopAbs_FACE) {
            boost::intrusive_ptr<STEPSchema_Face> aFace = STEPWG_DriverTools::Paste<STEPSchema_Face> (*myGenerator, aSet);
            if (!aFace) {
                myGenerator->AddFail (aShape, L::Numbered ("Failed to convert  face ", anIndex).c_str());
                continue;
            }
            aShell = make_intrusive<STEPSchema_OpenShell>();
            aShell->cfs_faces.push_back (aFace);
        } else {
            aShell = STEPWG_DriverTools::Paste<STEPSchema_ConnectedFaceSet> (*myGenerator, aSet);
            if (!aShell) {
                myGenerator->AddFail (aShape, L::Numbered ("Failed to convert face set ", anIndex).c_str());
                continue;
            }
        }
        if (!aModel) {
            aModel = make_intrusive<STEPSchema_FaceBasedSurfaceModel>();
        }
        aModel->fbsm_faces.push_back (aShell);
    }
    if (aModel) {
        myItems.push_back (aModel);
    }
}

void STEPWGTopo_BodyConverter::CreateSheetBody()
{
    // Shells go first and loose faces second, each step adding at most one item. The order matters
    // later: when there are shells, their model is the first item, the one ApplyPartAppearance
    // checks for a style.
    CreateShellsBody();
    CreateFacesBody (false);
}

void STEPWGTopo_BodyConverter::CreateAcornBody()
{
    const TopoDS_Shape aShape = static_cast<const TopoDS_Shape&> (myBody);
    boost::intrusive_ptr<STEPSchema_GeometricSet> aSet;
    for (TopExp_Explorer anExp (aShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        boost::intrusive_ptr<STEPSchema_VertexPoint> aVertex = STEPWG_DriverTools::Paste<STEPSchema_VertexPoint> (*myGenerator, anExp.Current());
        // The set takes the point behind the vertex, not the vertex entity, so a vertex that
        // converted without geometry counts as failed too.
        if (!aVertex || !aVertex->vertex_geometry) {
            myGenerator->AddFail (aShape, "Failed to convert acorn body");
            continue;
        }
        if (!aSet) {
            aSet = make_intrusive<STEPSchema_GeometricSet>();
        }
        aSet->elements.emplace_back();
        aSet->elements.back().myEntity = aVertex->vertex_geometry;
    }
    if (aSet) {
        myItems.push_back (aSet);
    }
}

// Writes each wire as one edge set and each edge outside a wire as a set of one. It also serves
// sheet and solid bodies when the preferred kind is 4: a plain box with six wires of four edges
// gives six sets with 24 edge entries, each shared edge appearing in two of them.
void STEPWGTopo_BodyConverter::CreateWireframeBody()
{
    namespace L = STEPWGTopo_BodyConverterLocal;
    // Takes the body's own shape, not myShape, since no faces are written on this route.
    const TopoDS_Shape aShape = static_cast<const TopoDS_Shape&> (myBody);
    boost::intrusive_ptr<STEPSchema_EdgeBasedWireframeModel> aModel = make_intrusive<STEPSchema_EdgeBasedWireframeModel>();
    for (TopExp_Explorer aWires (aShape, TopAbs_WIRE); aWires.More(); aWires.Next()) {
        boost::intrusive_ptr<STEPSchema_ConnectedEdgeSet> aSet;
        int anIndex = 0;
        for (TopoDS_Iterator anEdges (aWires.Current()); anEdges.More(); anEdges.Next()) {
            // Counted before the degenerated edges are skipped, so the number in a fail text is
            // the edge's place in its wire, and it starts again at 1 for the next wire.
            ++anIndex;
            // A degenerated edge is a point (a pole, an apex): no curve to write.
            if (BRep_Tool::Degenerated (TopoDS::Edge (anEdges.Value()))) {
                continue;
            }
            boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdge =
                STEPWG_DriverTools::Paste<STEPSchema_EdgeCurve> (*myGenerator, L::WireframeEdge (anEdges.Value()));
            if (!anEdge) {
                myGenerator->AddFail (aWires.Current(), L::Numbered ("Failed to convert edge ", anIndex).c_str());
                continue;
            }
            if (!aSet) {
                aSet = make_intrusive<STEPSchema_ConnectedEdgeSet>();
            }
            aSet->ces_edges.push_back (anEdge);
        }
        if (aSet) {
            aModel->ebwm_boundary.push_back (aSet);
        }
    }
    int anIndex = 0;
    // Stopping at wires leaves just the edges that the loop above did not reach.
    for (TopExp_Explorer anEdges (aShape, TopAbs_EDGE, TopAbs_WIRE); anEdges.More(); anEdges.Next()) {
        ++anIndex;
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdges.Current()))) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdge =
            STEPWG_DriverTools::Paste<STEPSchema_EdgeCurve> (*myGenerator, L::WireframeEdge (anEdges.Current()));
        if (!anEdge) {
            myGenerator->AddFail (aShape, L::Numbered ("Failed to convert edge ", anIndex).c_str());
            continue;
        }
        boost::intrusive_ptr<STEPSchema_ConnectedEdgeSet> aSet = make_intrusive<STEPSchema_ConnectedEdgeSet>();
        aSet->ces_edges.push_back (anEdge);
        aModel->ebwm_boundary.push_back (aSet);
    }
    // The model is made up front here, so its boundary has to be tested: without a converted edge
    // it is dropped, and Convert reports the empty result.
    if (!aModel->ebwm_boundary.empty()) {
        myItems.push_back (aModel);
    }
}

// =======================================================================
void STEPWGTopo_BodyConverter::ApplyPartAttributes() const
{
    ApplyPartAppearance();
    ApplyPartLayers();
}

void STEPWGTopo_BodyConverter::ApplyPartAppearance() const
{
    // The first item stands for the whole body: if it has a style, the part's is given to none of
    // them. The test for no items has to come first, as front() needs one.
    if (myItems.empty() || myContext->ItemStyles.count (myItems.front()) || myContext->PartAppearance.IsNull()) {
        return;
    }
    boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> aStyle;
    // Point and curve styles are made anew for each body, while sheets and solids share the one
    // surface style entity kept in the part's context. Other body types get no style and leave
    // below.
    switch (myBody.BodyType()) {
        case ModelData_BT_Acorn:     aStyle = STEPWG_AppearanceHelper::CreatePointStyle (myContext->PartAppearance); break;
        case ModelData_BT_Wireframe: aStyle = STEPWG_AppearanceHelper::CreateCurveStyle (myContext->PartAppearance); break;
        case ModelData_BT_Sheet:
        case ModelData_BT_Solid:     aStyle = myContext->PartSurfaceStyle; break;
        default:                     break;
    }
    if (!aStyle) {
        return;
    }
    for (const ItemPtr& anItem : myItems) {
        myContext->ItemStyles.insert (std::make_pair (anItem, aStyle));
    }
}

void STEPWGTopo_BodyConverter::ApplyPartLayers() const
{
    // A copy, because layers are struck off it below, and the list in the context has to stay
    // whole for the part's other bodies.
    std::vector<ModelData_Layer> aLayers = myContext->PartLayers;
    if (aLayers.empty()) {
        return;
    }
    for (ModelData_BRepRepresentation::LayerIterator anIt (myBody, myRepresentation); anIt.HasNext();) {
        const ModelData_Layer aLayer = anIt.Next();
        for (std::vector<ModelData_Layer>::iterator aPos = aLayers.begin(); aPos != aLayers.end(); ++aPos) {
            if (*aPos == aLayer) {
                // Erasing invalidates the iterator, so the break has to follow at once. With part
                // layers A and B and a body that is itself on B, only A is left, and the items are
                // not put on B again.
                aLayers.erase (aPos);
                break;
            }
        }
    }
    // What remains are the part's layers that the body is not on itself; the items are added to
    // each of them.
    for (const ModelData_Layer& aLayer : aLayers) {
        for (const ItemPtr& anItem : myItems) {
            myContext->AddLayerItem (aLayer, anItem);
        }
    }
}

} // namespace internal
} // namespace velto
