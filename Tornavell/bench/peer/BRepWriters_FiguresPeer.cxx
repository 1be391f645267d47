// The kernel's figures of B-rep files, for bench/corpus_check.py: for each
// STEP, IGES or .brep file given, one JSON line. STEP and IGES are read
// through XCAF (names, colours and, for STEP, the validation properties the
// file states), .brep by BRepTools. Volumes and areas are integrated
// adaptively to a relative 1e-9 (the fixed Gauss order is off by up to 2e-3
// on rational B-spline faces); faces on surfaces of linear extrusion (also
// offset or trimmed) by their boundary, since the kernel's integration is off
// by percents on them at any precision.
//
//   {"path":..., "read":true, "solids":n, "shells":n, "faces":n,
//    "edges":n, "free_edges":n, "area":a, "volume":v, "volumes":[signed, per solid],
//    "solid_figures":[{"volume":v, "area":a, "faces":n, "box":[...]}, per solid],
//    "box":[xmin,ymin,zmin,xmax,ymax,zmax], "names":[...], "colours":[...],
//    "validation":[{"name":..., "volume":v, "area":a, "centroid":[x,y,z],
//                   "kernel_volume":v, "kernel_area":a}],
//    "labels":{"products":[...], "instances":[...], "subshapes":[...],
//              "layers":[...], "product_colours":[...],
//              "instance_colours":[...], "subshape_colours":[...]},
//    "occurrences":[[id, name, description or null], ...],
//    "tree":[{"name":..., "parent":i, "volume":v, "area":a}, ...], "valid":b}
//   {"path":..., "read":false}
//
// "labels" is what XCAF puts on its labels, level by level, each name and
// colour once per label that carries it (colours as #RRGGBB, the surface
// colour before the generic one before the curve one): products are the
// shapes of the shape tool (assemblies and parts), instances their
// components, subshapes the labels below a shape. XCAF's own names (the
// shape type, "ASSEMBLY") are off, so that every name there is one the file
// gives; STEP's names of representation items (faces, solids) are read with
// --item-names. "occurrences"
// are the id, name and description of each NEXT_ASSEMBLY_USAGE_OCCURRENCE
// of a STEP file as the kernel parses them, for the check's naming rules.
//
// "valid" (BRepCheck_Analyzer of the whole) only with --check, since it is
// slow on large files. "tree" only with --tree: each named component of a
// STEP or IGES file's assemblies, with the volume and area of all it holds
// and the index in "tree" of the nearest named component above it (-1 for
// none): the check's figures per IFC product, read from our STEP output.
// "solid_figures" are each solid's signed volume, area, faces and box, in
// the order of "volumes": the check's round trips match the solids of a
// read-back to the source's by where they stand, so that two solids off
// by as much the other way do not pass as a total that agrees.
// Lengths are millimetres, as the converter writes them.

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeReal.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string BRepWriters_FiguresPeer_Quote (const std::string& theText)
{
    std::string aResult = "\"";
    for (const unsigned char aChar : theText) {
        if (aChar == '"' || aChar == '\\') {
            aResult += '\\';
            aResult += static_cast<char> (aChar);
        } else if (aChar < 0x20) {
            char aBuffer[8];
            std::snprintf (aBuffer, sizeof (aBuffer), "\\u%04x", aChar);
            aResult += aBuffer;
        } else {
            aResult += static_cast<char> (aChar);
        }
    }
    return aResult + "\"";
}

std::string BRepWriters_FiguresPeer_Number (const double theValue)
{
    char aBuffer[32];
    std::snprintf (aBuffer, sizeof (aBuffer), "%.17g", theValue);
    // JSON has no infinities nor NaN.
    return std::strpbrk (aBuffer, "ni") != nullptr ? std::string ("null") : std::string (aBuffer);
}

std::string BRepWriters_FiguresPeer_List (const std::vector<std::string>& theItems)
{
    std::string aResult = "[";
    for (size_t i = 0; i < theItems.size(); ++i) {
        aResult += (i > 0 ? "," : "") + theItems[i];
    }
    return aResult + "]";
}

std::string BRepWriters_FiguresPeer_Utf8 (const TCollection_ExtendedString& theText)
{
    std::string         aResult (theText.LengthOfCString(), '\0');
    Standard_PCharacter aBuffer = &aResult[0];
    theText.ToUTF8CString (aBuffer);
    aResult.resize (std::strlen (aResult.c_str()));
    return aResult;
}

