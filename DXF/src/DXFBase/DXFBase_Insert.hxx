#ifndef _DXFBase_Insert_HeaderFile
#define _DXFBase_Insert_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velto {
namespace internal {

//! One INSERT of a drawing: the block it names and how it places it (an
//! array insert places rows times columns copies).
struct VELTO_EXPORT DXFBase_Insert
{
    //! The index of a block that is not defined.
    static constexpr size_t NoBlock = static_cast<size_t> (-1);

    std::string Name;               //!< as written
    size_t      Block    = NoBlock; //!< in the drawing's blocks
    size_t      Line     = 0;       //!< of its group code 0, from 1
    double      Point[3] = { 0.0, 0.0, 0.0 };
    double      Scale[3] = { 1.0, 1.0, 1.0 };
    double      Rotation = 0.0;     //!< degrees about the extrusion direction
    double      Normal[3] = { 0.0, 0.0, 1.0 };
    size_t      Columns   = 1;      //!< copies along the insert's x, of an array insert
    size_t      Rows      = 1;      //!< copies along the insert's y
    double      Spacing[2] = { 0.0, 0.0 }; //!< between the columns and between the rows
    uint32_t    Colour    = 0xFFFFFFFFu; //!< 0xRRGGBB of what it places in the colour of their insert (BYBLOCK); all ones for none
    bool        IsFinite  = true;   //!< false when a value of the placement is not a finite number, or the copies are more than the file can bound

    //! Takes one pair of the insert (codes 2, 10 to 30, 41 to 45, 50, 70,
    //! 71, 210 to 230); theLimit bounds the copies of an array.
    void Take (int theCode, std::string_view theValue, size_t theLimit);

    //! The copies a column or row count of an array insert (group code 70
    //! or 71) of theValue asks for: 1 for a count below 1, theLimit + 1 for
    //! one past theLimit, 0 for a value that is not a finite number.
    static size_t Copies (std::string_view theValue, size_t theLimit);

    //! theValue as a finite number; false, with theNumber untouched, when it
    //! is none or not finite.
    static bool Number (std::string_view theValue, double& theNumber);

    //! The placement of the block's coordinates (of base point theBase)
    //! in those of the insert's owner for the copy of theColumn and
    //! theRow, row by row of a 3 by 4 matrix (the last column the
    //! translation), in drawing units: the base point goes to the
    //! insertion point moved by the spacings times theColumn and
    //! theRow, scaled, turned and set in the plane of the extrusion
    //! direction (the spacings are turned, not scaled); a z scale of zero
    //! lays the block flat in that plane. False when the placement is no
    //! placement (a zero scale in the plane, an extrusion of no length, a
    //! value that is not a number).
    bool Matrix (const double theBase[3], double theMatrix[12], size_t theColumn = 0, size_t theRow = 0) const;
};

} // namespace internal
} // namespace velto

#endif
