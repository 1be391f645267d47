// Generated walls and slabs, clipped by half spaces and voided by openings,
// written as IFC files in metres and millimetres and read through the
// reader: every body the reader gives must pass the kernel's full check and
// hold the volume of the kernel's exact boolean of the same operands.
//
// Each case is made from its own seed and can be re-run alone:
// IFC_GENERATED_CUTS=<count> sets how many cases (a small number by
// default), IFC_GENERATED_CUTS_FIRST=<seed> the first seed, and
// IFC_GENERATED_CUTS_DUMP=<folder> keeps the file of each failing or told case,
// of each the kernel's exact cut leaves unjudged (unjudged-*.ifc) and of
// each a test that is not strict passes as within a thousandth of the
// exact volume alone (fuzzy-*.ifc), the last two printed with their
// volumes.

#include <IFCTestRead.hxx>

#include <IFC_Reader.hxx>
#include <IFCGTopo_PrismCut.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepAlgoAPI_Common.hxx>
#include <BRep_Builder.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace IFC_GeneratedCutsTestLocal {

//! A number as a Part 21 real: fixed digits, trailing zeros dropped, the
//! point kept.
std::string Real (double theValue)
{
    if (std::abs (theValue) < 1e-12) {
        return "0.";
    }
    std::ostringstream aText;
    aText << std::fixed << std::setprecision (14) << theValue;
    std::string aReal = aText.str();
    while (aReal.back() == '0') {
        aReal.pop_back();
    }
    return aReal;
}

//! A closed polygon in a placement's XY plane, millimetres.
typedef std::vector<gp_XY> Polygon;

//! The signed area of a polygon, positive counterclockwise.
double Area (const Polygon& thePolygon)
{
    double anArea = 0.;
    for (size_t k = 0; k < thePolygon.size(); ++k) {
        anArea += thePolygon[k].Crossed (thePolygon[(k + 1) % thePolygon.size()]);
    }
    return 0.5 * anArea;
}

Polygon Rectangle (double theX0, double theY0, double theX1, double theY1)
{
    return { gp_XY (theX0, theY0), gp_XY (theX1, theY0), gp_XY (theX1, theY1), gp_XY (theX0, theY1) };
}

//! A half space of a cut: the side of a plane the material is on, bounded
//! by a prism of a polygon when it has one.
struct HalfSpace
{
    gp_Ax3  Plane;          //!< the base surface; its Z is the normal
    bool    Agreement;      //!< the file's flag: the material is away from the normal
    bool    IsBounded = false;
    gp_Ax3  Position;       //!< of the boundary
    Polygon Boundary;
    //! The plane's placement written with an axis of another length than
    //! one and a reference direction not square to it, which the reader
    //! makes square.
    bool    IsSkewed = false;
};

//! An opening: a profile in the XY plane of its placement, extruded along Z.
struct Opening
{
    gp_Ax3  Placement;      //!< relative to the element
    Polygon Profile;
    bool    IsRectangle;    //!< written as a rectangle profile (centred on Centre)
    gp_XY   Centre;
    double  Width = 0., Height = 0.;
    double  Depth = 0.;
    double  Before = 0.;    //!< how far before the face it starts from (less than 0: inside it)
    std::string Kind;
};

//! A solid taken from the body by a boolean difference: a rectangle
//! extruded along Z of its position.
struct Recess
{
    gp_Ax3 Position;
    double Width = 0., Height = 0., Depth = 0.;
    //! When Radius is set, the profile is not the rectangle but a composite
    //! curve as Tekla writes it: a polyline from ArcStart's predecessor
    //! Corners to ArcStart, the arc of a circle of Radius about Centre from
    //! ArcStart to ArcEnd (counter-clockwise when IsCounterClockwise), and a
    //! polyline from ArcEnd through the Corners back to the first corner.
    double  Radius = 0.;
    gp_XY   Centre, ArcStart, ArcEnd;
    bool    IsCounterClockwise = true;
    Polygon Corners; //!< after ArcEnd, the last of them joined to ArcStart
    int     TrimDigits = 10; //!< significant digits of the trims' angles
    //! How the box is written: an extrusion of its rectangle, or a faceted
    //! brep of its six faces, facing out, all facing in, or one of them
    //! (the one numbered TurnedFace) wound the other way round.
    enum class Writing { Extrusion, Brep, BrepInward, BrepOneTurned } Way = Writing::Extrusion;
    int     TurnedFace = 0;
};

//! A placement of the body by a mapped item: its operator's axes (Y the
//! other way round from Z x X where it mirrors), origin and scale, as
//! written.
struct Copy
{
    gp_Dir X = gp::DX(), Y = gp::DY();
    gp_Pnt Origin;
    double Scale = 1.;

    //! The placement, as the reader makes it of the operator.
    gp_Trsf Trsf() const
    {
        const gp_XYZ Z = gp::DZ().XYZ() * Scale, A = X.XYZ() * Scale, B = Y.XYZ() * Scale;
        gp_Trsf      aTrsf;
        aTrsf.SetValues (A.X(), B.X(), Z.X(), Origin.X(), A.Y(), B.Y(), Z.Y(), Origin.Y(), A.Z(), B.Z(), Z.Z(), Origin.Z());
        return aTrsf;
    }
};

//! A generated element: a box extruded from a rectangle profile, its
//! clipping half spaces, the solids taken from it and its openings.
struct Element
{
    bool                   IsSlab = false;
    double                 SizeX = 0., SizeY = 0., SizeZ = 0.; //!< x from 0, y centred, z from 0
    gp_Ax3                 Placement;
    std::vector<HalfSpace> Clips;
    std::vector<Recess>    Recesses;
    std::vector<Opening>   Openings;
    bool                   InMetres = false;
    //! When set, the body is this polygon of the XY plane extruded by
    //! SizeZ, not the box of SizeX and SizeY.
    Polygon                Outline;
    //! Where the element is written as an aggregate of parts (an element's
    //! layers, each clipped as the element is), the bounds of each across
    //! its thickness (a wall's Y, a slab's Z), in order; the element's
    //! openings void it, and so each part. Only a box body is drawn with
    //! layers (the polygon bodies are never), and so only a box is parted.
    std::vector<double>    Layers;
    //! Where set, the box body is written as a faceted brep of its six
    //! faces all facing into the material, as some exporters wind them.
    bool                   IsBodyInward = false;
    //! Read with the shape healing, which orients the solids it heals, or
    //! without it, as a user may set the reader.
    bool                   IsHealed = true;
    //! Where set, the body (with its clips and differences) is written once,
    //! in a representation map, and placed by a mapped item for each of
    //! these; the openings void the element, so each copy where it lies.
    //! Only a box body without parts is copied.
    std::vector<Copy>      Copies;
    //! Where positive, the body is no extrusion: the rectangle of SizeX
    //! across and SizeZ up, Radius from the element's Z axis in its XZ
    //! plane, turned about that axis by this angle (radians; written in
    //! degrees, to fourteen decimals, as the file's angle unit is).
    double                 Turn = 0.;
    double                 Radius = 0.;
    //! The clip is a plane a few microradians off the box's top, as the
    //! exact cut alone answers it right: the kernel's cut of the same
    //! operands with a fuzzy value, which the exact result is checked
    //! against elsewhere, is checked against the box's volume under the
    //! plane by hand instead.
    bool                   IsNearlyParallel = false;

    std::string Kind() const
    {
        if (Turn > 0.) {
            return std::string (Turn < 2. * M_PI - 1e-5 ? "revolution" : Turn < 2. * M_PI ? "revolution a hair short of a full turn" : "full revolution")
                 + (Openings.empty() ? "" : ", openings") + (InMetres ? ", m" : ", mm");
        }
        if (!Copies.empty()) {
            return std::string (IsSlab ? "slab" : "wall") + " of " + std::to_string (Copies.size()) + " mapped items"
                 + (Clips.empty() ? "" : ", clipped") + (Recesses.empty() ? "" : ", difference") + (Openings.empty() ? "" : ", openings")
                 + (InMetres ? ", m" : ", mm");
        }
        if (IsNearlyParallel) {
            return std::string (IsSlab ? "slab" : "wall") + " clipped a few microradians off its top" + (Openings.empty() ? "" : ", openings")
                 + (InMetres ? ", m" : ", mm");
        }
        bool isBounded = false;
        for (const HalfSpace& aClip : Clips) {
            isBounded = isBounded || aClip.IsBounded;
        }
        bool isArc = false, isBrep = false;
        for (const Recess& aRecess : Recesses) {
            isArc = isArc || aRecess.Radius > 0.;
            isBrep = isBrep || aRecess.Way != Recess::Writing::Extrusion;
        }
        const bool hasHair = std::any_of (Openings.begin(), Openings.end(), [] (const Opening& theOpening) { return theOpening.Kind == "hair"; });
        const std::string aBody = std::string (!Outline.empty() ? "concave polygon" : IsSlab ? "slab" : "wall")
                                  + (Clips.empty() ? "" : isBounded ? " clipped (bounded)" : " clipped");
        const std::string aParts = std::string (Layers.empty() ? "" : ", parts") + (IsBodyInward ? ", brep inward" : "")
                                 + (IsHealed ? "" : ", not healed");
        return aBody + aParts + (Recesses.empty() ? "" : isArc ? ", arc-profile difference" : isBrep ? ", brep difference" : ", difference")
             + (Openings.empty() ? "" : hasHair ? ", hair openings" : ", openings") + (InMetres ? ", m" : ", mm");
    }
};

//! The draws of the generators below, from one seed.
class Draws
{
protected:
    explicit Draws (unsigned theSeed) : myRandom (theSeed) {}

    bool   Chance (double theProbability) { return std::uniform_real_distribution<double> (0., 1.) (myRandom) < theProbability; }
    double Uniform (double theMin, double theMax) { return std::uniform_real_distribution<double> (theMin, theMax) (myRandom); }
    int    Int (int theMin, int theMax) { return std::uniform_int_distribution<int> (theMin, theMax) (myRandom); }
    //! A length on the 5 mm grid, as drawn.
    double Grid (double theMin, double theMax) { return 5. * std::round (Uniform (theMin, theMax) / 5.); }
    //! An element's placement in the site: on the grid, within 20 m, at
    //! its foot or up to 6 m up, turned about the vertical or not.
    gp_Ax3 Placement()
    {
        const double anAngle = Chance (0.5) ? 0. : Uniform (-M_PI, M_PI);
        return gp_Ax3 (gp_Pnt (Grid (-20000., 20000.), Grid (-20000., 20000.), Chance (0.5) ? 0. : Grid (-500., 6000.)), gp::DZ(),
                       gp_Dir (std::cos (anAngle), std::sin (anAngle), 0.));
    }

    std::mt19937 myRandom;
};

class Generator : private Draws
{
public:
    explicit Generator (unsigned theSeed) : Draws (theSeed) {}

    Element Make()
    {
        Element anElement;
        anElement.InMetres = Chance (0.5);
        anElement.IsSlab = Chance (0.25);
        if (anElement.IsSlab) {
            anElement.SizeX = Grid (2000., 8000.);
            anElement.SizeY = Grid (2000., 6000.);
            anElement.SizeZ = Grid (150., 400.);
            if (Chance (0.3)) {
                anElement.Clips.push_back (Clip (anElement));
            }
        } else {
            anElement.SizeX = Grid (1000., 6000.);
            anElement.SizeY = Grid (100., 400.);
            anElement.SizeZ = Grid (2400., 3500.);
            const int aNbClips = Chance (0.3) ? 0 : Int (1, 3);
            for (int i = 0; i < aNbClips; ++i) {
                anElement.Clips.push_back (Clip (anElement));
            }
        }
        if (Chance (0.25)) {
            const int aNbRecesses = Int (1, 2);
            for (int i = 0; i < aNbRecesses; ++i) {
                anElement.Recesses.push_back (MakeRecess (anElement));
            }
        }
        anElement.Placement = Placement();
        const int aNbOpenings = Int (0, 4);
        for (int i = 0; i < aNbOpenings; ++i) {
            anElement.Openings.push_back (MakeOpening (anElement));
        }
        return anElement;
    }

    //! With some chance, theElement written as an aggregate of two or three
    //! layers across its thickness, as walls and slabs of layered
    //! materials are. Drawn after Make, which it leaves as it was.
    void AddParts (Element& theElement)
    {
        if (!Chance (0.3)) {
            return;
        }
        const double aFrom = theElement.IsSlab ? 0. : -0.5 * theElement.SizeY;
        const double aThickness = theElement.IsSlab ? theElement.SizeZ : theElement.SizeY;
        const int    aNbLayers = Int (2, 3);
        theElement.Layers = { aFrom };
        for (int i = 1; i < aNbLayers; ++i) {
            theElement.Layers.push_back (aFrom + 5. * std::round ((i + Uniform (-0.3, 0.3)) / aNbLayers * aThickness / 5.));
        }
        theElement.Layers.push_back (aFrom + aThickness);
        std::sort (theElement.Layers.begin(), theElement.Layers.end());
        theElement.Layers.erase (std::unique (theElement.Layers.begin(), theElement.Layers.end()), theElement.Layers.end());
    }

    //! With some chance, an opening through theElement overlapping its last
    //! one through it, each end a hair (0.01 or 0.0001) past or short of
    //! the face, or flush with it; the last opening's ends made so as well
    //! half of the time. Drawn after Make, which it leaves as it was.
    void AddHairOpening (Element& theElement)
    {
        if (theElement.Openings.empty() || theElement.Openings.back().Kind == "blind" || !Chance (0.4)) {
            return;
        }
        const double   aThickness = theElement.IsSlab ? theElement.SizeZ : theElement.SizeY;
        const double   THE_HAIRS[] = { 0.01, -0.01, 0.0001, -0.0001, 0. };
        const auto     aHair = [&] { return THE_HAIRS[Int (0, 4)]; };
        const auto     aMadeHair = [&] (Opening& theOpening, double theBefore, double theAfter) {
            const gp_Vec anInto (theOpening.Placement.Direction());
            theOpening.Placement.SetLocation (theOpening.Placement.Location().Translated (anInto * (theOpening.Before - theBefore)));
            theOpening.Before = theBefore;
            theOpening.Depth = theBefore + aThickness + theAfter;
            theOpening.Kind = "hair";
        };
        Opening& aLast = theElement.Openings.back();
        if (Chance (0.5)) {
            aMadeHair (aLast, aHair(), aHair());
        }
        Opening anOpening = aLast;
        const gp_XY aShift (Grid (-0.8 * aLast.Width, 0.8 * aLast.Width), Chance (0.5) ? 0. : Grid (-0.8 * aLast.Height, 0.8 * aLast.Height));
        for (gp_XY& aPoint : anOpening.Profile) {
            aPoint += aShift;
        }
        aMadeHair (anOpening, aHair(), aHair());
        theElement.Openings.push_back (anOpening);
    }

    //! With some chance, each box taken from theElement written as a
    //! faceted brep, as exporters write such tools: its faces facing out,
    //! all facing into the material, or one of them wound the other way
    //! round. Drawn after the others, which it leaves as they were.
    void AddBrepRecesses (Element& theElement)
    {
        for (Recess& aRecess : theElement.Recesses) {
            if (aRecess.Radius > 0. || !Chance (0.5)) {
                continue;
            }
            const int aWay = Int (0, 2);
            aRecess.Way = aWay == 0 ? Recess::Writing::Brep : aWay == 1 ? Recess::Writing::BrepInward : Recess::Writing::BrepOneTurned;
            aRecess.TurnedFace = Int (0, 5);
        }
    }

