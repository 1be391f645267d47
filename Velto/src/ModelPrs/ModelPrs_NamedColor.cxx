#include <ModelPrs_NamedColor.hxx>

#include <iterator>

namespace velto {
namespace internal {

namespace {

struct NamedColorEntry
{
    int                  Number;
    Quantity_NameOfColor Name;
};

// The 7.3 list was sorted by name (so GRAY1, GRAY10, GRAY11 ... GRAY2), with
// black and two vendor colours first and white last; 7.6 sorts the greys by
// number and added BLUE, CHARTREUSE, CYAN and MAGENTA (the old "1" names became
// their aliases). The entries below are the library's numbers in that old list.
const NamedColorEntry THE_NAMED_COLORS[] = {
    { ModelPrs_NamedColor::Black,                Quantity_NOC_BLACK },
    { ModelPrs_NamedColor::Chartreuse3,          Quantity_NOC_CHARTREUSE3 },
    { ModelPrs_NamedColor::Chartreuse4,          Quantity_NOC_CHARTREUSE4 },
    { ModelPrs_NamedColor::Cyan1,                Quantity_NOC_CYAN1 },
    { ModelPrs_NamedColor::Gold,                 Quantity_NOC_GOLD },
    { ModelPrs_NamedColor::Gray,                 Quantity_NOC_GRAY },
    { ModelPrs_NamedColor::Gray5,                Quantity_NOC_GRAY5 },
    { ModelPrs_NamedColor::Gray75,               Quantity_NOC_GRAY75 },
    { ModelPrs_NamedColor::Gray80,               Quantity_NOC_GRAY80 },
    { ModelPrs_NamedColor::LightBlue,            Quantity_NOC_LIGHTBLUE },
    { ModelPrs_NamedColor::LightGoldenrodYellow, Quantity_NOC_LIGHTGOLDENRODYELLOW },
    { ModelPrs_NamedColor::White,                Quantity_NOC_WHITE },
};

const NamedColorEntry* FindNamedColor (int theNumber)
{
    for (const auto& anEntry : THE_NAMED_COLORS) {
        if (anEntry.Number == theNumber) {
            return &anEntry;
        }
    }
    return nullptr;
}

} // namespace

bool ModelPrs_NamedColor::IsKnown (int theNumber)
{
    return FindNamedColor (theNumber) != nullptr;
}

Quantity_NameOfColor ModelPrs_NamedColor::ToKernel (int theNumber, bool* theIsKnown)
{
    const NamedColorEntry* anEntry = FindNamedColor (theNumber);
    if (theIsKnown) {
        *theIsKnown = anEntry != nullptr;
    }
    return anEntry ? anEntry->Name : Quantity_NOC_BLACK;
}

Quantity_Color ModelPrs_NamedColor::Get (int theNumber)
{
    return Quantity_Color (ToKernel (theNumber));
}

} // namespace internal
} // namespace velto
