#ifndef _ModelG_WriterHelper_HeaderFile
#define _ModelG_WriterHelper_HeaderFile

#include <Base_LostFaces.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Geom2d_BSplineCurve;
class Geom2d_Curve;
class Geom_Curve;
class Geom_Surface;
class TopoDS_Edge;
class TopoDS_Face;
class TopoDS_Shape;
class TopoDS_Vertex;

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_BodyList;
class ModelData_Layer;
class ModelData_Representation;
class ModelData_Model;
class ModelData_Texture;
class Base_ProgressStatus;
class Base_WriterParameters;

namespace internal {

class Base_GeneratorV2;
class Base_RWInfo;
class ModelData_SceneGraphElementFilter;

//! Flat lists of the parts under a model or an element, for writers: each
//! part with its name path, with the chain of elements that leads to it, or
//! each occurrence with its placement and effective appearance. The lists
//! are appended to, never cleared. The filter arguments are not consulted:
//! every part reached is listed. A name path is the end of about
//! MaxPathLength characters of the names on the way (".../" when outer
//! names are left out): a deep structure of long names would otherwise give
//! paths that grow with the square of its depth.
class VELTO_EXPORT ModelG_WriterHelper
{
public:
    //! The longest name path, about.
    static const size_t MaxPathLength = 1000;

    typedef std::pair<ModelData_Part, TCollection_ExtendedString> NamedPart;
    typedef std::vector<NamedPart, NCollection_StdAllocator<NamedPart> > NamedPartList;

    typedef std::vector<ModelData_SceneGraphElement> ElementPath;
    typedef std::pair<ModelData_Part, ElementPath> PathPart;
    typedef std::vector<PathPart, NCollection_StdAllocator<PathPart> > PathPartList;

    typedef std::pair<std::pair<ModelData_Part, TCollection_ExtendedString>, std::pair<gp_Trsf, ModelData_Appearance> >
        PlacedPart;
    typedef std::vector<PlacedPart, NCollection_StdAllocator<PlacedPart> > PlacedPartList;

    //! What a writer of meshes needs before it walks the parts: B-rep
    //! without a mesh is meshed (fine preset), then the representations the
    //! parameters select are loaded (in parallel where they allow it).
    static void MeshAndLoad (const ModelData_Model&                   theModel,
                             const Base_WriterParameters&             theParameters,
                             const ModelData_SceneGraphElementFilter& theFilter,
                             const Base_ProgressStatus&               theStatus);

    //! Runs what a reader left on theRep to convert on demand (the bodies
    //! of an IFC element cut by its openings, a mesh of a B-rep) under a
    //! status of its own that theWriter's cancellation cancels: reading
    //! the representation would run that conversion to its end, minutes
    //! for a slab cut by its openings, whatever the write was asked. The
    //! conversion's progress stays out of the writer's, whose scopes may
    //! be open on another thread. A conversion broken off that takes back
    //! what it added (and keeps what is left to convert, which a later read
    //! would run again under no status) throws, and the exception ends the
    //! write; false when the write was cancelled otherwise.
    static bool ConvertOnDemand (const ModelData_Representation& theRep, const Base_ProgressStatus& theWriter);
    //! The same for the B-reps of the parts, side by side, their messages
    //! in the parts' order: for a writer that counts the bodies before it
    //! converts them.
    static bool ConvertOnDemand (const NamedPartList& theParts, const Base_ProgressStatus& theWriter);
    //! The same for the parts of theModel whose mesh is, or is to be, made
    //! of their B-rep: what a writer of meshes reads through the mesh (its
    //! counts of faces and triangles first), called where it starts.
    static bool ConvertOnDemand (const ModelData_Model&                   theModel,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 const Base_ProgressStatus&               theWriter);

    //! The part as a writer's messages that name a lost face or body call
    //! it: its name in quotes, or "an unnamed part".
    static std::string PartText (const TCollection_ExtendedString& theName);

    //! Runs theConvert, the conversion of one body, so that a body that
    //! throws costs only itself: what it threw, in words for the message
    //! that names the body; empty when it threw nothing. An exception
    //! without a message is told by its type.
    static std::string BodyFailure (const std::function<void()>& theConvert);