    //! With some chance, the box body of theElement, when openings void it
    //! and it has no parts, written as a faceted brep wound inward, and
    //! read with the healing or without it. Drawn after the others, which
    //! it leaves as they were.
    void AddInwardBody (Element& theElement)
    {
        if (!theElement.Outline.empty() || !theElement.Layers.empty() || theElement.Openings.empty() || !Chance (0.3)) {
            return;
        }
        theElement.IsBodyInward = true;
        theElement.IsHealed = Chance (0.5);
    }

    //! theElement's box body placed by two or three mapped items of one map,
    //! along its length, each turned about the vertical a little or not,
    //! mirrored or scaled as the operators write it (a member of Tekla's
    //! beside its copies), and an opening drawn through most copies beyond
    //! the first as through the first. Drawn after Make, which it leaves as
    //! it was; a body of parts or wound inward is left as it is.
    void AddCopies (Element& theElement)
    {
        if (!theElement.Outline.empty() || !theElement.Layers.empty() || theElement.IsBodyInward) {
            return;
        }
        const double L = theElement.SizeX, T = theElement.SizeY;
        const int    aNbCopies = Int (2, 3);
        double       anAt = 0.;
        for (int k = 0; k < aNbCopies; ++k) {
            Copy         aCopy;
            const double anAngle = Chance (0.4) ? 0. : Uniform (-0.05, 0.05);
            aCopy.X = gp_Dir (std::cos (anAngle), std::sin (anAngle), 0.);
            aCopy.Y = gp_Dir (-std::sin (anAngle), std::cos (anAngle), 0.);
            if (Chance (0.3)) {
                aCopy.Y.Reverse();
            }
            aCopy.Scale = Chance (0.3) ? 1e-6 * std::round (Uniform (0.85, 1.15) * 1e6) : 1.;
            aCopy.Origin = gp_Pnt (anAt, 0., 0.);
            // Clear of the copy before it, however turned and scaled.
            anAt += 1.2 * L + T + Grid (50., 500.);
            if (k > 0 && Chance (0.7)) {
                Opening anOpening = MakeOpening (theElement);
                anOpening.Placement.Translate (gp_Vec (aCopy.Origin.XYZ()));
                theElement.Openings.push_back (anOpening);
            }
            theElement.Copies.push_back (aCopy);
        }
    }

    //! theElement's clips replaced by one plane a few microradians (1e-7 to
    //! 1e-5) off its top, through a point a hair (3e-5 to 0.01) under or
    //! over it, tilted along its length or about another horizontal axis;
    //! the material under it. Drawn after Make, which it leaves as it was;
    //! a body of parts or of an outline is left as it is.
    void AddNearlyParallelClip (Element& theElement)
    {
        if (!theElement.Outline.empty() || !theElement.Layers.empty()) {
            return;
        }
        const double aTilt = (Chance (0.5) ? 1. : -1.) * std::pow (10., Uniform (-7., -5.));
        const double aHair = (Chance (0.5) ? 1. : -1.) * std::pow (10., Uniform (-4.5, -2.));
        const double aTurn = Chance (0.6) ? 0.5 * M_PI : Uniform (0., M_PI);
        const gp_Dir anUp = gp::DZ().Rotated (gp_Ax1 (gp::Origin(), gp_Dir (std::cos (aTurn), std::sin (aTurn), 0.)), aTilt);
        theElement.Clips = { Side (gp_Pnt (Grid (0., theElement.SizeX), 0., theElement.SizeZ - aHair), anUp) };
        theElement.IsNearlyParallel = true;
    }

private:
    //! An upward normal, tilted across the wall's thickness by up to
    //! theAcross, or about another horizontal axis by up to theAlong.
    gp_Dir Tilted (double theAcross, double theAlong)
    {
        if (Chance (0.3)) {
            return gp::DZ();
        }
        const bool   isAcross = Chance (0.3);
        const double anAngle = isAcross ? Uniform (-theAcross, theAcross) : Uniform (-theAlong, theAlong);
        const double aTurn = isAcross ? 0. : Chance (0.6) ? 0.5 * M_PI : Uniform (0., M_PI);
        return gp::DZ().Rotated (gp_Ax1 (gp::Origin(), gp_Dir (std::cos (aTurn), std::sin (aTurn), 0.)), anAngle);
    }

    //! A plane at theOrigin with normal theUp; the material is on the side
    //! opposite theUp, whichever way the file's flag and normal are written.
    HalfSpace Side (const gp_Pnt& theOrigin, const gp_Dir& theUp)
    {
        HalfSpace aClip;
        aClip.Agreement = Chance (0.5);
        // Flag .T.: the material is on the other side of the normal, so
        // the normal points up to where the cut takes material away.
        const gp_Dir aNormal = aClip.Agreement ? theUp.Reversed() : theUp;
        const gp_Vec aSide = gp_Vec (aNormal).Crossed (gp_Vec (0., 1., 0.));
        aClip.Plane = Chance (0.5) || aSide.Magnitude() < 0.1 ? gp_Ax3 (theOrigin, aNormal) : gp_Ax3 (theOrigin, aNormal, gp_Dir (aSide));
        return aClip;
    }

    HalfSpace Clip (const Element& theWall)
    {
        const double H = theWall.SizeZ, L = theWall.SizeX;
        const double aChoice = Uniform (0., 1.);
        if (aChoice < 0.2) {
            // A slanted end: a plane near one end, leaning from the vertical.
            const bool   isFar = Chance (0.5);
            const gp_Dir anOut = (isFar ? gp::DX() : gp::DX().Reversed()).Rotated (gp_Ax1 (gp::Origin(), gp::DY()), Uniform (-0.6, 0.6));
            HalfSpace aClip = Side (gp_Pnt (isFar ? L - Grid (0., 0.3 * L) : Grid (0., 0.3 * L), 0., Grid (0., H)), anOut);
            return aClip;
        }
        // A tilted or level top, through a point at a height about the wall's own.
        HalfSpace aClip = Side (gp_Pnt (Grid (0., L), 0., Chance (0.2) ? H : Grid (0.5 * H, 1.1 * H)), Tilted (0.7, std::atan (0.4 * H / L)));
        if (aChoice < 0.55) {
            return aClip;
        }
        // A step: bounded by a rectangle over part of the wall's length,
        // reaching past both faces (or flush with one, as drawn).
        aClip.IsBounded = true;
        const double T = theWall.SizeY;
        const double aStart = Chance (0.3) ? Grid (-500., -10.) : Chance (0.5) ? 0. : Grid (0., 0.7 * L);
        const double anEnd = Chance (0.3) ? L : Chance (0.3) ? L + Grid (10., 500.) : Grid (std::max (aStart, 0.) + 100., L);
        const double aFront = Chance (0.2) ? -0.5 * T : -0.5 * T - Grid (10., 300.);
        const double aBack = Chance (0.2) ? 0.5 * T : 0.5 * T + Grid (10., 300.);
        const bool   isMoved = Chance (0.5);
        const gp_Pnt anOrigin = isMoved ? aClip.Plane.Location() : gp::Origin();
        aClip.Position = gp_Ax3 (anOrigin, gp::DZ(), gp::DX());
        aClip.Boundary = Rectangle (aStart - anOrigin.X(), aFront - anOrigin.Y(), anEnd - anOrigin.X(), aBack - anOrigin.Y());
        return aClip;
    }

    //! A niche in a face, a notch at an edge or a slanted cut across an
    //! end: a box standing in the element or reaching out of it, turned
    //! about the vertical or not.
    Recess MakeRecess (const Element& theElement)
    {
        Recess aRecess;
        const double L = theElement.SizeX, T = theElement.SizeY, H = theElement.SizeZ;
        aRecess.Width = Grid (100., 0.5 * L);
        aRecess.Height = Grid (50., theElement.IsSlab ? 0.5 * T : T + 200.);
        aRecess.Depth = Grid (50., theElement.IsSlab ? H + 200. : 0.8 * H);
        const double aTurn = Chance (0.6) ? 0. : Uniform (-0.6, 0.6);
        const double aX = Chance (0.2) ? (Chance (0.5) ? 0. : L - aRecess.Width) : Grid (-0.2 * aRecess.Width, L - 0.8 * aRecess.Width);
        const double aY = Chance (0.3) ? (Chance (0.5) ? -0.5 * T : 0.5 * T - aRecess.Height) : Grid (-0.5 * T - 0.5 * aRecess.Height, 0.5 * T - 0.5 * aRecess.Height);
        const double aZ = Chance (0.3) ? (Chance (0.5) ? 0. : H - aRecess.Depth) : Grid (-0.2 * aRecess.Depth, H - 0.5 * aRecess.Depth);
        aRecess.Position = gp_Ax3 (gp_Pnt (aX, aY, aZ), gp::DZ(), gp_Dir (std::cos (aTurn), std::sin (aTurn), 0.));
        return aRecess;
    }

    Opening MakeOpening (Element& theElement)
    {
        Opening anOpening;
        const double L = theElement.SizeX, T = theElement.SizeY, H = theElement.SizeZ;
        // The opening's extent across the element: a wall's thickness along
        // Y, a slab's along Z.
        const double aThickness = theElement.IsSlab ? H : T;
        const double aWidth = Grid (200., std::min (1500., 0.6 * L));
        const double aHeight = theElement.IsSlab ? Grid (200., std::min (1500., 0.6 * T)) : Grid (200., std::min (2200., 0.9 * H));
        double aU = Grid (-0.2 * aWidth, L - 0.8 * aWidth);
        double aV = theElement.IsSlab ? Grid (-0.5 * T - 0.2 * aHeight, 0.5 * T - 0.8 * aHeight) : Grid (0., H - 0.5 * aHeight);
        // Against the previous opening: overlapping it, or side by side.
        if (!theElement.Openings.empty() && Chance (0.35)) {
            const Opening& aLast = theElement.Openings.back();
            const double   aLastU = aLast.Centre.X() - 0.5 * aLast.Width;
            aU = Chance (0.5) ? aLastU + aLast.Width : aLastU + Grid (-0.5 * aWidth, 0.5 * aLast.Width);
            aV = aLast.Centre.Y() - 0.5 * aLast.Height;
        }
        // Touching an edge of the element.
        if (Chance (0.15)) {
            aU = Chance (0.5) ? 0. : L - aWidth;
        } else if (Chance (0.15)) {
            aV = theElement.IsSlab ? (Chance (0.5) ? -0.5 * T : 0.5 * T - aHeight) : (Chance (0.5) ? 0. : H - aHeight);
        }
        // Through (past both faces or flush with them), or blind from either face.
        const double aChoice = Uniform (0., 1.);
        const double aBefore = Chance (0.3) ? 0. : Grid (10., 200.);
        const bool   isFromBack = Chance (0.5);
        double       aDepth = 0.;
        if (aChoice < 0.5) {
            anOpening.Kind = aBefore == 0. ? "flush" : "through";
            aDepth = aBefore + aThickness + (Chance (0.3) ? 0. : Grid (10., 200.));
        } else {
            anOpening.Kind = "blind";
            aDepth = aBefore + Grid (0.2 * aThickness, 0.8 * aThickness);
        }
        // The placement: the face the opening starts from, its Z into the
        // element, X along the element's length.
        gp_Pnt aStart;
        gp_Dir anInto;
        if (theElement.IsSlab) {
            aStart = gp_Pnt (0., 0., isFromBack ? -aBefore : H + aBefore);
            anInto = isFromBack ? gp::DZ() : gp::DZ().Reversed();
        } else {
            aStart = gp_Pnt (0., isFromBack ? 0.5 * T + aBefore : -0.5 * T - aBefore, 0.);
            anInto = isFromBack ? gp::DY().Reversed() : gp::DY();
        }
        anOpening.Placement = gp_Ax3 (aStart, anInto, gp::DX());
        // Where the profile's (u, v) = (along X, across) lands in the placement's XY.
        const gp_Dir aY = anOpening.Placement.YDirection();
        const double aSign = theElement.IsSlab ? (aY.Y() > 0. ? 1. : -1.) : (aY.Z() > 0. ? 1. : -1.);
        const double aV0 = aSign > 0. ? aV : -aV - aHeight;
        anOpening.Width = aWidth;
        anOpening.Height = aHeight;
        anOpening.Depth = aDepth;
        anOpening.Before = aBefore;
        anOpening.IsRectangle = Chance (0.6);
        anOpening.Centre = gp_XY (aU + 0.5 * aWidth, aV + 0.5 * aHeight);
        if (anOpening.IsRectangle) {
            anOpening.Profile = Rectangle (aU, aV0, aU + aWidth, aV0 + aHeight);
            // Placed at the profile's centre, or the profile placed in it.
            if (Chance (0.5)) {
                anOpening.Placement.SetLocation (anOpening.Placement.Location().Translated (
                    gp_Vec (anOpening.Placement.XDirection()) * (aU + 0.5 * aWidth) + gp_Vec (aY) * (aV0 + 0.5 * aHeight)));
                anOpening.Profile = Rectangle (-0.5 * aWidth, -0.5 * aHeight, 0.5 * aWidth, 0.5 * aHeight);
            }
        } else if (Chance (0.5)) {
            // A trapezoid.
            const double aShift = Grid (0., 0.3 * aWidth);
            anOpening.Profile = { gp_XY (aU, aV0), gp_XY (aU + aWidth, aV0), gp_XY (aU + aWidth - aShift, aV0 + aHeight),
                                  gp_XY (aU + aShift, aV0 + aHeight) };
        } else {
            // An L, drawn clockwise half of the time.
            const double aW = Grid (0.3 * aWidth, 0.7 * aWidth), aH = Grid (0.3 * aHeight, 0.7 * aHeight);
            anOpening.Profile = { gp_XY (aU, aV0), gp_XY (aU + aWidth, aV0), gp_XY (aU + aWidth, aV0 + aH), gp_XY (aU + aW, aV0 + aH),
                                  gp_XY (aU + aW, aV0 + aHeight), gp_XY (aU, aV0 + aHeight) };
            if (Chance (0.5)) {
                std::reverse (anOpening.Profile.begin(), anOpening.Profile.end());
            }
        }
        return anOpening;
    }
};

//! The bodies the walls and slabs above lack, from their own seeds: concave
//! polygons (star-shaped, of 5 to 9 corners) extruded, clipped by a half
//! space through a corner of their top and voided by openings through
//! them; and slabs as Tekla writes them, extruded along their length, less
//! an extrusion of an arc profile (polyline, trimmed circle, polyline)
//! whose straight edge lies on their end face or within a hair of it.
class ShapeGenerator : private Draws
{
public:
    explicit ShapeGenerator (unsigned theSeed) : Draws (theSeed) {}

    Element Make()
    {
        Element anElement;
        anElement.InMetres = Chance (0.5);
        anElement.IsSlab = true;
        if (Chance (0.5)) {
            Concave (anElement);
        } else {
            ArcCut (anElement);
        }
        anElement.Placement = Placement();
        return anElement;
    }

