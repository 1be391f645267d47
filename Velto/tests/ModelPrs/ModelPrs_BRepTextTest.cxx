// B-rep text: fixed-cell layout against hand-computed cells, glyph building
// and caching, and one font shared by many threads.

#include <ModelPrs_BRepFont.hxx>
#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_BRepTextFormatter.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using velto::internal::ModelPrs_BRepFont;
using velto::internal::ModelPrs_BRepFontManager;
using velto::internal::ModelPrs_BRepTextFormatter;

namespace {

// One row of the layout table: a text, its horizontal alignment and the corner expected for each
// glyph that takes part, in text order. Spaces, tabs and control codes have no entry of their own
// and show only in the positions of the glyphs after them.
struct LayoutCase
{
    const char*                        myText;
    Graphic3d_HorizontalTextAlignment  myAlign;
    std::vector<std::pair<float, float> > myCells; // corners in cell widths
};

std::vector<std::pair<float, float> > ModelPrs_BRepTextTest_Layout (const std::string& theText,
                                                                    Graphic3d_HorizontalTextAlignment theAlign,
                                                                    Graphic3d_VerticalTextAlignment theVAlign,
                                                                    float theWidth)
{
    // The builder's own order: the metrics are dropped by Reset.
    ModelPrs_BRepTextFormatter aFormatter (30.f, 40.f, theWidth);
    aFormatter.Reset();
    // Alignment and text go in after Reset and before Format, which computes the corners read
    // below.
    aFormatter.SetupAlignment (theAlign, theVAlign);
    aFormatter.Append (theText);
    aFormatter.Format();
    std::vector<std::pair<float, float> > aCells;
    for (const auto& aCorner : aFormatter.Corners()) {
        // Both coordinates are divided by the cell width, so the table holds plain cell counts
        // whatever width is passed in.
        aCells.emplace_back (aCorner.x() / theWidth, aCorner.y() / theWidth);
    }
    return aCells;
}

Handle(ModelPrs_BRepFont) ModelPrs_BRepTextTest_Font()
{
    // EXPECT is used because ASSERT returns without a value and so compiles only in void
    // functions. On failure the test is marked failed but the font is still requested, so a caller
    // may have to check for a null handle.
    EXPECT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts()) << "fonts-dejavu-core is missing";
    return ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular);
}

int ModelPrs_BRepTextTest_Triangles (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        TopLoc_Location aLoc;
        const Handle(Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (anIt.Current()), aLoc);
        // A face without a mesh counts as zero, so a positive total proves that at least one face
        // was triangulated. The location is a required output of the call and has no effect on the
        // count.
        aCount += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    return aCount;
}

} // namespace

