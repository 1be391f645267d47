#include <Base_BRepCheckTables.hxx>

#include <Base_BRepTextCheck.hxx>

#include <TopLoc_Datum3D.hxx>

#include <algorithm>
#include <cstdlib>

namespace velto {
namespace internal {

void Base_BRepCheckTables::AddDatum()
{
    // Only the identity of the datum matters for the table.
    myLocations.push_back ({ TopLoc_Location (new TopLoc_Datum3D()), 1, 1 });
}

void Base_BRepCheckTables::BeginChain()
{
    myChain = { TopLoc_Location(), 0, 0 };
}

bool Base_BRepCheckTables::AddChainItem (int theRef, int thePower, std::string& theError)
{
    const LocationEntry& anEntry = myLocations[static_cast<size_t> (theRef - 1)];
    // Powering a chain of several items multiplies it out.
    const int64_t aFactor = std::abs (static_cast<int64_t> (thePower));
    myChain.myItems += anEntry.myItems > 1 ? anEntry.myItems * aFactor : anEntry.myItems;
    myChain.myPower += anEntry.myPower * std::max<int64_t> (aFactor, 1);
    if (myChain.myItems > Base_BRepTextCheck::THE_MAX_LOCATION_ITEMS || myChain.myPower > (int64_t (1) << 24)) {
        theError = "a location chain too long";
        return false;
    }
    myChain.myLocation = anEntry.myLocation.Powered (thePower) * myChain.myLocation;
    return true;
}

void Base_BRepCheckTables::EndChain()
{
    if (!myChain.myLocation.IsIdentity()) {
        myLocations.push_back (myChain);
    }
}

void Base_BRepCheckTables::BeginShape()
{
    myOccurrence = 1.;
    myDepth      = 1;
}

void Base_BRepCheckTables::AddSubShape (int theIndex)
{
    myOccurrence += myOccurrences[static_cast<size_t> (theIndex - 1)];
    myDepth = std::max (myDepth, myDepths[static_cast<size_t> (theIndex - 1)] + 1);
}

bool Base_BRepCheckTables::EndShape (std::string& theError)
{
    // Walks over the occurrences of shapes (explorers, cleaning) do not
    // share their work between occurrences of one shape.
    if (myOccurrence > Base_BRepTextCheck::THE_MAX_OCCURRENCES) {
        theError = "shapes shared too often to be walked";
        return false;
    }
    if (myDepth > Base_BRepTextCheck::THE_MAX_SHAPE_DEPTH) {
        theError = "shapes nested too deep";
        return false;
    }
    myOccurrences.push_back (myOccurrence);
    myDepths.push_back (myDepth);
    return true;
}

} // namespace internal
} // namespace velto