    //! With some chance, theElement made in one of the ways real files
    //! place such bodies, drawn after Make: a concave body's clipping plane
    //! a hair off its corner (1e-9 or 1e-4, either side), bounded by a
    //! polygon around the whole body or placed by axes not square; the
    //! element placed far from the origin, as at a project's site
    //! coordinates.
    void Vary (Element& theElement)
    {
        if (!theElement.Outline.empty() && Chance (0.6)) {
            HalfSpace& aClip = theElement.Clips.front();
            const double THE_HAIRS[] = { 1e-9, -1e-9, 1e-4, -1e-4 };
            aClip.Plane.Translate (gp_Vec (aClip.Plane.Direction()) * THE_HAIRS[Int (0, 3)]);
        }
        if (!theElement.Outline.empty() && Chance (0.3)) {
            HalfSpace& aClip = theElement.Clips.front();
            const double R = 0.5 * theElement.SizeX + 100.;
            aClip.IsBounded = true;
            aClip.Position = gp_Ax3 (Chance (0.5) ? gp::Origin() : aClip.Plane.Location(), gp::DZ(), gp::DX());
            const gp_XY anAt (aClip.Position.Location().X(), aClip.Position.Location().Y());
            aClip.Boundary = Rectangle (-R - anAt.X(), -R - anAt.Y(), R - anAt.X(), R - anAt.Y());
        }
        if (!theElement.Outline.empty() && Chance (0.3)) {
            theElement.Clips.front().IsSkewed = true;
        }
        if (Chance (0.3)) {
            theElement.Placement.Translate (gp_Vec (Grid (1e5, 1e6), Grid (1e5, 1e6), Grid (0., 1e4)));
        }
        if (!theElement.Outline.empty() && !theElement.Clips.front().IsBounded && Chance (0.5)) {
            Round (theElement);
        }
    }

    //! A concave body's clips as exporters write them, drawn after Vary's
    //! other ways: a second plane through another corner of the top, each
    //! plane turned about its corner to hold the edge to the next corner,
    //! its location rounded to six or seven significant digits of the
    //! file's unit and its normal to three or four, so that the corner and
    //! the edge lie a hair off it. The first clip then leaves a skin
    //! thinner than the booleans' fuzzy value along an edge, or none,
    //! where the next one cuts.
    void Round (Element& theElement)
    {
        const Polygon& anOutline = theElement.Outline;
        const double   aScale = theElement.InMetres ? 0.001 : 1.;
        const int      aDigits = Int (6, 7), aNormalDigits = Int (3, 4);
        auto aRounded = [] (double theValue, int theDigits) {
            std::ostringstream aText;
            aText << std::setprecision (theDigits) << theValue;
            return std::stod (aText.str());
        };
        HalfSpace aSecond = theElement.Clips.front();
        const int aNext = Int (1, static_cast<int> (anOutline.size()) - 1);
        const double aTurn = Uniform (-M_PI, M_PI), aDown = Uniform (0.5, 0.95);
        aSecond.Plane = gp_Ax3 (gp_Pnt (0., 0., theElement.SizeZ),
                                gp_Dir (std::sqrt (1. - aDown * aDown) * std::cos (aTurn), std::sqrt (1. - aDown * aDown) * std::sin (aTurn),
                                        Chance (0.5) ? -aDown : aDown));
        aSecond.Agreement = Chance (0.5);
        theElement.Clips.push_back (aSecond);
        for (size_t c = 0; c < theElement.Clips.size(); ++c) {
            HalfSpace&   aClip = theElement.Clips[c];
            const gp_Pnt anAt = aClip.Plane.Location();
            // The corner the plane passes by (the first clip's is drawn
            // among the outline's), the second one further on.
            size_t aCorner = 0;
            for (size_t i = 1; i < anOutline.size(); ++i) {
                if ((anOutline[i] - gp_XY (anAt.X(), anAt.Y())).Modulus() < (anOutline[aCorner] - gp_XY (anAt.X(), anAt.Y())).Modulus()) {
                    aCorner = i;
                }
            }
            if (c > 0) {
                aCorner = (aCorner + static_cast<size_t> (aNext)) % anOutline.size();
            }
            const gp_XY& P = anOutline[aCorner];
            const gp_XY  E = anOutline[(aCorner + 1) % anOutline.size()] - P;
            const gp_XYZ anEdge = gp_XYZ (E.X(), E.Y(), 0.) / E.Modulus();
            gp_XYZ       aNormal = aClip.Plane.Direction().XYZ();
            aNormal -= anEdge * aNormal.Dot (anEdge);
            aNormal.Normalize();
            const gp_Pnt aLocation (aRounded (P.X() * aScale, aDigits) / aScale, aRounded (P.Y() * aScale, aDigits) / aScale,
                                    aRounded (theElement.SizeZ * aScale, aDigits) / aScale);
            aClip.Plane = gp_Ax3 (aLocation, gp_Dir (aRounded (aNormal.X(), aNormalDigits), aRounded (aNormal.Y(), aNormalDigits),
                                                     aRounded (aNormal.Z(), aNormalDigits)));
        }
    }

private:
    //! To a tenth of a millimetre, as drawn in detail.
    static double Tenth (double theValue) { return 0.1 * std::round (theValue * 10.); }
    double Fine (double theMin, double theMax) { return Tenth (Uniform (theMin, theMax)); }

    void Concave (Element& theElement)
    {
        const int    aNbCorners = Int (5, 9);
        const double R = Grid (800., 3000.);
        for (int i = 0; i < aNbCorners; ++i) {
            const double anAngle = 2. * M_PI * (i + Uniform (-0.25, 0.25)) / aNbCorners;
            // Near and far corners by turns: the polygon is concave.
            const double aRadius = R * (i % 2 == 0 ? Uniform (0.8, 1.) : Uniform (0.35, 0.7));
            theElement.Outline.push_back (gp_XY (Tenth (aRadius * std::cos (anAngle)), Tenth (aRadius * std::sin (anAngle))));
        }
        theElement.SizeX = theElement.SizeY = 2. * R;
        theElement.SizeZ = Fine (150., 400.);
        // Through a corner of the top, tilted down from it; the material on
        // either side.
        const gp_XY& aCorner = theElement.Outline[Int (0, aNbCorners - 1)];
        const double aTurn = Uniform (-M_PI, M_PI), aDown = Uniform (0.5, 0.95);
        const double aLevel = std::sqrt (1. - aDown * aDown);
        gp_Dir aNormal (aLevel * std::cos (aTurn), aLevel * std::sin (aTurn), -aDown);
        if (Chance (0.5)) {
            aNormal.Reverse();
        }
        HalfSpace aClip;
        aClip.Agreement = Chance (0.5);
        aClip.Plane = gp_Ax3 (gp_Pnt (aCorner.X(), aCorner.Y(), theElement.SizeZ), aNormal);
        theElement.Clips.push_back (aClip);
        const int aNbOpenings = Chance (0.6) ? 0 : Int (1, 2);
        for (int i = 0; i < aNbOpenings; ++i) {
            Opening anOpening;
            anOpening.Kind = "through";
            const double aBefore = Chance (0.3) ? 0. : Grid (10., 200.);
            anOpening.Width = Grid (100., 0.4 * R);
            anOpening.Height = Grid (100., 0.4 * R);
            anOpening.Centre = gp_XY (Grid (-0.3 * R, 0.3 * R), Grid (-0.3 * R, 0.3 * R));
            anOpening.Depth = aBefore + theElement.SizeZ + (Chance (0.3) ? 0. : Grid (10., 200.));
            anOpening.Placement = gp_Ax3 (gp_Pnt (0., 0., -aBefore), gp::DZ(), gp::DX());
            anOpening.IsRectangle = true;
            anOpening.Profile = Rectangle (anOpening.Centre.X() - 0.5 * anOpening.Width, anOpening.Centre.Y() - 0.5 * anOpening.Height,
                                           anOpening.Centre.X() + 0.5 * anOpening.Width, anOpening.Centre.Y() + 0.5 * anOpening.Height);
            theElement.Openings.push_back (anOpening);
        }
    }

    void ArcCut (Element& theElement)
    {
        const double L = Grid (2000., 4000.), T = Grid (200., 400.), Z = Grid (3000., 6000.);
        theElement.SizeX = L;
        theElement.SizeY = T;
        theElement.SizeZ = Z;
        // The tool's profile in the slab's XZ plane, extruded across its
        // thickness: the profile's v is the slab's -z.
        Recess aTool;
        const double aMargin = Grid (10., 100.);
        aTool.Position = gp_Ax3 (gp_Pnt (0., -0.5 * T - aMargin, 0.), gp::DY(), gp::DX());
        aTool.Depth = T + 2. * aMargin;
        const double aChoice = Uniform (0., 1.);
        const double aHair = aChoice < 0.25 ? 0. : aChoice < 0.75 ? Uniform (-0.001, 0.001) : Grid (5., 50.);
        const double x0 = Chance (0.5) ? -Grid (10., 200.) : Grid (0., 0.3 * L);
        const double x1 = x0 + Grid (500., 0.6 * L);
        const double aDepth = Grid (300., 0.4 * Z);
        auto aProfile = [] (double theX, double theZ) { return gp_XY (theX, -theZ); };
        const gp_XY F = aProfile (x0, Z + aHair), S = aProfile (x1, Z + aHair), E = aProfile (x0, Z - aDepth);
        const gp_XY aChord = E - S;
        const double c = aChord.Modulus();
        aTool.Radius = 0.01 * std::round (Uniform (0.55, 2.5) * c * 100.);
        const double h = std::sqrt (std::max (0., aTool.Radius * aTool.Radius - 0.25 * c * c));
        const gp_XY  aNormal (-aChord.Y() / c, aChord.X() / c);
        // F is on one side of the chord: the arc bulges away from it, or
        // towards it where it leaves its ends less steeply than the sides
        // to F do, and so stays clear of them.
        const double aFSide = (F - S).Dot (aNormal);
        const double aHalfAngle = std::asin (std::min (1., 0.5 * c / aTool.Radius));
        const double anAtS = std::acos ((F - S).Normalized().Dot ((E - S).Normalized()));
        const double anAtE = std::acos ((F - E).Normalized().Dot ((S - E).Normalized()));
        const bool   isTowards = Chance (0.5) && aHalfAngle < 0.8 * std::min (anAtS, anAtE);
        // The bulge is on the side away from the centre.
        const double aBulge = isTowards ? (aFSide > 0. ? 1. : -1.) : (aFSide > 0. ? -1. : 1.);
        aTool.Centre = (S + E) * 0.5 - aNormal * (aBulge * h);
        aTool.ArcStart = S;
        aTool.ArcEnd = E;
        const gp_XY a = S - aTool.Centre, b = E - aTool.Centre;
        // The minor arc from S to E.
        aTool.IsCounterClockwise = a.X() * b.Y() - a.Y() * b.X() > 0.;
        aTool.Corners = { F };
        aTool.TrimDigits = Chance (0.5) ? 10 : Int (5, 7);
        theElement.Recesses.push_back (aTool);
    }
};

//! Columns and rings turned about their vertical axis: a rectangle of the
//! XZ plane, on the axis or off it, turned by 2 pi as files write it to
//! six decimals of a radian (6.283185, 6.283184), a hair short of it
//! (1e-7 to 1e-5), exactly, or by less; voided by box openings across the
//! ring, through where its ends meet or elsewhere, from their own seeds.
class TurnGenerator : private Draws
{
public:
    explicit TurnGenerator (unsigned theSeed) : Draws (theSeed) {}

    Element Make()
    {
        Element anElement;
        anElement.InMetres = Chance (0.5);
        anElement.Radius = Chance (0.3) ? 0. : Grid (100., 2000.);
        anElement.SizeX = Grid (100., 600.);
        anElement.SizeZ = Grid (500., 3000.);
        const double aChoice = Uniform (0., 1.);
        anElement.Turn = aChoice < 0.3    ? 6.283185
                       : aChoice < 0.45   ? 6.283184
                       : aChoice < 0.7    ? 2. * M_PI - std::pow (10., Uniform (-7., -5.))
                       : aChoice < 0.85   ? 2. * M_PI
                                          : Uniform (0.5 * M_PI, 1.9 * M_PI);
        anElement.Placement = Placement();
        const double R = anElement.Radius + anElement.SizeX, H = anElement.SizeZ;
        const int    aNbOpenings = Int (1, 3);
        for (int i = 0; i < aNbOpenings; ++i) {
            // Along Y through the whole ring, from x0 across it and z0 to z1
            // up: through the ends' meeting (x > 0) half of the time.
            // Across all of the ring's width there half of those times.
            const double aChoice = Uniform (0., 1.);
            const double aWidth = aChoice < 0.25 ? anElement.SizeX + Grid (20., 200.) : Grid (50., std::max (60., 0.8 * anElement.SizeX));
            const double x0 = aChoice < 0.25 ? anElement.Radius - Grid (10., aWidth - anElement.SizeX - 10.)
                            : aChoice < 0.5  ? Grid (anElement.Radius - 0.5 * aWidth, R - 0.5 * aWidth)
                                             : Grid (-R, R - aWidth);
            const double z0 = Grid (-100., H - 150.), z1 = std::min (H + 100., z0 + Grid (100., 0.6 * H));
            Opening      anOpening;
            anOpening.Kind = "through";
            anOpening.IsRectangle = false;
            // Its placement's X along the element's, its Y down.
            anOpening.Placement = gp_Ax3 (gp_Pnt (0., -R - 100., 0.), gp::DY(), gp::DX());
            anOpening.Profile = Rectangle (x0, -z1, x0 + aWidth, -z0);
            anOpening.Depth = 2. * R + 200.;
            anOpening.Width = aWidth;
            anOpening.Height = z1 - z0;
            anElement.Openings.push_back (anOpening);
        }
        return anElement;
    }
};

//! The IFC file of an element: a project, a site, the element contained in
//! it and its openings.
class Writer
{
public:
    explicit Writer (const Element& theElement) : myElement (theElement), myScale (theElement.InMetres ? 0.001 : 1.) {}

    std::string Text()
    {
        std::ostringstream& o = myText;
        o << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
             "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
             "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11,#12));\n"
          << "#11=IFCSIUNIT(*,.LENGTHUNIT.," << (myElement.InMetres ? "$" : ".MILLI.") << ",.METRE.);\n"
             // Angles in degrees, as Tekla writes the trims of its arcs.
             "#12=IFCCONVERSIONBASEDUNIT(#13,.PLANEANGLEUNIT.,'DEGREE',#14);\n#13=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);\n"
             "#14=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453292519943295),#15);\n#15=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
          << "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
             "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
             "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
             "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n";
        const int aPlacement = Place (31, myElement.Placement);
        const int anElement = myElement.Layers.empty() ? Product (aPlacement, Body (0., 0.)) : Product (aPlacement, 0);
        std::string aContained = "#" + std::to_string (anElement);
        if (!myElement.Layers.empty()) {
            // Each layer a part of the element, placed where it is.
            std::string aParts;
            for (size_t i = 0; i + 1 < myElement.Layers.size(); ++i) {
                const int aShape = Body (myElement.Layers[i], myElement.Layers[i + 1]);
                const int aPartPlace = Next();
                o << "#" << aPartPlace << "=IFCLOCALPLACEMENT(#" << aPlacement << ",#21);\n";
                const int aPart = Next();
                o << "#" << aPart << "=IFCBUILDINGELEMENTPART('p" << aPart << "',$,'Layer',$,$,#" << aPartPlace << ",#" << aShape << ",$);\n";
                aParts += (aParts.empty() ? "#" : ",#") + std::to_string (aPart);
            }
            o << "#" << Next() << "=IFCRELAGGREGATES('a1',$,$,$,#" << anElement << ",(" << aParts << "));\n";
        }
        for (const Opening& anOpening : myElement.Openings) {
            std::string aProfileRef;
            if (anOpening.IsRectangle) {
                const gp_XY aCentre = (anOpening.Profile[0] + anOpening.Profile[2]) * 0.5;
                const std::string anOrigin = Point2d (aCentre);
                const int         aPlace = Next();
                o << "#" << aPlace << "=IFCAXIS2PLACEMENT2D(" << anOrigin << ",$);\n";
                aProfileRef = "#" + std::to_string (Next());
                o << aProfileRef << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << aPlace << "," << Length (anOpening.Width) << ","
                  << Length (anOpening.Height) << ");\n";
            } else {
                const std::string aPolyline = Polyline (anOpening.Profile);
                aProfileRef = "#" + std::to_string (Next());
                o << aProfileRef << "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$," << aPolyline << ");\n";
            }
            const int aSolid = Next();
            o << "#" << aSolid << "=IFCEXTRUDEDAREASOLID(" << aProfileRef << ",#21,#23," << Length (anOpening.Depth) << ");\n";
            const int anOpeningShape = Shape (aSolid, "SweptSolid");
            const int anOpeningPlace = Place (aPlacement, anOpening.Placement);
            const int anOpeningElement = Next();
            o << "#" << anOpeningElement << "=IFCOPENINGELEMENT('o" << anOpeningElement << "',$,'O',$,$,#" << anOpeningPlace << ",#"
              << anOpeningShape << ",$);\n";
            o << "#" << Next() << "=IFCRELVOIDSELEMENT('v" << anOpeningElement << "',$,$,$,#" << anElement << ",#" << anOpeningElement
              << ");\n";
            aContained += ",#" + std::to_string (anOpeningElement);
        }
        o << "#" << Next() << "=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(" << aContained << "),#30);\n";
        o << "ENDSEC;\nEND-ISO-10303-21;\n";
        return o.str();
    }

