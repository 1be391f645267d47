/*
 * Turns text into planar B-rep shapes: the text builder walks the laid-out characters, asks the
 * font for each glyph and places it at its pen corner. A glyph is built from the FreeType outline
 * as 2D lines and Bezier curves, which To3d lifts onto the XOY plane; the edges become wires, the
 * wires a face, and the face is repaired, meshed and cached by its byte. The adaptors, pole
 * arrays, fixer and loaded glyph slot are shared between builds, so RenderGlyph holds myRenderLock
 * throughout.
 */
#include <ModelPrs_BRepFont.hxx>

#include <ModelPrs_BRepTextFormatter.hxx>

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_BRepFont, Font_FTFont)

namespace velto {
namespace internal {

namespace {

// An em is 72 / 72 * 4800 = 4800 units. Scale repeats these numbers, so they have to change
// together.
const unsigned int THE_BREPFONT_POINT_SIZE = 72;
const unsigned int THE_BREPFONT_RESOLUTION = 4800;

// FreeType coordinates are 26.6 fixed point.
gp_XY ModelPrs_BRepFont_ReadVec (const FT_Vector& theVec)
{
    // A raw coordinate of 96 gives 1.5 units.
    return gp_XY (static_cast<double> (theVec.x) / 64.0, static_cast<double> (theVec.y) / 64.0);
}

} // namespace

double ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (double theHeight)
{
    // Equals theHeight / 4800: a height of 2.4 gives 0.0005, which shrinks the 4800-unit em to
    // 2.4.
    return theHeight / 72.0 * 72.0 / 4800.0;
}

TopoDS_Shape ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (const Handle(ModelPrs_BRepFont)& theFont,
                                                                   const ModelPrs_BRepTextFormatter& theFormatter,
                                                                   const gp_Ax3& thePosition)
{
    BRep_Builder aBuilder;
    TopoDS_Compound aResult;
    aBuilder.MakeCompound (aResult);
    // Without a font the result is an empty compound, not a null shape.
    if (theFont.IsNull()) {
        return aResult;
    }

    const std::vector<NCollection_Vec2<float> >& aCorners = theFormatter.Corners();
    size_t aCorner = 0;
    for (char aChar : theFormatter.Text()) {
        // Codes 7 to 13 and the space take no corner, so "a b" uses corners 0 and 1. The
        // formatter's corners have to follow the same rule, or later glyphs shift.
        if ((aChar >= 7 && aChar <= 13) || aChar == ' ') {
            continue;
        }
        if (aCorner >= aCorners.size()) {
            break;
        }
        // The corner is used up before the glyph is known to exist, so a byte without an outline
        // leaves a gap and the following glyphs keep their places.
        const NCollection_Vec2<float>& aPen = aCorners[aCorner++];
        const TopoDS_Shape aGlyph = theFont->RenderGlyph (aChar);
        if (aGlyph.IsNull()) {
            continue;
        }
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (aPen.x(), aPen.y(), 0.0));
        // Moved changes the location only, so repeated characters share the geometry and mesh of
        // the cached glyph.
        aBuilder.Add (aResult, aGlyph.Moved (TopLoc_Location (aMove)));
    }