std::string BRepWriters_FiguresPeer_Name (const TDF_Label& theLabel)
{
    Handle (TDataStd_Name) aName;
    return theLabel.FindAttribute (TDataStd_Name::GetID(), aName) ? BRepWriters_FiguresPeer_Utf8 (aName->Get())
                                                                  : std::string();
}

//! What XCAF reads: the document's shape, its names, colours and stated
//! validation properties.
struct BRepWriters_FiguresPeer_Document
{
    TopoDS_Shape             Shape;
    std::set<std::string>    Names;
    std::set<std::string>    Colours;
    std::vector<std::string> Validation;
    //! Per level ("products", "instances", "subshapes", "layers",
    //! "product_colours", ...), one item per label that carries it.
    std::map<std::string, std::vector<std::string> > Labels;
    std::vector<std::string>                         Occurrences;
    bool                                             WantTree = false;
    std::vector<std::string>                         Tree;
};

const char* const BRepWriters_FiguresPeer_Levels[] = {"products",        "instances",        "subshapes", "layers",
                                                      "product_colours", "instance_colours", "subshape_colours"};

std::string BRepWriters_FiguresPeer_Text (const Handle (TCollection_HAsciiString)& theText)
{
    return theText.IsNull() ? std::string() : std::string (theText->ToCString());
}

//! The label's own colour: surface, else generic, else curve.
bool BRepWriters_FiguresPeer_Colour (const Handle (XCAFDoc_ColorTool)& theColours, const TDF_Label& theLabel,
                                     std::string& theHex)
{
    for (const XCAFDoc_ColorType aType : {XCAFDoc_ColorSurf, XCAFDoc_ColorGen, XCAFDoc_ColorCurv}) {
        Quantity_Color aColour;
        if (theColours->GetColor (theLabel, aType, aColour)) {
            theHex = Quantity_Color::ColorToHex (aColour).ToCString();
            return true;
        }
    }
    return false;
}

//! Area (0) and volume (1) integrands or integrals, side by side.
typedef std::array<double, 2> BRepWriters_FiguresPeer_Pair;

//! The integral of theFunction over [theFirst, theLast] by adaptive
//! Gauss-Kronrod (7 and 15 points), each component to theTolerance.
BRepWriters_FiguresPeer_Pair BRepWriters_FiguresPeer_Integral (
    const std::function<BRepWriters_FiguresPeer_Pair (double)>& theFunction, const double theFirst,
    const double theLast, const BRepWriters_FiguresPeer_Pair& theTolerance, const int theDepth = 0)
{
    static const double aNodes[8] = {0.991455371120812639, 0.949107912342758525, 0.864864423359769073,
                                     0.741531185599394440, 0.586087235467691130, 0.405845151377397167,
                                     0.207784955007898468, 0.};
    static const double aKronrod[8] = {0.022935322010529225, 0.063092092629978553, 0.104790010322250184,
                                       0.140653259715525919, 0.169004726639267903, 0.190350578064785410,
                                       0.204432940075298892, 0.209482141084727828};
    static const double aGauss[4] = {0.129484966168869693, 0.279705391489276668, 0.381830050505118945,
                                     0.417959183673469388};
    const double aMid = 0.5 * (theFirst + theLast), aHalf = 0.5 * (theLast - theFirst);
    BRepWriters_FiguresPeer_Pair aK = {0., 0.}, aG = {0., 0.};
    for (int i = 0; i < 8; ++i) {
        const BRepWriters_FiguresPeer_Pair aLeft = theFunction (aMid - aHalf * aNodes[i]);
        const BRepWriters_FiguresPeer_Pair aRight =
            i < 7 ? theFunction (aMid + aHalf * aNodes[i]) : BRepWriters_FiguresPeer_Pair {0., 0.};
        for (int c = 0; c < 2; ++c) {
            aK[c] += aKronrod[i] * (aLeft[c] + aRight[c]);
            if (i % 2 == 1) {
                aG[c] += aGauss[i / 2] * (aLeft[c] + aRight[c]);
            }
        }
    }
    bool isFine = true;
    for (int c = 0; c < 2; ++c) {
        aK[c] *= aHalf;
        aG[c] *= aHalf;
        isFine = isFine && !(std::abs (aK[c] - aG[c]) > theTolerance[c]);
    }
    if (isFine || theDepth >= 30) {
        return aK;
    }
    const BRepWriters_FiguresPeer_Pair aHalfTolerance = {0.5 * theTolerance[0], 0.5 * theTolerance[1]};
    const BRepWriters_FiguresPeer_Pair aLeft =
        BRepWriters_FiguresPeer_Integral (theFunction, theFirst, aMid, aHalfTolerance, theDepth + 1);
    const BRepWriters_FiguresPeer_Pair aRight =
        BRepWriters_FiguresPeer_Integral (theFunction, aMid, theLast, aHalfTolerance, theDepth + 1);
    return {aLeft[0] + aRight[0], aLeft[1] + aRight[1]};
}