    //! The element's body (theFrom == theTo) or a layer's, clipped and cut
    //! as the element is: its product definition shape.
    int Body (double theFrom, double theTo)
    {
        std::ostringstream& o = myText;
        // The element's body: its outline, or its rectangle centred on
        // (L/2, 0), extruded up; a layer's, between theFrom and theTo across
        // the thickness.
        // A record's parameters are written before it: each adds its own lines.
        int         aProfile = 0;
        std::string aBodyPosition = "#21";
        double      aDepth = myElement.SizeZ;
        if (!myElement.Outline.empty()) {
            // A polygon body is never drawn with layers: it is written whole.
            const std::string aPolyline = Polyline (myElement.Outline);
            aProfile = Next();
            o << "#" << aProfile << "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$," << aPolyline << ");\n";
        } else {
            const bool        isLayer = theFrom < theTo;
            const bool        isSlabLayer = isLayer && myElement.IsSlab;
            const double      aWidth = isLayer && !myElement.IsSlab ? theTo - theFrom : myElement.SizeY;
            const std::string aProfileOrigin = Point2d (gp_XY (0.5 * myElement.SizeX, isLayer && !myElement.IsSlab ? 0.5 * (theFrom + theTo) : 0.));
            const int         aProfilePlace = Next();
            o << "#" << aProfilePlace << "=IFCAXIS2PLACEMENT2D(" << aProfileOrigin << ",$);\n";
            aProfile = Next();
            o << "#" << aProfile << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << aProfilePlace << "," << Length (myElement.SizeX) << ","
              << Length (aWidth) << ");\n";
            if (isSlabLayer) {
                aBodyPosition = Axis (gp_Ax3 (gp_Pnt (0., 0., theFrom), gp::DZ(), gp::DX()));
                aDepth = theTo - theFrom;
            }
        }
        int anItem = 0;
        if (myElement.Turn > 0.) {
            // The rectangle in the position's XY plane, which is the
            // element's XZ plane, turned about the position's Y axis, the
            // element's Z; the angle in degrees.
            const std::string aCentre = Point2d (gp_XY (myElement.Radius + 0.5 * myElement.SizeX, 0.5 * myElement.SizeZ));
            const int         aPlace = Next();
            o << "#" << aPlace << "=IFCAXIS2PLACEMENT2D(" << aCentre << ",$);\n";
            const int aRectangle = Next();
            o << "#" << aRectangle << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << aPlace << "," << Length (myElement.SizeX) << ","
              << Length (myElement.SizeZ) << ");\n";
            const std::string aPosition = Axis (gp_Ax3 (gp::Origin(), gp::DY().Reversed(), gp::DX()));
            const std::string anAxisDirection = Direction (gp::DY());
            const int         anAxis = Next();
            o << "#" << anAxis << "=IFCAXIS1PLACEMENT(#22," << anAxisDirection << ");\n";
            anItem = Next();
            o << "#" << anItem << "=IFCREVOLVEDAREASOLID(#" << aRectangle << "," << aPosition << ",#" << anAxis << ","
              << Real (myElement.Turn * 180. / M_PI) << ");\n";
        } else if (myElement.IsBodyInward && !(theFrom < theTo)) {
            // The box of the extrusion above, of no other record.
            Recess aBox;
            aBox.Position = gp_Ax3 (gp_Pnt (0., -0.5 * myElement.SizeY, 0.), gp::DZ(), gp::DX());
            aBox.Width = myElement.SizeX;
            aBox.Height = myElement.SizeY;
            aBox.Depth = myElement.SizeZ;
            aBox.Way = Recess::Writing::BrepInward;
            anItem = BoxBrep (aBox);
        } else {
            anItem = Next();
            o << "#" << anItem << "=IFCEXTRUDEDAREASOLID(#" << aProfile << "," << aBodyPosition << ",#23," << Length (aDepth) << ");\n";
        }
        for (const HalfSpace& aClip : myElement.Clips) {
            const std::string aPlaneAxis = Axis (aClip.Plane, aClip.IsSkewed);
            const int         aPlane = Next();
            o << "#" << aPlane << "=IFCPLANE(" << aPlaneAxis << ");\n";
            const int aHalf = Next();
            if (aClip.IsBounded) {
                const std::string aPosition = Axis (aClip.Position);
                const std::string aBoundary = Polyline (aClip.Boundary);
                o << "#" << aHalf << "=IFCPOLYGONALBOUNDEDHALFSPACE(#" << aPlane << "," << (aClip.Agreement ? ".T." : ".F.") << ","
                  << aPosition << "," << aBoundary << ");\n";
            } else {
                o << "#" << aHalf << "=IFCHALFSPACESOLID(#" << aPlane << "," << (aClip.Agreement ? ".T." : ".F.") << ");\n";
            }
            const int aResult = Next();
            o << "#" << aResult << "=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#" << anItem << ",#" << aHalf << ");\n";
            anItem = aResult;
        }
        for (const Recess& aRecess : myElement.Recesses) {
            if (aRecess.Radius > 0.) {
                const int aProfileRef = ArcProfile (aRecess);
                const std::string aPosition = Axis (aRecess.Position);
                const int         aSolid = Next();
                o << "#" << aSolid << "=IFCEXTRUDEDAREASOLID(#" << aProfileRef << "," << aPosition << ",#23," << Length (aRecess.Depth)
                  << ");\n";
                const int aResult = Next();
                o << "#" << aResult << "=IFCBOOLEANRESULT(.DIFFERENCE.,#" << anItem << ",#" << aSolid << ");\n";
                anItem = aResult;
                continue;
            }
            if (aRecess.Way != Recess::Writing::Extrusion) {
                const int aBrep = BoxBrep (aRecess);
                const int aResult = Next();
                o << "#" << aResult << "=IFCBOOLEANRESULT(.DIFFERENCE.,#" << anItem << ",#" << aBrep << ");\n";
                anItem = aResult;
                continue;
            }
            // The rectangle from its position's origin, as a corner.
            const std::string anOrigin = Point2d (gp_XY (0.5 * aRecess.Width, 0.5 * aRecess.Height));
            const int         aPlace = Next();
            o << "#" << aPlace << "=IFCAXIS2PLACEMENT2D(" << anOrigin << ",$);\n";
            const int aRectangle = Next();
            o << "#" << aRectangle << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << aPlace << "," << Length (aRecess.Width) << ","
              << Length (aRecess.Height) << ");\n";
            const std::string aPosition = Axis (aRecess.Position);
            const int         aSolid = Next();
            o << "#" << aSolid << "=IFCEXTRUDEDAREASOLID(#" << aRectangle << "," << aPosition << ",#23," << Length (aRecess.Depth) << ");\n";
            const int aResult = Next();
            o << "#" << aResult << "=IFCBOOLEANRESULT(.DIFFERENCE.,#" << anItem << ",#" << aSolid << ");\n";
            anItem = aResult;
        }
        const char* aType = !myElement.Recesses.empty() ? "CSG" : myElement.Clips.empty() ? "SweptSolid" : "Clipping";
        return myElement.Copies.empty() ? Shape (anItem, aType) : MappedShape (anItem, aType);
    }

    //! The product definition shape of theItem written in a representation
    //! map of theType and placed by a mapped item for each copy.
    int MappedShape (int theItem, const char* theType)
    {
        std::ostringstream& o = myText;
        const int           aMapped = Next();
        o << "#" << aMapped << "=IFCSHAPEREPRESENTATION(#20,'Body','" << theType << "',(#" << theItem << "));\n";
        const int aMap = Next();
        o << "#" << aMap << "=IFCREPRESENTATIONMAP(#21,#" << aMapped << ");\n";
        std::string anItems;
        for (const Copy& aCopy : myElement.Copies) {
            const std::string anX = Direction (aCopy.X), aY = Direction (aCopy.Y);
            const int         anOrigin = Next();
            o << "#" << anOrigin << "=IFCCARTESIANPOINT((" << Length (aCopy.Origin.X()) << "," << Length (aCopy.Origin.Y()) << ","
              << Length (aCopy.Origin.Z()) << "));\n";
            const int anOperator = Next();
            o << "#" << anOperator << "=IFCCARTESIANTRANSFORMATIONOPERATOR3D(" << anX << "," << aY << ",#" << anOrigin << ","
              << Real (aCopy.Scale) << ",$);\n";
            const int anItem = Next();
            o << "#" << anItem << "=IFCMAPPEDITEM(#" << aMap << ",#" << anOperator << ");\n";
            anItems += (anItems.empty() ? "#" : ",#") + std::to_string (anItem);
        }
        const int aRepresentation = Next();
        o << "#" << aRepresentation << "=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(" << anItems << "));\n";
        const int aShape = Next();
        o << "#" << aShape << "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" << aRepresentation << "));\n";
        return aShape;
    }

    //! The element placed by thePlacement, of the shape theShape (none when 0).
    int Product (int thePlacement, int theShape)
    {
        std::ostringstream& o = myText;
        const std::string   aShape = theShape ? "#" + std::to_string (theShape) : std::string ("$");
        const int           anElement = Next();
        if (myElement.IsSlab) {
            o << "#" << anElement << "=IFCSLAB('e1',$,'E',$,$,#" << thePlacement << "," << aShape << ",$,.FLOOR.);\n";
        } else {
            o << "#" << anElement << "=IFCWALL('e1',$,'E',$,$,#" << thePlacement << "," << aShape << ",$);\n";
        }
        return anElement;
    }

private:
    int Next() { return myNext++; }

    std::string Length (double theValue) const { return Real (theValue * myScale); }

    std::string Point2d (const gp_XY& thePoint)
    {
        const int aPoint = Next();
        myText << "#" << aPoint << "=IFCCARTESIANPOINT((" << Length (thePoint.X()) << "," << Length (thePoint.Y()) << "));\n";
        return "#" + std::to_string (aPoint);
    }

    std::string Direction (const gp_Dir& theDir)
    {
        const int aDir = Next();
        myText << "#" << aDir << "=IFCDIRECTION((" << Real (theDir.X()) << "," << Real (theDir.Y()) << "," << Real (theDir.Z()) << "));\n";
        return "#" + std::to_string (aDir);
    }

    std::string Direction (const gp_XYZ& theDir)
    {
        const int aDir = Next();
        myText << "#" << aDir << "=IFCDIRECTION((" << Real (theDir.X()) << "," << Real (theDir.Y()) << "," << Real (theDir.Z()) << "));\n";
        return "#" + std::to_string (aDir);
    }

    //! An axis placement; its directions left out when they are the default.
    //! theIsSkewed writes the axis 2.5 long and the reference direction
    //! leaning 0.3 towards it, both for the same placement made square.
    std::string Axis (const gp_Ax3& theAxis, bool theIsSkewed = false)
    {
        const gp_Pnt& P = theAxis.Location();
        const int     aPoint = Next();
        myText << "#" << aPoint << "=IFCCARTESIANPOINT((" << Length (P.X()) << "," << Length (P.Y()) << "," << Length (P.Z()) << "));\n";
        const bool isDefault = !theIsSkewed && theAxis.Direction().IsEqual (gp::DZ(), 1e-15) && theAxis.XDirection().IsEqual (gp::DX(), 1e-15);
        const gp_XYZ aZ = theAxis.Direction().XYZ(), anX = theAxis.XDirection().XYZ();
        const std::string anAxis = isDefault ? "$" : theIsSkewed ? Direction (aZ * 2.5) : Direction (aZ);
        const std::string aRef = isDefault ? "$" : theIsSkewed ? Direction (anX + aZ * 0.3) : Direction (anX);
        const int aPlacement = Next();
        myText << "#" << aPlacement << "=IFCAXIS2PLACEMENT3D(#" << aPoint << "," << anAxis << "," << aRef << ");\n";
        return "#" + std::to_string (aPlacement);
    }

    int Place (int theRelative, const gp_Ax3& theAxis)
    {
        const std::string anAxis = Axis (theAxis);
        const int         aPlacement = Next();
        myText << "#" << aPlacement << "=IFCLOCALPLACEMENT(#" << theRelative << "," << anAxis << ");\n";
        return aPlacement;
    }

    //! A closed 2D polyline, its first point repeated at the end.
    std::string Polyline (const Polygon& thePolygon)
    {
        std::string aPoints;
        for (const gp_XY& aPoint : thePolygon) {
            aPoints += Point2d (aPoint) + ",";
        }
        aPoints += Point2d (thePolygon.front());
        const int aPolyline = Next();
        myText << "#" << aPolyline << "=IFCPOLYLINE((" << aPoints << "));\n";
        return "#" + std::to_string (aPolyline);
    }

    //! The closed profile of an arc tool: polyline, trimmed circle, polyline,
    //! the trims by point and by angle in degrees, the angle preferred.
    int ArcProfile (const Recess& theRecess)
    {
        std::ostringstream& o = myText;
        const std::string aStart = Point2d (theRecess.ArcStart);
        const std::string anEnd = Point2d (theRecess.ArcEnd);
        const std::string aFirst = Point2d (theRecess.Corners.back());
        std::string aCorners;
        for (size_t i = 0; i + 1 < theRecess.Corners.size(); ++i) {
            aCorners += Point2d (theRecess.Corners[i]) + ",";
        }
        const int aLead = Next();
        o << "#" << aLead << "=IFCPOLYLINE((" << aFirst << "," << aStart << "));\n";
        const std::string aCentre = Point2d (theRecess.Centre);
        const int         aCirclePlace = Next();
        o << "#" << aCirclePlace << "=IFCAXIS2PLACEMENT2D(" << aCentre << ",$);\n";
        const int aCircle = Next();
        o << "#" << aCircle << "=IFCCIRCLE(#" << aCirclePlace << "," << Length (theRecess.Radius) << ");\n";
        auto anAngle = [&] (const gp_XY& thePoint) {
            double aDegrees = std::atan2 (thePoint.Y() - theRecess.Centre.Y(), thePoint.X() - theRecess.Centre.X()) * 180. / M_PI;
            if (aDegrees < 0.) {
                aDegrees += 360.;
            }
            // To fewer digits than the points, as exporters write them:
            // the ends of the arc lie a little off the polylines' points.
            std::ostringstream aText;
            aText << std::setprecision (theRecess.TrimDigits) << aDegrees;
            std::string aValue = aText.str();
            return aValue.find ('.') == std::string::npos && aValue.find ('e') == std::string::npos ? aValue + "." : aValue;
        };
        const int anArc = Next();
        o << "#" << anArc << "=IFCTRIMMEDCURVE(#" << aCircle << ",(" << aStart << ",IFCPARAMETERVALUE(" << anAngle (theRecess.ArcStart)
          << ")),(" << anEnd << ",IFCPARAMETERVALUE(" << anAngle (theRecess.ArcEnd) << "))," << (theRecess.IsCounterClockwise ? ".T." : ".F.")
          << ",.PARAMETER.);\n";
        const int aTail = Next();
        o << "#" << aTail << "=IFCPOLYLINE((" << anEnd << "," << aCorners << aFirst << "));\n";
        int aSegments[3];
        const int aCurves[3] = { aLead, anArc, aTail };
        for (int i = 0; i < 3; ++i) {
            aSegments[i] = Next();
            o << "#" << aSegments[i] << "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#" << aCurves[i] << ");\n";
        }
        const int aComposite = Next();
        o << "#" << aComposite << "=IFCCOMPOSITECURVE((#" << aSegments[0] << ",#" << aSegments[1] << ",#" << aSegments[2] << "),.F.);\n";
        const int aProfile = Next();
        o << "#" << aProfile << "=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#" << aComposite << ");\n";
        return aProfile;
    }

