/*
 * Turns one model body into an IGES subfigure definition holding the entities that represent it.
 * Convert picks the route by body type: points for vertices, curves for wires and loose edges, and
 * for sheets and solids either shells over shared vertex and edge lists or separate bounded
 * surfaces. A generator's context carries the write mode and those lists, so the lists have to be
 * filled before a face is converted in write mode 1, and a change of mode means a new generator.
 * Faces may be converted in parallel first; the sequential walk that follows collects the results
 * in order. When the list-based route fails for a sheet or solid, its partial output is dropped
 * and the faces are written one by one.
 */
#include <IGESWGTopo_BodyConverter.hxx>

#include <Algo_Curve.hxx>
#include <Algo_Shape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressStatus.hxx>
#include <IGESBase_AttributeHelper.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_HandledObjectWrapper.hxx>
#include <IGESWGGeom_Helper.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>
#include <IGESWGTopo_GeneratorHelper.hxx>
#include <ModelG_FaceAgreement.hxx>
#include <ModelG_WriterHelper.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_Point.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Standard_Failure.hxx>
#include <BRep_Tool.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace IGESWGTopo_BodyConverterLocal {

typedef std::vector<IGESSchema_EntityPtr> EntityList;

// The format must take exactly one int. snprintf cuts a text that would need more than 159
// characters, so a long format loses its end and does not run past the buffer.
std::string Numbered (const char* theFormat, int theNumber)
{
    char aText[160];
    std::snprintf (aText, sizeof (aText), theFormat, theNumber);
    return aText;
}

// The cast is unchecked: the generator has to carry an IGESWGTopo_GeneratorContext, as those from
// MakeGenerator do. The reference is valid while that context lives, so take it again after a
// generator is replaced.
IGESWGTopo_GeneratorContext& Context (const Base_GeneratorV2& theGenerator)
{
    return static_cast<IGESWGTopo_GeneratorContext&> (*theGenerator.Context());
}

const TopoDS_Shape& Shape (const ModelData_Body& theBody)
{
    return static_cast<const TopoDS_Shape&> (theBody);
}

//! A 3D curve of an edge that has none, from its first curve on a surface;
//! null when it has none or the approximation fails. The edge stays as it is.
opencascade::handle<Geom_Curve> CurveFromPCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast)
{
    // The parameter range comes from the curve on the surface and is written to theFirst and
    // theLast here, before the outcome is known. A caller must not rely on the two values when the
    // result is null.
    opencascade::handle<Geom2d_Curve> aPCurve;
    opencascade::handle<Geom_Surface> aSurface;
    TopLoc_Location                   aLocation;
    BRep_Tool::CurveOnSurface (theEdge, aPCurve, aSurface, aLocation, theFirst, theLast);
    if (aPCurve.IsNull() || aSurface.IsNull()) {
        return opencascade::handle<Geom_Curve>();
    }
    try {
        // The surface comes back in its local frame with the location apart, so the location has
        // to be applied or the 3D curve would lie where the unplaced surface is. Transformed
        // returns a copy, which leaves a surface shared with other faces untouched. The 2D curve
        // needs no change, as it lives in the surface's parameters.
        const opencascade::handle<Geom_Surface> aPlaced =
            aLocation.IsIdentity() ? aSurface : opencascade::handle<Geom_Surface>::DownCast (aSurface->Transformed (aLocation.Transformation()));
        Adaptor3d_CurveOnSurface anAdaptor (new Geom2dAdaptor_Curve (aPCurve, theFirst, theLast), new GeomAdaptor_Surface (aPlaced));
        opencascade::handle<Geom_Curve> aCurve;
        double aMaxDeviation = 0., anAverageDeviation = 0.;
        // The edge's own tolerance bounds the approximation, but never below 1e-7: a tolerance of
        // 1e-3 is used as it is, one of 1e-9 is raised to 1e-7. The two deviations are outputs the
        // call demands and are not used. The curve can still be null afterwards, which the caller
        // tests for.
        GeomLib::BuildCurve3d (std::max (BRep_Tool::Tolerance (theEdge), 1e-7), anAdaptor, theFirst, theLast, aCurve, aMaxDeviation,
                               anAverageDeviation);
        return aCurve;
    } catch (const Standard_Failure&) {
        return opencascade::handle<Geom_Curve>();
    }
}

IGESSchema_EntityPtr PasteShape (Base_GeneratorV2& theGenerator, const TopoDS_Shape& theShape)
{
    // The handle starts null, and callers take a null entity to mean that the shape could not be
    // converted. What is produced for a shape depends on the write mode in the generator's
    // context.
    opencascade::handle<Standard_Transient> aResult;
    theGenerator.Paste (theShape, aResult, true);
    return IGESBase_WrappedObject<IGESSchema_BaseEntity> (aResult);
}

//! A colour definition of the colour of theShape's appearance; null
//! without one.
boost::intrusive_ptr<IGESSchema_ColorDefinition> Colour (const IGESWGTopo_GeneratorContext& theContext, const TopoDS_Shape& theShape)
{
    const ModelData_Appearance anAppearance = theContext.Representation.Appearance (theShape);
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (anAppearance.IsNull() || !anAppearance.ToColor (aColor)) {
        return boost::intrusive_ptr<IGESSchema_ColorDefinition>();
    }
    boost::intrusive_ptr<IGESSchema_ColorDefinition> aDefinition (new IGESSchema_ColorDefinition());
    // IGES gives colour components as percentages, while the model's run from 0 to 1, hence the
    // factor: a red of 0.5 becomes 50. The alpha of the model colour is not carried over.
    aDefinition->components = { aColor.R() * 100., aColor.G() * 100., aColor.B() * 100. };
    return aDefinition;
}