    //! Hands on theFailure of a body (not empty): into theOut when given,
    //! for the caller to name the body, counted as a failure in theRWInfo;
    //! otherwise recorded on the body's shape theBody in theGenerator. True
    //! when handed on into theOut.
    static bool PassBodyFailure (const std::string& theFailure, std::string* theOut, Base_RWInfo* theRWInfo,
                                 const Base_GeneratorV2& theGenerator, const TopoDS_Shape& theBody);

    //! The ERRORs of theWriter ("SAT writer") on what the conversion of body
    //! theBody (from 1) of thePart (`PartText`) lost: the body when it threw
    //! theFailure, else each face of theLost, by its index among the body's
    //! faces (taken through theFaceIndices when that is not empty: the
    //! faces of the source body that the converted one was made of).
    static void ReportLostBody (const std::string& theWriter, size_t theBody, const std::string& thePart,
                                const std::string& theFailure, const std::vector<Base_LostFaces::Face>& theLost,
                                const std::vector<int>& theFaceIndices);

    //! The relative change of a face's area beyond which a writer tells it.
    static constexpr double TheAreaChange = 1e-6;

    //! The area of theFace to 1e-9 of it, the figure a writer's change is
    //! told against: where `IsAreaOfConversion`, that of the face converted
    //! to B-splines, of the same parameters, since the kernel's integration
    //! over an extrusion is off by up to 9 % (a face on an extruded B-spline
    //! of 0.015401 mm2, as a fine mesh of it measures too, measured
    //! 0.014103); else the kernel's. NaN where it cannot be measured.
    static double Area (const TopoDS_Face& theFace);

    //! Whether `Area` measures theFace by its conversion to B-splines: a
    //! face on a surface of linear extrusion (also trimmed) of a polynomial
    //! B-spline, which converts keeping its parameters, whose curves lie
    //! within the swept curve's first period, which the conversion spans.
    static bool IsAreaOfConversion (const TopoDS_Face& theFace);

    //! The message of theWriter ("XT writer") on face theIndex (from 1) of
    //! theBody ("body 1 of an unnamed part"), theFace as the model has it,
    //! whose area the writing changes by theChange (relative to its own)
    //! for theCause, theDistance and theRest ("its edges end up to", a
    //! distance, " off their vertices, where readers end them"): nothing
    //! within `TheAreaChange`; a WARNING, counted in theRWInfo, where the
    //! face's edges' tolerances account for the change
    //! (`AlgoTolerance_EdgeEnds::IsWithinTolerance`); else an ERROR, the
    //! face read back not being the face written. With theIsLoss false a
    //! change beyond them is a WARNING too: the face is written as near as
    //! the format's curves come, which is no loss of it.
    static void ReportAreaChange (const std::string& theWriter, const TopoDS_Face& theFace, size_t theIndex, const std::string& theBody,
                                  const std::string& theCause, double theDistance, const std::string& theRest, double theChange,
                                  Base_RWInfo* theRWInfo, bool theIsLoss = true);

    //! For each face of theBodies, the bodies of thePart (`PartText`) as
    //! theWriter ("XT writer") writes them: an ERROR when readers ending its
    //! edges at their vertices change its area by more than 1e-6 (the face
    //! read back is not the face written), with the gap and the change; a
    //! WARNING, counted in theRWInfo, when its edges lie off its surface
    //! beyond their tolerance and a thousandth of its size. theIsKept's
    //! edges, which the file bounds by curves readers keep as written, count
    //! only where their loop is open (`AlgoTolerance_EdgeEnds::OpenEnded`).
    static void ReportEdgeEnds (const ModelData_BodyList& theBodies, const std::string& theWriter, const std::string& thePart,
                                const std::function<bool (const TopoDS_Edge&)>& theIsKept, Base_RWInfo* theRWInfo);

    //! An ERROR for each face of a part's B-rep that the part's mesh, made
    //! from it, lacks (the mesher could not mesh it): named by theWriter
    //! ("STL"), the face's and body's index and the part, since the written
    //! file lacks it too. Parts whose mesh came from elsewhere are left be.
    static void ReportUnmeshedFaces (const ModelData_Model&                   theModel,
                                     const ModelData_SceneGraphElementFilter& theFilter,
                                     const char*                              theWriter);

