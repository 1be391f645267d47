/*
 * Keeps running totals for a shape set check: the location table, the walk cost and depth of each
 * shape, and the nested geometry to try with the kernel's readers. Begin, Add and End calls
 * bracket one location chain or one shape, which stays pending until End commits it to its table.
 * References are 1-based and are used as subscripts without a range test, so the caller has to
 * bound them first. NestedAreBuilt needs the same bytes the offsets were taken from.
 */
#include <Base_BRepCheckTables.hxx>

#include <Base_BRepTextCheck.hxx>

#include <BinTools_Curve2dSet.hxx>
#include <BinTools_CurveSet.hxx>
#include <BinTools_SurfaceSet.hxx>
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Datum3D.hxx>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <streambuf>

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
    // An entry of three items to the power -4 adds 12 items, while a single datum to the power
    // 1000 stays one item and adds 1000 to myPower instead.
    myChain.myItems += anEntry.myItems > 1 ? anEntry.myItems * aFactor : anEntry.myItems;
    myChain.myPower += anEntry.myPower * std::max<int64_t> (aFactor, 1);
    // Tested before the location itself is powered and multiplied, so that work is not started for
    // a chain past the bounds.
    if (myChain.myItems > Base_BRepTextCheck::THE_MAX_LOCATION_ITEMS || myChain.myPower > (int64_t (1) << 24)) {
        theError = "a location chain too long";
        return false;
    }
    myChain.myLocation = anEntry.myLocation.Powered (thePower) * myChain.myLocation;
    return true;
}

void Base_BRepCheckTables::EndChain()
{
    // A datum times its own inverse cancels to the identity and takes no number, so the next
    // location kept gets the number this one would have had.
    if (!myChain.myLocation.IsIdentity()) {
        myLocations.push_back (myChain);
    }
}

void Base_BRepCheckTables::BeginShape()
{
    // The shape itself is the first visit; its sub-shapes add theirs.
    myOccurrence = 1.;
    myDepth      = 1;
}

void Base_BRepCheckTables::AddSubShape (int theIndex)
{
    // A child that costs 5 visits and is referenced twice makes its parent cost 11. Shapes that
    // each hold the previous one twice cost 1, 3, 7, 15 and so on, growth that a double takes
    // without wrapping around.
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
    // Both vectors grow together, so entry n of the table is at n - 1 in each.
    myOccurrences.push_back (myOccurrence);
    myDepths.push_back (myDepth);
    return true;
}

namespace {

//! Bytes in memory as a stream for the kernel's readers, without a copy.
class Base_BRepCheckTables_Buffer : public std::streambuf
{
public:
    Base_BRepCheckTables_Buffer (const char* theBegin, const char* theEnd)
    {
        // Never written through: the cast only satisfies the interface.
        setg (const_cast<char*> (theBegin), const_cast<char*> (theBegin), const_cast<char*> (theEnd));
    }
};

bool Base_BRepCheckTables_IsBuilt (std::istream& theStream, Base_BRepCheckTables::GeometryKind theKind, bool theBinary)
{
    switch (theKind) {
    case Base_BRepCheckTables::Curve2dKind: {
        opencascade::handle<Geom2d_Curve> aCurve;
        if (theBinary) {
            BinTools_Curve2dSet::ReadCurve2d (theStream, aCurve);
        } else {
            aCurve = GeomTools_Curve2dSet::ReadCurve2d (theStream);
        }
        return !aCurve.IsNull();
    }
    case Base_BRepCheckTables::CurveKind: {
        opencascade::handle<Geom_Curve> aCurve;
        if (theBinary) {
            BinTools_CurveSet::ReadCurve (theStream, aCurve);
        } else {
            aCurve = GeomTools_CurveSet::ReadCurve (theStream);
        }
        return !aCurve.IsNull();
    }
    default: {
        opencascade::handle<Geom_Surface> aSurface;
        if (theBinary) {
            BinTools_SurfaceSet::ReadSurface (theStream, aSurface);
        } else {
            aSurface = GeomTools_SurfaceSet::ReadSurface (theStream);
        }
        return !aSurface.IsNull();
    }
    }
}

} // namespace

void Base_BRepCheckTables::AddNested (size_t theOffset, GeometryKind theKind)
{
    myNested.emplace_back (theOffset, theKind);
}

bool Base_BRepCheckTables::NestedAreBuilt (const char* theData, size_t theSize, bool theBinary, std::string& theError) const
{
    for (const std::pair<size_t, GeometryKind>& aNested : myNested) {
        // The record's length is not kept: the stream starts at the record and runs to the end of
        // the data, and the reader stops by itself after one record.
        Base_BRepCheckTables_Buffer aBuffer (theData + aNested.first, theData + theSize);
        std::istream                aStream (&aBuffer);
        bool                        isBuilt = false;
        // A kernel exception leaves isBuilt false, so it counts the same as a null result.
        try {
            isBuilt = Base_BRepCheckTables_IsBuilt (aStream, aNested.second, theBinary);
        } catch (const Standard_Failure&) {
        }
        if (!isBuilt) {
            theError = "the geometry at byte " + std::to_string (aNested.first)
                     + " cannot be built, and the curve or surface that holds it would be built on nothing";
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