//! "body N" (from 1), as the other writers number a part's bodies.
std::string BodyNumber (const ModelData_Body& theBody, const Base_GeneratorV2& theGenerator)
{
    const ModelData_BodyList& aBodies = Context (theGenerator).Representation.Get();
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        // IsSame ignores orientation, so a body that is merely reversed against the stored one is
        // still found. The first match wins, at index 0 giving "body 1"; a body not in the
        // representation falls through to the unnumbered text below.
        if (Shape (aBodies.Element (i)).IsSame (Shape (theBody))) {
            return "body " + std::to_string (i + 1);
        }
    }
    return "a body";
}

//! "body N" (from 1) of its part; the part is the message's context, or
//! named here when it has no name to be the context.
std::string BodyText (const ModelData_Body& theBody, const TCollection_ExtendedString& thePart, const Base_GeneratorV2& theGenerator)
{
    return BodyNumber (theBody, theGenerator) + (thePart.Length() == 0 ? " of " + ModelG_WriterHelper::PartText (thePart) : std::string());
}

//! The body to write, its faces turned to agree along the edges they share
//! (`ModelG_FaceAgreement`): theBody itself when they agree as they are.
//! theNbGroups is the number of shells of faces that agree it is split
//! into where no turning makes them all agree, else 0.
ModelData_Body AgreeingBody (const ModelData_Body& theBody, const TCollection_ExtendedString& thePart, const Base_GeneratorV2& theGenerator,
                             Base_RWInfo* theRWInfo, size_t& theNbGroups)
{
    size_t&            aNbGroups = theNbGroups;
    const TopoDS_Shape aShape    = ModelG_FaceAgreement::Agreeing (theBody, aNbGroups);
    if (aNbGroups > 0) {
        ModelG_FaceAgreement::TellSplit ("IGES writer", BodyNumber (theBody, theGenerator) + " of " + ModelG_WriterHelper::PartText (thePart),
                                         aNbGroups, "shells", theRWInfo);
    }
    // When faces had to be turned, the result is a new body and no longer the one the
    // representation knows. Callers therefore go on using theBody for names, attributes and
    // messages, and take just the geometry from the result.
    return aShape.IsSame (Shape (theBody)) ? theBody : ModelData_Body::Create (ModelData_ShapeFactory::Create (aShape));
}

//! The solid theShape of theBody (its faces turned to agree: AgreeingBody).
void ConvertSolidBody (const ModelData_Body& theBody, const TopoDS_Shape& theShape, const TCollection_ExtendedString& thePart,
                       EntityList& theEntities, Base_GeneratorV2& theGenerator)
{
    const IGESSchema_EntityPtr anEntity = PasteShape (theGenerator, theShape);
    if (!anEntity) {
        const std::string aText = "The solid of " + BodyText (theBody, thePart, theGenerator) + " could not be written whole";
        // Nothing is added to theEntities on this path. Convert reads the list being empty as the
        // sign to write the solid face by face instead.
        theGenerator.AddFail (Shape (theBody), aText.c_str());
        return;
    }
    theEntities.push_back (anEntity);
}