    //! The faceted brep of theRecess's box, its corners placed by its
    //! position, its faces wound as theRecess says.
    int BoxBrep (const Recess& theRecess)
    {
        std::ostringstream& o = myText;
        std::string         aCorners[8];
        for (int i = 0; i < 8; ++i) {
            const gp_Ax3& P = theRecess.Position;
            const gp_Pnt  aPoint = P.Location().Translated (gp_Vec (P.XDirection()) * ((i & 1) ^ ((i >> 1) & 1) ? theRecess.Width : 0.)
                                                           + gp_Vec (P.YDirection()) * ((i >> 1) & 1 ? theRecess.Height : 0.)
                                                           + gp_Vec (P.Direction()) * (i >= 4 ? theRecess.Depth : 0.));
            const int     aRef = Next();
            o << "#" << aRef << "=IFCCARTESIANPOINT((" << Length (aPoint.X()) << "," << Length (aPoint.Y()) << "," << Length (aPoint.Z())
              << "));\n";
            aCorners[i] = "#" + std::to_string (aRef);
        }
        // Corners 0 to 3 round the bottom counter-clockwise, 4 to 7 above
        // them; each loop turns counter-clockwise seen from outside.
        const int   THE_LOOPS[6][4] = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
        std::string aFaces;
        for (int f = 0; f < 6; ++f) {
            const bool isTurned = theRecess.Way == Recess::Writing::BrepInward
                               || (theRecess.Way == Recess::Writing::BrepOneTurned && f == theRecess.TurnedFace);
            std::string aLoop;
            for (int k = 0; k < 4; ++k) {
                aLoop += (k ? "," : "") + aCorners[THE_LOOPS[f][isTurned ? 3 - k : k]];
            }
            const int aPolyLoop = Next(), aBound = Next(), aFace = Next();
            o << "#" << aPolyLoop << "=IFCPOLYLOOP((" << aLoop << "));\n#" << aBound << "=IFCFACEOUTERBOUND(#" << aPolyLoop << ",.T.);\n#"
              << aFace << "=IFCFACE((#" << aBound << "));\n";
            aFaces += (f ? ",#" : "#") + std::to_string (aFace);
        }
        const int aShell = Next(), aBrep = Next();
        o << "#" << aShell << "=IFCCLOSEDSHELL((" << aFaces << "));\n#" << aBrep << "=IFCFACETEDBREP(#" << aShell << ");\n";
        return aBrep;
    }

    int Shape (int theItem, const char* theType)
    {
        const int aRepresentation = Next();
        myText << "#" << aRepresentation << "=IFCSHAPEREPRESENTATION(#20,'Body','" << theType << "',(#" << theItem << "));\n";
        const int aShape = Next();
        myText << "#" << aShape << "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" << aRepresentation << "));\n";
        return aShape;
    }

private:
    const Element&     myElement;
    double             myScale;
    std::ostringstream myText;
    int                myNext = 100;
};

double Volume (const TopoDS_Shape& theShape)
{
    double aVolume = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anExp.Current(), aProps);
        aVolume += aProps.Mass();
    }
    return aVolume;
}

//! The arc tool's profile as drawn (its arc exact, its corners shared),
//! extruded by its depth.
TopoDS_Shape ArcPrism (const Recess& theRecess)
{
    auto aPoint = [] (const gp_XY& theXY) { return gp_Pnt (theXY.X(), theXY.Y(), 0.); };
    const gp_Circ aCircle (gp_Ax2 (aPoint (theRecess.Centre), gp::DZ()), theRecess.Radius);
    BRepBuilderAPI_MakeWire aWire;
    const TopoDS_Vertex aStart = BRepBuilderAPI_MakeVertex (aPoint (theRecess.ArcStart));
    const TopoDS_Vertex anEnd = BRepBuilderAPI_MakeVertex (aPoint (theRecess.ArcEnd));
    std::vector<TopoDS_Vertex> aCorners;
    for (const gp_XY& aCorner : theRecess.Corners) {
        aCorners.push_back (BRepBuilderAPI_MakeVertex (aPoint (aCorner)));
    }
    aWire.Add (BRepBuilderAPI_MakeEdge (aCorners.back(), aStart).Edge());
    const opencascade::handle<Geom_TrimmedCurve> anArc =
        GC_MakeArcOfCircle (aCircle, aPoint (theRecess.ArcStart), aPoint (theRecess.ArcEnd), theRecess.IsCounterClockwise).Value();
    aWire.Add (BRepBuilderAPI_MakeEdge (anArc, aStart, anEnd).Edge());
    TopoDS_Vertex aFrom = anEnd;
    for (const TopoDS_Vertex& aCorner : aCorners) {
        aWire.Add (BRepBuilderAPI_MakeEdge (aFrom, aCorner).Edge());
        aFrom = aCorner;
    }
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face();
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 0., theRecess.Depth)).Shape();
}

//! The kernel's exact result of the same operands, millimetres, placed.
class Exact
{
public:
    explicit Exact (const Element& theElement) : myElement (theElement)
    {
        myBig = 4. * (theElement.SizeX + theElement.SizeY + theElement.SizeZ);
    }

    //! The element's result of its Parts: its one body's, or a compound of
    //! its layers' where it has parts; null where the kernel fails on any.
    TopoDS_Shape Shape (const std::vector<TopoDS_Shape>& theParts) const
    {
        if (myElement.Layers.empty() && myElement.Copies.empty()) {
            return theParts.front();
        }
        TopoDS_Compound aCompound;
        BRep_Builder    aBuilder;
        aBuilder.MakeCompound (aCompound);
        for (const TopoDS_Shape& aPart : theParts) {
            if (aPart.IsNull()) {
                return aPart;
            }
            aBuilder.Add (aCompound, aPart);
        }
        return aCompound;
    }

    //! The result of the element's one body, or of each of its layers (of
    //! a box body: polygon bodies are never drawn with layers), null where
    //! the kernel fails on it.
    std::vector<TopoDS_Shape> Parts() const
    {
        if (myElement.Turn > 0.) {
            BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (myElement.Radius, 0., 0.), gp_Pnt (myElement.Radius + myElement.SizeX, 0., 0.),
                                                 gp_Pnt (myElement.Radius + myElement.SizeX, 0., myElement.SizeZ),
                                                 gp_Pnt (myElement.Radius, 0., myElement.SizeZ), true);
            const TopoDS_Face  aFace = BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
            const TopoDS_Shape aTurned = Shape (BRepPrimAPI_MakeRevol (aFace, gp_Ax1 (gp::Origin(), gp::DZ()), myElement.Turn).Shape());
            // Where the kernel fails on the slit a hair short of a full turn
            // leaves, the full turn's cut stands for it: the slit's volume
            // is within the fuzzy band (Check).
            // So where its cut keeps nothing: openings across a ring never
            // take all of it.
            if ((!aTurned.IsNull() && Volume (aTurned) >= 1.) || myElement.Turn < 2. * M_PI - 1e-5) {
                return { aTurned };
            }
            return { Shape (BRepPrimAPI_MakeRevol (aFace, gp_Ax1 (gp::Origin(), gp::DZ()), 2. * M_PI).Shape()) };
        }
        if (!myElement.Copies.empty()) {
            // Each copy less the openings where it lies.
            const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (0., -0.5 * myElement.SizeY, 0.),
                                                           gp_Pnt (myElement.SizeX, 0.5 * myElement.SizeY, myElement.SizeZ)).Shape();
            std::vector<TopoDS_Shape> aParts;
            for (const Copy& aCopy : myElement.Copies) {
                const gp_Trsf aTrsf = aCopy.Trsf();
                aParts.push_back (Shape (aBox, &aTrsf));
            }
            return aParts;
        }
        if (myElement.Layers.empty()) {
            return { Shape (!myElement.Outline.empty() ? Prism (myElement.Outline, 0., myElement.SizeZ)
                                                       : BRepPrimAPI_MakeBox (gp_Pnt (0., -0.5 * myElement.SizeY, 0.),
                                                                              gp_Pnt (myElement.SizeX, 0.5 * myElement.SizeY, myElement.SizeZ)).Shape()) };
        }
        std::vector<TopoDS_Shape> aParts;
        for (size_t i = 0; i + 1 < myElement.Layers.size(); ++i) {
            const double aFrom = myElement.Layers[i], aTo = myElement.Layers[i + 1];
            aParts.push_back (myElement.IsSlab ? Shape (BRepPrimAPI_MakeBox (gp_Pnt (0., -0.5 * myElement.SizeY, aFrom),
                                                                             gp_Pnt (myElement.SizeX, 0.5 * myElement.SizeY, aTo)).Shape())
                                               : Shape (BRepPrimAPI_MakeBox (gp_Pnt (0., aFrom, 0.), gp_Pnt (myElement.SizeX, aTo, myElement.SizeZ)).Shape()));
        }
        return aParts;
    }

private:
    //! theBody clipped and cut as the element is, placed by theCopy (when
    //! given) before the openings, placed.
    TopoDS_Shape Shape (const TopoDS_Shape& theBody, const gp_Trsf* theCopy = nullptr) const
    {
        TopoDS_Shape aBody = theBody;
        for (const HalfSpace& aClip : myElement.Clips) {
            aBody = myElement.IsNearlyParallel ? NearlyParallelCut (aBody, aClip) : Cut (aBody, Tool (aClip));
            if (aBody.IsNull()) {
                return aBody;
            }
        }
        for (const Recess& aRecess : myElement.Recesses) {
            gp_Trsf aTrsf;
            aTrsf.SetTransformation (aRecess.Position, gp_Ax3());
            const TopoDS_Shape aBox = aRecess.Radius > 0. ? ArcPrism (aRecess) : BRepPrimAPI_MakeBox (aRecess.Width, aRecess.Height, aRecess.Depth).Shape();
            aBody = Cut (aBody, BRepBuilderAPI_Transform (aBox, aTrsf, true).Shape());
            if (aBody.IsNull()) {
                return aBody;
            }
        }
        if (theCopy) {
            aBody = BRepBuilderAPI_Transform (aBody, *theCopy, true).Shape();
        }
        TopTools_ListOfShape anOpenings, aBefore;
        aBefore.Append (aBody);
        for (const Opening& anOpening : myElement.Openings) {
            gp_Trsf aTrsf;
            aTrsf.SetTransformation (anOpening.Placement, gp_Ax3());
            const TopoDS_Shape aPrism = Prism (anOpening.Profile, 0., anOpening.Depth);
            anOpenings.Append (BRepBuilderAPI_Transform (aPrism, aTrsf, true).Shape());
            aBody = aBody.IsNull() ? aBody : Cut (aBody, anOpenings.Last());
        }
        if (aBody.IsNull() && anOpenings.Extent() < 2) {
            return aBody;
        }
        if (anOpenings.Extent() > 1) {
            // Two more opinions, the cut of all openings at once, exact and
            // with a fuzzy value of a micrometre: of openings overlapping, a
            // hair from the faces, one cut after another can keep what a
            // later one holds, valid and without a word, and so can the cut
            // of all. The answer two of them give is taken, the cuts one by
            // one first; none where they all differ (or where the cuts one by
            // one failed, the cuts of all do).
            const auto aCutOfAll = [&] (double theFuzzyValue) {
                BRepAlgoAPI_Cut anAll;
                anAll.SetArguments (aBefore);
                anAll.SetTools (anOpenings);
                anAll.SetFuzzyValue (theFuzzyValue);
                anAll.Build();
                return anAll.IsDone() && !anAll.HasErrors() ? anAll.Shape() : TopoDS_Shape();
            };
            const auto isSame = [] (const TopoDS_Shape& theA, const TopoDS_Shape& theB) {
                const double a = Volume (theA), b = Volume (theB);
                return !theA.IsNull() && !theB.IsNull() && std::abs (a - b) <= 1e-6 * std::max (a, b) + 1.;
            };
            const TopoDS_Shape anAll = aCutOfAll (0.), aFuzzyAll = aCutOfAll (0.001);
            if (!isSame (aBody, anAll) && !isSame (aBody, aFuzzyAll)) {
                if (!isSame (anAll, aFuzzyAll)) {
                    return TopoDS_Shape();
                }
                aBody = anAll;
            }
        }
        gp_Trsf aPlace;
        aPlace.SetTransformation (myElement.Placement, gp_Ax3());
        return BRepBuilderAPI_Transform (aBody, aPlace, true).Shape();
    }

