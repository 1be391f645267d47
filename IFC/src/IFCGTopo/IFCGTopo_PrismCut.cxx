#include <IFCGTopo_PrismCut.hxx>

#include <IFCGTopo_Helper.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_PrismCutLocal {

//! How far from square or parallel to the direction a face may turn, as a
//! cosine: the sides of a sweep are exactly along it, a tilted tool is not.
const double THE_ANGULAR = 1e-12;

//! Faces above which a shape is not looked at: a prism of a profile of
//! more sides is left to the solid cut.
const int THE_MAX_FACES = 256;

//! Planar faces of a tool whose normals are tried as the sweep's direction.
const int THE_MAX_DIRECTIONS = 8;

//! A right prism along a direction: its end face at the lower height and
//! the heights of both end faces along the direction.
struct Prism
{
    TopoDS_Face Start;
    double      From = 0., To = 0.;
};

//! The one solid of theShape, of one shell and at most THE_MAX_FACES
//! faces; null otherwise.
TopoDS_Shape OneSolid (const TopoDS_Shape& theShape)
{
    TopExp_Explorer aSolids (theShape, TopAbs_SOLID);
    if (!aSolids.More()) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape aSolid = aSolids.Current();
    aSolids.Next();
    int aNbShells = 0, aNbFaces = 0;
    for (TopExp_Explorer aShells (aSolid, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        ++aNbShells;
    }
    for (TopExp_Explorer aFaces (aSolid, TopAbs_FACE); aFaces.More() && aNbFaces <= THE_MAX_FACES; aFaces.Next()) {
        ++aNbFaces;
    }
    // Nothing but the solid: no loose faces or edges beside it.
    const bool isAlone = !aSolids.More() && !TopExp_Explorer (theShape, TopAbs_FACE, TopAbs_SOLID).More()
                      && !TopExp_Explorer (theShape, TopAbs_EDGE, TopAbs_FACE).More();
    return isAlone && aNbShells == 1 && aNbFaces <= THE_MAX_FACES ? aSolid : TopoDS_Shape();
}

//! Whether theSolid is a right prism along theDirection: two planar end
//! faces square to it at two heights, every other face a plane or a
//! cylinder along it, every corner at one of the two heights. theTolerance
//! bounds a corner's distance from its end face.
bool IsPrismAlong (const TopoDS_Shape& theSolid, const gp_Dir& theDirection, double theTolerance, Prism& thePrism)
{
    std::vector<std::pair<double, TopoDS_Face>> anEnds;
    for (TopExp_Explorer aFaces (theSolid, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face         aFace = TopoDS::Face (aFaces.Current());
        const BRepAdaptor_Surface aSurface (aFace, false);
        if (aSurface.GetType() == GeomAbs_Plane) {
            const gp_Pln aPlane = aSurface.Plane();
            const double aCos = aPlane.Axis().Direction().Dot (theDirection);
            if (std::abs (aCos) < THE_ANGULAR) {
                continue;
            }
            if (std::abs (aCos) < 1. - THE_ANGULAR) {
                return false;
            }
            anEnds.emplace_back (gp_Vec (aPlane.Location().XYZ()).Dot (theDirection), aFace);
        } else if (aSurface.GetType() != GeomAbs_Cylinder
                   || std::abs (aSurface.Cylinder().Axis().Direction().Dot (theDirection)) < 1. - THE_ANGULAR) {
            return false;
        }
    }
    if (anEnds.size() != 2) {
        return false;
    }
    std::sort (anEnds.begin(), anEnds.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    const double aFrom = anEnds.front().first, aTo = anEnds.back().first;
    if (!(aTo - aFrom > 2. * theTolerance)) {
        return false;
    }
    TopTools_IndexedMapOfShape aCorners;
    TopExp::MapShapes (theSolid, TopAbs_VERTEX, aCorners);
    for (int i = 1; i <= aCorners.Extent(); ++i) {
        const double aHeight = gp_Vec (BRep_Tool::Pnt (TopoDS::Vertex (aCorners (i))).XYZ()).Dot (theDirection);
        if (std::abs (aHeight - aFrom) > theTolerance && std::abs (aHeight - aTo) > theTolerance) {
            return false;
        }
    }
    thePrism.Start = anEnds.front().second;
    thePrism.From = aFrom;
    thePrism.To = aTo;
    return true;
}

//! The area of theShape's faces.
double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

//! theStart less theSection (both in one plane) with the fuzzy value of the
//! kit's solid cuts (IFCGTopo_Helper::BooleanCut): the face cut joins what
//! they join. Made on copies of their topology, which the kernel may widen:
//! the operands are shared between threads, as for the solid cuts. Null
//! where the kernel fails or warns, the result is not valid, or the fuzzy
//! value joined a corner (the solid cut is then made finer, which the face
//! cut does not follow).
TopoDS_Shape SectionLeft (const TopoDS_Face& theStart, const TopoDS_Face& theSection)
{
    TopTools_ListOfShape anArguments, aTools;
    anArguments.Append (IFCGTopo_Helper::CopyTopology (theStart));
    aTools.Append (IFCGTopo_Helper::CopyTopology (theSection));
    BRepAlgoAPI_Cut aCut;
    aCut.SetArguments (anArguments);
    aCut.SetTools (aTools);
    aCut.SetFuzzyValue (IFCGTopo_Helper::FuzzyValue());
    aCut.SetToFillHistory (false);
    aCut.Build();
    if (!aCut.IsDone() || aCut.HasErrors() || aCut.HasWarnings()) {
        return TopoDS_Shape();
    }
    const TopoDS_Shape aLeft = aCut.Shape();
    if (IFCGTopo_Helper::IsJoinedByTheFuzzyValue (
            aLeft, std::max (IFCGTopo_Helper::WidestCorner (theStart), IFCGTopo_Helper::WidestCorner (theSection)))) {
        return TopoDS_Shape();
    }
    // Nothing but faces, each with its edges; no loose edge or vertex.
    if (!TopExp_Explorer (aLeft, TopAbs_FACE).More() || TopExp_Explorer (aLeft, TopAbs_EDGE, TopAbs_FACE).More()
        || TopExp_Explorer (aLeft, TopAbs_VERTEX, TopAbs_EDGE).More() || !BRepCheck_Analyzer (aLeft, true).IsValid()) {
        return TopoDS_Shape();
    }
    // What is left lies in the end face and holds at least what the
    // section does not cover, but for the strips along the section's sides
    // that the fuzzy value may join to the face's.
    const double aStart = Area (theStart), aSection = Area (theSection), aLeftArea = Area (aLeft);
    GProp_GProps aSides;
    BRepGProp::LinearProperties (theSection, aSides);
    const double aSlack = 1e-9 * aStart + IFCGTopo_Helper::FuzzyValue() * aSides.Mass();
    if (aLeftArea > aStart + aSlack || aLeftArea < aStart - aSection - aSlack || !(aLeftArea > aSlack)) {
        return TopoDS_Shape();
    }
    return aLeft;
}

} // namespace IFCGTopo_PrismCutLocal

bool IFCGTopo_PrismCut::Cut (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, TopoDS_Shape& theResult)
{
    using namespace IFCGTopo_PrismCutLocal;
    const TopoDS_Shape aBody = OneSolid (theBody);
    const TopoDS_Shape aTool = aBody.IsNull() ? TopoDS_Shape() : OneSolid (theTool);
    if (aTool.IsNull()) {
        return false;
    }
    const double aTolerance = std::max (IFCGTopo_Helper::WidestCorner (aBody), IFCGTopo_Helper::WidestCorner (aTool));
    // The direction is one of the tool's planar faces' normals: the tool's
    // end faces are square to it.
    std::vector<gp_Dir> aTried;
    for (TopExp_Explorer aFaces (aTool, TopAbs_FACE); aFaces.More() && aTried.size() < size_t (THE_MAX_DIRECTIONS); aFaces.Next()) {
        const BRepAdaptor_Surface aSurface (TopoDS::Face (aFaces.Current()), false);
        if (aSurface.GetType() != GeomAbs_Plane) {
            continue;
        }
        const gp_Dir D = aSurface.Plane().Axis().Direction();
        if (std::any_of (aTried.begin(), aTried.end(), [&D] (const gp_Dir& theSeen) { return theSeen.IsParallel (D, 1e-9); })) {
            continue;
        }
        aTried.push_back (D);
        Prism aToolPrism, aBodyPrism;
        if (!IsPrismAlong (aTool, D, aTolerance, aToolPrism) || !IsPrismAlong (aBody, D, aTolerance, aBodyPrism)) {
            continue;
        }
        // The tool reaches both end faces of the body (but for the corners'
        // tolerance) or past them: a tool a hair short leaves a skin the
        // solid cut decides on. A box, a prism along each of its axes, may
        // reach through along another of them.
        if (aToolPrism.From > aBodyPrism.From + aTolerance || aToolPrism.To < aBodyPrism.To - aTolerance) {
            continue;
        }
        // The tool's section, its lower end face moved into the body's.
        gp_Trsf aDown;
        aDown.SetTranslation (gp_Vec (D) * (aBodyPrism.From - aToolPrism.From));
        const TopoDS_Face  aMoved = TopoDS::Face (aToolPrism.Start.Moved (TopLoc_Location (aDown)));
        const TopoDS_Shape aLeft = SectionLeft (aBodyPrism.Start, aMoved);
        if (aLeft.IsNull()) {
            return false;
        }
        // Each piece left, swept along the body's depth, as the kernel's cut
        // gives its solids: in a compound. Swept from a copy of the piece: a
        // sweep that keeps the piece itself as its end face was read by the
        // model as faces apart, an open shell.
        const gp_Vec    aDepth = gp_Vec (D) * (aBodyPrism.To - aBodyPrism.From);
        BRep_Builder    aBuilder;
        TopoDS_Compound aResult;
        aBuilder.MakeCompound (aResult);
        for (TopExp_Explorer aPieces (aLeft, TopAbs_FACE); aPieces.More(); aPieces.Next()) {
            BRepPrimAPI_MakePrism aSweep (aPieces.Current(), aDepth, true, true);
            if (!aSweep.IsDone()) {
                return false;
            }
            // The sweep orients its shell by the face's normal and the
            // direction: the solid is bounded outward either way.
            aBuilder.Add (aResult, aSweep.Shape());
        }
        theResult = aResult;
        return true;
    }
    return false;
}

} // namespace internal
} // namespace velto
