/*
 * Sorts each corner count a mesh reader passes in into two tallies, then words both as one
 * message.
 */
#include <Base_ShortPolygons.hxx>

namespace velto {
namespace internal {

void Base_ShortPolygons::Add (size_t theSize, int theFirst, int theLast)
{
    if (theSize == 0 || theSize >= 3) {
        return;
    }
    ++myNbShort;
    // Two corners on points 7 and 7 raise both tallies, on 7 and 9 just the first, so myNbPoints
    // never exceeds myNbShort.
    if (theSize == 1 || theFirst == theLast) {
        ++myNbPoints;
    }
}

std::string Base_ShortPolygons::Text() const
{
    if (myNbShort == 0) {
        return std::string();
    }
    std::string aText = std::to_string (myNbShort) + " polygon(s) of fewer than 3 corners left out";
    if (myNbPoints > 0) {
        aText += ", " + std::to_string (myNbPoints) + " of them of a single point: the polygon list is damaged, and faces are lost there";
    }
    return aText;
}

} // namespace internal
} // namespace velto