    //! One WARNING of theWriter ("STL") whose file holds coordinates as
    //! 32-bit numbers, when they cannot hold the model's to the mesh's
    //! tolerance (the mesher's relative chordal deflection of the model's
    //! size): far from the origin their steps grow coarser than the mesh,
    //! and a wall 1e12 mm out collapses to a sliver. Names the writer, how
    //! far the model reaches and the step there.
    static void ReportSinglePrecision (const ModelData_Model& theModel, const char* theWriter);

    //! One WARNING of theWriter ("OBJ") on the polyline sets (unless
    //! theWritesLines) and the point sets of the parts' meshes, which it
    //! does not write: the file would lack them without a word. Each part
    //! is counted once, however often it occurs.
    static void ReportUnwrittenSets (const ModelData_Model&                   theModel,
                                     const ModelData_SceneGraphElementFilter& theFilter,
                                     const char*                              theWriter,
                                     bool                                     theWritesLines);

    //! One WARNING of theWriter ("glTF") on the textures of theAppearances
    //! (the appearances it writes) that it leaves out, and why (theWhy): a
    //! texture is left out unless theIsWritten says it is written (none is
    //! without it). Each texture is counted once and the first named by its
    //! file; nothing when none is left out.
    static void ReportUnwrittenTextures (const std::vector<ModelData_Appearance>&         theAppearances,
                                         const char*                                      theWriter,
                                         const char*                                      theWhy,
                                         const std::function<bool (const ModelData_Texture&)>& theIsWritten = nullptr);

    //! The same for a writer that knows the textures it leaves out by the
    //! paths of their files (an empty path for an image in the model): each
    //! path counts once.
    static void ReportUnwrittenTextures (const std::vector<std::string>& thePaths, const char* theWriter, const char* theWhy);

    //! One WARNING of theWriter ("SAT writer") that names the model's
    //! layers, for a writer whose files keep none; nothing for a model
    //! without layers.
    static void ReportLostLayers (const ModelData_Model& theModel, const char* theWriter);

    //! The same for a writer whose files have layers of their own, not the
    //! model's: "the model's layer(s) ... is (are) not kept; " and theWhy.
    static void ReportLostLayers (const ModelData_Model& theModel, const char* theWriter, const char* theWhy);

    //! One WARNING of theWriter ("native writer") naming the parts whose only
    //! geometry is a mesh, which theSwitch ("savepoly=false") leaves out, so
    //! that they are written without geometry (every part with a mesh when
    //! theSavesBRep is false too); nothing when there are none.
    static void ReportLeftOutMeshes (const ModelData_Model& theModel, const char* theWriter, const char* theSwitch, bool theSavesBRep);

    //! Whether some part of the model has a representation, B-rep or
    //! polygonal: without one a writer has no shape to write, only the
    //! structure above the parts (a model read from a file of lights, or
    //! whose reader left out the file's only mesh).
    static bool HasPartWithShape (const ModelData_Model& theModel);

    //! A layer as a writer's messages name it: its name in quotes, in
    //! UTF-8, an undecodable or control character by its code (\uFFFD);
    //! "(unnamed)" for a layer without a name.
    static std::string LayerText (const ModelData_Layer& theLayer);

    //! The parts of a writer of meshes, each once, after `MeshAndLoad`.
    static NamedPartList PrepareMeshedParts (const ModelData_Model&                   theModel,
                                             const Base_WriterParameters&             theParameters,
                                             const ModelData_SceneGraphElementFilter& theFilter,
                                             const Base_ProgressStatus&               theStatus);

    //! Whether a placement turns space inside out (its linear part has a
    //! negative determinant: a mirror). A writer that applies such a
    //! placement to a mesh's points writes each triangle's corners in the
    //! other order, or the placed mesh faces inward.
    static bool IsMirror (const gp_Trsf& theTrsf) { return IsMirror (theTrsf.VectorialPart()); }

    //! The same for a linear part given as a matrix (a writer's own
    //! placements, which may scale each axis differently).
    static bool IsMirror (const gp_Mat& theLinear) { return theLinear.Determinant() < 0.; }