    gp_Trsf aPlace;
    // Maps the XOY frame, in which the text was laid out, onto thePosition.
    aPlace.SetTransformation (thePosition, gp_Ax3 (gp::XOY()));
    aResult.Location (TopLoc_Location (aPlace) * aResult.Location());
    return aResult;
}

TopoDS_Shape ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (const Handle(ModelPrs_BRepFont)& theFont,
                                                                   const std::string& theText,
                                                                   const gp_Ax3& thePosition,
                                                                   Graphic3d_HorizontalTextAlignment theHAlign,
                                                                   Graphic3d_VerticalTextAlignment theVAlign)
{
    // The metrics below are read through theFont, so a null handle has to leave first.
    if (theFont.IsNull()) {
        return Perform (theFont, ModelPrs_BRepTextFormatter (0.f, 0.f, 0.f), thePosition);
    }
    ModelPrs_BRepTextFormatter aFormatter (theFont->Ascender(), theFont->LineSpacing(), theFont->SpaceAdvance());
    aFormatter.Reset();
    aFormatter.SetupAlignment (theHAlign, theVAlign);
    aFormatter.Append (theText);
    aFormatter.Format();
    return Perform (theFont, aFormatter, thePosition);
}

ModelPrs_BRepFont::ModelPrs_BRepFont (const NCollection_String& theFontName, Font_FontAspect theAspect)
    : myPlane (new Geom_Plane (gp_Pln (gp::XOY()))),
      myPrecision (1e-7),
      myIsCompositeCurve (false),
      myLineSpacing (0.f),
      myAscender (0.f),
      myDescender (0.f),
      mySpaceAdvance (0.f),
      myCurve2dAdaptor (new Geom2dAdaptor_Curve()),
      my3Poles (1, 3),
      my4Poles (1, 4),
      myFixer (new ShapeFix_Face()),
      myHits (0),
      myMisses (0)
{
    // The plane stays loaded; To3d swaps only the curve.
    myCurvOnSurf.Load (new GeomAdaptor_Surface (myPlane));
    // The fixer may close wires, orient outlines against holes and split a face with several outer
    // contours, so renderGlyph has to expect more than one face.
    myFixer->FixWireMode() = 1;
    myFixer->FixOrientationMode() = 1;
    myFixer->FixSplitFaceMode() = 1;
    myFixer->FixWireTool()->FixConnectedMode() = 1;
    myFixer->FixWireTool()->ClosedWireMode() = 1;

    // The base class is named explicitly because this class's own getters return the members being
    // filled here. If Init fails, the metrics stay 0.
    if (Init (theFontName, theAspect)) {
        myLineSpacing = Font_FTFont::LineSpacing();
        myAscender = Font_FTFont::Ascender();
        myDescender = Font_FTFont::Descender();
        mySpaceAdvance = Font_FTFont::AdvanceX (' ', 'a');
    }
}

bool ModelPrs_BRepFont::Init (const NCollection_String& theFontName)
{
    return Init (theFontName, Font_FontAspect_Regular);
}

bool ModelPrs_BRepFont::Init (const NCollection_String& theFontName, Font_FontAspect theAspect)
{
    Font_FTFontParams aParams;
    aParams.PointSize = THE_BREPFONT_POINT_SIZE;
    aParams.Resolution = THE_BREPFONT_RESOLUTION;
    // Font_StrictLevel_Any accepts a substitute font, so success does not prove that the named
    // family was found.
    return Font_FTFont::FindAndInit (theFontName.ToCString(), theAspect, aParams, Font_StrictLevel_Any);
}

void ModelPrs_BRepFont::Release()
{
    // Clearing this map must not overlap other access, and a glyph build needs the face open, so
    // both go under the render lock.
    tbb::spin_mutex::scoped_lock aLock (myRenderLock);
    myCache.clear();
    Font_FTFont::Release();
}

bool ModelPrs_BRepFont::To3d (const Handle(Geom2d_Curve)& theCurve2d, GeomAbs_Shape theContinuity,
                              Handle(Geom_Curve)& theCurve3d)
{
    double aMaxDeviation = 0.0;
    double anAverDeviation = 0.0;
    // The adaptors are members: overlapping calls would replace each other's curve. renderGlyph
    // calls this with myRenderLock held.
    myCurve2dAdaptor->Load (theCurve2d);
    const Handle(Adaptor2d_Curve2d)& aCurve = myCurve2dAdaptor;
    myCurvOnSurf.Load (aCurve);
    // 14 and 30 limit the degree and the segments of an approximation. The reported deviations are
    // not checked; only a missing curve counts as failure.
    GeomLib::BuildCurve3d (myPrecision, myCurvOnSurf, myCurve2dAdaptor->FirstParameter(),
                           myCurve2dAdaptor->LastParameter(), theCurve3d, aMaxDeviation,
                           anAverDeviation, theContinuity, 14, 30);
    return !theCurve3d.IsNull();
}

TopoDS_Shape ModelPrs_BRepFont::RenderGlyph (const char& theChar)
{
    // Needed even for cached glyphs, since renderGlyph loads the glyph into the shared face before
    // it looks in the cache.
    tbb::spin_mutex::scoped_lock aLock (myRenderLock);
    TopoDS_Shape aShape;
    renderGlyph (theChar, aShape);
    return aShape;
}

bool ModelPrs_BRepFont::renderGlyph (char theChar, TopoDS_Shape& theShape)
{
    theShape.Nullify();
    // A signed byte of a multi-byte sequence becomes a code point far outside
    // Unicode; the face has no glyph for it. The check comes first because
    // FreeType would otherwise load the missing-glyph box.
    const Standard_Utf32Char aCode = static_cast<Standard_Utf32Char> (static_cast<int> (theChar));
    if (myFTFace == nullptr || !HasSymbol (aCode) || !loadGlyph (aCode)
        || myActiveFTFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    const auto aCached = myCache.find (theChar);
    if (aCached != myCache.end()) {
        myHits.fetch_add (1, std::memory_order_relaxed);
        theShape = aCached->second;
        return !theShape.IsNull();
    }

    const FT_Outline& anOutline = myActiveFTFace->glyph->outline;
    // A glyph without contours, such as a blank, is neither cached nor counted as a miss.
    if (anOutline.n_contours <= 0) {
        return false;
    }
    myMisses.fetch_add (1, std::memory_order_relaxed);

    TopLoc_Location aLoc;
    TopoDS_Face aFaceDraft;
    myBuilder.MakeFace (aFaceDraft, myPlane, myPrecision);
    for (int aContour = 0, aStart = 0; aContour < anOutline.n_contours; ++aContour) {
        const FT_Vector* aPnts = &anOutline.points[aStart];
        const char* aTags = &anOutline.tags[aStart];
        // contours holds the index of each contour's last point: with 3 and 7, the first contour
        // is points 0 to 3 and the second 4 to 7. aStart moves on before the short-contour test,
        // so a skipped contour does not displace the next.
        const int anEnd = anOutline.contours[aContour];
        const int aNbPnts = anEnd - aStart + 1;
        aStart = anEnd + 1;
        if (aNbPnts < 3) {
            continue;
        }

        BRepBuilderAPI_MakeWire aWireMaker;
        gp_XY aPntPrev;
        // The window starts one step early, at the last point, because the loop shifts it before
        // use. For four on-curve points the edges are 3-0, 0-1, 1-2 and 2-3, so the contour closes
        // itself.
        gp_XY aPntCurr = ModelPrs_BRepFont_ReadVec (aPnts[aNbPnts - 1]);
        gp_XY aPntNext = ModelPrs_BRepFont_ReadVec (aPnts[0]);
        // aLinePnts is 1 while aPntLine1 is a valid start for a straight edge, and 0 after a
        // curve.
        int aLinePnts = FT_CURVE_TAG (aTags[aNbPnts - 1]) == FT_CURVE_TAG_ON ? 1 : 0;
        gp_XY aPntLine1 = aPntCurr;

        auto addEdge = [&] (const Handle(Geom2d_Curve)& theCurve2d, double theLen) {
            Handle(Geom_Curve) aCurve3d;
            if (To3d (theCurve2d, GeomAbs_C1, aCurve3d)) {
                // A line is unbounded and is trimmed to 0..theLen; a Bezier curve passes -1 and
                // keeps its own range.
                TopoDS_Edge anEdge = theLen > 0.0 ? BRepLib_MakeEdge (aCurve3d, 0.0, theLen).Edge()
                                                  : BRepLib_MakeEdge (aCurve3d).Edge();
                myBuilder.UpdateEdge (anEdge, theCurve2d, myPlane, aLoc, myPrecision);
                aWireMaker.Add (anEdge);
            }
        };

        for (int aPntId = 0; aPntId < aNbPnts; ++aPntId) {
            aPntPrev = aPntCurr;
            aPntCurr = aPntNext;
            aPntNext = ModelPrs_BRepFont_ReadVec (aPnts[(aPntId + 1) % aNbPnts]);
            const int aTag = FT_CURVE_TAG (aTags[aPntId]);
            if (aTag == FT_CURVE_TAG_ON) {
                // This point ends the preceding curve, whose edge already reaches it, so it only
                // starts a possible line.
                if (aLinePnts < 1) {
                    aPntLine1 = aPntCurr;
                    aLinePnts = 1;
                    continue;
                }
                const gp_XY aDirVec = aPntCurr - aPntLine1;
                const double aLen = aDirVec.Modulus();
                // gp_Dir2d cannot be made from a zero vector, so coincident points are merged.
                if (aLen <= myPrecision) {
                    aPntLine1 = aPntCurr;
                    aLinePnts = 1;
                    continue;
                }
                addEdge (new Geom2d_Line (gp_Pnt2d (aPntLine1), gp_Dir2d (aDirVec)), aLen);
                aPntLine1 = aPntCurr;
            } else if (aTag == FT_CURVE_TAG_CONIC) {
                aLinePnts = 0;
                gp_XY aPntPrev2 = aPntPrev;
                gp_XY aPntNext2 = aPntNext;
                // Between two neighbouring conic control points the outline has an implied
                // on-curve point halfway: controls (0, 0) and (10, 0) meet at (5, 0). Both curves
                // compute the same midpoint, so their edges join.
                if (FT_CURVE_TAG (aTags[(aPntId - 1 + aNbPnts) % aNbPnts]) == FT_CURVE_TAG_CONIC) {
                    aPntPrev2 = (aPntCurr + aPntPrev) * 0.5;
                }
                if (FT_CURVE_TAG (aTags[(aPntId + 1) % aNbPnts]) == FT_CURVE_TAG_CONIC) {
                    aPntNext2 = (aPntCurr + aPntNext) * 0.5;
                }
                my3Poles.SetValue (1, aPntPrev2);
                my3Poles.SetValue (2, aPntCurr);
                my3Poles.SetValue (3, aPntNext2);
                addEdge (new Geom2d_BezierCurve (my3Poles), -1.0);
            } else if (aTag == FT_CURVE_TAG_CUBIC
                       && FT_CURVE_TAG (aTags[(aPntId + 1) % aNbPnts]) == FT_CURVE_TAG_CUBIC) {
                // Only the first control point of a cubic pair gets here. The second is followed
                // by an on-curve point, fails the condition and adds no edge.
                aLinePnts = 0;
                my4Poles.SetValue (1, aPntPrev);
                my4Poles.SetValue (2, aPntCurr);
                my4Poles.SetValue (3, aPntNext);
                my4Poles.SetValue (4, gp_Pnt2d (ModelPrs_BRepFont_ReadVec (aPnts[(aPntId + 2) % aNbPnts])));
                addEdge (new Geom2d_BezierCurve (my4Poles), -1.0);
            }
        }

        // A contour that gave no edge, or whose edges did not connect, is left out of the face.
        if (!aWireMaker.IsDone()) {
            continue;
        }
        TopoDS_Vertex aFirstV, aLastV;
        TopExp::Vertices (aWireMaker.Wire(), aFirstV, aLastV);
        const gp_Pnt aFirst = BRep_Tool::Pnt (aFirstV);
        const gp_Pnt aLast = BRep_Tool::Pnt (aLastV);
        // Closes a wire whose ends are apart, for instance when a short segment was merged away.
        // The distance exceeds the precision, so the direction is valid.
        if (!aFirst.IsEqual (aLast, myPrecision)) {
            const gp_XY aDir (aFirst.X() - aLast.X(), aFirst.Y() - aLast.Y());
            addEdge (new Geom2d_Line (gp_Pnt2d (aLast.X(), aLast.Y()), gp_Dir2d (aDir)), aFirst.Distance (aLast));
        }
        // TrueType fills clockwise contours.
        TopoDS_Wire aWire = aWireMaker.Wire();
        aWire.Reverse();
        myBuilder.Add (aFaceDraft, aWire);
    }

    myFixer->Init (aFaceDraft);
    myFixer->SetContext (new ShapeBuild_ReShape());
    myFixer->Perform();
    theShape = myFixer->Result();
    // Separate outlines, such as the stem and dot of an "i", come back as several faces. Each is
    // fixed again with a fresh context, and the results are gathered in one compound.
    if (!theShape.IsNull() && theShape.ShapeType() != TopAbs_FACE) {
        TopoDS_Compound aComp;
        myBuilder.MakeCompound (aComp);
        for (TopExp_Explorer aFaceIt (theShape, TopAbs_FACE); aFaceIt.More(); aFaceIt.Next()) {
            myFixer->Init (TopoDS::Face (aFaceIt.Current()));
            myFixer->SetContext (new ShapeBuild_ReShape());
            myFixer->Perform();
            myBuilder.Add (aComp, myFixer->Result());
        }
        theShape = aComp;
    }

    if (!theShape.IsNull()) {
        // Meshing comes before caching, so placed copies share one triangulation.
        ModelAlgo_BRepMesherImpl aMesher;
        aMesher.myParameters = ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true);
        aMesher.BuildTriangulation (ModelData_Body::Create (ModelData_ShapeFactory::Create (theShape)));
    }
    // A null result is stored too, so the next request fails from the cache without a rebuild.
    myCache.emplace (theChar, theShape);
    return !theShape.IsNull();
}

} // namespace internal
} // namespace velto