//! Faces one by one, as bounded surfaces; the faces in theSkip (written in
//! shells) are left out.
void ConvertAsBoundedSurfaces (const ModelData_Body& theBody, EntityList& theEntities, Base_GeneratorV2& theGenerator,
                               const TopTools_MapOfShape& theSkip = TopTools_MapOfShape())
{
    const IGESWGTopo_GeneratorContext& aContext = Context (theGenerator);
    const TopoDS_Shape& aBody = Shape (theBody);
    // Colours are inherited downwards: a face keeps its own, else takes its shell's, else the
    // solid's. A bounded surface stands alone in the file, so a colour set on the shell or solid
    // would be lost unless it is put on the faces. For other body types this stays null, and only
    // a shell's colour is passed down.
    boost::intrusive_ptr<IGESSchema_ColorDefinition> aBodyColour;
    if (theBody.BodyType() == ModelData_BT_Solid) {
        aBodyColour = Colour (aContext, aBody);
    }
    int aShellCount = 0;
    for (TopExp_Explorer aShells (aBody, TopAbs_SHELL); aShells.More(); aShells.Next(), ++aShellCount) {
        VELTO_LOG_TRACE ("ConvertAsBoundedSurface: " << aShellCount << " shell ");
        const TopoDS_Shape& aShell = aShells.Current();
        if (aShell.IsNull()) {
            theGenerator.AddFail (aBody, "Null shell was encountered");
            continue;
        }
        const boost::intrusive_ptr<IGESSchema_ColorDefinition> aShellColour = Colour (aContext, aShell);
        // One definition serves all faces of the shell that need it, so they point to the same
        // colour entity rather than to copies.
        const boost::intrusive_ptr<IGESSchema_ColorDefinition>& aColour = aShellColour ? aShellColour : aBodyColour;
        int aFaceCount = 0;
        for (TopExp_Explorer aFaces (aShell, TopAbs_FACE); aFaces.More(); aFaces.Next(), ++aFaceCount) {
            VELTO_LOG_TRACE ("ConvertAsBoundedSurface: " << aFaceCount << " face from shell");
            if (aFaces.Current().IsNull()) {
                theGenerator.AddFail (aBody, "Null face was encountered");
                continue;
            }
            // The map compares with IsSame, so a face is recognised whichever way it is oriented.
            // This matters because theSkip is filled from a body whose faces may have been turned,
            // while the walk here runs over the body as it was given.
            if (theSkip.Contains (aFaces.Current())) {
                continue;
            }
            const IGESSchema_EntityPtr aFace = PasteShape (theGenerator, aFaces.Current());
            if (!aFace) {
                // One failed face does not stop the body: it is reported and the rest are still
                // written.
                theGenerator.AddFail (aBody, "A face could not be written as a bounded surface");
                continue;
            }
            if (aColour && !IGESBase_EntityHelper::HasColor (*aFace)) {
                aFace->color = aColour;
            }
            theEntities.push_back (aFace);
        }
    }
    int aFreeCount = 0;
    // With TopAbs_SHELL as the type to avoid, the explorer visits just the faces outside any
    // shell, so the faces handled above do not come up again. There is no shell colour to inherit
    // here, leaving the body's as the sole fallback.
    for (TopExp_Explorer aFaces (aBody, TopAbs_FACE, TopAbs_SHELL); aFaces.More(); aFaces.Next(), ++aFreeCount) {
        VELTO_LOG_TRACE ("ConvertAsBoundedSurface: " << aFreeCount << "free face");
        if (aFaces.Current().IsNull()) {
            theGenerator.AddFail (aBody, "Null face was encountered");
            continue;
        }
        if (theSkip.Contains (aFaces.Current())) {
            continue;
        }
        const IGESSchema_EntityPtr aFace = PasteShape (theGenerator, aFaces.Current());
        if (!aFace) {
            theGenerator.AddFail (aBody, "A free face could not be written as a bounded surface");
            continue;
        }
        if (aBodyColour && !IGESBase_EntityHelper::HasColor (*aFace)) {
            aFace->color = aBodyColour;
        }
        theEntities.push_back (aFace);
    }
}

//! The curve entity of an edge, of its own over the edge's range; with
//! theIsOriented, it runs the way the edge does in its wire.
IGESSchema_EntityPtr EdgeCurve (Base_GeneratorV2& theGenerator, const TopoDS_Edge& theEdge, bool& theHasCurve, bool theIsOriented = false)
{
    double aFirst = 0., aLast = 0.;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    // Two outcomes return a null entity, and this flag tells them apart: false means the edge has
    // no 3D curve, true with a null result means that the conversion failed. Callers report the
    // two with different messages.
    theHasCurve = !aCurve.IsNull();
    if (aCurve.IsNull()) {
        return IGESSchema_EntityPtr();
    }
    Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast);
    // Reversing swaps the ends of the range as well as the direction. For a line over 2 to 5,
    // where the reversed parameter of u is -u, the new range is -5 to -2. Both values must be
    // asked of the curve before it is replaced, and the old aFirst is needed for the new aLast,
    // hence the temporary. Reversed returns a copy, so the curve held by the edge stays as it is.
    if (theIsOriented && theEdge.Orientation() == TopAbs_REVERSED) {
        const double aReversedFirst = aCurve->ReversedParameter (aLast);
        aLast                       = aCurve->ReversedParameter (aFirst);
        aFirst                      = aReversedFirst;
        aCurve                      = aCurve->Reversed();
    }
    return IGESWGGeom_Helper::PasteOwnCurve (theGenerator, aCurve, aFirst, aLast, false);
}

//! The edges of a wire end to start, as a composite curve takes them: a
//! wire need not store its edges in the order they join. A wire the
//! reordering cannot make one chain of keeps the order it stores.
std::vector<TopoDS_Edge> ChainedEdges (const TopoDS_Wire& theWire)
{
    // The stored order is collected first, since it is the answer on each path where reordering is
    // needless or does not work out.
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        anEdges.push_back (TopoDS::Edge (anIt.Value()));
    }
    opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (theWire);
    // A count that differs from the wire's own means that the wire data does not list the same
    // edges; returning the stored order then keeps edges from being dropped. A wire already in
    // chain order is left alone as well.
    if (aData->NbEdges() != static_cast<int> (anEdges.size()) || Algo_Shape::IsChained (aData)) {
        return anEdges;
    }
    ShapeFix_Wire aFix;
    aFix.Load (aData);
    aFix.FixReorder();
    aData = aFix.WireData();
    // The same two tests are repeated on the reordered data before anything is overwritten, so the
    // result is either wholly the new order or wholly the stored one, never a mixture.
    if (aData.IsNull() || aData->NbEdges() != static_cast<int> (anEdges.size()) || !Algo_Shape::IsChained (aData)) {
        return anEdges;
    }
    for (int i = 1; i <= aData->NbEdges(); ++i) {
        // Wire data counts its edges from 1 and the vector from 0. The sizes were found equal
        // above, so each slot is replaced.
        anEdges[static_cast<size_t> (i - 1)] = aData->Edge (i);
    }
    return anEdges;
}