    //! Whether theEdge starts and ends at one vertex along an open curve
    //! that lies within that vertex's tolerance: a point, as a degenerated
    //! edge is, which a writer leaves out of its loops (the loop goes on
    //! from the vertex). Written, it is an edge of one vertex along a curve
    //! of two ends (a teapot's had 0.37 um between them under a tolerance
    //! of 1.7 um).
    static bool IsPointEdge (const TopoDS_Edge& theEdge);

    //! The same, judged by theEdge's curve on theFace (a seam of it is no
    //! point): where the conversion to NURBS projected the edge's one
    //! vertex to one parameter of its 3D curve, which then runs nowhere.
    static bool IsPointEdge (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);

    //! Whether theEdge, a use of an edge in a wire of a face, lies inside
    //! the face or outside it (INTERNAL, EXTERNAL): it bounds nothing, and
    //! a loop has no place for it. Every B-rep writer leaves it out of its
    //! loops and tells it: with ThePartlyWrittenWire on a wire that keeps
    //! other edges, with TheEmptyWire on a wire of such edges alone (the
    //! face is written without it).
    static bool BoundsNothing (const TopoDS_Shape& theEdge);

    //! How many edges of theWire bound nothing.
    static int NbEdgesBoundingNothing (const TopoDS_Shape& theWire);

    //! Whether theWire has edges and all of them bound nothing.
    static bool IsWireBoundingNothing (const TopoDS_Shape& theWire);

    //! theFace as the writers write it: without its edges that bound
    //! nothing, and without the wires of such edges alone; theFace itself
    //! when it has none. The kernel's measure of a face's area counts such
    //! an edge once along the boundary (one of 5.78 mm2 measured 3.20 with
    //! it): a writer's check of the face it wrote measures this one.
    static TopoDS_Face WithoutEdgesBoundingNothing (const TopoDS_Face& theFace);

    //! The words for a loop written without the edges of its wire that
    //! bound nothing, and for a wire of such edges alone.
    static constexpr const char* ThePartlyWrittenWire = "Not all edges converted";
    static constexpr const char* TheEmptyWire         = "No edges converted";

    //! theCurve, theEdge's curve on theFace over [theFirst, theLast] (in
    //! the face's parameters, running with the edge's use), as a B-spline
    //! with a knot wherever it crosses a join of the surface's
    //! parametrisation: a knot line where it is only C0, as the generatrix
    //! of a surface of revolution joined from segments at their own speeds.
    //! Readers integrate a face's area along its boundary curves piece by
    //! piece between their knots; across such a join the integrand jumps and
    //! a face of revolution came back 1e-6 of its area off. Lines and
    //! B-splines are given the knots (a line becomes a B-spline of degree 2,
    //! whose knots readers raising continuity keep); the same curve, at the
    //! same parameters, is returned when it crosses no join or is of another
    //! kind.
    static opencascade::handle<Geom2d_Curve> PCurveAcrossJoins (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst,
                                                                double theLast, const TopoDS_Face& theFace);

    //! theCurve, a curve over [theFirst, theLast] in the parameters of
    //! theSource, a surface of revolution, a sphere, a torus or a linear
    //! extrusion of a circle or an ellipse, carried onto theConverted, the same surface as a
    //! B-spline whose u runs as a rational function of the angle (the
    //! source's u) and whose v is the source's: the curve composed with that
    //! map, approximated piece by piece between the map's joins (its knots),
    //! at the curve's own parameters. Projecting the edge's 3D curve onto the
    //! converted surface instead strays: the teacup's face of revolution came
    //! back 1.85e-4 of its area larger through 3dm, and on a face of an
    //! extruded ellipse spanning nearly a whole turn the projection jumped a
    //! turn mid-curve. A sphere's or torus' v is mapped from the angle round
    //! its meridian circle alike (the kernel's projection of a circle passing
    //! near both poles of a sphere went round a pole the other way, its loop
    //! ending a turn from its start). Where the converted surface spans a
    //! whole turn, a curve is brought by whole turns next to it as a whole
    //! and runs on past its ends a period on (a torus converted whole and
    //! cut starts 0.018 rad past the face's seam).
    //! Given the edge's 3D curve before (theSourceEdge) and after
    //! (theConvertedEdge) the conversion, which may run it at other
    //! parameters over the same range (a circle as a rational B-spline), the
    //! result runs at the converted curve's parameters. Null for another
    //! surface, or where the result lies farther than theTolerance from the
    //! curve's points.
    static opencascade::handle<Geom2d_BSplineCurve> PCurveOnConverted (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst,
                                                                       double theLast, const opencascade::handle<Geom_Surface>& theSource,
                                                                       const opencascade::handle<Geom_Surface>& theConverted,
                                                                       double                                   theTolerance,
                                                                       const opencascade::handle<Geom_Curve>&   theSourceEdge = nullptr,
                                                                       const opencascade::handle<Geom_Curve>&   theConvertedEdge = nullptr);

