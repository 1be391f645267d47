#ifndef _DXFRM_Drawing_HeaderFile
#define _DXFRM_Drawing_HeaderFile

#include <Base_Macro.hxx>
#include <DXFBase_Insert.hxx>
#include <DXFRM_Geometry.hxx>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A drawing read in one pass over its pairs (text or binary): its unit and
//! layers, and for its model space and each block what its entities draw,
//! the inserts that place blocks and the ACIS data of its solids. Paper
//! space entities are left out. Entities are read as the drawing places
//! them, their object coordinate systems (extrusion directions and
//! elevations) applied:
//! - 3DFACE, and the faces of polyface meshes, polygon meshes (M by N
//!   vertices, closed or not) and MESH entities (their base mesh): triangles;
//! - LINE, 3DLINE, POLYLINE (2D and 3D), LWPOLYLINE: polylines, closed ones
//!   back to their start, the arcs of their bulges as arcs;
//! - ARC, CIRCLE, ELLIPSE, SPLINE: polylines along them (DXFRM_Curves);
//! - INSERT (and an array insert): inserts;
//! - 3DSOLID, BODY, REGION and the other entities of embedded ACIS data:
//!   solids, their data from their own pairs, or from the ACDSDATA section
//!   of R2013 and later.
//! Any other entity is counted by its type. An entity with a coordinate
//! that is not a finite number, too large to hold, beyond any model's size
//! or longer than any number is left out, counted, and the first is named;
//! so is a damaged one (Damaged()). Names (of layers and blocks) are held
//! as UTF-8 (DXFBase_CodePage).
class VELTO_EXPORT DXFRM_Drawing
{
public:
    //! The most characters a number's value may have.
    static constexpr size_t MaxNumberLength = 256;

    //! The ACIS data of one solid: the text of its group codes 1 and 3
    //! (each "code\nvalue\n"), or the bytes of a SAB file.
    struct Solid
    {
        std::string Handle;
        std::string Data;
        std::string Layer;                          //!< the entity's layer, as written
        uint32_t    Colour = DXFRM_Geometry::NoColour; //!< the entity's 0xRRGGBB (its layer's BYLAYER)
    };

    //! The model space or a block.
    struct Space
    {
        DXFRM_Geometry                Geometry;
        std::vector<DXFBase_Insert>   Inserts;
        std::vector<Solid>            Solids;
        std::map<std::string, size_t> Unread; //!< entities not read, by type
        std::map<std::string, size_t> Curves; //!< curves read as polylines, by kind
    };

    //! One BLOCK definition.
    struct Block : Space
    {
        std::string Name; //!< as written
        double      Base[3]  = { 0.0, 0.0, 0.0 };
        bool        IsFinite = true; //!< false when a value of the base point is not a finite number
    };

    //! One entry of the layer table.
    struct Layer
    {
        std::string Name;
        uint32_t    Colour    = 0xFFFFFFu; //!< 0xRRGGBB
        bool        IsVisible = true;      //!< not off (a negative colour) nor frozen
    };

    //! Reads theSize bytes of theData, which must hold whole pairs (see
    //! DXFBase_PairChecker); theLengthCoefficient scales the drawing's
    //! millimetres for the bound of a model's size. theIsCancelled, when
    //! given, is asked now and then whether to stop.
    DXFRM_Drawing (const char* theData, size_t theSize, double theLengthCoefficient, bool (*theIsCancelled) (void*) = nullptr,
                   void* theContext = nullptr);

    //! Millimetres per drawing unit, by the header's $INSUNITS (millimetres
    //! without one, unitless or unknown).
    double Millimetres() const { return myMillimetres; }

    //! The $INSUNITS value the reader does not know; empty when none.
    const std::string& UnknownUnit() const { return myUnknownUnit; }

    Space&                    Model() { return myModel; }
    const Space&              Model() const { return myModel; }
    std::deque<Block>&        Blocks() { return myBlocks; }
    const std::deque<Block>&  Blocks() const { return myBlocks; }
    const std::vector<Layer>& Layers() const { return myLayers; }

    //! The layer of theName (whatever its case), or null.
    const Layer* FindLayer (const std::string& theName) const;

    //! Entities of the paper space, left out.
    size_t PaperEntities() const { return myPaper; }

    //! Entities left out for a coordinate (see the class), and what names
    //! the first: its type, handle, place and the value.
    size_t             LeftOut() const { return myLeftOut; }
    const std::string& FirstLeftOut() const { return myFirstLeftOut; }

    //! Entities left out as damaged: a value that is not a number (or that
    //! reads only in part), one the entity cannot take (a bulge that is not
    //! a finite number, or draws past any model's size; counts of vertices
    //! or faces it does not hold), and what names the first.
    size_t             Damaged() const { return myDamaged; }
    const std::string& FirstDamaged() const { return myFirstDamaged; }

    //! Entities whose extrusion direction is (0, 0, 0), read on +Z, and
    //! what names the first.
    size_t             ZeroExtrusions() const { return myZeroExtrusions; }
    const std::string& FirstZeroExtrusion() const { return myFirstZeroExtrusion; }

    //! The code page $DWGCODEPAGE names, as written (empty without one),
    //! and whether a name before R2007 needed it and it is none of the
    //! pages read (ANSI_1250 to ANSI_1258): such names are read as ANSI_1252.
    const std::string& CodePage() const { return myCodePage; }
    bool               IsUnknownPageUsed() const { return myIsUnknownPageUsed; }

    //! Splines left out, their knots not fitting their control points.
    size_t BadSplines() const { return myBadSplines; }

    //! Curves drawn coarse past the points budget (DXFRM_Curves).
    size_t CoarseCurves() const { return myCoarse; }

    //! Solids whose 3DSOLID (or like entity) holds no ACIS data, nor does
    //! the ACDSDATA section for it.
    size_t EmptySolids() const;

private:
    class Reader;
    friend class Reader;

    double                       myMillimetres = 1.0;
    std::string                  myUnknownUnit;
    Space                        myModel;
    std::deque<Block>            myBlocks; //!< held by address while they are read
    std::vector<Layer>           myLayers;
    std::map<std::string, size_t> myLayerIndices; //!< by upper-case name
    size_t                       myPaper      = 0;
    size_t                       myLeftOut    = 0;
    std::string                  myFirstLeftOut;
    size_t                       myDamaged    = 0;
    std::string                  myFirstDamaged;
    size_t                       myZeroExtrusions = 0;
    std::string                  myFirstZeroExtrusion;
    std::string                  myCodePage;
    bool                         myIsUnknownPageUsed = false;
    size_t                       myBadSplines = 0;
    size_t                       myCoarse     = 0;
};

} // namespace internal
} // namespace velto

#endif