//! Whether theSurface is a surface of linear extrusion, or an offset or a
//! trim of one: S(u, v) = C(u) + v D, so that S_u does not depend on v and
//! S_v is D.
bool BRepWriters_FiguresPeer_IsExtrusion (Handle (Geom_Surface) theSurface)
{
    for (int aDepth = 0; aDepth < 16 && !theSurface.IsNull(); ++aDepth) {
        if (theSurface->IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
            return true;
        }
        if (const Handle (Geom_RectangularTrimmedSurface) aTrim =
                Handle (Geom_RectangularTrimmedSurface)::DownCast (theSurface)) {
            theSurface = aTrim->BasisSurface();
        } else if (const Handle (Geom_OffsetSurface) anOffset = Handle (Geom_OffsetSurface)::DownCast (theSurface)) {
            theSurface = anOffset->BasisSurface();
        } else {
            return false;
        }
    }
    return false;
}

//! The area and volume (relative to the origin, the face's orientation taken
//! in) of a face on a surface of linear extrusion. Both integrands,
//! |S_u x S_v| and S . (S_u x S_v) / 3, depend on u alone there, so their
//! integrals over the face's domain are the integrals of their primitives in
//! u along its boundary, dv (Green). False where the face has an edge
//! without a curve on it, or no domain.
bool BRepWriters_FiguresPeer_ExtrusionFigures (const TopoDS_Face& theFace, double& theArea, double& theVolume)
{
    const TopoDS_Face          aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (aForward);
    double                     aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    BRepTools::UVBounds (aForward, aUMin, aUMax, aVMin, aVMax);
    if (aSurface.IsNull() || !(aUMax > aUMin) || !std::isfinite (aUMax - aUMin) || !std::isfinite (aVMin)) {
        return false;
    }
    const auto anIntegrand = [&] (const double theU) {
        gp_Pnt aPoint;
        gp_Vec aDU, aDV;
        aSurface->D1 (theU, aVMin, aPoint, aDU, aDV);
        const gp_XYZ aNormal = aDU.XYZ().Crossed (aDV.XYZ());
        return BRepWriters_FiguresPeer_Pair {aNormal.Modulus(), aPoint.XYZ().Dot (aNormal) / 3.};
    };
    // The primitives from aUMin, tabulated at the ends of the surface's
    // smooth spans in u (cut into at least 16 in all).
    std::vector<double>  aBreaks = {aUMin};
    GeomAdaptor_Surface  anAdaptor (aSurface);
    const int            aNbIntervals = anAdaptor.NbUIntervals (GeomAbs_C2);
    TColStd_Array1OfReal anIntervals (1, aNbIntervals + 1);
    anAdaptor.UIntervals (anIntervals, GeomAbs_C2);
    for (int i = anIntervals.Lower(); i <= anIntervals.Upper(); ++i) {
        if (anIntervals (i) > aUMin && anIntervals (i) < aUMax) {
            aBreaks.push_back (anIntervals (i));
        }
    }
    aBreaks.push_back (aUMax);
    std::sort (aBreaks.begin(), aBreaks.end());
    const double aMinSpan = (aUMax - aUMin) / 16.;
    std::vector<double> aNodes;
    for (size_t i = 0; i + 1 < aBreaks.size(); ++i) {
        const int aNbCuts = std::max (1, static_cast<int> (std::ceil ((aBreaks[i + 1] - aBreaks[i]) / aMinSpan)));
        for (int k = 0; k < aNbCuts; ++k) {
            aNodes.push_back (aBreaks[i] + (aBreaks[i + 1] - aBreaks[i]) * k / aNbCuts);
        }
    }
    aNodes.push_back (aUMax);
    // A scale of both integrals, for absolute tolerances far below their
    // relative 1e-9.
    BRepWriters_FiguresPeer_Pair aScale = {0., 0.};
    for (size_t i = 0; i + 1 < aNodes.size(); ++i) {
        const double aU    = 0.5 * (aNodes[i] + aNodes[i + 1]);
        const auto   aPair = anIntegrand (aU);
        const gp_Pnt aPoint = aSurface->Value (aU, aVMin);
        aScale[0] += aPair[0] * (aNodes[i + 1] - aNodes[i]);
        aScale[1] += aPair[0] * (aNodes[i + 1] - aNodes[i]) * (aPoint.XYZ().Modulus() + (aVMax - aVMin)) / 3.;
    }
    const BRepWriters_FiguresPeer_Pair aTolerance = {1e-14 * aScale[0] + 1e-300, 1e-14 * aScale[1] + 1e-300};
    std::vector<BRepWriters_FiguresPeer_Pair> aTable (aNodes.size(), BRepWriters_FiguresPeer_Pair {0., 0.});
    for (size_t i = 0; i + 1 < aNodes.size(); ++i) {
        const auto aPiece = BRepWriters_FiguresPeer_Integral (anIntegrand, aNodes[i], aNodes[i + 1], aTolerance);
        aTable[i + 1]     = {aTable[i][0] + aPiece[0], aTable[i][1] + aPiece[1]};
    }
    const auto aPrimitive = [&] (const double theU) {
        const size_t k = static_cast<size_t> (
            std::max<std::ptrdiff_t> (0, std::min<std::ptrdiff_t> (static_cast<std::ptrdiff_t> (aNodes.size()) - 2,
                                                                     std::upper_bound (aNodes.begin(), aNodes.end(), theU)
                                                                         - aNodes.begin() - 1)));
        const auto aRest = BRepWriters_FiguresPeer_Integral (anIntegrand, aNodes[k], theU, aTolerance);
        return BRepWriters_FiguresPeer_Pair {aTable[k][0] + aRest[0], aTable[k][1] + aRest[1]};
    };
    const BRepWriters_FiguresPeer_Pair aLoopTolerance = {aTolerance[0] * (aVMax - aVMin + 1.),
                                                         aTolerance[1] * (aVMax - aVMin + 1.)};
    BRepWriters_FiguresPeer_Pair aSum = {0., 0.};
    for (TopExp_Explorer anExp (aForward, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&         anEdge = TopoDS::Edge (anExp.Current());
        double                     aFirst = 0., aLast = 0.;
        const Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdge, aForward, aFirst, aLast);
        if (aCurve.IsNull() || !(aLast > aFirst) || !std::isfinite (aLast - aFirst)) {
            return false;
        }
        Geom2dAdaptor_Curve  aCurveAdaptor (aCurve, aFirst, aLast);
        const int            aNbPieces = aCurveAdaptor.NbIntervals (GeomAbs_C2);
        TColStd_Array1OfReal aPieces (1, aNbPieces + 1);
        aCurveAdaptor.Intervals (aPieces, GeomAbs_C2);
        const double aSign = anEdge.Orientation() == TopAbs_REVERSED ? -1. : 1.;
        for (int i = aPieces.Lower(); i < aPieces.Upper(); ++i) {
            const auto aPiece = BRepWriters_FiguresPeer_Integral (
                [&] (const double theT) {
                    gp_Pnt2d aPoint;
                    gp_Vec2d aTangent;
                    aCurve->D1 (theT, aPoint, aTangent);
                    if (aTangent.Y() == 0.) {
                        return BRepWriters_FiguresPeer_Pair {0., 0.};
                    }
                    const auto aPair = aPrimitive (aPoint.X());
                    return BRepWriters_FiguresPeer_Pair {aPair[0] * aTangent.Y(), aPair[1] * aTangent.Y()};
                },
                std::max (aFirst, aPieces (i)), std::min (aLast, aPieces (i + 1)), aLoopTolerance);
            aSum[0] += aSign * aPiece[0];
            aSum[1] += aSign * aPiece[1];
        }
    }
    theArea   = aSum[0];
    theVolume = theFace.Orientation() == TopAbs_REVERSED ? -aSum[1] : aSum[1];
    return std::isfinite (theArea) && std::isfinite (theVolume);
}