    //! Whether an edge of theFace crosses a join of its surface's
    //! parametrisation (see `PCurveAcrossJoins`): readers that project the
    //! edges' 3D curves make curves without knots there, and a face of
    //! revolution whose generatrix jumps in speed came back 2 % smaller.
    static bool CrossesJoins (const TopoDS_Face& theFace);

    //! Whether theFace's boundary runs along its seam in more than one edge:
    //! between them the boundary leaves the seam and comes back to it on one
    //! side or the other, and passes poles, which the 3D curves do not tell.
    //! A reader that projects them guesses each side from its neighbours: a
    //! frog's skin came back as six faces of a fifth of its area, a sphere
    //! notched at its seam with the notch counted twice over.
    static bool RunsAlongSeam (const TopoDS_Face& theFace);

    //! The curves of theEdge on theFace made anew by projecting its 3D curve,
    //! where the ones it has stray off it by more than a hundredth of the
    //! face's size (and ten times its tolerance): a boundary written from
    //! them would not be the edge's (a seam whose two sides wander across
    //! the face, both alike, reads back with one side off the surface).
    //! theForward is the curve of the edge as used forward by the face
    //! turned forward; theReversed, on a seam, that of its other use, each
    //! side placed so the face lies on its left. Both on the edge's 3D curve
    //! parameters [theFirst, theLast]. False, with them left null, where the
    //! curves keep to the edge or the projection does not lie on it.
    static bool PCurvesAfresh (const TopoDS_Edge&                 theEdge,
                               const TopoDS_Face&                 theFace,
                               opencascade::handle<Geom2d_Curve>& theForward,
                               opencascade::handle<Geom2d_Curve>& theReversed,
                               double&                            theFirst,
                               double&                            theLast);

    //! Whether theFace closes around its surface (it has a seam) and its
    //! boundary passes a pole or apex (the end of a degenerated edge) in an
    //! edge other than the seam: the loop through the pole splits the
    //! surface in two, and its 3D curves bound either part. A reader that
    //! projects them may take the other: a sphere less an octant came back
    //! as the octant.
    static bool PassesPoleOffSeam (const TopoDS_Face& theFace);

    //! Whether theSurface is a surface of linear extrusion whose direction
    //! lies in the plane of its curve: the surface lies in that plane and
    //! covers it more than once, so a point on it does not fix its
    //! parameters, and a reader that projects the edges' 3D curves may take
    //! the boundary on another sheet (a face of 17,051 mm2 came back as 582).
    static bool FoldsIntoItsPlane (const opencascade::handle<Geom_Surface>& theSurface);

    //! The sheets of theBody's faces in no solid, as a writer whose sheet
    //! is one connected piece writes them: the kernel's shells and its
    //! faces in no shell (a mesh's triangles, as a reader of meshes gives
    //! them) joined where they share an edge, one shell per connected
    //! piece, so that each shared edge is written once, as STEP writes it;
    //! a sheet per shell or face would write it twice and split the mesh
    //! along it. A kernel shell that shares no edge is returned as it is, so
    //! that its own name and colour stay with it. In the body's own order.
    static std::vector<TopoDS_Shape> ConnectedSheets (const TopoDS_Shape& theBody);