void ConvertWireframeBody (const ModelData_Body& theBody, EntityList& theEntities, Base_GeneratorV2& theGenerator)
{
    const TopoDS_Shape& aBody = Shape (theBody);
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aContext =
        std::static_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context());
    int aWireCount = 0;
    for (TopExp_Explorer aWires (aBody, TopAbs_WIRE); aWires.More(); aWires.Next(), ++aWireCount) {
        VELTO_LOG_TRACE ("CreateWireframeBody: " << aWireCount << " wire");
        boost::intrusive_ptr<IGESSchema_CompositeCurve> aComposite (new IGESSchema_CompositeCurve());
        int anEdgeCount = 0;
        for (const TopoDS_Edge& anEdge : ChainedEdges (TopoDS::Wire (aWires.Current()))) {
            VELTO_LOG_TRACE ("CreateWireframeBody: " << anEdgeCount++ << " edge from wire");
            bool hasCurve = false;
            // The curves of a composite must run head to tail, so each one follows its edge's
            // orientation in the wire. An edge that fails is reported and left out, and the other
            // curves of the wire are still collected.
            const IGESSchema_EntityPtr aCurve = EdgeCurve (theGenerator, anEdge, hasCurve, true);
            if (!hasCurve) {
                theGenerator.AddFail (aBody, "An edge with no curve was encountered");
                continue;
            }
            if (!aCurve) {
                theGenerator.AddFail (aBody, "An edge of a wire could not be written");
                continue;
            }
            IGESBase_AttributeHelper::ConvertAttributes (anEdge, *aCurve, aContext);
            aComposite->curves.push_back (aCurve);
        }
        IGESBase_AttributeHelper::ConvertAttributes (aWires.Current(), *aComposite, aContext);
        theEntities.push_back (aComposite);
    }
    int aFreeCount = 0;
    for (TopExp_Explorer anEdges (aBody, TopAbs_EDGE, TopAbs_WIRE); anEdges.More(); anEdges.Next(), ++aFreeCount) {
        VELTO_LOG_TRACE ("CreateWireframeBody: " << aFreeCount << " free edge");
        bool hasCurve = false;
        // A free edge joins no neighbour in a composite, so its curve keeps its natural direction
        // whatever the edge's orientation.
        const IGESSchema_EntityPtr aCurve = EdgeCurve (theGenerator, TopoDS::Edge (anEdges.Current()), hasCurve);
        if (!hasCurve) {
            theGenerator.AddFail (aBody, "An edge with no curve was encountered");
            continue;
        }
        if (!aCurve) {
            theGenerator.AddFail (aBody, "A free edge could not be written");
            continue;
        }
        theEntities.push_back (aCurve);
    }
}

void ConvertAcornBody (const ModelData_Body& theBody, EntityList& theEntities, Base_GeneratorV2& theGenerator)
{
    for (TopExp_Explorer aVertices (Shape (theBody), TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
        // BRep_Tool::Pnt applies the vertex's location, so the point is in model space before the
        // unit coefficient is handed to the conversion.
        theEntities.push_back (IGESWGGeom_Helper::ConvertGpPntToIGESPoint (BRep_Tool::Pnt (TopoDS::Vertex (aVertices.Current())),
                                                                          theGenerator.UnitCoef()));
    }
}

//! Converts every face of the shape but those in theSkip in parallel; the
//! sequential walk then finds them done.
void PreConvert (const TopoDS_Shape& theShape, Base_GeneratorV2& theGenerator, const TopTools_MapOfShape& theSkip = TopTools_MapOfShape())
{
    // Skipping this step changes no output: on one thread the later walk converts each face when
    // it reaches it.
    if (!theGenerator.IsConcurrent()) {
        return;
    }
    Base_ConcurrentGeneratorApplier<TopoDS_Shape>::GroupsType aGroups (1);
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        for (TopExp_Explorer aFaces (aShells.Current(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            if (!theSkip.Contains (aFaces.Current())) {
                aGroups.front().push_back (aFaces.Current());
            }
        }
    }
    // The two loops mirror the walk in ConvertAsBoundedSurfaces, faces in shells first and then
    // free ones, with the same skip set. If they drifted apart, faces would be converted for
    // nothing or be left to the sequential walk.
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE, TopAbs_SHELL); aFaces.More(); aFaces.Next()) {
        if (!theSkip.Contains (aFaces.Current())) {
            aGroups.front().push_back (aFaces.Current());
        }
    }
    Base_ConcurrentGeneratorApplier<TopoDS_Shape>::ApplyConcurrentConversion (theGenerator, aGroups);
}

void PreConvert (const ModelData_Body& theBody, Base_GeneratorV2& theGenerator, const TopTools_MapOfShape& theSkip = TopTools_MapOfShape())
{
    PreConvert (Shape (theBody), theGenerator, theSkip);
}

//! The shells to write of a sheet body, each with the shell of the body
//! whose attributes it carries (null for none:
//! `ModelG_WriterHelper::AttributeSource`).
struct WrittenShells
{
    TopoDS_Compound           Shells;
    // Parallel to the children of Shells: entry i belongs to the i-th shell added. The two must be
    // extended together, because ConvertShells steps through both with one index.
    std::vector<TopoDS_Shape> Sources;
};