TEST (ModelPrs_BRepTextFormatter, FixedCellsAgainstHandComputedCorners)
{
    // Alignment shifts each line by its own width: with right alignment "AB" is two cells wide and
    // starts at -2, while "C" on the next line starts at -1. Centred "ABC" starts at -3 / 2 =
    // -1.5.
    const LayoutCase THE_CASES[] = {
        { "AB",      Graphic3d_HTA_LEFT,   { { 0.f, 0.f }, { 1.f, 0.f } } },
        { "A B",     Graphic3d_HTA_LEFT,   { { 0.f, 0.f }, { 2.f, 0.f } } },
        // every line starts again at 0 on the one shared baseline
        { "A\nB",    Graphic3d_HTA_LEFT,   { { 0.f, 0.f }, { 0.f, 0.f } } },
        { "AB\nC",   Graphic3d_HTA_RIGHT,  { { -2.f, 0.f }, { -1.f, 0.f }, { -1.f, 0.f } } },
        { "ABC",     Graphic3d_HTA_CENTER, { { -1.5f, 0.f }, { -0.5f, 0.f }, { 0.5f, 0.f } } },
        // a tab in column 0 advances nine cells, after one character eight
        { "\tA",     Graphic3d_HTA_LEFT,   { { 9.f, 0.f } } },
        { "A\tB",    Graphic3d_HTA_LEFT,   { { 0.f, 0.f }, { 9.f, 0.f } } },
        // control codes take no cell
        { "A\rB\a",  Graphic3d_HTA_LEFT,   { { 0.f, 0.f }, { 1.f, 0.f } } },
        // the two bytes of a UTF-8 letter take a cell each
        { "\xC3\xA9", Graphic3d_HTA_LEFT,  { { 0.f, 0.f }, { 1.f, 0.f } } },
    };
    for (const LayoutCase& aCase : THE_CASES) {
        // The same corners are expected for all three values, so vertical alignment must not move
        // anything.
        for (Graphic3d_VerticalTextAlignment aVAlign : { Graphic3d_VTA_BOTTOM, Graphic3d_VTA_TOP, Graphic3d_VTA_CENTER }) {
            // The floats can be compared exactly because 7.5 and the multiples used here, such as
            // 1.5 * 7.5 = 11.25, have exact binary forms.
            EXPECT_EQ (ModelPrs_BRepTextTest_Layout (aCase.myText, aCase.myAlign, aVAlign, 7.5f), aCase.myCells)
                << "text '" << aCase.myText << "' valign " << aVAlign;
        }
    }
}

TEST (ModelPrs_BRepTextFormatter, FormatsOnceAndNothingWithoutGlyphs)
{
    ModelPrs_BRepTextFormatter aFormatter (0.f, 0.f, 2.f);
    aFormatter.SetupAlignment (Graphic3d_HTA_CENTER, Graphic3d_VTA_BOTTOM);
    // Spaces and a line break yield no glyph, so Format has nothing to place and the formatter
    // stays unformatted.
    aFormatter.Append (std::string (" \n "));
    aFormatter.Format();
    EXPECT_FALSE (aFormatter.IsFormatted());
    EXPECT_EQ (aFormatter.GlyphCount(), 0);

    // Reset clears the text but keeps the alignment: SetupAlignment is not called again, yet "AB"
    // is centred below.
    aFormatter.Reset();
    aFormatter.Append (std::string ("AB"));
    aFormatter.Format();
    // Two cells of width 2 make 4, so centring moves the corners by -2 to -2 and 0. Applied twice,
    // the shift would give -4 and -2.
    aFormatter.Format(); // a second call must not move the corners again
    ASSERT_EQ (aFormatter.Corners().size(), 2u);
    EXPECT_FLOAT_EQ (aFormatter.Corners()[0].x(), -2.f);
    EXPECT_FLOAT_EQ (aFormatter.Corners()[1].x(), 0.f);
}

TEST (ModelPrs_BRepTextBuilder, Scale)
{
    // The scale is proportional to the text height, with 4800 as the unit: 48 / 4800 = 0.01.
    EXPECT_DOUBLE_EQ (ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (4800.0), 1.0);
    EXPECT_DOUBLE_EQ (ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (48.0), 0.01);
}