    //! A solid whose faces are no closed oriented B-rep, an open shell or
    //! inner faces hanging on its closed shells, parted as a writer whose
    //! solid is a closed 2-manifold writes it: theBounds, a solid of the
    //! closed oriented shells, and theRest, the other shells and faces,
    //! their inner faces turned forward (a sheet has no inside to keep
    //! them in). Adds to theNbParted the edges the two then no longer
    //! share: an edge of the closed shell an inner face hangs on bounds
    //! three faces, which such a solid cannot hold. False, with nothing
    //! set, when the solid is a closed oriented B-rep as it is, when it
    //! has no closed shells, when these touch, or when a shell of the rest
    //! is closed as well.
    static bool PartSolid (const TopoDS_Shape& theSolid, TopoDS_Shape& theBounds, TopoDS_Shape& theRest, size_t& theNbParted);

    //! The faces of theShell, one of theShells, the shells of a solid, in
    //! the order to write them: the shell's own, but for the first face
    //! none of whose vertices is one of the other shells', if any, put
    //! first. The kernel's solid repair, which the readers of most formats
    //! run, tells a void from a solid beside it by the first vertices of
    //! the shell it meets that are off the outer shell, and after a few on
    //! it takes the void for a solid of its own: a void touching its solid
    //! along edges, written from there, came back as a second solid. With
    //! no other shells, theShell's faces as they are. Off means neither a
    //! vertex of another shell nor on one. With theStart, for a writer
    //! that can start a loop where it likes: when no face is off as a
    //! whole, the first with a vertex off is put first and theStart set
    //! to that vertex.
    static std::vector<TopoDS_Shape> FacesOffOtherShells (const TopoDS_Shape&              theShell,
                                                          const std::vector<TopoDS_Shape>& theShells,
                                                          TopoDS_Vertex*                   theStart = nullptr);

    //! The shell of a body whose name, colour and layers theShell, a shell
    //! a writer made of the body's faces (a connected sheet, a manifold
    //! part of one), carries: the body's shell its faces come from, or the
    //! first of several that carry the same ones (a mesh's shells of one
    //! style, joined where they share an edge). theShellsOfFaces maps the
    //! body's faces to its shells. Null when theShell is one of the body's
    //! shells (it carries its own), when its faces come from shells that
    //! carry different ones, or when some of its faces lie in no shell.
    static TopoDS_Shape AttributeSource (const TopoDS_Shape&                              theShell,
                                         const TopTools_IndexedDataMapOfShapeListOfShape& theShellsOfFaces,
                                         const ModelData_BRepRepresentation&              theRepresentation);

    //! The parts of a piece of a sheet (a shell) that one shell of a file
    //! can hold: its faces joined only across an edge that bounds exactly
    //! two of them, used in opposite directions, as the faces of an
    //! oriented surface use it. A shell over an edge of three faces or
    //! more, or over two faces that run the same way along an edge, is no
    //! 2-manifold: readers mend such a shell by regrouping its faces and
    //! lose or repeat some of them. Written over the same edges, the parts
    //! still share such an edge. Each part is a new shell of its faces as
    //! the piece holds them; empty when the piece is one such part.
    static std::vector<TopoDS_Shape> ManifoldParts (const TopoDS_Shape& thePiece);

    //! Parts with their name paths; with theUnique each part once.
    static void AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 NamedPartList& theParts,
                                 bool theUnique);
    static void AccumulateParts (const ModelData_Model& theModel,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 NamedPartList& theParts,
                                 bool theUnique);

    //! Parts with their element paths (the prefix, the elements entered
    //! from the start of the walk, then the part).
    static void AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                 const ElementPath& thePrefix,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 PathPartList& theParts,
                                 bool theUnique);
    static void AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 PathPartList& theParts,
                                 bool theUnique);
    static void AccumulateParts (const ModelData_Model& theModel,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 PathPartList& theParts,
                                 bool theUnique);

    //! Every occurrence with its name path, its placement in the walk's
    //! coordinates and its effective appearance (that of the innermost
    //! assembly or instance on the way that has one, else a copy of the
    //! part's own).
    static void AccumulateParts (const ModelData_SceneGraphElement& theElement,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 PlacedPartList& theParts);
    static void AccumulateParts (const ModelData_Model& theModel,
                                 const ModelData_SceneGraphElementFilter& theFilter,
                                 PlacedPartList& theParts);
};

} // namespace internal
} // namespace velto

#endif
