#ifndef _ModelPrs_NamedColor_HeaderFile
#define _ModelPrs_NamedColor_HeaderFile

#include <Base_Macro.hxx>

#include <Quantity_Color.hxx>
#include <Quantity_NameOfColor.hxx>

namespace velto {
namespace internal {

//! The view library names its default colours by their number in the colour
//! name list of the kernel it was first written for (OCCT 7.3). Later kernels
//! renumbered that list (7.6 has white at 508 and raises on 516), so a number
//! must never be cast to the installed enumeration: it goes through this table,
//! which maps each number the library uses to the kernel's name of the same
//! colour.
class VELTO_EXPORT ModelPrs_NamedColor
{
public:
    //! Numbers the library uses, with their colour names.
    enum Number
    {
        Black                = 0,
        Chartreuse3          = 45,  //!< selection highlight, a yellow green
        Chartreuse4          = 46,  //!< hover highlight
        Cyan1                = 62,
        Gold                 = 123,
        Gray                 = 133, //!< 192/255 grey
        Gray5                = 179, //!< near black, 13/255
        Gray75               = 207, //!< light grey, 191/255
        Gray80               = 213,
        LightBlue            = 271,
        LightGoldenrodYellow = 287,
        White                = 516
    };

    //! True when \a theNumber is one of the numbers above.
    static bool IsKnown (int theNumber);

    //! The installed kernel's name for the colour of \a theNumber; black (with
    //! \a theIsKnown false, when given) for a number outside the table.
    static Quantity_NameOfColor ToKernel (int theNumber, bool* theIsKnown = nullptr);

    //! The colour of \a theNumber (see ToKernel for unknown numbers).
    static Quantity_Color Get (int theNumber);
};

} // namespace internal
} // namespace velto

#endif
