#ifndef _ModelPrs_BRepFont_HeaderFile
#define _ModelPrs_BRepFont_HeaderFile

#include <Base_Macro.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Builder.hxx>
#include <Font_FTFont.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <NCollection_String.hxx>
#include <ShapeFix_Face.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/spin_mutex.h>

#include <atomic>
#include <string>

class Geom2d_Curve;
class Geom_Curve;

namespace velto {
namespace internal {

class ModelPrs_BRepTextFormatter;
class ModelPrs_BRepFont;
DEFINE_STANDARD_HANDLE (ModelPrs_BRepFont, Font_FTFont)

//! A font whose glyphs become planar, triangulated B-rep faces in font units
//! (72 points at 4800 dots per inch; callers scale). One font is shared by
//! every thread: glyphs are built one at a time under a spin lock and kept,
//! so each character is converted and meshed once per process.
class VELTO_EXPORT ModelPrs_BRepFont : public Font_FTFont
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_BRepFont, Font_FTFont)

public:
    //! Lays out prepared text with a font and places it.
    class VELTO_EXPORT ModelPrs_BRepTextBuilder
    {
    public:
        //! The factor that gives laid-out text the em height theHeight.
        static double Scale (double theHeight);

        //! One compound of the glyphs at the formatter's corners, placed at thePosition.
        static TopoDS_Shape Perform (const Handle(ModelPrs_BRepFont)& theFont,
                                     const ModelPrs_BRepTextFormatter& theFormatter,
                                     const gp_Ax3& thePosition);

        static TopoDS_Shape Perform (const Handle(ModelPrs_BRepFont)& theFont,
                                     const std::string& theText,
                                     const gp_Ax3& thePosition,
                                     Graphic3d_HorizontalTextAlignment theHAlign,
                                     Graphic3d_VerticalTextAlignment theVAlign);
    };

    ModelPrs_BRepFont (const NCollection_String& theFontName, Font_FontAspect theAspect);

    bool Init (const NCollection_String& theFontName);
    bool Init (const NCollection_String& theFontName, Font_FontAspect theAspect);

    //! The cached or new shape of one byte; null without an outline (also for
    //! the bytes 128-255 of multi-byte UTF-8 sequences).
    TopoDS_Shape RenderGlyph (const char& theChar);

    //! Empties the glyph cache and closes the face.
    void Release() override;

    bool To3d (const Handle(Geom2d_Curve)& theCurve2d, GeomAbs_Shape theContinuity,
               Handle(Geom_Curve)& theCurve3d);

    float LineSpacing() const { return myLineSpacing; }
    float Ascender() const    { return myAscender; }
    float Descender() const   { return myDescender; }
    //! Advance of a space followed by a small a: the width of every cell.
    float SpaceAdvance() const { return mySpaceAdvance; }

    //! Glyph requests answered from the cache and built anew, for measurements.
    size_t CacheHits() const   { return myHits.load (std::memory_order_relaxed); }
    size_t CacheMisses() const { return myMisses.load (std::memory_order_relaxed); }

private:
    bool renderGlyph (char theChar, TopoDS_Shape& theShape);

private:
    tbb::concurrent_unordered_map<char, TopoDS_Shape> myCache;
    tbb::spin_mutex                  myRenderLock;
    Handle(Geom_Plane)               myPlane;
    double                           myPrecision;
    bool                             myIsCompositeCurve;
    float                            myLineSpacing;
    float                            myAscender;
    float                            myDescender;
    float                            mySpaceAdvance;
    Adaptor3d_CurveOnSurface         myCurvOnSurf;
    Handle(Geom2dAdaptor_Curve)      myCurve2dAdaptor;
    Geom2dConvert_CompCurveToBSplineCurve myConcatMaker;
    TColgp_Array1OfPnt2d             my3Poles;
    TColgp_Array1OfPnt2d             my4Poles;
    BRep_Builder                     myBuilder;
    Handle(ShapeFix_Face)            myFixer;
    std::atomic<size_t>              myHits;
    std::atomic<size_t>              myMisses;
};

} // namespace internal
} // namespace velto

#endif