TEST (ModelPrs_BRepFont, GlyphsAreTriangulatedCachedAndReleased)
{
    const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepTextTest_Font();
    // ASSERT ends the test here, as the next lines dereference the handle.
    ASSERT_FALSE (aFont.IsNull());
    EXPECT_GT (aFont->SpaceAdvance(), 0.f);
    EXPECT_GT (aFont->Ascender(), 0.f);

    const TopoDS_Shape anA = aFont->RenderGlyph ('A');
    ASSERT_FALSE (anA.IsNull());
    EXPECT_GT (ModelPrs_BRepTextTest_Triangles (anA), 0);
    // the same underlying shape object comes back from the cache
    EXPECT_TRUE (aFont->RenderGlyph ('A').IsSame (anA));

    // 'o' has a hole: two wires in one face, still one filled outline
    const TopoDS_Shape anO = aFont->RenderGlyph ('o');
    ASSERT_FALSE (anO.IsNull());
    EXPECT_GT (ModelPrs_BRepTextTest_Triangles (anO), 0);

    // a lead byte of UTF-8 and a space have no outline
    EXPECT_TRUE (aFont->RenderGlyph ('\xC3').IsNull());
    // A null shape is the normal answer for a character without an outline, so callers have to
    // test for it before using a glyph.
    EXPECT_TRUE (aFont->RenderGlyph (' ').IsNull());

    // the glyph sits in the em box of a 72-point face at 4800 dpi
    Bnd_Box aBox;
    BRepBndLib::Add (anA, aBox);
    const double aHeight = aBox.CornerMax().Y() - aBox.CornerMin().Y();
    // The bounds are loose, half to one and a half ascenders, because the exact height of a
    // capital depends on the font; they catch a wrong scale, not a small deviation.
    EXPECT_GT (aHeight, 0.5 * aFont->Ascender());
    EXPECT_LT (aHeight, 1.5 * aFont->Ascender());
}

TEST (ModelPrs_BRepFont, ReleaseEmptiesTheCacheUntilInitAgain)
{
    EXPECT_TRUE (ModelPrs_BRepFontManager::RegisterKitFonts());
    // A font of its own: the manager's fonts are shared with the other tests.
    Handle(ModelPrs_BRepFont) aFont = new ModelPrs_BRepFont (NCollection_String ("ModelPrs_PMIFont"), Font_FontAspect_Regular);
    // The constructor alone makes the font usable; Init is needed only after a Release.
    ASSERT_FALSE (aFont->RenderGlyph ('B').IsNull());
    aFont->Release();
    // A released font returns null even for a glyph it has built before; it neither keeps the
    // cached shape nor reloads itself.
    EXPECT_TRUE (aFont->RenderGlyph ('B').IsNull());
    ASSERT_TRUE (aFont->Init (NCollection_String ("ModelPrs_PMIFont")));
    EXPECT_FALSE (aFont->RenderGlyph ('B').IsNull());
}

TEST (ModelPrs_BRepFontManager, OneFontPerAspect)
{
    // Called only to register the fonts before the manager is asked for one; the returned handle
    // is not needed.
    ModelPrs_BRepTextTest_Font();
    ModelPrs_BRepFontManager& aMgr = ModelPrs_BRepFontManager::Instance();
    const Handle(ModelPrs_BRepFont) aRegular = aMgr.GetOrCreate (Font_FontAspect_Regular);
    // Handles compare by the object they point to, so this demands the very same font and not just
    // an equal one.
    EXPECT_EQ (aMgr.GetOrCreate (Font_FontAspect_Regular), aRegular);
    const Handle(ModelPrs_BRepFont) aBold = aMgr.GetOrCreate (Font_FontAspect_Bold);
    EXPECT_NE (aBold, aRegular);
}

