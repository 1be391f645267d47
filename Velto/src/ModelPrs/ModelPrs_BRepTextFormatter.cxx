/*
 * Places text glyphs on a grid of equal cells and then breaks them into aligned lines. Append runs
 * one pen to the right through the text, noting a corner for each glyph and the pen position at
 * each line feed. Format cuts that single row at the noted positions, and newLine shifts each
 * piece to its own place.
 */
#include <ModelPrs_BRepTextFormatter.hxx>

#include <algorithm>

namespace velto {
namespace internal {

ModelPrs_BRepTextFormatter::ModelPrs_BRepTextFormatter (float theAscender, float theLineSpacing, float theCellWidth)
    : myAlignX (Graphic3d_HTA_LEFT),
      myAlignY (Graphic3d_VTA_TOP),
      myTabSize (8),
      myPenX (0.f),
      myPenY (0.f),
      myGlyphCount (0),
      myAscender (theAscender),
      myLineSpacing (theLineSpacing),
      myCellWidth (theCellWidth),
      myIsFormatted (false),
      myLinesNb (0),
      myLineStart (0),
      myWordStart (0),
      myNewLineNb (0),
      myPenCurrLine (0.f),
      myBndTop (0.f),
      myBndWidth (0.f),
      myMoveX (0.f),
      myMoveY (0.f)
{}

// Only Format reads the alignment, and it runs once until Reset, so the alignment has to be set
// before it.
void ModelPrs_BRepTextFormatter::SetupAlignment (Graphic3d_HorizontalTextAlignment theHorizontal,
                                                 Graphic3d_VerticalTextAlignment   theVertical)
{
    myAlignX = theHorizontal;
    myAlignY = theVertical;
}

void ModelPrs_BRepTextFormatter::Reset()
{
    myIsFormatted = false;
    myText.clear();
    myPenX = myPenY = 0.f;
    myCorners.clear();
    myGlyphCount = 0;
    myLineEnds.clear();
    myAscender = 0.f;
    myLineSpacing = 0.f;
}

void ModelPrs_BRepTextFormatter::Append (const StringType& theText)
{
    myText += theText;
    int aColumn = 0;
    for (char aChar : myText) {
        switch (aChar) {
            case '\t': {
                // The remainder keeps the dividend's sign, so a tab in column 0
                // advances one cell more than the tab size.
                const int aCells = myTabSize - ((aColumn - 1) % myTabSize);
                myPenX += myCellWidth * static_cast<float> (aCells);
                aColumn += aCells;
                break;
            }
            case '\n':
                // The pen runs on without returning, so with a cell width of 10 "AB\nC" gives
                // corners at 0, 10 and 20 and one line end at 20.
                myLineEnds.push_back (myPenX);
                aColumn = 0;
                break;
            case '\a': case '\b': case '\v': case '\f': case '\r':
                break;
            case ' ':
                myPenX += myCellWidth;
                ++aColumn;
                break;
            default:
                myCorners.emplace_back (myPenX, myPenY);
                ++myGlyphCount;
                myPenX += myCellWidth;
                ++aColumn;
                break;
        }
    }
}

void ModelPrs_BRepTextFormatter::newLine (int theLastGlyph)
{
    // No glyphs are left, but the line still counts and takes its height, which matters for bottom
    // and centre alignment.
    if (myLineStart >= myGlyphCount) {
        ++myLinesNb;
        myPenCurrLine -= myAscender;
        return;
    }

    const int aNbEnds = static_cast<int> (myLineEnds.size());
    // A line spans from the previous line end to its own; the last one ends at the pen. For a line
    // from 20 to 30 the shift is -20 for left, -30 for right and -25 for centre.
    const float aFrom = myNewLineNb > 0 ? myLineEnds[myNewLineNb - 1] : 0.f;
    const float aTo = myNewLineNb < aNbEnds ? myLineEnds[myNewLineNb] : myPenX;
    myMoveY = myPenCurrLine;
    switch (myAlignX) {
        case Graphic3d_HTA_RIGHT:  myMoveX = -aTo; break;
        case Graphic3d_HTA_CENTER: myMoveX = -0.5f * (aFrom + aTo); break;
        default:                   myMoveX = -aFrom; break;
    }
    myBndWidth = std::max (myBndWidth, aTo - aFrom);

    for (int i = myLineStart; i <= theLastGlyph; ++i) {
        myCorners[i].x() += myMoveX;
        myCorners[i].y() += myMoveY;
    }
    myLineStart = myWordStart = theLastGlyph + 1;
    ++myLinesNb;
    myPenCurrLine -= myAscender;
}

void ModelPrs_BRepTextFormatter::Format()
{
    if (myGlyphCount == 0 || myIsFormatted) {
        return;
    }
    myIsFormatted = true;
    myLinesNb = myLineStart = myWordStart = myNewLineNb = 0;
    myBndTop = myBndWidth = 0.f;
    myMoveX = myMoveY = 0.f;
    // The first baseline lies myLineSpacing below the origin, and each further one myAscender
    // lower.
    myPenCurrLine = -myLineSpacing;

    // Pens never return to 0 at a line feed, so a glyph belongs to the first
    // line whose end lies to its right.
    int aGlyph = 0;
    // The counter is a member because newLine reads it to find the ends of the current line.
    for (myNewLineNb = 0; myNewLineNb < static_cast<int> (myLineEnds.size()); ++myNewLineNb) {
        const float aCut = myLineEnds[myNewLineNb];
        // The comparison is strict, so a glyph standing exactly at the cut opens the next line.
        while (aGlyph < myGlyphCount && myCorners[aGlyph].x() < aCut) {
            ++aGlyph;
        }
        newLine (aGlyph - 1);
    }
    newLine (myGlyphCount - 1);

    // With myLineSpacing 12, myAscender 10 and two lines, the baselines are -12 and -22 and the
    // pen stops at -32. Bottom adds 22, putting the last baseline at 0; centre adds 10;
    // top-first-line adds 12, putting the first baseline at 0.
    switch (myAlignY) {
        case Graphic3d_VTA_BOTTOM:       myBndTop = -myAscender - myPenCurrLine; break;
        case Graphic3d_VTA_CENTER:       myBndTop = 0.5f * myAscender * static_cast<float> (myLinesNb); break;
        case Graphic3d_VTA_TOPFIRSTLINE: myBndTop = myLineSpacing; break;
        default: break;
    }
    if (myBndTop != 0.f) {
        for (NCollection_Vec2<float>& aCorner : myCorners) {
            aCorner.y() += myBndTop;
        }
    }
}

} // namespace internal
} // namespace velto