//! The pieces of a sheet body (its shells and its faces in no shell, joined
//! where they share an edge) that hold two faces or more, as shells in the
//! compound returned, their faces in theFaces. A shell entity over the
//! vertex and edge lists writes each shared edge once; faces of their own
//! would split the sheet along every edge. A piece that is no 2-manifold
//! is written as its manifold parts, a part of one face too, so that its
//! edges stay shared. A shell used reversed becomes a new shell of its
//! faces as the body holds them: the shell entity states its faces' sides
//! as the shell holds them. A shell made so carries the name, colour and
//! layers of the shell of theSource (the body as the model holds it, before
//! its faces were turned to agree) it comes from, each of the manifold
//! parts. The shells of a body split into shells of faces that agree
//! (theIsSplit) are its pieces as they are, one of one face too: joined,
//! they would not agree.
WrittenShells ConnectedShells (const TopoDS_Shape& theBody, const TopoDS_Shape& theSource, bool theIsSplit,
                               const ModelData_BRepRepresentation& theRepresentation, TopTools_MapOfShape& theFaces)
{
    BRep_Builder  aBuilder;
    WrittenShells aResult;
    // The compound has to exist before anything can be added to it, and it stays a valid empty
    // compound when no piece qualifies.
    aBuilder.MakeCompound (aResult.Shells);
    TopTools_IndexedDataMapOfShapeListOfShape aShellsOfFaces;
    // The keys are the faces of the model's own body. The map ignores orientation, so a face that
    // was only turned still leads to the shell it came from, and with it to the name, colour and
    // layers.
    TopExp::MapShapesAndUniqueAncestors (theSource, TopAbs_FACE, TopAbs_SHELL, aShellsOfFaces);
    std::vector<TopoDS_Shape> aPieces;
    if (theIsSplit) {
        for (TopExp_Explorer aShells (theBody, TopAbs_SHELL); aShells.More(); aShells.Next()) {
            aPieces.push_back (aShells.Current());
        }
    } else {
        aPieces = ModelG_WriterHelper::ConnectedSheets (theBody);
    }
    for (const TopoDS_Shape& aPiece : aPieces) {
        int aNbFaces = 0;
        // Counting stops at two, as the test below needs to know one face from several and nothing
        // more.
        for (TopExp_Explorer aFaces (aPiece, TopAbs_FACE); aFaces.More() && aNbFaces < 2; aFaces.Next()) {
            ++aNbFaces;
        }
        // A group of one face too keeps the edges it shares with the others.
        if (aPiece.ShapeType() != TopAbs_SHELL || (aNbFaces < 2 && !theIsSplit)) {
            // The faces of a piece passed over here are not put in theFaces, which is what makes
            // Convert write them as bounded surfaces afterwards.
            continue;
        }
        std::vector<TopoDS_Shape> aShells = ModelG_WriterHelper::ManifoldParts (aPiece);
        // With no parts returned, the piece is written as the single shell it is.
        if (aShells.empty()) {
            TopoDS_Shape aShell = aPiece;
            if (aPiece.Orientation() == TopAbs_REVERSED) {
                TopoDS_Shell aForward;
                aBuilder.MakeShell (aForward);
                // The explorer combines the shell's orientation with each face's: a forward face
                // in a reversed shell is visited as reversed. Stored so in a new forward shell, it
                // keeps the side it has in the body, without relying on the shell's own flag.
                for (TopExp_Explorer aFaces (aPiece, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                    aBuilder.Add (aForward, aFaces.Current());
                }
                aShell = aForward;
            }
            aShells.push_back (aShell);
        }
        for (const TopoDS_Shape& aShell : aShells) {
            for (TopExp_Explorer aFaces (aShell, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                // Whatever is recorded here is left out of the bounded surfaces, so it must be
                // just the faces of shells that go into the compound; otherwise a face would be
                // missing or written twice.
                theFaces.Add (aFaces.Current());
            }
            aBuilder.Add (aResult.Shells, aShell);
            aResult.Sources.push_back (ModelG_WriterHelper::AttributeSource (aShell, aShellsOfFaces, theRepresentation));
        }
    }
    return aResult;
}

//! The shells of theShells as shell entities over their vertex and edge
//! lists (theGenerator in write mode 1); false, with nothing added, when
//! one of them cannot be written so.
bool ConvertShells (const WrittenShells& theShells, EntityList& theEntities, Base_GeneratorV2& theGenerator)
{
    // The lists are built over the whole compound and not per shell, so an edge that two manifold
    // parts share has one entry and both refer to it.
    if (!IGESWGTopo_BodyConverter::CreateVertexAndEdgeLists (theShells.Shells, theGenerator)) {
        return false;
    }
    // This has to follow the lists: in IGES a loop names its edges by their place in an edge list,
    // so the places must be settled before faces are converted, above all on several threads.
    PreConvert (theShells.Shells, theGenerator);
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aContext =
        std::static_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context());
    // The entities are gathered here and moved over after the last shell succeeds, so that a
    // failure at the third of three shells leaves no trace of the first two in theEntities.
    EntityList aShells;
    size_t     anIndex = 0;
    for (TopoDS_Iterator anIt (theShells.Shells); anIt.More(); anIt.Next(), ++anIndex) {
        const IGESSchema_EntityPtr aShell = PasteShape (theGenerator, anIt.Value());
        if (!aShell) {
            return false;
        }
        const TopoDS_Shape& aSource = theShells.Sources[anIndex];
        if (!aSource.IsNull()) {
            IGESBase_AttributeHelper::ConvertAttributes (aSource, *aShell, aContext);
        }
        aShells.push_back (aShell);
    }
    theEntities.insert (theEntities.end(), aShells.begin(), aShells.end());
    return true;
}

boost::shared_ptr<Base_GeneratorV2> MakeGenerator (const ModelData_Body&                                     theBody,
                                                   const TCollection_ExtendedString&                         theName,
                                                   const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>& theShared,
                                                   const ModelData_BRepRepresentation&                       theRepresentation,
                                                   const std::shared_ptr<Base_RWInfo>&                       theRWInfo,
                                                   Base_ProgressStatus&                                      theStatus,
                                                   int                                                       theWriteMode)
{
    // Each generator gets a context of its own, so vertex and edge lists filled for one attempt do
    // not reach the next. What is common to the bodies comes in through theShared.
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aContext =
        std::make_shared<IGESWGTopo_GeneratorContext> (theRepresentation, theBody, theShared);
    // The mode is set before the context is handed to the new generator, so no conversion can run
    // under another mode.
    aContext->WriteMode = theWriteMode;
    boost::shared_ptr<Base_GeneratorV2> aGenerator = IGESWGTopo_GeneratorHelper::CreateGenerator (theName, aContext, theRWInfo);
    aGenerator->ProgressStatus() = theStatus;
    return aGenerator;
}

} // namespace IGESWGTopo_BodyConverterLocal

