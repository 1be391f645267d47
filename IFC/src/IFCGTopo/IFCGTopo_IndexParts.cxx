#include <IFCGTopo_IndexParts.hxx>

#include <numeric>

namespace velto {
namespace internal {

IFCGTopo_IndexParts::IFCGTopo_IndexParts (size_t theSize)
: myParents (theSize)
{
    std::iota (myParents.begin(), myParents.end(), size_t (0));
}

size_t IFCGTopo_IndexParts::Root (size_t theIndex)
{
    // Halving the path on the way keeps later walks short.
    while (myParents[theIndex] != theIndex) {
        theIndex = myParents[theIndex] = myParents[myParents[theIndex]];
    }
    return theIndex;
}

bool IFCGTopo_IndexParts::Join (size_t theIndex, size_t theOther)
{
    const size_t r = Root (theIndex), s = Root (theOther);
    if (r == s) {
        return false;
    }
    myParents[r] = s;
    return true;
}

} // namespace internal
} // namespace velto