private:
    //! The box body less what theClip, a plane a few microradians off its
    //! top, takes from it: the kernel's exact cut, null where it fails or
    //! its volume is not the box's volume under the plane by hand (the
    //! integral of the height kept). The same cut with a fuzzy value of a
    //! micrometre is no check here: it widened a corner to 111 mm and kept
    //! six sevenths of the box.
    TopoDS_Shape NearlyParallelCut (const TopoDS_Shape& theBody, const HalfSpace& theClip) const
    {
        BRepAlgoAPI_Cut aCut (theBody, Tool (theClip));
        if (!aCut.IsDone() || aCut.HasErrors()) {
            return TopoDS_Shape();
        }
        // The kept height over (x, y) is the plane's height where it is
        // under the top, the top's elsewhere: the box's volume less the
        // integral of the height over the plane, over the part of the
        // rectangle where it is positive (its area times the height at its
        // centroid, the height being linear).
        const double L = myElement.SizeX, T = myElement.SizeY, H = myElement.SizeZ;
        const gp_XYZ N = theClip.Plane.Direction().XYZ(), O = theClip.Plane.Location().XYZ();
        const auto   anOver = [&] (const gp_XY& theAt) { return H - (O.Z() - (N.X() * (theAt.X() - O.X()) + N.Y() * (theAt.Y() - O.Y())) / N.Z()); };
        Polygon      aRectangle = Rectangle (0., -0.5 * T, L, 0.5 * T), aPart;
        for (size_t k = 0; k < aRectangle.size(); ++k) {
            const gp_XY& a = aRectangle[k];
            const gp_XY& b = aRectangle[(k + 1) % aRectangle.size()];
            const double fa = anOver (a), fb = anOver (b);
            if (fa >= 0.) {
                aPart.push_back (a);
            }
            if ((fa >= 0.) != (fb >= 0.)) {
                aPart.push_back (a + (b - a) * (fa / (fa - fb)));
            }
        }
        double anArea = 0.;
        gp_XY  aCentroid (0., 0.);
        for (size_t k = 0; k < aPart.size(); ++k) {
            const gp_XY& a = aPart[k];
            const gp_XY& b = aPart[(k + 1) % aPart.size()];
            const double c = a.Crossed (b);
            anArea += 0.5 * c;
            aCentroid += (a + b) * (c / 6.);
        }
        const double aTaken = std::abs (anArea) > 0. ? anArea * anOver (aCentroid / anArea) : 0.;
        const double aKept = L * T * H - aTaken;
        const double aVolume = Volume (aCut.Shape());
        return std::abs (aVolume - aKept) <= 1e-7 * aKept + 0.1 ? aCut.Shape() : TopoDS_Shape();
    }

    //! The cut, null where the kernel fails or contradicts itself: a tool
    //! with a face a hair off the body's can leave the body whole, which
    //! the same cut with a fuzzy value of a micrometre does not.
    static TopoDS_Shape Cut (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool)
    {
        BRepAlgoAPI_Cut aCut (theBody, theTool);
        if (!aCut.IsDone() || aCut.HasErrors()) {
            return TopoDS_Shape();
        }
        BRepAlgoAPI_Cut      aFuzzy;
        TopTools_ListOfShape anArguments, aTools;
        anArguments.Append (theBody);
        aTools.Append (theTool);
        aFuzzy.SetArguments (anArguments);
        aFuzzy.SetTools (aTools);
        aFuzzy.SetFuzzyValue (0.001);
        aFuzzy.Build();
        if (!aFuzzy.IsDone() || aFuzzy.HasErrors()) {
            return TopoDS_Shape();
        }
        const double aVolume = Volume (aCut.Shape());
        if (std::abs (Volume (aFuzzy.Shape()) - aVolume) > 1e-6 * aVolume + 1. || KeepsWhatTheToolHolds (theBody, theTool, aCut.Shape())) {
            return TopoDS_Shape();
        }
        return aCut.Shape();
    }

    //! Whether theResult, the cut of theBody by theTool, holds a point well
    //! inside both: halfway from the tool's centre to each of its corners.
    //! Both cuts above, of a flush opening overlapping one a hair short of
    //! the faces, took nothing from the body alike.
    static bool KeepsWhatTheToolHolds (const TopoDS_Shape& theBody, const TopoDS_Shape& theTool, const TopoDS_Shape& theResult)
    {
        // A result without a solid keeps nothing, though the classifier
        // finds every point inside a shape without faces.
        if (theTool.Infinite() || !TopExp_Explorer (theTool, TopAbs_SOLID).More() || !TopExp_Explorer (theResult, TopAbs_SOLID).More()) {
            return false;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (theTool, aProps);
        const gp_XYZ               aCentre = aProps.CentreOfMass().XYZ();
        TopTools_IndexedMapOfShape aCorners;
        TopExp::MapShapes (theTool, TopAbs_VERTEX, aCorners);
        for (int i = 1; i <= aCorners.Extent(); ++i) {
            const gp_Pnt aPoint ((aCentre + BRep_Tool::Pnt (TopoDS::Vertex (aCorners (i))).XYZ()) * 0.5);
            const auto   isIn = [&] (const TopoDS_Shape& theShape) { return BRepClass3d_SolidClassifier (theShape, aPoint, 1e-3).State() == TopAbs_IN; };
            if (isIn (theTool) && isIn (theBody) && isIn (theResult)) {
                return true;
            }
        }
        return false;
    }

    //! The prism of a polygon of the XY plane between heights theFrom and theTo.
    static TopoDS_Shape Prism (const Polygon& thePolygon, double theFrom, double theTo)
    {
        BRepBuilderAPI_MakePolygon aPolygon;
        for (const gp_XY& aPoint : thePolygon) {
            aPolygon.Add (gp_Pnt (aPoint.X(), aPoint.Y(), theFrom));
        }
        aPolygon.Close();
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
        return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 0., theTo - theFrom)).Shape();
    }

    //! What the half space takes away: the side away from its material, in
    //! a box much larger than the element, within the prism of its boundary.
    TopoDS_Shape Tool (const HalfSpace& theClip) const
    {
        const gp_Pln aPlane (theClip.Plane);
        const gp_Dir aNormal = theClip.Plane.Direction();
        // The material is away from the normal with the flag .T., on its side with .F.
        const gp_Pnt aMaterial = theClip.Plane.Location().Translated (gp_Vec (aNormal) * (theClip.Agreement ? -1. : 1.));
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPlane, -10. * myBig, 10. * myBig, -10. * myBig, 10. * myBig).Face();
        const TopoDS_Shape aHalf = BRepPrimAPI_MakeHalfSpace (aFace, aMaterial).Solid();
        TopoDS_Shape aTool = BRepAlgoAPI_Common (aHalf, BRepPrimAPI_MakeBox (gp_Pnt (-myBig, -myBig, -myBig), gp_Pnt (myBig, myBig, myBig)).Shape()).Shape();
        if (theClip.IsBounded) {
            gp_Trsf aTrsf;
            aTrsf.SetTransformation (theClip.Position, gp_Ax3());
            const TopoDS_Shape aPrism = BRepBuilderAPI_Transform (Prism (theClip.Boundary, -2. * myBig, 2. * myBig), aTrsf, true).Shape();
            aTool = BRepAlgoAPI_Common (aTool, aPrism).Shape();
        }
        return aTool;
    }

private:
    const Element& myElement;
    double         myBig = 0.;
};

//! Every body of the model, placed as its instances place it.
void Collect (const velto::ModelData_SceneGraphElement& theElement, const gp_Trsf& thePlacement, std::vector<TopoDS_Shape>& theShapes)
{
    if (theElement.IsNull()) {
        return;
    }
    if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        const auto& anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
        Collect (anInstance.Reference(), IFCTest::Placement (anInstance, thePlacement), theShapes);
    } else if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            Collect (anIt.Next(), thePlacement, theShapes);
        }
    } else if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
        const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
        if (!aRep.IsNull()) {
            const TopoDS_Shape aShape = aRep.Get().ToOCC();
            if (aShape.IsNull()) {
                return;
            }
            // A mapped item that scales or mirrors places its part so; no
            // location may carry that.
            const bool isRigid = std::abs (thePlacement.ScaleFactor() - 1.) <= 1e-12 && !thePlacement.IsNegative();
            theShapes.push_back (isRigid ? aShape.Moved (TopLoc_Location (thePlacement)) : BRepBuilderAPI_Transform (aShape, thePlacement, true).Shape());
        }
    }
}

//! The counts of one kind of case; the last four part the cases: right;
//! within the fuzzy band (valid bodies off by no more than the skins within
//! the fuzzy value at the ends of openings a hair from the faces, or by a
//! thousandth of the volume, the band the boolean's fuzzy value and the
//! kernel's tolerances may leave); otherwise wrong and told by a warning or
//! an error, or wrong silently.
struct Counts
{
    int Cases = 0, Read = 0, Compared = 0, WrongVolume = 0, Invalid = 0;
    int Right = 0, Fuzzy = 0, Told = 0, Silent = 0;

    void Add (const Counts& theOther)
    {
        Cases += theOther.Cases;
        Read += theOther.Read;
        Compared += theOther.Compared;
        WrongVolume += theOther.WrongVolume;
        Invalid += theOther.Invalid;
        Right += theOther.Right;
        Fuzzy += theOther.Fuzzy;
        Told += theOther.Told;
        Silent += theOther.Silent;
    }
};

size_t EnvNumber (const char* theName, size_t theDefault)
{
    const char* aValue = std::getenv (theName);
    return aValue && *aValue ? static_cast<size_t> (std::strtoull (aValue, nullptr, 10)) : theDefault;
}

//! What the reader made of an element's file, beside the kernel's exact result.
struct Outcome
{
    std::string Text;            //!< the file
    bool        IsRead = false;
    size_t      NbBodies = 0;
    size_t      NbExpected = 1;  //!< bodies: one, or one for each part the exact result keeps
    bool        IsValid = true;  //!< the body and each of its solids pass the kernel's check
    double      Volume = 0.;
    bool        IsSound = false; //!< the kernel's result is there and passes its check
    double      ExactVolume = 0.;
    double      FuzzyBand = 0.;  //!< how far the volume may be off by skins within the booleans' fuzzy value
    size_t      NbTold = 0;      //!< warnings and errors of the read

    //! Clipped away whole by its half spaces: no body is right.
    bool IsEmpty() const { return IsSound && ExactVolume < 1.; }
    bool IsRightVolume() const { return std::abs (Volume - ExactVolume) <= 1e-6 * ExactVolume + 1.; }
    //! Off the exact volume by no more than what skins within the fuzzy
    //! value leave or take: the reader's booleans take a skin that thin
    //! for none, the exact one keeps it.
    bool IsInFuzzyBand() const { return IsSound && NbBodies == NbExpected && IsValid && std::abs (Volume - ExactVolume) <= FuzzyBand; }
    bool IsFailed() const
    {
        return !IsRead || (IsEmpty() ? NbBodies > 0 && Volume >= 1. : NbBodies != NbExpected || !IsValid || (IsSound && !IsRightVolume()));
    }
};

//! The element written to a file, read through the reader (on several
//! threads when theConcurrent), against the kernel's exact result.
Outcome Check (const Element& theElement, bool theConcurrent)
{
    Outcome anOutcome;
    anOutcome.Text = Writer (theElement).Text();
    velto::IFC_Reader      aReader;
    velto::ModelData_Model aModel;
    {
        VeltoTest::LogCapture   aLog (velto::Base_Logger::WARNING);
        const IFCTest::TempFile aFile (anOutcome.Text);
        aReader.Parameters().Impl()->myApplyShapeHealing = theElement.IsHealed;
        anOutcome.IsRead = IFCTest::Read (aReader, aModel, aFile.Path(), false, theConcurrent);
        anOutcome.NbTold = aLog.Lines().size();
    }
    std::vector<TopoDS_Shape> aShapes;
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        Collect (anIt.Next(), gp_Trsf(), aShapes);
    }
    anOutcome.NbBodies = aShapes.size();
    const Exact                     anExactOf (theElement);
    const std::vector<TopoDS_Shape> anExactParts = anExactOf.Parts();
    const TopoDS_Shape              anExact = anExactOf.Shape (anExactParts);
    anOutcome.IsSound = !anExact.IsNull() && BRepCheck_Analyzer (anExact).IsValid();
    anOutcome.ExactVolume = anOutcome.IsSound ? Volume (anExact) : 0.;
    if (!theElement.Layers.empty() || !theElement.Copies.empty()) {
        // A part its openings take whole is left out; one whose exact cut
        // the kernel fails on or contradicts (a hair opening's end beside
        // its face) is not known to be taken, and is looked for.
        anOutcome.NbExpected = 0;
        for (const TopoDS_Shape& aPart : anExactParts) {
            anOutcome.NbExpected += aPart.IsNull() || Volume (aPart) >= 1. ? 1 : 0;
        }
    }
    if (aShapes.size() == anOutcome.NbExpected) {
        // Where the model places it, or where the reader made it: a body
        // far out and turned can miss the check's tolerance by the rounding
        // of its placement alone, which moves it rigidly.
        auto isValid = [] (const TopoDS_Shape& theShape) {
            bool isValid = BRepCheck_Analyzer (theShape).IsValid();
            for (TopExp_Explorer aSolid (theShape, TopAbs_SOLID); aSolid.More(); aSolid.Next()) {
                isValid = isValid && BRepCheck_Analyzer (aSolid.Current()).IsValid();
            }
            return isValid;
        };
        for (const TopoDS_Shape& aShape : aShapes) {
            anOutcome.IsValid = anOutcome.IsValid && (isValid (aShape) || isValid (aShape.Located (TopLoc_Location())));
            anOutcome.Volume += Volume (aShape);
        }
    }
    // An opening's end a hair from a face leaves a skin as thin as that, or
    // takes one, and the booleans' fuzzy value (0.01) joins it to the ends
    // of the openings it meets: twice that value over both ends of each
    // opening bounds what they change.
    const bool hasHair = std::any_of (theElement.Openings.begin(), theElement.Openings.end(),
                                      [] (const Opening& theOpening) { return theOpening.Kind == "hair"; });
    for (const Opening& anOpening : theElement.Openings) {
        anOutcome.FuzzyBand += hasHair ? 2. * 0.02 * std::abs (Area (anOpening.Profile)) : 0.;
    }
    // A plane a few microradians off the top leaves a wedge, or takes one,
    // no thicker than the fuzzy value where the booleans join the plane to
    // the top: at most that value over the top's area.
    anOutcome.FuzzyBand += theElement.IsNearlyParallel ? 0.01 * theElement.SizeX * theElement.SizeY : 0.;
    // A revolution a hair short of a full turn, its ends' slit narrower than
    // that value, is read closed: at most the slit's volume more.
    if (theElement.Turn > 0. && theElement.Turn < 2. * M_PI) {
        anOutcome.FuzzyBand += (2. * M_PI - theElement.Turn) * (theElement.Radius + theElement.SizeX) * theElement.SizeX * theElement.SizeZ;
    }
    return anOutcome;
}

enum class Verdict { Right, Fuzzy, Told, Silent };

Verdict Judge (const Outcome& theOutcome)
{
    if (!theOutcome.IsFailed()) {
        return Verdict::Right;
    }
    if (theOutcome.IsInFuzzyBand()
        || (theOutcome.IsRead && theOutcome.NbBodies == theOutcome.NbExpected && theOutcome.IsValid && theOutcome.IsSound
            && std::abs (theOutcome.Volume - theOutcome.ExactVolume) <= 1e-3 * theOutcome.ExactVolume)) {
        return Verdict::Fuzzy;
    }
    return theOutcome.NbTold > 0 ? Verdict::Told : Verdict::Silent;
}

//! Adds a case of theElement's kind to theCounts.
void Tally (std::map<std::string, Counts>& theCounts, const Element& theElement, const Outcome& theOutcome)
{
    Counts& aCount = theCounts[theElement.Kind()];
    ++aCount.Cases;
    const bool hasBodies = theOutcome.NbBodies == theOutcome.NbExpected;
    aCount.Read += theOutcome.IsRead && (hasBodies || theOutcome.IsEmpty()) ? 1 : 0;
    aCount.Compared += theOutcome.IsSound ? 1 : 0;
    aCount.WrongVolume += theOutcome.IsSound && !theOutcome.IsEmpty() && hasBodies && !theOutcome.IsRightVolume() ? 1 : 0;
    aCount.Invalid += hasBodies && !theOutcome.IsValid ? 1 : 0;
    switch (Judge (theOutcome)) {
        case Verdict::Right: ++aCount.Right; break;
        case Verdict::Fuzzy: ++aCount.Fuzzy; break;
        case Verdict::Told: ++aCount.Told; break;
        case Verdict::Silent: ++aCount.Silent; break;
    }
}

//! Prints the counts by kind and in all.
void Print (const std::map<std::string, Counts>& theCounts)
{
    Counts aTotal;
    auto aLine = [] (const std::string& theKind, const Counts& c) {
        std::cout << theKind << ": " << c.Cases << " cases, " << c.Read << " read, " << c.Compared << " compared, " << c.WrongVolume
                  << " wrong volume, " << c.Invalid << " failing the check; " << c.Right << " right, " << c.Fuzzy << " within the fuzzy band, "
                  << c.Told << " told, " << c.Silent << " silently wrong\n";
    };
    for (const auto& aKind : theCounts) {
        aLine (aKind.first, aKind.second);
        aTotal.Add (aKind.second);
    }
    aLine ("all", aTotal);
}