// =======================================================================
void IGESWGTopo_BodyConverter::Convert (const ModelData_Body&                                     theBody,
                                        boost::intrusive_ptr<IGESSchema_SubfigureDefinition>&     theResult,
                                        const TCollection_ExtendedString&                         theName,
                                        const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>& theShared,
                                        const ModelData_BRepRepresentation&                       theRepresentation,
                                        const std::shared_ptr<Base_RWInfo>&                       theRWInfo,
                                        Base_ProgressStatus&                                      theStatus)
{
    namespace L = IGESWGTopo_BodyConverterLocal;
    // Modes other than 0 are written as manifold solids; the writer warns.
    const int aMode = theShared->WriterParameters.WriteMode() == 0 ? 0 : 1;
    const ModelData_BodyType aType = theBody.BodyType();
    // A sheet starts with a write mode 0 generator even when aMode is 1, because this one writes
    // its lone faces as bounded surfaces. Its connected shells get a second generator in write
    // mode 1 further down.
    boost::shared_ptr<Base_GeneratorV2> aGenerator =
        L::MakeGenerator (theBody, theName, theShared, theRepresentation, theRWInfo, theStatus, aType == ModelData_BT_Sheet ? 0 : aMode);
    L::EntityList anEntities;
    switch (aType) {
        case ModelData_BT_Acorn:
            VELTO_LOG_TRACE ("Convert: aType == ModelData_BT_Acorn");
            L::ConvertAcornBody (theBody, anEntities, *aGenerator);
            break;
        case ModelData_BT_Wireframe:
            VELTO_LOG_TRACE ("Convert: aType == ModelData_BT_Wireframe");
            L::ConvertWireframeBody (theBody, anEntities, *aGenerator);
            break;
        case ModelData_BT_Sheet: {
            VELTO_LOG_TRACE ("Convert: aType == ModelData_BT_Sheet");
            // In write mode 1 pieces of several faces keep their shared
            // edges; lone faces, and everything in write mode 0, are
            // bounded surfaces.
            TopTools_MapOfShape aConnected;
            L::WrittenShells    aShells;
            if (aMode == 1) {
                size_t               aNbGroups = 0;
                const ModelData_Body anAgreeing = L::AgreeingBody (theBody, theName, *aGenerator, theRWInfo.get(), aNbGroups);
                // The agreeing body supplies the geometry and the original the attributes. In
                // write mode 0 this block is passed over, aConnected stays empty and all faces
                // take the bounded surface route below.
                aShells = L::ConnectedShells (L::Shape (anAgreeing), L::Shape (theBody), aNbGroups > 0, theRepresentation, aConnected);
            }
            if (!aConnected.IsEmpty()) {
                boost::shared_ptr<Base_GeneratorV2> aShellGenerator =
                    L::MakeGenerator (theBody, theName, theShared, theRepresentation, theRWInfo, theStatus, 1);
                bool isDone = false;
                // An exception leaves isDone false, so a throw and a plain refusal end in the same
                // fallback.
                try {
                    isDone = L::ConvertShells (aShells, anEntities, *aShellGenerator);
                } catch (const Standard_Failure& aFailure) {
                    VELTO_LOG_WARNING ("Exception caught during converting a shell: " << aFailure.GetMessageString());
                }
                if (!isDone) {
                    anEntities.clear();
                    // Without this, the faces of the failed shells would still be skipped below
                    // and would be missing from the result.
                    aConnected.Clear();
                    aGenerator->AddWarning (L::Shape (theBody), "The open shells are written as bounded surfaces");
                } else if (theShared->Retire) {
                    // The pointer is given away here and must not be used afterwards. The entities
                    // already collected are held by anEntities.
                    theShared->Retire (std::move (aShellGenerator));
                }
            }
            L::PreConvert (theBody, *aGenerator, aConnected);
            L::ConvertAsBoundedSurfaces (theBody, anEntities, *aGenerator, aConnected);
            break;
        }
        default: {
            // True means that the solid goes out as bounded surfaces: from the start in write mode
            // 0, or after the attempt in write mode 1 has produced nothing.
            bool isWhole = aMode == 0;
            if (aMode == 1) {
                try {
                    size_t               aNbGroups = 0;
                    const ModelData_Body aSolid    = L::AgreeingBody (theBody, theName, *aGenerator, theRWInfo.get(), aNbGroups);
                    // Incomplete lists are not an exception: the block is skipped, anEntities
                    // stays empty, and the check after the try turns to bounded surfaces.
                    if (CreateVertexAndEdgeLists (L::Shape (aSolid), *aGenerator)) {
                        L::PreConvert (aSolid, *aGenerator);
                        VELTO_LOG_TRACE ("Convert: aType == ModelData_BT_Solid, IGES_WriterParametersImpl::MSBO");
                        L::ConvertSolidBody (theBody, L::Shape (aSolid), theName, anEntities, *aGenerator);
                    }
                } catch (const Standard_Failure& aFailure) {
                    VELTO_LOG_WARNING ("Exception caught during converting a solid: " << aFailure.GetMessageString());
                    // An empty list is the signal for the fallback, so anything added before the
                    // throw has to go.
                    anEntities.clear();
                }
                if (anEntities.empty()) {
                    // A solid that cannot be written whole is written face by
                    // face rather than lost.
                    aGenerator->AddWarning (L::Shape (theBody), "The solid is written as bounded surfaces");
                    // The old context is in write mode 1 and may hold half-filled lists, so a
                    // fresh generator takes over instead of the mode being switched. The warning
                    // above is issued first, while the old generator is still there.
                    aGenerator = L::MakeGenerator (theBody, theName, theShared, theRepresentation, theRWInfo, theStatus, 0);
                    isWhole    = true;
                }
            }
            if (isWhole) {
                // The body as given is used, not the turned one: separate surfaces share no edge
                // list, so their faces need not agree with each other.
                L::PreConvert (theBody, *aGenerator);
                VELTO_LOG_TRACE ("Convert: aType == ModelData_BT_Solid, IGES_WriterParametersImpl::BS");
                L::ConvertAsBoundedSurfaces (theBody, anEntities, *aGenerator);
                if (anEntities.empty()) {
                    const std::string aText = "The solid of " + L::BodyText (theBody, theName, *aGenerator) + " could not be written";
                    aGenerator->AddFail (L::Shape (theBody), aText.c_str());
                }
            }
            break;
        }
    }
    boost::intrusive_ptr<IGESSchema_SubfigureDefinition> aDefinition (new IGESSchema_SubfigureDefinition());
    // In IGES a depth of 0 states that the definition contains no instances of other subfigures,
    // which fits, as the bodies are written flat.
    aDefinition->depth = 0;
    const Base_String aName = theRepresentation.Name (theBody).ToUTF8();
    if (aName.Length() > 0) {
        aDefinition->subfigureName.assign (aName.Data(), aName.Length());
    }
    for (const IGESSchema_EntityPtr& anEntity : anEntities) {
        aDefinition->entities.push_back (anEntity);
    }
    // aGenerator may have been replaced by the fallback, so the context is fetched from the
    // current one and not kept from the start. This must also come before the generator is given
    // away below.
    IGESBase_AttributeHelper::ConvertAttributes (theBody, *aDefinition,
                                                 std::static_pointer_cast<IGESWGTopo_GeneratorContext> (aGenerator->Context()));
    theResult = aDefinition;
    if (theShared->Retire) {
        theShared->Retire (std::move (aGenerator));
    }
}