bool BRepWriters_FiguresPeer_OnExtrusion (const TopoDS_Face& theFace, double& theArea, double& theVolume)
{
    return BRepWriters_FiguresPeer_IsExtrusion (BRep_Tool::Surface (theFace))
        && BRepWriters_FiguresPeer_ExtrusionFigures (theFace, theArea, theVolume);
}

double BRepWriters_FiguresPeer_FaceArea (const TopoDS_Face& theFace)
{
    double anArea = 0., aVolume = 0.;
    if (BRepWriters_FiguresPeer_OnExtrusion (theFace, anArea, aVolume)) {
        return anArea;
    }
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theFace, aProps, 1e-9);
    return aProps.Mass();
}

//! The solid's signed volume. Where it has faces on surfaces of linear
//! extrusion, those by their boundary and the others by the kernel's
//! integration, face by face, all about the origin: the kernel's own sum takes
//! them about a point of its own, which its figures of single faces do not
//! tell.
double BRepWriters_FiguresPeer_SolidVolume (const TopoDS_Shape& theSolid)
{
    bool hasExtrusion = false;
    for (TopExp_Explorer anExp (theSolid, TopAbs_FACE); anExp.More() && !hasExtrusion; anExp.Next()) {
        hasExtrusion = BRepWriters_FiguresPeer_IsExtrusion (BRep_Tool::Surface (TopoDS::Face (anExp.Current())));
    }
    if (!hasExtrusion) {
        // Solids without such faces exactly as before.
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (theSolid, aProps, 1e-9);
        return aProps.Mass();
    }
    double aVolume = 0.;
    for (TopExp_Explorer anExp (theSolid, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        if (aFace.Orientation() != TopAbs_FORWARD && aFace.Orientation() != TopAbs_REVERSED) {
            continue;
        }
        double aFaceArea = 0., aFaceVolume = 0.;
        if (BRepWriters_FiguresPeer_OnExtrusion (aFace, aFaceArea, aFaceVolume)) {
            aVolume += aFaceVolume;
            continue;
        }
        BRepGProp_Face   aSurface (aFace);
        BRepGProp_Vinert aVinert;
        aVinert.SetLocation (gp_Pnt (0., 0., 0.));
        if (aSurface.NaturalRestriction()) {
            aVinert.Perform (aSurface, 1e-9);
        } else {
            BRepGProp_Domain aDomain (aFace);
            aVinert.Perform (aSurface, aDomain, 1e-9);
        }
        aVolume += aVinert.Mass();
    }
    return aVolume;
}

void BRepWriters_FiguresPeer_Figures (const TopoDS_Shape& theShape, double& theVolume, double& theArea)
{
    theVolume = 0.;
    theArea   = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        theVolume += BRepWriters_FiguresPeer_SolidVolume (anExp.Current());
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        theArea += BRepWriters_FiguresPeer_FaceArea (TopoDS::Face (anExp.Current()));
    }
}