//! What failed, for the test's message.
std::string Describe (const Outcome& theOutcome)
{
    std::ostringstream aText;
    aText.precision (12);
    aText << (theOutcome.IsRead ? "" : "not read; ") << theOutcome.NbBodies << " bodies" << (theOutcome.IsValid ? "" : ", failing the kernel's check")
          << ", volume " << theOutcome.Volume << ", the kernel's " << (theOutcome.IsSound ? std::to_string (theOutcome.ExactVolume) : "unsound")
;
    return aText.str();
}

} // namespace IFC_GeneratedCutsTestLocal

namespace IFCGC = IFC_GeneratedCutsTestLocal;

namespace IFC_GeneratedCutsTestLocal {

//! Reads the elements theMake makes of the seeds that theVariable (count),
//! theVariable_FIRST and theVariable_DUMP ask for, on several threads for
//! every other seed, as files are read by default; each case must not fail
//! silently (with theIsStrict, not fail at all but for the skins of the
//! openings a hair from the faces), and the counts are printed by kind.
template <typename Make>
void ReadGenerated (const std::string& theVariable, size_t theDefault, const char* theStem, bool theIsStrict, Make theMake)
{
    const size_t aNbCases = EnvNumber (theVariable.c_str(), theDefault);
    const size_t aFirst = EnvNumber ((theVariable + "_FIRST").c_str(), 1);
    const char*  aDump = std::getenv ((theVariable + "_DUMP").c_str());
    std::map<std::string, Counts> aCounts;
    for (size_t aSeed = aFirst; aSeed < aFirst + aNbCases; ++aSeed) {
        const Element anElement = theMake (static_cast<unsigned> (aSeed));
        const Outcome anOutcome = Check (anElement, aSeed % 2 == 1);
        Tally (aCounts, anElement, anOutcome);
        const bool isFailed = theIsStrict ? anOutcome.IsFailed() && !anOutcome.IsInFuzzyBand() : Judge (anOutcome) == Verdict::Silent;
        EXPECT_FALSE (isFailed) << "seed " << aSeed << " (" << anElement.Kind() << "): " << Describe (anOutcome);
        if ((isFailed || Judge (anOutcome) == Verdict::Told) && aDump && *aDump) {
            std::ofstream (std::string (aDump) + "/" + theStem + std::to_string (aSeed) + ".ifc", std::ios::binary) << anOutcome.Text;
        } else if (Judge (anOutcome) == Verdict::Fuzzy && !anOutcome.IsInFuzzyBand() && aDump && *aDump) {
            std::cout << "fuzzy seed " << aSeed << " (" << anElement.Kind() << "): " << Describe (anOutcome) << "\n";
            std::ofstream (std::string (aDump) + "/fuzzy-" + theStem + std::to_string (aSeed) + ".ifc", std::ios::binary) << anOutcome.Text;
        } else if (!anOutcome.IsSound && aDump && *aDump) {
            // Not judged: the kernel failed on the exact cut.
            std::cout << "unjudged seed " << aSeed << " (" << anElement.Kind() << "): " << Describe (anOutcome) << "\n";
            std::ofstream (std::string (aDump) + "/unjudged-" + theStem + std::to_string (aSeed) + ".ifc", std::ios::binary) << anOutcome.Text;
        }
    }
    Print (aCounts);
}

//! The cases theMake makes of theSeeds, each read on one thread and on
//! several: right, but for the skins of the openings a hair from the faces.
template <typename Make>
void ExpectRight (std::initializer_list<unsigned> theSeeds, Make theMake)
{
    for (const unsigned aSeed : theSeeds) {
        const Element anElement = theMake (aSeed);
        for (const bool isConcurrent : { false, true }) {
            const Outcome anOutcome = Check (anElement, isConcurrent);
            ASSERT_TRUE (anOutcome.IsSound) << aSeed;
            EXPECT_TRUE (!anOutcome.IsFailed() || anOutcome.IsInFuzzyBand())
                << "seed " << aSeed << (isConcurrent ? ", several threads" : ", one thread") << ": " << Describe (anOutcome);
        }
    }
}

//! The generated cases of theSeeds, as the cuts test makes them, expected
//! right as ExpectRight above expects them.
void ExpectRight (std::initializer_list<unsigned> theSeeds)
{
    ExpectRight (theSeeds, [] (unsigned theSeed) {
        Generator aGenerator (theSeed);
        Element   anElement = aGenerator.Make();
        aGenerator.AddHairOpening (anElement);
        aGenerator.AddParts (anElement);
        return anElement;
    });
}

//! The case of theSeed with all the generator's draws, as the cuts test
//! reads it.
Element MakeCut (unsigned theSeed)
{
    Generator aGenerator (theSeed);
    Element   anElement = aGenerator.Make();
    aGenerator.AddHairOpening (anElement);
    aGenerator.AddParts (anElement);
    aGenerator.AddBrepRecesses (anElement);
    aGenerator.AddInwardBody (anElement);
    return anElement;
}

} // namespace IFC_GeneratedCutsTestLocal

// Each generated file read through the reader: its one body (or each of
// its parts') passes the kernel's check and holds the exact boolean's
// volume, but for the skins of openings a hair from the faces. The boxes
// taken from the bodies are extrusions or faceted breps, wound as
// exporters wind them; a box body voided by openings may be a faceted brep
// wound inward, read with the healing or without it. The counts are
// printed by kind.
TEST (IFC_GeneratedCuts, BodiesAreValidAndHoldTheExactVolume)
{
    IFCGC::ReadGenerated ("IFC_GENERATED_CUTS", 120, "seed", true, IFCGC::MakeCut);
}

// Concave polygon bodies clipped through a corner of their top and voided,
// and slabs less an arc-profile tool whose edge lies on their end face or
// a hair off it, each read through the reader against the kernel's exact
// boolean: none may be wrong without a word. IFC_GENERATED_SHAPES=<count>,
// IFC_GENERATED_SHAPES_FIRST=<seed> and IFC_GENERATED_SHAPES_DUMP=<folder>
// as for the cuts above.
TEST (IFC_GeneratedCuts, ConcaveBodiesAndArcToolsHoldTheExactVolume)
{
    IFCGC::ReadGenerated ("IFC_GENERATED_SHAPES", 40, "shape", false, [] (unsigned theSeed) {
        IFCGC::ShapeGenerator aGenerator (theSeed);
        IFCGC::Element        anElement = aGenerator.Make();
        aGenerator.Vary (anElement);
        return anElement;
    });
}

// Walls and slabs placed by two or three mapped items of one map (turned,
// mirrored, scaled) under openings through some of the copies, each copy
// cut where it lies; walls and slabs clipped by a plane a few
// microradians off their top, the exact cut checked by hand; and columns
// and rings turned by 2 pi as files write it, a hair short of it, exactly
// or by less, voided across where their ends meet: each read through the
// reader against the kernel's exact boolean, right but for what the fuzzy
// band allows. IFC_GENERATED_PLACED=<count>, IFC_GENERATED_PLACED_FIRST=<seed>
// and IFC_GENERATED_PLACED_DUMP=<folder> as for the cuts above.
TEST (IFC_GeneratedCuts, MappedItemsNearlyParallelClipsAndNearTurnsHoldTheExactVolume)
{
    const auto aMake = [] (unsigned theSeed) {
        if (theSeed % 3 == 2) {
            return IFCGC::TurnGenerator (theSeed).Make();
        }
        IFCGC::Generator aGenerator (theSeed);
        IFCGC::Element   anElement = aGenerator.Make();
        if (theSeed % 3 == 0) {
            aGenerator.AddCopies (anElement);
        } else {
            aGenerator.AddNearlyParallelClip (anElement);
        }
        return anElement;
    };
    IFCGC::ReadGenerated ("IFC_GENERATED_PLACED", 45, "placed", true, aMake);
    // Beyond the default count, cases once wrong, without a word but where
    // told: walls whose clip a few microradians off the top took a fifth
    // of them or more (7, 172), or, its normal down, a ninth or a
    // sixteenth, the cut at the fuzzy value not valid and the finer one
    // widening a corner across the wall (51307, 51775, 52378), or, under
    // openings, the cut at the fuzzy value took nothing and the L opening
    // through the top after it was refused (52354, told); a ring of
    // 6.283185 whose opening across all its width through the slit took
    // nothing (170); and a ring a hair short of a full turn, right, whose
    // exact cut the kernel left without volume (52355). Slabs whose clip a
    // few microradians off the top, over it by less than the fuzzy value at
    // one end, joined the two corners of that end's top edge into one as
    // wide as half the slab, the openings through that end after it left
    // uncut, without a word (64066) or told (68011, 72460, 74515, 78040).
    IFCGC::ExpectRight ({ 7u, 170u, 172u, 51307u, 51775u, 52354u, 52355u, 52378u, 64066u, 68011u, 72460u, 74515u, 78040u }, aMake);
}

// Tools that meet a face of the wall along a line only: an opening whose
// profile has a corner on the wall's end face, a box turned about the
// vertical with an edge in the wall's front face. The kernel's cut leaves
// an internal edge in that face, for which its result was refused: the
// opening was left uncut, the difference's body left out.
TEST (IFC_GeneratedCuts, ToolTouchingAFaceAlongALine)
{
    const auto Opening = [] (const IFCGC::Polygon& theProfile, double theStart, double theDepth) {
        // The profile along the wall and down, from the wall's end, the
        // extrusion across it from theStart before its front face.
        IFCGC::Opening anOpening;
        anOpening.Placement = gp_Ax3 (gp_Pnt (0., -100. - theStart, 0.), gp::DY(), gp::DX());
        anOpening.Profile = theProfile;
        anOpening.IsRectangle = false;
        anOpening.Depth = theDepth;
        return anOpening;
    };
    const IFCGC::Polygon aTrapezoid = { { 0., -1400. }, { 1400., -1400. }, { 1000., -1000. }, { 400., -1000. } };
    const IFCGC::Polygon aTriangle = { { 0., -1400. }, { 800., -1000. }, { 800., -1800. } };
    struct Case
    {
        const char*                                Name;
        std::vector<IFCGC::Opening>                Openings;
        std::vector<IFCGC::Recess>                 Recesses;
    };
    IFCGC::Recess aTurnedBox;
    aTurnedBox.Position = gp_Ax3 (gp_Pnt (700., -100., 1000.), gp::DZ(), gp_Dir (std::cos (0.2), std::sin (0.2), 0.));
    aTurnedBox.Width = 300.;
    aTurnedBox.Height = 150.;
    aTurnedBox.Depth = 900.;
    const Case aCases[] = {
        { "blind trapezoid opening", { Opening (aTrapezoid, 100., 150.) }, {} },
        { "blind triangle opening", { Opening (aTriangle, 100., 150.) }, {} },
        { "trapezoid opening through", { Opening (aTrapezoid, 100., 400.) }, {} },
        { "two blind openings", { Opening (aTrapezoid, 100., 150.), Opening (aTriangle, 0., 60.) }, {} },
        { "turned box taken away", {}, { aTurnedBox } },
    };
    for (const Case& aCase : aCases) {
        for (const bool isMetres : { false, true }) {
            IFCGC::Element aWall;
            aWall.SizeX = 2000.;
            aWall.SizeY = 200.;
            aWall.SizeZ = 2000.;
            aWall.InMetres = isMetres;
            aWall.Openings = aCase.Openings;
            aWall.Recesses = aCase.Recesses;
            const IFCGC::Outcome anOutcome = IFCGC::Check (aWall, false);
            EXPECT_TRUE (anOutcome.IsSound) << aCase.Name;
            EXPECT_FALSE (anOutcome.IsFailed()) << aCase.Name << (isMetres ? ", m" : ", mm") << ": " << IFCGC::Describe (anOutcome);
        }
    }
}

// A wall clipped by a bounded half space, less a box turned about the
// vertical whose edge lies in the wall's front face, and an opening flush
// with that face across the box's edge (a generated case). The kernel
// answers the opening's cut with the body as it was, valid, and a warning
// only: taken as it is, the opening would silently not be cut. It is told.
TEST (IFC_GeneratedCuts, CutThatTakesNothingIsTold)
{
    const IFCGC::Element       anElement = IFCGC::Generator (1122u).Make();
    VeltoTest::LogCapture      anErrors (velto::Base_Logger::ERROR);
    const IFCGC::Outcome       anOutcome = IFCGC::Check (anElement, false);
    ASSERT_TRUE (anOutcome.IsRead);
    ASSERT_TRUE (anOutcome.IsSound);
    if (!anOutcome.IsRightVolume()) {
        EXPECT_GE (anErrors.Count ("the cut took nothing from the body, though the tool reaches into it"), 1u)
            << IFCGC::Describe (anOutcome) << "\n" << anErrors.All();
    }
}

// A wall clipped by bounded half spaces, less a box turned about the
// vertical whose edge lies in the wall's front face, and openings flush
// with that face, one across the box's edge (a generated case). The box's
// cut leaves the wall pinched along that edge; with the trace of the pinch
// dropped from the front face, the opening's cut warned and took 49.4
// litres of the 68.7 it should, read as a sound body; with a second such
// opening, the one cut of both did the same. It takes them all.
TEST (IFC_GeneratedCuts, CutAcrossAPinchTakesAllItShould)
{
    const IFCGC::Element anElement = IFCGC::Generator (1893u).Make();
    // A second opening flush with the face across the pinch, above the
    // first: the two cut in one operation.
    IFCGC::Element aTwice = anElement;
    IFCGC::Opening anAbove = aTwice.Openings.back();
    anAbove.IsRectangle = false;
    anAbove.Profile = IFCGC::Rectangle (300., 2500., 700., 2900.);
    aTwice.Openings.push_back (anAbove);
    const struct
    {
        const char*           Name;
        const IFCGC::Element& Element;
    } THE_CASES[] = { { "as generated", anElement }, { "two openings across the pinch", aTwice } };
    for (const auto& aCase : THE_CASES) {
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        for (const bool isConcurrent : { false, true }) {
            const IFCGC::Outcome anOutcome = IFCGC::Check (aCase.Element, isConcurrent);
            ASSERT_TRUE (anOutcome.IsSound) << aCase.Name;
            EXPECT_FALSE (anOutcome.IsFailed()) << aCase.Name << ": " << IFCGC::Describe (anOutcome) << "\n" << anErrors.All();
        }
        EXPECT_EQ (anErrors.Count ("IFC: BOP failed"), 0u) << aCase.Name << ": " << anErrors.All();
    }
}