TEST (ModelPrs_BRepTextBuilder, PlacesGlyphsInCellsAndLeavesMissingOnesOut)
{
    const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepTextTest_Font();
    // The builder uses the advance of a space as the fixed cell width for every character.
    const float aCell = aFont->SpaceAdvance();

    const TopoDS_Shape aText = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
        aFont, std::string ("I I"), gp_Ax3 (gp::XOY()), Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
    int aGlyphs = 0;
    std::vector<double> aLefts;
    // The result has one direct child per placed glyph, so iterating over the children counts
    // glyphs; the space adds none.
    for (TopoDS_Iterator anIt (aText); anIt.More(); anIt.Next(), ++aGlyphs) {
        Bnd_Box aBox;
        BRepBndLib::Add (anIt.Value(), aBox);
        aLefts.push_back (aBox.CornerMin().X());
    }
    ASSERT_EQ (aGlyphs, 2);
    // The space still takes a cell, which puts the second letter two cells on. Using the same
    // letter twice cancels the gap between the cell's edge and the outline.
    EXPECT_NEAR (aLefts[1] - aLefts[0], 2.0 * aCell, 1e-3 * aCell);

    // placed: the text's x axis along world Y, starting at (10, 0, 0)
    const gp_Ax3 aPos (gp_Pnt (10.0, 0.0, 0.0), gp::DZ(), gp::DY());
    // With Z as the normal and Y as the text's x axis, the text's up direction is Z x Y = -X. The
    // letter therefore rises from x = 10 towards smaller x, which the two X checks below rely on.
    const TopoDS_Shape aPlaced = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
        aFont, std::string ("I"), aPos, Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
    Bnd_Box aBox;
    BRepBndLib::Add (aPlaced, aBox);
    // (the box grows by the triangulation's deflection)
    EXPECT_LT (aBox.CornerMax().X(), 10.0 + 0.01 * aFont->Ascender());
    EXPECT_LT (aBox.CornerMin().X(), 10.0 - 0.5 * aFont->Ascender());
    EXPECT_GT (aBox.CornerMax().Y(), 0.0);

    // unrenderable bytes keep their cells but add no glyph
    const TopoDS_Shape aUtf8 = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
        aFont, std::string ("\xC3\xA9" "A"), gp_Ax3 (gp::XOY()), Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
    // Only the A is counted. The literal above is split before it because a hex escape takes in
    // every hex digit that follows, and A is one.
    int aUtf8Glyphs = 0;
    for (TopoDS_Iterator anIt (aUtf8); anIt.More(); anIt.Next()) {
        ++aUtf8Glyphs;
    }
    EXPECT_EQ (aUtf8Glyphs, 1);
}

TEST (ModelPrs_BRepFontManager, ThreadsShareOneFontAndEachGlyphIsBuiltOnce)
{
    ModelPrs_BRepTextTest_Font();
    // 23 characters, two of them spaces, leave 21 glyphs. No letter or digit repeats, so the same
    // 21 is also the number of distinct glyphs.
    const std::string aText ("Velto 0123456789 xyzXYZ");
    std::vector<std::thread> aThreads;
    // Sized before the threads start and never resized; each thread writes only its own element,
    // so no lock is needed.
    std::vector<int> aCounts (8, 0);
    std::atomic<bool> aSame (true);
    // No other test in this file asks for the italic font, which matters because the exact cache
    // counts below include every use of this shared object.
    const Handle(ModelPrs_BRepFont) aFirst = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Italic);
    for (int t = 0; t < 8; ++t) {
        // The index is captured by value since the loop goes on changing it. The rest is captured
        // by reference, so the threads must be joined before these locals go out of scope.
        aThreads.emplace_back ([&, t]() {
            for (int i = 0; i < 4; ++i) {
                const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Italic);
                if (aFont != aFirst) {
                    aSame = false;
                }
                const TopoDS_Shape aShape = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
                    aFont, aText, gp_Ax3 (gp::XOY()), Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
                int aN = 0;
                for (TopoDS_Iterator anIt (aShape); anIt.More(); anIt.Next()) {
                    ++aN;
                }
                // Each pass overwrites the count, so the check below sees the last of the four.
                aCounts[t] = aN;
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // The counts and cache figures are read only after every thread has finished.
        aThread.join();
    }
    EXPECT_TRUE (aSame);
    for (int aCount : aCounts) {
        EXPECT_EQ (aCount, 21);
    }
    // 21 distinct glyphs; every other request came from the cache
    EXPECT_EQ (aFirst->CacheMisses(), 21u);
    // 8 threads * 4 passes * 21 glyphs = 672 requests, less 21 misses, leaves 651 hits. Spaces
    // appear in neither figure, and a glyph built twice by two racing threads would push the
    // misses above 21.
    EXPECT_EQ (aFirst->CacheHits(), 8u * 4u * 21u - 21u);
}