void BRepWriters_FiguresPeer_Visit (const Handle (XCAFDoc_ShapeTool)& theTool,
                                    const Handle (XCAFDoc_ColorTool)& theColours, const TDF_Label& theLabel,
                                    const std::string& theLevel, BRepWriters_FiguresPeer_Document& theDoc)
{
    const std::string aName = BRepWriters_FiguresPeer_Name (theLabel);
    if (!aName.empty()) {
        theDoc.Names.insert (aName);
        theDoc.Labels[theLevel + "s"].push_back (aName);
    }
    std::string aColour;
    if (BRepWriters_FiguresPeer_Colour (theColours, theLabel, aColour)) {
        theDoc.Labels[theLevel + "_colours"].push_back (aColour);
    }
    Handle (XCAFDoc_Volume)   aVolume;
    Handle (XCAFDoc_Area)     anArea;
    Handle (XCAFDoc_Centroid) aCentroid;
    const bool                hasVolume   = theLabel.FindAttribute (XCAFDoc_Volume::GetID(), aVolume);
    const bool                hasArea     = theLabel.FindAttribute (XCAFDoc_Area::GetID(), anArea);
    const bool                hasCentroid = theLabel.FindAttribute (XCAFDoc_Centroid::GetID(), aCentroid);
    if (hasVolume || hasArea || hasCentroid) {
        double aKernelVolume = 0., aKernelArea = 0.;
        BRepWriters_FiguresPeer_Figures (XCAFDoc_ShapeTool::GetShape (theLabel), aKernelVolume, aKernelArea);
        std::ostringstream anItem;
        anItem << "{\"name\":" << BRepWriters_FiguresPeer_Quote (aName);
        if (hasVolume) {
            anItem << ",\"volume\":" << BRepWriters_FiguresPeer_Number (aVolume->Get());
        }
        if (hasArea) {
            anItem << ",\"area\":" << BRepWriters_FiguresPeer_Number (anArea->Get());
        }
        if (hasCentroid) {
            const gp_Pnt aPnt = aCentroid->Get();
            anItem << ",\"centroid\":[" << BRepWriters_FiguresPeer_Number (aPnt.X()) << ","
                   << BRepWriters_FiguresPeer_Number (aPnt.Y()) << "," << BRepWriters_FiguresPeer_Number (aPnt.Z())
                   << "]";
        }
        anItem << ",\"kernel_volume\":" << BRepWriters_FiguresPeer_Number (aKernelVolume)
               << ",\"kernel_area\":" << BRepWriters_FiguresPeer_Number (aKernelArea) << "}";
        theDoc.Validation.push_back (anItem.str());
    }
    TDF_LabelSequence aComponents;
    if (theTool->IsAssembly (theLabel) && XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
        for (const TDF_Label& aComponent : aComponents) {
            BRepWriters_FiguresPeer_Visit (theTool, theColours, aComponent, "instance", theDoc);
        }
    }
    TDF_LabelSequence aSubShapes;
    if (XCAFDoc_ShapeTool::GetSubShapes (theLabel, aSubShapes)) {
        for (const TDF_Label& aSub : aSubShapes) {
            BRepWriters_FiguresPeer_Visit (theTool, theColours, aSub, "subshape", theDoc);
        }
    }
}

