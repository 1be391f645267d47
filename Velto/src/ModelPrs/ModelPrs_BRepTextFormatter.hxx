#ifndef _ModelPrs_BRepTextFormatter_HeaderFile
#define _ModelPrs_BRepTextFormatter_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <NCollection_Vec2.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Lays a string out in fixed-width cells: every character, the space
//! included, advances the pen by one cell width, so annotation columns line
//! up whatever the glyphs. Corners are the bottom-left points of the glyph
//! cells, in the order the glyphs appear.
class VELTO_EXPORT ModelPrs_BRepTextFormatter
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > StringType;

    ModelPrs_BRepTextFormatter (float theAscender, float theLineSpacing, float theCellWidth);

    void SetupAlignment (Graphic3d_HorizontalTextAlignment theHorizontal,
                         Graphic3d_VerticalTextAlignment   theVertical);

    //! Empties the text and the layout; the ascender and the line spacing
    //! become 0 (the cell width stays), so every line shares one baseline.
    void Reset();

    //! Adds text and lays the whole text out again from its start.
    void Append (const StringType& theText);
    void Append (const std::string& theText) { Append (StringType (theText.data(), theText.size())); }

    //! Splits the glyphs into lines and aligns them; once per text.
    void Format();

    const std::vector<NCollection_Vec2<float> >& Corners() const { return myCorners; }
    int GlyphCount() const { return myGlyphCount; }
    const StringType& Text() const { return myText; }
    int TabSize() const { return myTabSize; }
    bool IsFormatted() const { return myIsFormatted; }
    int LinesNb() const { return myLinesNb; }
    float BndWidth() const { return myBndWidth; }

private:
    void newLine (int theLastGlyph);

private:
    Graphic3d_HorizontalTextAlignment        myAlignX;
    Graphic3d_VerticalTextAlignment          myAlignY;
    int                                      myTabSize;
    StringType                               myText;
    float                                    myPenX;
    float                                    myPenY;
    std::vector<NCollection_Vec2<float> >    myCorners;
    int                                      myGlyphCount;
    std::vector<float>                       myLineEnds;
    float                                    myAscender;
    float                                    myLineSpacing;
    float                                    myCellWidth;
    bool                                     myIsFormatted;
    int                                      myLinesNb;
    int                                      myLineStart;
    int                                      myWordStart;
    int                                      myNewLineNb;
    float                                    myPenCurrLine;
    float                                    myBndTop;
    float                                    myBndWidth;
    float                                    myMoveX;
    float                                    myMoveY;
};

} // namespace internal
} // namespace velto

#endif