// =======================================================================
bool IGESWGTopo_BodyConverter::CreateVertexAndEdgeLists (const TopoDS_Shape& theShape, Base_GeneratorV2& theGenerator)
{
    namespace L = IGESWGTopo_BodyConverterLocal;
    IGESWGTopo_GeneratorContext& aContext = L::Context (theGenerator);
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aShared =
        std::static_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context());
    // The explorer reaches a shape once for each parent, while the indexed map keeps it once and
    // numbers from 1. A box gives 48 vertex visits and 24 edge visits, but 8 vertices and 12
    // edges. Orientation is ignored, so an edge used forward by one face and reversed by its
    // neighbour is a single entry.
    for (TopExp_Explorer aVertices (theShape, TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
        aContext.Vertices.Add (aVertices.Current());
    }
    VELTO_LOG_TRACE ("CreateLists: vertexNb - " << aContext.Vertices.Extent());
    for (TopExp_Explorer anEdges (theShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        // A degenerated edge, such as the one at a sphere's pole, is a point in space with no 3D
        // curve. Listed here, it would make the lists incomplete and the whole shape be refused.
        if (!BRep_Tool::Degenerated (TopoDS::Edge (anEdges.Current()))) {
            aContext.Edges.Add (anEdges.Current());
        }
    }
    VELTO_LOG_TRACE ("CreateLists: edgeNb - " << aContext.Edges.Extent());

    // The points are stored in map order, so the vertex with map index i is at position i - 1. The
    // edge list below depends on this.
    aContext.VertexList = new IGESSchema_VertexList();
    aContext.VertexList->vertices.reserve (static_cast<size_t> (aContext.Vertices.Extent()));
    for (int i = 1; i <= aContext.Vertices.Extent(); ++i) {
        aContext.VertexList->vertices.push_back (
            IGESWGGeom_Helper::ConvertGpPntToArrayPoint (BRep_Tool::Pnt (TopoDS::Vertex (aContext.Vertices (i))), theGenerator.UnitCoef()));
    }
    boost::intrusive_ptr<IGESSchema_EdgeList> anEdgeList (new IGESSchema_EdgeList());
    aContext.EdgeList = anEdgeList;
    const size_t aNbEdges = static_cast<size_t> (aContext.Edges.Extent());
    anEdgeList->curves.reserve (aNbEdges);
    anEdgeList->startVertexLists.reserve (aNbEdges);
    anEdgeList->startVertexIndices.reserve (aNbEdges);
    anEdgeList->endVertexLists.reserve (aNbEdges);
    anEdgeList->endVertexIndices.reserve (aNbEdges);
    // The curves are most of the work: converted in parallel when the
    // generator is, each into its own slot; the lists are filled in order.
    std::vector<IGESSchema_EntityPtr> aCurves (aNbEdges);
    // This may run on several threads at once. It reads the vertex and edge maps, which are
    // complete by now and must not grow while it runs, and writes to no slot but its own. An early
    // return leaves that slot null, and the loop at the end counts it as a missing curve.
    const auto aConvertCurve = [&] (int i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (aContext.Edges (i));
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull()) {
            // An edge may be defined by its curve on a surface alone; a 3D curve is then
            // approximated, and the edge fails if that gives nothing either.
            aCurve = L::CurveFromPCurve (anEdge, aFirst, aLast);
            if (aCurve.IsNull()) {
                theGenerator.AddFail (theShape, L::Numbered ("Edge %i doesn't have a model space curve", i).c_str());
                return;
            }
        }
        if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
            theGenerator.Impl().AddMessage (
                theShape, Message_Info, theGenerator.tr (L::Numbered ("The model curve has been preprocessed for edge %i", i).c_str()).Value());
        }
        bool isCopied = false;
        const IGESSchema_EntityPtr anEntity = IGESWGGeom_Helper::PasteOwnCurve (theGenerator, aCurve, aFirst, aLast, false, &isCopied);
        if (isCopied) {
            theGenerator.Impl().AddMessage (
                theShape, Message_Info, theGenerator.tr (L::Numbered ("A copy of the curve for edge %i was created", i).c_str()).Value());
        }
        if (!anEntity) {
            theGenerator.AddFail (theShape, L::Numbered ("Failed to translate curve for edge %i", i).c_str());
            return;
        }
        IGESBase_AttributeHelper::ConvertAttributes (anEdge, *anEntity, aShared);
        aCurves[static_cast<size_t> (i - 1)] = anEntity;
    };
    if (theGenerator.IsConcurrent() && aNbEdges > 1) {
        // The edges report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNbEdges);
        tbb::task_group_context aTaskContext;
        // The range is half open and follows the map's numbering from 1: 40 edges give 1 to 41,
        // with 41 excluded. A chunk of 16 edges or fewer is not split further, which keeps the
        // scheduling cost small against the work.
        tbb::parallel_for (tbb::blocked_range<int> (1, static_cast<int> (aNbEdges) + 1, 16),
                           [&] (const tbb::blocked_range<int>& theRange) {
                               for (int i = theRange.begin(); i != theRange.end(); ++i) {
                                   // The slot lives for one pass of the loop, so the messages of
                                   // edge i are filed under i - 1 whichever thread converts it.
                                   const Base_LoggerOrder::Slot aSlot (anOrder, static_cast<size_t> (i - 1));
                                   aConvertCurve (i);
                               }
                           },
                           tbb::auto_partitioner(), aTaskContext);
    } else {
        for (int i = 1; i <= aContext.Edges.Extent(); ++i) {
            aConvertCurve (i);
        }
    }
    bool isComplete = true;
    for (int i = 1; i <= aContext.Edges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (aContext.Edges (i));
        const IGESSchema_EntityPtr& anEntity = aCurves[static_cast<size_t> (i - 1)];
        isComplete = isComplete && anEntity;
        // A null curve is pushed too, so that the five arrays keep the same length and position i
        // - 1 means edge i in each of them.
        anEdgeList->curves.push_back (anEntity);
        TopoDS_Vertex aStart, anEnd;
        // The last argument asks for the ends without regard to the edge's orientation. The curve
        // above was not reversed either, so start and end match the direction it runs in.
        TopExp::Vertices (anEdge, aStart, anEnd, false);
        // 0 stands for no vertex, both for an edge without one, such as an unbounded edge, and for
        // a vertex the map does not hold. Map indices start at 1, so the two cannot be confused.
        const int aStartIndex = aStart.IsNull() ? 0 : aContext.Vertices.FindIndex (aStart);
        const int anEndIndex  = anEnd.IsNull() ? 0 : aContext.Vertices.FindIndex (anEnd);
        isComplete            = isComplete && aStartIndex > 0 && anEndIndex > 0;
        anEdgeList->startVertexLists.push_back (aContext.VertexList);
        // The stored index counts from 0: map index 1 becomes 0. A missing vertex becomes -1, but
        // isComplete is false by then.
        anEdgeList->startVertexIndices.push_back (aStartIndex - 1);
        anEdgeList->endVertexLists.push_back (aContext.VertexList);
        anEdgeList->endVertexIndices.push_back (anEndIndex - 1);
    }
    // All edges are gone through before the answer is given, so each failure is reported and not
    // just the first. On false the lists are already in the context but have gaps, and both
    // callers give up on the list-based form.
    return isComplete;
}

} // namespace internal
} // namespace velto