// Two openings overlapping, each end a hair past or short of the wall's
// faces: a slab 2,454.53 deep with two boxes along its depth, one from
// 0.01 outside its face to 0.01 past the other, the other 0.01 (or 0.0001)
// short of both; and a generated wall (seed 297) with two L-shaped
// openings, one from 0.0001 inside a face to 0.01 past the other, the
// other from 0.01 outside to 0.0001 short. The kernel's cut of the L's at
// once kept what the second holds as a solid of its own, valid and without
// a warning (0.672 m3 where the exact cut leaves 0.557): it is refused and
// the two cut one by one. So too two generated slabs whose openings the
// kernel cut at once with a warning: of one (seed 2993) it left a sliver
// of 580 mm3 for 3.54 m3, of the other (seed 4615) it took 15 cm3 where
// the openings hold 0.29 m3.
TEST (IFC_GeneratedCuts, OverlappingOpeningsAHairPastAndShort)
{
    const auto Opening = [] (double theX, double theY, double theWidth, double theHeight, double theBefore, double theDepth) {
        IFCGC::Opening anOpening;
        anOpening.Placement = gp_Ax3 (gp_Pnt (0., 0., -theBefore), gp::DZ(), gp::DX());
        anOpening.Profile = IFCGC::Rectangle (theX, theY, theX + theWidth, theY + theHeight);
        anOpening.IsRectangle = false;
        anOpening.Depth = theDepth;
        anOpening.Before = theBefore;
        anOpening.Kind = "hair";
        return anOpening;
    };
    const double H = 2454.53;
    std::vector<std::pair<std::string, IFCGC::Element>> aCases;
    for (const double aShort : { 0.01, 0.0001 }) {
        for (const bool isMetres : { false, true }) {
            IFCGC::Element aSlab;
            aSlab.IsSlab = true;
            aSlab.SizeX = 2000.;
            aSlab.SizeY = 1500.;
            aSlab.SizeZ = H;
            aSlab.InMetres = isMetres;
            aSlab.Openings = { Opening (300., -400., 600., 500., 0.01, H + 0.02), Opening (600., -200., 700., 600., -aShort, H - 2. * aShort) };
            aCases.emplace_back ("slab, 0.01 past, " + std::to_string (aShort) + " short" + (isMetres ? ", m" : ", mm"), aSlab);
        }
    }
    for (const unsigned aSeed : { 297u, 2993u, 4615u }) {
        IFCGC::Generator aGenerator (aSeed);
        IFCGC::Element   anElement = aGenerator.Make();
        aGenerator.AddHairOpening (anElement);
        aCases.emplace_back ("generated, seed " + std::to_string (aSeed), anElement);
    }
    for (const auto& aCase : aCases) {
        for (const bool isConcurrent : { false, true }) {
            const IFCGC::Outcome anOutcome = IFCGC::Check (aCase.second, isConcurrent);
            ASSERT_TRUE (anOutcome.IsSound) << aCase.first;
            EXPECT_TRUE (!anOutcome.IsFailed() || anOutcome.IsInFuzzyBand()) << aCase.first << ": " << IFCGC::Describe (anOutcome);
        }
    }
}

// Walls and slabs of layer parts, voided by the element's openings, two of
// them overlapping, each end a hair from the faces (generated cases). Of a
// wall of three layers (seed 1775), the kernel's cut of the two at once
// from its back layer warned and took nothing, which was taken: the tool's
// centre, where its reach into the body was looked for, lies in another
// layer. Of a slab of two (seed 1589), the cut of one of them with another
// opening, after the first was cut, kept what it holds, joined to the
// body, with no warning. Each part holds the exact cut's volume.
TEST (IFC_GeneratedCuts, EachPartIsCutByEveryOpening)
{
    for (const unsigned aSeed : { 1589u, 1775u }) {
        IFCGC::Generator aGenerator (aSeed);
        IFCGC::Element   anElement = aGenerator.Make();
        aGenerator.AddHairOpening (anElement);
        aGenerator.AddParts (anElement);
        ASSERT_FALSE (anElement.Layers.empty()) << aSeed;
    }
    IFCGC::ExpectRight ({ 1589u, 1775u });
}

// Generated cases that were wrong without a word, each read on one thread
// and on several. Seed 3836: a slab's blind opening 0.0001 short of its
// top and 0.01 of its bottom, across a through one, 0.01 short of the top
// and past the bottom; the kernel's fuzzy cut of the blind one after the
// through one was cut moved the corners where the two meet halfway between
// the faces it joined, valid and without a warning, and took 16.7 cm3 of
// what the exact cut leaves. Seed 3562, a wall of parts with hair openings
// whose part failed the kernel's check, is right on this code as it was.
// Seeds 118 and 250, of all the draws: a slab and a wall written as faceted
// breps wound inward, read without the healing, were left inside out and
// uncut by their openings (-5.37 m3 for 4.36, -1.61 for 1.57), told only
// as not cut. Seed 87209: a slab less a box turned with an edge in its side
// face, then less a faceted recess; the kernel's second cut left the box's
// void a solid of its own beside the slab unvoided, and the box was counted
// twice over (+27 dm3). Seed 85753: a clipped wall whose window was cut,
// then an opening through it a hair past both faces: the exact cut, asked
// first for the hair, took nothing and added a skin (+4.36 dm3 in all).
// Seed 57902: a wall's part clipped and less two faceted breps, then less
// openings, two a hair off its face: the exact cut of three of them at
// once dropped, with a warning only, the piece the openings before had cut
// loose at its top (-13.4 dm3), while the tools parted another, so the
// count of solids stayed the body's. Seed 102399: a wall clipped, less a
// box and openings, two of them overlapping a hair from its faces: the
// kernel's cut of one of those, after the others were cut, took next to
// nothing of the 7.25 dm3 it holds, valid and without a warning.
TEST (IFC_GeneratedCuts, FixedSeeds)
{
    IFCGC::ExpectRight ({ 3562u, 3836u });
    IFCGC::ExpectRight ({ 118u, 250u, 57902u, 85753u, 87209u, 102399u }, IFCGC::MakeCut);
}

// A slab less two faceted boxes, one a notch through its side, and less
// openings: a blind one a hair short of both faces, and one beside it a
// hair past both, reaching into the notch (seed 101394). After the others
// were cut, the kernel's cuts of the second, exact and with a tenth of
// the fuzzy value, took next to nothing of the 83 dm3 it holds, and the
// one at the fuzzy value kept its faces inside the notch and the blind
// opening, taking 19 dm3 more than it holds; each valid and without a
// warning. None is taken: the opening is told, not silently wrong.
TEST (IFC_GeneratedCuts, CutThatLeavesFacesInAVoidIsTold)
{
    const IFCGC::Element anElement = IFCGC::MakeCut (101394u);
    for (const bool isConcurrent : { false, true }) {
        VeltoTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        const IFCGC::Outcome  anOutcome = IFCGC::Check (anElement, isConcurrent);
        ASSERT_TRUE (anOutcome.IsRead);
        ASSERT_TRUE (anOutcome.IsSound);
        if (anOutcome.IsFailed() && !anOutcome.IsInFuzzyBand()) {
            EXPECT_GE (anErrors.Count ("IFC: BOP failed: the cut left faces of the tool where the body holds no material"), 1u)
                << (isConcurrent ? "several threads: " : "one thread: ") << IFCGC::Describe (anOutcome) << "\n" << anErrors.All();
        }
    }
}

// A slab less an arc-profile tool swept across it as the slab is, made as
// the slab's end face less the tool's section swept, against the kernel's
// solid cut of the same operands with the reader's fuzzy value: the same
// solid, in volume and in the area of each face. Over the generator's
// tools (the edge on the slab's end face, a thousandth of a millimetre off
// it or farther; 10 to 100 past the slab's faces), each changed: flush
// with both faces, short of one, tilted, swept along another direction;
// each where it is drawn, placed by locations as the reader places its
// items, and a kilometre out. Those that do not reach through along the
// slab's own depth are left to the solid cut. A band across the slab's
// middle leaves two solids.
TEST (IFC_GeneratedCuts, SweptArcToolIsTheSolidCut)
{
    const double THE_RELATIVE = 1e-9;
    const auto   Compare = [&] (const TopoDS_Shape& theSlab, const TopoDS_Shape& theTool, bool theIsSwept, const std::string& theName) {
        TopoDS_Shape aSwept;
        const bool   isSwept = velto::internal::IFCGTopo_PrismCut::Cut (theSlab, theTool, aSwept);
        ASSERT_EQ (isSwept, theIsSwept) << theName;
        if (!isSwept) {
            return;
        }
        TopTools_ListOfShape anArguments, aTools;
        anArguments.Append (theSlab);
        aTools.Append (theTool);
        BRepAlgoAPI_Cut aCut;
        aCut.SetArguments (anArguments);
        aCut.SetTools (aTools);
        aCut.SetFuzzyValue (0.01);
        aCut.SetNonDestructive (true);
        aCut.Build();
        ASSERT_TRUE (aCut.IsDone()) << theName;
        EXPECT_TRUE (BRepCheck_Analyzer (aSwept).IsValid()) << theName;
        const double aVolume = IFCGC::Volume (aCut.Shape());
        EXPECT_NEAR (IFCGC::Volume (aSwept), aVolume, THE_RELATIVE * aVolume) << theName;
        int aSolids[2] = { 0, 0 };
        // Face by face, by area: the same faces, bounded alike.
        std::vector<double> anAreas[2];
        double              aTotal = 0.;
        for (int i = 0; i < 2; ++i) {
            const TopoDS_Shape& aShape = i == 0 ? aSwept : aCut.Shape();
            for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                GProp_GProps aProps;
                BRepGProp::SurfaceProperties (aFaces.Current(), aProps);
                anAreas[i].push_back (aProps.Mass());
                aTotal += i == 1 ? aProps.Mass() : 0.;
            }
            std::sort (anAreas[i].begin(), anAreas[i].end());
            for (TopExp_Explorer aPieces (aShape, TopAbs_SOLID); aPieces.More(); aPieces.Next()) {
                ++aSolids[i];
            }
        }
        EXPECT_EQ (aSolids[0], aSolids[1]) << theName;
        ASSERT_EQ (anAreas[0].size(), anAreas[1].size()) << theName;
        for (size_t i = 0; i < anAreas[0].size(); ++i) {
            EXPECT_NEAR (anAreas[0][i], anAreas[1][i], THE_RELATIVE * aTotal) << theName << ", face " << i;
        }
    };
    struct Case
    {
        const char*                                  Name;
        bool                                         IsSwept; //!< whether the face cut is made, not the solid cut
        std::function<void (IFCGC::Recess&, double)> Change;
    };
    const Case aCases[] = {
        { "as drawn, past both faces", true, [] (IFCGC::Recess&, double) {} },
        { "flush with both faces", true,
          [] (IFCGC::Recess& theTool, double T) {
              theTool.Position.SetLocation (gp_Pnt (0., -0.5 * T, 0.));
              theTool.Depth = T;
          } },
        { "short of the far face by a hair", false,
          [] (IFCGC::Recess& theTool, double T) { theTool.Depth = 0.5 * T - theTool.Position.Location().Y() - 0.005; } },
        { "short of the near face", false,
          [] (IFCGC::Recess& theTool, double T) {
              theTool.Position.SetLocation (gp_Pnt (0., -0.5 * T + 1., 0.));
              theTool.Depth = T;
          } },
        { "tilted about the slab's length", false,
          [] (IFCGC::Recess& theTool, double) { theTool.Position.Rotate (gp_Ax1 (theTool.Position.Location(), gp::DX()), 1e-3); } },
        { "swept askew in the slab's plane", false,
          [] (IFCGC::Recess& theTool, double) { theTool.Position.Rotate (gp_Ax1 (theTool.Position.Location(), gp::DZ()), 0.3); } },
        { "swept along the slab's length", false,
          [] (IFCGC::Recess& theTool, double) { theTool.Position = gp_Ax3 (theTool.Position.Location(), gp::DX(), gp::DY()); } },
    };
    int aNbHairs = 0;
    for (unsigned aSeed = 1; aSeed <= 60; ++aSeed) {
        const IFCGC::Element anElement = IFCGC::ShapeGenerator (aSeed).Make();
        if (anElement.Recesses.empty()) {
            continue;
        }
        const double       T = anElement.SizeY;
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (0., -0.5 * T, 0.), gp_Pnt (anElement.SizeX, 0.5 * T, anElement.SizeZ)).Shape();
        const double       aHair = std::abs (-anElement.Recesses.front().Corners.front().Y() - anElement.SizeZ);
        aNbHairs += aHair > 0. && aHair <= 0.001 ? 1 : 0;
        gp_Trsf aPlacement, aFar;
        aPlacement.SetTransformation (anElement.Placement, gp_Ax3());
        aFar.SetTranslation (gp_Vec (4e5, 7e5, 2e3));
        const struct
        {
            const char*     Name;
            TopLoc_Location Where;
        } aPlaces[] = { { "", TopLoc_Location() },
                        { ", placed", TopLoc_Location (aPlacement.Inverted()) },
                        { ", a kilometre out", TopLoc_Location (aFar * aPlacement.Inverted()) } };
        for (const Case& aCase : aCases) {
            IFCGC::Recess aRecess = anElement.Recesses.front();
            aCase.Change (aRecess, T);
            gp_Trsf aTrsf;
            aTrsf.SetTransformation (aRecess.Position, gp_Ax3());
            for (const auto& aPlace : aPlaces) {
                const std::string aName = std::string (aCase.Name) + aPlace.Name + ", shape " + std::to_string (aSeed);
                const TopoDS_Shape aTool = aPlace.Where.IsIdentity() ? BRepBuilderAPI_Transform (IFCGC::ArcPrism (aRecess), aTrsf, true).Shape()
                                                                     : IFCGC::ArcPrism (aRecess).Moved (aPlace.Where * TopLoc_Location (aTrsf));
                Compare (aBox.Moved (aPlace.Where), aTool, aCase.IsSwept, aName);
            }
        }
    }
    // The tools a hair off the end face, the case Tekla writes, are among them.
    EXPECT_GT (aNbHairs, 0);
    const TopoDS_Shape aSlab = BRepPrimAPI_MakeBox (gp_Pnt (0., -150., 0.), gp_Pnt (3600., 150., 4900.)).Shape();
    Compare (aSlab, BRepPrimAPI_MakeBox (gp_Pnt (-100., -200., 2000.), gp_Pnt (3700., 200., 2500.)).Shape(), true, "band across the middle");
    // A box tool is a prism along each of its axes, and its first face is
    // square to the slab's length, along which a window does not reach
    // through: the slab's depth, along which it does, is found after it.
    // A pocket reaches through along none of them.
    gp_Trsf aFar;
    aFar.SetTranslation (gp_Vec (4e5, 7e5, 2e3));
    for (const TopLoc_Location& aWhere : { TopLoc_Location(), TopLoc_Location (aFar) }) {
        const std::string aPlace = aWhere.IsIdentity() ? "" : ", a kilometre out";
        Compare (aSlab.Moved (aWhere), BRepPrimAPI_MakeBox (gp_Pnt (1000., -200., 1000.), gp_Pnt (2000., 200., 2000.)).Shape().Moved (aWhere), true,
                 "window through the depth" + aPlace);
        Compare (aSlab.Moved (aWhere), BRepPrimAPI_MakeBox (gp_Pnt (1000., 0., 1000.), gp_Pnt (2000., 200., 2000.)).Shape().Moved (aWhere), false,
                 "pocket" + aPlace);
    }
}

// Star-shaped bodies clipped twice, each plane through a corner of the top
// and the edge to the next corner, its location and normal rounded as
// exporters write them: the first clip leaves a skin thinner than the
// fuzzy value along an edge, or the second takes all but such a skin. Each
// cut was refused, the classifier putting a corner deep inside the tool on
// that skin or inside an empty result, or the fuzzy cut took nothing, and
// the body was kept unclipped with a warning.
TEST (IFC_GeneratedCuts, ConcaveBodiesClippedByRoundedPlanesThroughAnEdge)
{
    IFCGC::ExpectRight ({ 212u, 423u, 668u, 1452u, 2244u }, [] (unsigned theSeed) {
        IFCGC::ShapeGenerator aGenerator (theSeed);
        IFCGC::Element        anElement = aGenerator.Make();
        aGenerator.Vary (anElement);
        return anElement;
    });
}