//! Each named component below theLabel, with the figures of what it holds;
//! the figures of a shape shared by several components are found once.
void BRepWriters_FiguresPeer_Tree (const Handle (XCAFDoc_ShapeTool)& theTool, const TDF_Label& theLabel,
                                   const int theParent, std::map<std::string, std::pair<double, double> >& theFigures,
                                   BRepWriters_FiguresPeer_Document& theDoc)
{
    TDF_LabelSequence aComponents;
    if (!theTool->IsAssembly (theLabel) || !XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
        return;
    }
    for (const TDF_Label& aComponent : aComponents) {
        TDF_Label aReferred;
        if (!XCAFDoc_ShapeTool::GetReferredShape (aComponent, aReferred)) {
            continue;
        }
        const std::string aName   = BRepWriters_FiguresPeer_Name (aComponent);
        int               aParent = theParent;
        if (!aName.empty()) {
            TCollection_AsciiString anEntry;
            TDF_Tool::Entry (aReferred, anEntry);
            auto aFound = theFigures.find (anEntry.ToCString());
            if (aFound == theFigures.end()) {
                double aVolume = 0., anArea = 0.;
                BRepWriters_FiguresPeer_Figures (XCAFDoc_ShapeTool::GetShape (aReferred), aVolume, anArea);
                aFound = theFigures.emplace (anEntry.ToCString(), std::make_pair (aVolume, anArea)).first;
            }
            aParent = static_cast<int> (theDoc.Tree.size());
            theDoc.Tree.push_back ("{\"name\":" + BRepWriters_FiguresPeer_Quote (aName)
                                   + ",\"parent\":" + std::to_string (theParent) + ",\"volume\":" + BRepWriters_FiguresPeer_Number (aFound->second.first)
                                   + ",\"area\":" + BRepWriters_FiguresPeer_Number (aFound->second.second) + "}");
        }
        BRepWriters_FiguresPeer_Tree (theTool, aReferred, aParent, theFigures, theDoc);
    }
}

bool BRepWriters_FiguresPeer_ReadXcaf (const std::string& thePath, const bool isIges,
                                       BRepWriters_FiguresPeer_Document& theDoc)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    bool isRead = false;
    if (isIges) {
        IGESCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        aReader.SetPropsMode (true);
        isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
        const Handle (Interface_InterfaceModel) aModel = aReader.Reader().Model();
        for (int i = 1; isRead && !aModel.IsNull() && i <= aModel->NbEntities(); ++i) {
            const Handle (StepRepr_NextAssemblyUsageOccurrence) anOccurrence =
                Handle (StepRepr_NextAssemblyUsageOccurrence)::DownCast (aModel->Value (i));
            if (!anOccurrence.IsNull()) {
                theDoc.Occurrences.push_back (
                    "[" + BRepWriters_FiguresPeer_Quote (BRepWriters_FiguresPeer_Text (anOccurrence->Id())) + ","
                    + BRepWriters_FiguresPeer_Quote (BRepWriters_FiguresPeer_Text (anOccurrence->Name())) + ","
                    + (anOccurrence->HasDescription()
                           ? BRepWriters_FiguresPeer_Quote (BRepWriters_FiguresPeer_Text (anOccurrence->Description()))
                           : std::string ("null"))
                    + "]");
            }
        }
    }
    if (isRead) {
        Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TDF_LabelSequence          aFree;
        aTool->GetFreeShapes (aFree);
        BRep_Builder    aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        int aCount = 0;
        for (const TDF_Label& aLabel : aFree) {
            const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (aLabel);
            if (!aShape.IsNull()) {
                aBuilder.Add (aCompound, aShape);
                theDoc.Shape = aShape;
                ++aCount;
            }
        }
        if (aCount != 1) {
            theDoc.Shape = aCount == 0 ? TopoDS_Shape() : TopoDS_Shape (aCompound);
        }
        Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        TDF_LabelSequence          aShapes;
        aTool->GetShapes (aShapes);
        for (const TDF_Label& aLabel : aShapes) {
            BRepWriters_FiguresPeer_Visit (aTool, aColours, aLabel, "product", theDoc);
        }
        std::map<std::string, std::pair<double, double> > aFigures;
        for (int i = 1; theDoc.WantTree && i <= aFree.Length(); ++i) {
            BRepWriters_FiguresPeer_Tree (aTool, aFree.Value (i), -1, aFigures, theDoc);
        }
        Handle (XCAFDoc_LayerTool) aLayers = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
        TDF_LabelSequence          aLayerLabels;
        aLayers->GetLayerLabels (aLayerLabels);
        for (const TDF_Label& aLabel : aLayerLabels) {
            TCollection_ExtendedString aLayer;
            if (aLayers->GetLayer (aLabel, aLayer)) {
                theDoc.Labels["layers"].push_back (BRepWriters_FiguresPeer_Utf8 (aLayer));
            }
        }
        TDF_LabelSequence          aColourLabels;
        aColours->GetColors (aColourLabels);
        for (const TDF_Label& aLabel : aColourLabels) {
            Quantity_Color aColour;
            if (aColours->GetColor (aLabel, aColour)) {
                theDoc.Colours.insert (Quantity_Color::ColorToHex (aColour).ToCString());
            }
        }
    }
    anApp->Close (aDoc);
    return isRead && !theDoc.Shape.IsNull();
}

//! The shape's tight box, as six numbers; none for an empty shape.
std::vector<std::string> BRepWriters_FiguresPeer_Box (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (theShape, aBox, false, false);
    std::vector<std::string> aCorners;
    if (!aBox.IsVoid()) {
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        for (const double aValue : {aXmin, aYmin, aZmin, aXmax, aYmax, aZmax}) {
            aCorners.push_back (BRepWriters_FiguresPeer_Number (aValue));
        }
    }
    return aCorners;
}

std::string BRepWriters_FiguresPeer_Line (const std::string& thePath, const bool toCheck, const bool toTree)
{
    const std::string aSuffix = thePath.substr (thePath.rfind ('.') + 1);
    std::string       aLower;
    for (const char aChar : aSuffix) {
        aLower += static_cast<char> (std::tolower (static_cast<unsigned char> (aChar)));
    }
    BRepWriters_FiguresPeer_Document aDoc;
    aDoc.WantTree = toTree;
    bool isRead   = false;
    if (aLower == "step" || aLower == "stp" || aLower == "igs" || aLower == "iges") {
        isRead = BRepWriters_FiguresPeer_ReadXcaf (thePath, aLower == "igs" || aLower == "iges", aDoc);
    } else {
        BRep_Builder aBuilder;
        isRead = BRepTools::Read (aDoc.Shape, thePath.c_str(), aBuilder) && !aDoc.Shape.IsNull();
    }
    std::ostringstream aLine;
    aLine << "{\"path\":" << BRepWriters_FiguresPeer_Quote (thePath);
    if (!isRead) {
        aLine << ",\"read\":false}";
        return aLine.str();
    }
    const TopoDS_Shape& aShape  = aDoc.Shape;
    int                 aSolids = 0, aShells = 0, aFaces = 0, aFreeEdges = 0, anEdges = 0;
    double              anArea  = 0., aVolume = 0.;
    // Each face's area once: the solids' figures and the whole's share it.
    TopTools_DataMapOfShapeReal anAreas;
    const auto aFaceArea = [&anAreas] (const TopoDS_Shape& theFace) {
        if (!anAreas.IsBound (theFace)) {
            anAreas.Bind (theFace, BRepWriters_FiguresPeer_FaceArea (TopoDS::Face (theFace)));
        }
        return anAreas.Find (theFace);
    };
    std::vector<std::string> aVolumes, aSolidFigures;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        const double aSolidVolume = BRepWriters_FiguresPeer_SolidVolume (anExp.Current());
        aVolume += aSolidVolume;
        aVolumes.push_back (BRepWriters_FiguresPeer_Number (aSolidVolume));
        ++aSolids;
        double aSolidArea = 0.;
        int    aSolidFaces = 0;
        for (TopExp_Explorer aFaces (anExp.Current(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            aSolidArea += aFaceArea (aFaces.Current());
            ++aSolidFaces;
        }
        const std::vector<std::string> aCorners = BRepWriters_FiguresPeer_Box (anExp.Current());
        aSolidFigures.push_back ("{\"volume\":" + BRepWriters_FiguresPeer_Number (aSolidVolume) + ",\"area\":"
                                 + BRepWriters_FiguresPeer_Number (aSolidArea) + ",\"faces\":" + std::to_string (aSolidFaces)
                                 + ",\"box\":" + BRepWriters_FiguresPeer_List (aCorners) + "}");
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++aShells;
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        anArea += aFaceArea (anExp.Current());
        ++aFaces;
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        ++anEdges;
    }
    // An edge bounding one face only, degenerated ones aside.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        if (anEdgeFaces (i).Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (anEdgeFaces.FindKey (i)))) {
            ++aFreeEdges;
        }
    }
    const std::vector<std::string> aBoxItems = BRepWriters_FiguresPeer_Box (aShape);
    std::vector<std::string> aNames, aColours;
    for (const std::string& aName : aDoc.Names) {
        aNames.push_back (BRepWriters_FiguresPeer_Quote (aName));
    }
    for (const std::string& aColour : aDoc.Colours) {
        aColours.push_back (BRepWriters_FiguresPeer_Quote (aColour));
    }
    aLine << ",\"read\":true,\"solids\":" << aSolids << ",\"shells\":" << aShells << ",\"faces\":" << aFaces
          << ",\"edges\":" << anEdges << ",\"free_edges\":" << aFreeEdges << ",\"area\":" << BRepWriters_FiguresPeer_Number (anArea)
          << ",\"volume\":" << BRepWriters_FiguresPeer_Number (aVolume)
          << ",\"volumes\":" << BRepWriters_FiguresPeer_List (aVolumes)
          << ",\"solid_figures\":" << BRepWriters_FiguresPeer_List (aSolidFigures)
          << ",\"box\":" << BRepWriters_FiguresPeer_List (aBoxItems)
          << ",\"names\":" << BRepWriters_FiguresPeer_List (aNames)
          << ",\"colours\":" << BRepWriters_FiguresPeer_List (aColours)
          << ",\"validation\":" << BRepWriters_FiguresPeer_List (aDoc.Validation);
    std::vector<std::string> aLevels;
    for (const char* aLevel : BRepWriters_FiguresPeer_Levels) {
        std::vector<std::string> anItems;
        for (const std::string& anItem : aDoc.Labels[aLevel]) {
            anItems.push_back (BRepWriters_FiguresPeer_Quote (anItem));
        }
        std::sort (anItems.begin(), anItems.end());
        aLevels.push_back (BRepWriters_FiguresPeer_Quote (aLevel) + ":" + BRepWriters_FiguresPeer_List (anItems));
    }
    aLine << ",\"labels\":{";
    for (size_t i = 0; i < aLevels.size(); ++i) {
        aLine << (i > 0 ? "," : "") << aLevels[i];
    }
    aLine << "},\"occurrences\":" << BRepWriters_FiguresPeer_List (aDoc.Occurrences);
    if (toTree) {
        aLine << ",\"tree\":" << BRepWriters_FiguresPeer_List (aDoc.Tree);
    }
    if (toCheck) {
        aLine << ",\"valid\":" << (BRepCheck_Analyzer (aShape).IsValid() ? "true" : "false");
    }
    aLine << "}";
    return aLine.str();
}

} // namespace

int main (int theArgc, char** theArgv)
{
    // Names the file gives, only: none made up from the shape type.
    XCAFDoc_ShapeTool::SetAutoNaming (false);
    STEPCAFControl_Reader aWarmUp; // registers the STEP statics before they are set
    bool toCheck = false, toTree = false;
    for (int i = 1; i < theArgc; ++i) {
        if (std::strcmp (theArgv[i], "--check") == 0) {
            toCheck = true;
            continue;
        }
        // The names of STEP's representation items (faces, solids) too. The
        // kernel's expansion of them crashes on some files (assemblies of
        // external references, AP242 ones): the check reads those again
        // without.
        if (std::strcmp (theArgv[i], "--item-names") == 0) {
            Interface_Static::SetIVal ("read.stepcaf.subshapes.name", 1);
            continue;
        }
        if (std::strcmp (theArgv[i], "--tree") == 0) {
            toTree = true;
            continue;
        }
        // The kernel's readers print lines of their own: the figures' lines
        // are the ones that start with '{'.
        const std::string aLine = BRepWriters_FiguresPeer_Line (theArgv[i], toCheck, toTree);
        std::printf ("\n%s\n", aLine.c_str());
        std::fflush (stdout);
    }
    return 0;
}
