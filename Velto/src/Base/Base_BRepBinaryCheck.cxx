/*
 * Walks the bytes of a binary B-rep shape set without building shapes from them, to decide whether
 * they are fit for the kernel's reader. Check sets a walker over a cursor, and the walker takes
 * the sections in stored order, because later records hold indices that are tested against the
 * counts of earlier ones. The cursor keeps the first refusal, while the steps just pass false up
 * to Check, which then reports that message and drops the shape records. IsComplete serves after
 * the kernel has read the set, and hands those records and the loaded shapes to the check shared
 * with the text form.
 */
#include <Base_BRepBinaryCheck.hxx>

#include <Base_BRepCheckTables.hxx>
#include <Base_BRepTextCheck.hxx>

#include <BinTools_ShapeSet.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The bytes as the kernel's binary reader consumes them: a few words and
//! decimal counts as a text stream reads them, the rest raw little-endian
//! values. Every step either advances or records why the set is refused;
//! after the first refusal nothing advances.
class Base_BRepBinaryCheck_Cursor
{
public:
    // Borrows the bytes from theBegin up to but not including theEnd; they must outlive the
    // cursor.
    Base_BRepBinaryCheck_Cursor (const char* theBegin, const char* theEnd)
    : myBegin (theBegin), myPos (theBegin), myEnd (theEnd)
    {}

    // The message doubles as the failure state: empty means that nothing has been refused so far.
    bool Failed() const { return !myError.empty(); }
    const std::string& Error() const { return myError; }
    size_t Left() const { return static_cast<size_t> (myEnd - myPos); }
    bool AtEnd() const { return myPos == myEnd; }
    size_t Offset() const { return static_cast<size_t> (myPos - myBegin); }
    const char* Data() const { return myBegin; }
    size_t Size() const { return static_cast<size_t> (myEnd - myBegin); }

    // Returns false in every case, so that callers can write "return Fail (...)". Only the first
    // message is kept, and its offset is the position at that moment, which is why Keyword and
    // Count step back to their start before they call it.
    bool Fail (const std::string& theWhat)
    {
        if (myError.empty()) {
            std::ostringstream aText;
            aText << "binary B-rep refused at byte " << (myPos - myBegin) << ": " << theWhat;
            myError = aText.str();
        }
        return false;
    }

    //! Room for theCount items of theSize bytes each.
    bool Room (int64_t theCount, size_t theSize, const char* theWhat)
    {
        if (Failed()) {
            return false;
        }
        // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
        // overflowing. With 100 bytes left and items of 24 bytes, 100 / 24 = 4, so a count of 5 is
        // refused.
        if (theCount < 0 || (theSize > 0 && static_cast<uint64_t> (theCount) > Left() / theSize)) {
            return Fail (std::string (theWhat) + ": more than the bytes that are left");
        }
        return true;
    }

    bool Skip (int64_t theCount, size_t theSize, const char* theWhat)
    {
        if (!Room (theCount, theSize, theWhat)) {
            return false;
        }
        // The product cannot overflow here, since Room has just held it to the number of bytes
        // left.
        myPos += static_cast<size_t> (theCount) * theSize;
        return true;
    }

    bool Reals (int64_t theCount, const char* theWhat = "real numbers") { return Skip (theCount, 8, theWhat); }

    bool Byte (int& theValue)
    {
        if (!Room (1, 1, "a byte")) {
            return false;
        }
        // The cast to unsigned char gives 0 to 255; a plain char could turn bytes from 128 up into
        // negative type codes that slip under the upper-bound tests.
        theValue = static_cast<unsigned char> (*myPos++);
        return true;
    }

    bool Bool (bool& theValue)
    {
        int aByte = 0;
        if (!Byte (aByte)) {
            return false;
        }
        // Any byte other than zero counts as true, so a flag is never a reason for refusal.
        theValue = aByte != 0;
        return true;
    }

    bool ExtChar (int& theValue)
    {
        if (!Room (1, 2, "a 16-bit number")) {
            return false;
        }
        uint16_t aValue = 0;
        // The position follows single bytes and words of any length, so it may be unaligned;
        // memcpy avoids reading through a misaligned pointer.
        std::memcpy (&aValue, myPos, sizeof (aValue));
        myPos += sizeof (aValue);
        theValue = aValue;
        return true;
    }

    //! A 32-bit integer within [theMin, theMax].
    bool Int (int& theValue, int theMin, int theMax, const char* theWhat)
    {
        if (!Room (1, 4, theWhat)) {
            return false;
        }
        int32_t aValue = 0;
        std::memcpy (&aValue, myPos, sizeof (aValue));
        // The range is tested before the position moves, so a refusal names the offset where the
        // number starts and leaves theValue untouched.
        if (aValue < theMin || aValue > theMax) {
            return Fail (std::string (theWhat) + " " + std::to_string (aValue) + " out of range [" + std::to_string (theMin) + ", "
                         + std::to_string (theMax) + "]");
        }
        myPos += sizeof (aValue);
        theValue = aValue;
        return true;
    }

    //! theCount 32-bit integers within [theMin, theMax].
    bool Ints (int64_t theCount, int theMin, int theMax, const char* theWhat, int& theLargest)
    {
        // An empty run leaves this value in place, so a caller that uses theLargest must have made
        // sure that there is at least one item.
        theLargest = INT32_MIN;
        // Testing the whole run at once refuses an absurd count before the loop begins.
        if (!Room (theCount, 4, theWhat)) {
            return false;
        }
        for (int64_t i = 0; i < theCount; ++i) {
            int aValue = 0;
            if (!Int (aValue, theMin, theMax, theWhat)) {
                return false;
            }
            theLargest = std::max (theLargest, aValue);
        }
        return true;
    }

    //! White space as a text stream in the classic locale skips it.
    static bool IsSpace (char theChar)
    {
        return theChar == ' ' || (theChar >= '\t' && theChar <= '\r');
    }

    void SkipSpace()
    {
        while (myPos < myEnd && IsSpace (*myPos)) {
            ++myPos;
        }
    }

    //! A section name that must hold theName, as the reader takes it into
    //! its 255-byte buffer.
    bool Keyword (const char* theName, bool theExact)
    {
        if (Failed()) {
            return false;
        }
        SkipSpace();
        const char* aStart = myPos;
        while (myPos < myEnd && !IsSpace (*myPos)) {
            ++myPos;
        }
        const size_t aLength = static_cast<size_t> (myPos - aStart);
        if (aLength == 0) {
            return Fail (std::string ("\"") + theName + "\" expected");
        }
        if (aLength > Base_BRepTextCheck::THE_MAX_WORD) {
            myPos = aStart;
            return Fail ("a word longer than " + std::to_string (Base_BRepTextCheck::THE_MAX_WORD) + " bytes");
        }
        const std::string aWord (aStart, aLength);
        // With theExact false the word only has to contain theName, so extra characters around it
        // are accepted. A zero byte would end the word early in a C string, so a word holding one
        // is refused even if the name is found in it.
        if (aWord.find ('\0') != std::string::npos
            || (theExact ? aWord != theName : aWord.find (theName) == std::string::npos)) {
            myPos = aStart;
            return Fail (std::string ("\"") + theName + "\" expected");
        }
        return true;
    }

    //! A decimal count after a section name, and the one byte (the line
    //! feed) the reader drops after it.
    bool Count (int& theValue, const char* theWhat)
    {
        if (Failed()) {
            return false;
        }
        SkipSpace();
        const char* aStart = myPos;
        if (myPos < myEnd && *myPos == '+') {
            ++myPos;
        }
        int64_t aValue = 0;
        const char* aDigits = myPos;
        // The loop stops as soon as the value exceeds INT32_MAX, so the 64-bit sum never
        // overflows. For "2147483648" the last digit takes it one past the limit and the test
        // below refuses it; "+5" passes, while "-3" has no digit at its start and fails.
        while (myPos < myEnd && static_cast<unsigned char> (*myPos - '0') < 10 && aValue <= INT32_MAX) {
            aValue = aValue * 10 + (*myPos - '0');
            ++myPos;
        }
        if (myPos == aDigits || aValue > INT32_MAX || (myPos < myEnd && static_cast<unsigned char> (*myPos - '0') < 10)) {
            myPos = aStart;
            return Fail (std::string ("a count expected for ") + theWhat);
        }
        if (myPos == myEnd) {
            return Fail ("the data ends early");
        }
        // Exactly one byte is dropped, whatever it is. Skipping white space here instead could
        // swallow raw data, whose first byte may happen to equal a space or a line feed.
        ++myPos;
        theValue = static_cast<int> (aValue);
        return true;
    }

    //! The next line, as a 100-byte getline takes it: false for a longer one.
    bool Line (const char*& theLine, size_t& theLength)
    {
        if (Failed()) {
            return false;
        }
        const char* aStart = myPos;
        // A last line without a line feed is allowed: it runs to the end of the data, and the
        // position then stops there.
        const char* anEnd  = static_cast<const char*> (std::memchr (myPos, '\n', Left()));
        theLine   = aStart;
        theLength = static_cast<size_t> ((anEnd != nullptr ? anEnd : myEnd) - aStart);
        // A 100-byte buffer has room for 99 characters and the terminating zero.
        if (theLength > 99) {
            return Fail ("a line longer than 99 bytes before the header");
        }
        myPos = anEnd != nullptr ? anEnd + 1 : myEnd;
        return true;
    }

    //! For the vertex records of versions 1 and 2, which the reader tries
    //! two ways: the byte after the next eight bytes, when there is one.
    int PeekAfterReal() const { return Left() > 8 ? static_cast<unsigned char> (myPos[8]) : -1; }

private:
    const char* myBegin;
    const char* myPos;
    const char* myEnd;
    std::string myError;
};

//! The shape set as far as indices into it need: how many entries each
//! table really holds once read.
class Base_BRepBinaryCheck_Walker
{
public:
    // Keeps only a reference, so the cursor must outlive the walker.
    explicit Base_BRepBinaryCheck_Walker (Base_BRepBinaryCheck_Cursor& theCursor)
    : myIn (theCursor)
    {}

    // Meant for one call per walker: the tables and counts grow as the sections are read and are
    // not reset.
    bool Run (Base_BRepBinaryCheck::Result& theResult);

private:
    bool Header();
    bool Locations();
    bool Curve (int theDimension, int theDepth);
    bool Surface (int theDepth);
    bool Polygons3d();
    bool PolygonsOnTriangulation();
    bool Triangulations();
    bool Shapes (Base_BRepBinaryCheck::Result& theResult);
    bool Vertex();
    bool Edge (Base_BRepTextCheck::ShapeRecord& theRecord);
    bool Face (Base_BRepTextCheck::ShapeRecord& theRecord);

    // Indices are one-based, and zero stands for "none" where it is allowed. If theMax is 0 and
    // zero is not allowed, the range [1, 0] is empty and every value is refused.
    bool Index (int theMax, const char* theWhat, bool theZeroAllowed = true)
    {
        int aValue = 0;
        return myIn.Int (aValue, theZeroAllowed ? 0 : 1, theMax, theWhat);
    }
    bool Index (int& theValue, int theMax, const char* theWhat, bool theZeroAllowed = true)
    {
        return myIn.Int (theValue, theZeroAllowed ? 0 : 1, theMax, theWhat);
    }
    bool Location() { return Index (myTables.NbLocations(), "location index"); }
    bool Continuity()
    {
        int aValue = 0;
        if (!myIn.Byte (aValue)) {
            return false;
        }
        // Byte gives 0 to 255, so only the upper bound needs a test.
        return aValue <= 6 || myIn.Fail ("a continuity out of range");
    }
    bool Knots (int theNbKnots, int theDegree);

    // Walks a curve held inside another curve or a surface, then notes where it starts and of
    // which kind it is. The offset is taken before the type byte, and the note is made only once
    // the whole curve has passed.
    bool NestedCurve (int theDimension, int theDepth)
    {
        const size_t aStart = myIn.Offset();
        if (!Curve (theDimension, theDepth)) {
            return false;
        }
        myTables.AddNested (aStart, theDimension == 2 ? Base_BRepCheckTables::Curve2dKind : Base_BRepCheckTables::CurveKind);
        return true;
    }
    bool NestedSurface (int theDepth)
    {
        const size_t aStart = myIn.Offset();
        if (!Surface (theDepth)) {
            return false;
        }
        myTables.AddNested (aStart, Base_BRepCheckTables::SurfaceKind);
        return true;
    }
    // Has the tables examine the nested geometry noted on the way, from its offsets into the same
    // bytes. A refusal is recorded at the cursor's current position, so the offset in the message
    // is not that of the nested record.
    bool NestedAreBuilt()
    {
        std::string anError;
        return myTables.NestedAreBuilt (myIn.Data(), myIn.Size(), true, anError) || myIn.Fail (anError);
    }

private:
    Base_BRepBinaryCheck_Cursor& myIn;
    // Zero until Header has found its line, then 1 to 3; the layout of vertex and edge records
    // depends on it.
    int                          myVersion = 0;

    Base_BRepCheckTables         myTables;

    // Each count is also the highest valid index into its section, which is why shapes can only be
    // checked after these are set.
    int              myNbCurves2d   = 0;
    int              myNbCurves     = 0;
    int              myNbSurfaces   = 0;
    int              myNbPolygons3d = 0;
    std::vector<int> myPolygonMaxNode;  //!< largest node index of each polygon on triangulation
    // Node count of each triangulation; the entry for index n is at n - 1.
    std::vector<int> myTriangulationNodes;
};

bool Base_BRepBinaryCheck_Walker::Header()
{
    static const char* const THE_VERSIONS[] = { "Open CASCADE Topology V1 (c)", "Open CASCADE Topology V2 (c)",
                                                "Open CASCADE Topology V3 (c)" };
    // The reader skips lines up to its header line, each through a 100-byte
    // getline, which fails on a longer line.
    for (;;) {
        // Each pass takes at least one byte, since even an empty line has its line feed, so the
        // search ends either at a header or here.
        if (myIn.AtEnd()) {
            return myIn.Fail ("no binary B-rep header line");
        }
        const char* aLine = nullptr;
        size_t      aLength = 0;
        if (!myIn.Line (aLine, aLength)) {
            return false;
        }
        // Accepts header lines that end in a carriage return and a line feed.
        while (aLength > 1 && aLine[aLength - 1] == '\r') {
            --aLength;
        }
        for (int v = 0; v < 3; ++v) {
            // The line is not zero-terminated, so the lengths are compared first; this also
            // refuses a line that merely begins with a header text.
            if (aLength == std::strlen (THE_VERSIONS[v]) && std::memcmp (aLine, THE_VERSIONS[v], aLength) == 0) {
                myVersion = v + 1;
                return true;
            }
        }
    }
}

bool Base_BRepBinaryCheck_Walker::Locations()
{
    int aCount = 0;
    // Each location takes at least its type byte, so a count above the bytes left is refused
    // before the loop.
    if (!myIn.Keyword ("Locations", true) || !myIn.Count (aCount, "locations") || !myIn.Room (aCount, 1, "locations")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int aType = 0;
        if (!myIn.Byte (aType)) {
            return false;
        }
        if (aType == 1) {
            if (!myIn.Reals (12, "a transformation")) {
                return false;
            }
            myTables.AddDatum();
            continue;
        }
        if (aType != 2) {
            return myIn.Fail ("a location type out of range");
        }
        // A compound location is a list of reference and power pairs ended by a zero reference: 1,
        // 2, 3, -1, 0 means location 1 to the power 2, then location 3 to the power -1, then the
        // end.
        myTables.BeginChain();
        for (;;) {
            int aRef = 0, aPow = 0;
            // The limit is the number of locations the tables hold at this point, so a chain
            // cannot name one that comes later in the data.
            if (!Index (aRef, myTables.NbLocations(), "location reference")) {
                return false;
            }
            if (aRef == 0) {
                break;
            }
            std::string anError;
            // The power is held to 1048576 in either direction before the tables see it.
            if (!myIn.Int (aPow, -(1 << 20), 1 << 20, "location power")) {
                return false;
            }
            if (!myTables.AddChainItem (aRef, aPow, anError)) {
                return myIn.Fail (anError);
            }
        }
        myTables.EndChain();
    }
    return true;
}

// Reads pairs of a real and a 32-bit multiplicity, 12 bytes each, which is the item size callers
// pass to Room beforehand. For degree 3 a multiplicity may be 1 to 4.
bool Base_BRepBinaryCheck_Walker::Knots (int theNbKnots, int theDegree)
{
    for (int k = 0; k < theNbKnots; ++k) {
        int aMult = 0;
        if (!myIn.Reals (1, "knots") || !myIn.Int (aMult, 1, theDegree + 1, "knot multiplicity")) {
            return false;
        }
    }
    return true;
}

bool Base_BRepBinaryCheck_Walker::Curve (int theDimension, int theDepth)
{
    // Bounds the recursion. A trimmed curve adds a level for only 17 bytes, its type and two
    // reals, so without a limit modest data could exhaust the stack.
    if (theDepth > Base_BRepTextCheck::THE_MAX_GEOMETRY_DEPTH) {
        return myIn.Fail ("curves nested too deep");
    }
    int aType = 0;
    if (!myIn.Byte (aType)) {
        return false;
    }
    // Numbers of a line, circle, ellipse, parabola and hyperbola: location,
    // axes (in 3D the normal too) and radii or focal length.
    static const int THE_CONICS[2][5] = { { 4, 7, 8, 7, 8 }, { 6, 13, 14, 13, 14 } };
    const bool       is3d = theDimension == 3;
    switch (aType) {
    case 1: case 2: case 3: case 4: case 5:
        // A 3D circle, for example, takes 13 reals: three each for the centre, the normal and the
        // two axes, and one radius.
        return myIn.Reals (THE_CONICS[is3d ? 1 : 0][aType - 1], "a conic");
    case 6: {                                    // Bezier
        bool isRational = false;
        int  aDegree    = 0;
        if (!myIn.Bool (isRational) || !myIn.ExtChar (aDegree)) {
            return false;
        }
        if (aDegree < 1 || aDegree > 25) {
            return myIn.Fail ("a Bezier degree out of range");
        }
        // A rational curve has one weight more per pole. In 3D a rational cubic takes (3 + 1) * (3
        // + 1) = 16 reals, or 128 bytes.
        return myIn.Reals (int64_t (aDegree + 1) * (theDimension + (isRational ? 1 : 0)), "Bezier poles");
    }
    case 7: {                                    // B-spline
        bool isRational = false, isPeriodic = false;
        int  aDegree = 0, aNbPoles = 0, aNbKnots = 0;
        if (!myIn.Bool (isRational) || !myIn.Bool (isPeriodic) || !myIn.ExtChar (aDegree)) {
            return false;
        }
        if (aDegree < 1 || aDegree > 25) {
            return myIn.Fail ("a B-spline degree out of range");
        }
        // Both counts precede the poles, and the knots come last. The 64-bit product holds even
        // the largest pole count times four, and the room for the knots is tested before they are
        // walked one by one.
        return myIn.Int (aNbPoles, 2, INT32_MAX, "pole count") && myIn.Int (aNbKnots, 2, INT32_MAX, "knot count")
            && myIn.Reals (int64_t (aNbPoles) * (theDimension + (isRational ? 1 : 0)), "B-spline poles")
            && myIn.Room (aNbKnots, 12, "B-spline knots") && Knots (aNbKnots, aDegree);
    }
    // The two trimming parameters come before the basis curve, which has the same dimension and
    // lies one level deeper.
    case 8:                                      // trimmed
        return myIn.Reals (2) && NestedCurve (theDimension, theDepth + 1);
    case 9:                                      // offset: value (and direction)
        return myIn.Reals (is3d ? 4 : 1) && NestedCurve (theDimension, theDepth + 1);
    default:
        return myIn.Fail ("a curve type out of range");
    }
}

bool Base_BRepBinaryCheck_Walker::Surface (int theDepth)
{
    if (theDepth > Base_BRepTextCheck::THE_MAX_GEOMETRY_DEPTH) {
        return myIn.Fail ("surfaces nested too deep");
    }
    int aType = 0;
    if (!myIn.Byte (aType)) {
        return false;
    }
    switch (aType) {
    case 1: return myIn.Reals (12, "a plane");
    case 2: return myIn.Reals (13, "a cylinder");
    case 3: return myIn.Reals (14, "a cone");
    case 4: return myIn.Reals (13, "a sphere");
    case 5: return myIn.Reals (14, "a torus");
    // The basis curve of a swept surface is always 3D. It continues the surface's depth instead of
    // starting at zero, so curves and surfaces nested in one another share a single limit.
    case 6: return myIn.Reals (3) && NestedCurve (3, theDepth + 1);       // linear extrusion
    case 7: return myIn.Reals (6) && NestedCurve (3, theDepth + 1);       // revolution
    case 8: {                                                      // Bezier
        bool isURational = false, isVRational = false;
        int  aUDegree = 0, aVDegree = 0;
        if (!myIn.Bool (isURational) || !myIn.Bool (isVRational) || !myIn.ExtChar (aUDegree) || !myIn.ExtChar (aVDegree)) {
            return false;
        }
        if (aUDegree < 1 || aUDegree > 25 || aVDegree < 1 || aVDegree > 25) {
            return myIn.Fail ("a Bezier degree out of range");
        }
        // If either direction is rational, every pole has a weight. Degrees 2 and 3 without
        // weights give 3 * 4 * 3 = 36 reals.
        return myIn.Reals (int64_t (aUDegree + 1) * (aVDegree + 1) * (isURational || isVRational ? 4 : 3), "Bezier poles");
    }
    case 9: {                                                      // B-spline
        bool isURational = false, isVRational = false, isUPeriodic = false, isVPeriodic = false;
        int  aUDegree = 0, aVDegree = 0, aNbUPoles = 0, aNbVPoles = 0, aNbUKnots = 0, aNbVKnots = 0;
        if (!myIn.Bool (isURational) || !myIn.Bool (isVRational) || !myIn.Bool (isUPeriodic) || !myIn.Bool (isVPeriodic)
            || !myIn.ExtChar (aUDegree) || !myIn.ExtChar (aVDegree)) {
            return false;
        }
        if (aUDegree < 1 || aUDegree > 25 || aVDegree < 1 || aVDegree > 25) {
            return myIn.Fail ("a B-spline degree out of range");
        }
        if (!myIn.Int (aNbUPoles, 2, INT32_MAX, "pole count") || !myIn.Int (aNbVPoles, 2, INT32_MAX, "pole count")
            || !myIn.Int (aNbUKnots, 2, INT32_MAX, "knot count") || !myIn.Int (aNbVKnots, 2, INT32_MAX, "knot count")) {
            return false;
        }
        // The product of two counts may exceed what 64 bits hold once multiplied again.
        if (!myIn.Room (int64_t (aNbUPoles) * aNbVPoles, 24, "B-spline poles")) {
            return false;
        }
        // All knots of the U direction, with their multiplicities, come before those of V, and
        // each direction's multiplicities are bounded by its own degree.
        return myIn.Reals (int64_t (aNbUPoles) * aNbVPoles * (isURational || isVRational ? 4 : 3), "B-spline poles")
            && myIn.Room (aNbUKnots, 12, "B-spline knots") && Knots (aNbUKnots, aUDegree)
            && myIn.Room (aNbVKnots, 12, "B-spline knots") && Knots (aNbVKnots, aVDegree);
    }
    // The trimming bounds, or the offset value, come first and the basis surface follows, one
    // level deeper.
    case 10: return myIn.Reals (4) && NestedSurface (theDepth + 1);    // rectangular trimmed
    case 11: return myIn.Reals (1) && NestedSurface (theDepth + 1);    // offset
    default: return myIn.Fail ("a surface type out of range");
    }
}

bool Base_BRepBinaryCheck_Walker::Polygons3d()
{
    // The 13 bytes are the node count (4), the parameter flag (1) and one real (8), the part of a
    // record that does not depend on its nodes.
    if (!myIn.Keyword ("Polygon3D", false) || !myIn.Count (myNbPolygons3d, "3D polygons")
        || !myIn.Room (myNbPolygons3d, 13, "3D polygons")) {
        return false;
    }
    for (int i = 0; i < myNbPolygons3d; ++i) {
        int  aNbNodes = 0;
        bool hasParameters = false;
        // One real belongs to the polygon as a whole; each node adds three coordinates, and a
        // parameter if flagged. Two nodes with parameters take 1 + 2 * 4 = 9 reals.
        if (!myIn.Int (aNbNodes, 1, INT32_MAX, "node count") || !myIn.Bool (hasParameters)
            || !myIn.Reals (1 + int64_t (aNbNodes) * (hasParameters ? 4 : 3), "polygon nodes")) {
            return false;
        }
    }
    return true;
}

bool Base_BRepBinaryCheck_Walker::PolygonsOnTriangulation()
{
    int aCount = 0;
    // The least record is 17 bytes: the count, one node index, one real and the flag, since a
    // polygon must have at least one node.
    if (!myIn.Keyword ("PolygonOnTriangulations", false) || !myIn.Count (aCount, "polygons on triangulations")
        || !myIn.Room (aCount, 17, "polygons on triangulations")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int  aNbNodes = 0, aMaxNode = 0;
        bool hasParameters = false;
        if (!myIn.Int (aNbNodes, 1, INT32_MAX, "node count") || !myIn.Ints (aNbNodes, 1, INT32_MAX, "node index", aMaxNode)
            || !myIn.Reals (1) || !myIn.Bool (hasParameters) || !myIn.Reals (hasParameters ? aNbNodes : 0, "polygon parameters")) {
            return false;
        }
        // The triangulations come later in the data, so the node indices have no upper bound yet.
        // Keeping the largest lets Edge test the whole polygon with one comparison; the node count
        // of at least 1 ensures that it is a real index.
        myPolygonMaxNode.push_back (aMaxNode);
    }
    return true;
}

bool Base_BRepBinaryCheck_Walker::Triangulations()
{
    int aCount = 0;
    if (!myIn.Keyword ("Triangulations", false) || !myIn.Count (aCount, "triangulations")
        || !myIn.Room (aCount, 17, "triangulations")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int  aNbNodes = 0, aNbTriangles = 0, aLargest = 0;
        bool hasUV = false;
        // Each node has three coordinates, and two more reals if UV values are present. Triangles
        // name their nodes from 1 to aNbNodes, so a triangulation without nodes passes only if it
        // has no triangles either.
        if (!myIn.Int (aNbNodes, 0, INT32_MAX, "node count") || !myIn.Int (aNbTriangles, 0, INT32_MAX, "triangle count")
            || !myIn.Bool (hasUV) || !myIn.Reals (1 + int64_t (aNbNodes) * (hasUV ? 5 : 3), "triangulation nodes")
            || !myIn.Ints (int64_t (aNbTriangles) * 3, 1, aNbNodes, "triangle node", aLargest)) {
            return false;
        }
        myTriangulationNodes.push_back (aNbNodes);
    }
    return true;
}

bool Base_BRepBinaryCheck_Walker::Vertex()
{
    if (!myIn.Reals (4, "a vertex")) { // tolerance and point
        return false;
    }
    // Takes point representations until a kind of zero ends the list.
    for (;;) {
        int aKind = 0;
        if (myVersion == 3) {
            // Only kinds 1 to 3 are followed by a parameter. Any other nonzero kind reads nothing
            // more here and is refused in the switch below.
            if (!myIn.Byte (aKind) || (aKind >= 1 && aKind <= 3 && !myIn.Reals (1))) {
                return false;
            }
        } else {
            // Earlier versions put the parameter first; the reader tries that
            // and, when the byte after it names no representation, reads the
            // kind first.
            const int anAfter = myIn.PeekAfterReal();
            // A value of 1 to 3 eight bytes ahead is taken as a kind that follows its parameter.
            // Otherwise the kind comes first, and nine bytes must be left even for the end marker;
            // a complete record has them, as the zero kind is followed by seven shape flags and
            // the asterisk that closes the list.
            if (anAfter >= 1 && anAfter <= 3) {
                if (!myIn.Reals (1) || !myIn.Byte (aKind)) {
                    return false;
                }
            } else if (!myIn.Room (1, 9, "a point representation") || !myIn.Byte (aKind)
                       || (aKind >= 1 && aKind <= 3 && !myIn.Reals (1))) {
                return false;
            }
        }
        switch (aKind) {
        case 0: return true;
        case 1:
            if (!Index (myNbCurves, "curve index")) return false;
            break;
        case 2:
            if (!Index (myNbCurves2d, "2D curve index") || !Index (myNbSurfaces, "surface index")) return false;
            break;
        case 3:
            // This kind has a second parameter, so two reals in all go with its surface.
            if (!myIn.Reals (1) || !Index (myNbSurfaces, "surface index")) return false;
            break;
        default:
            return myIn.Fail ("a point representation out of range");
        }
        // Every kind of point representation ends with a location index.
        if (!Location()) {
            return false;
        }
    }
}

bool Base_BRepBinaryCheck_Walker::Edge (Base_BRepTextCheck::ShapeRecord& theRecord)
{
    bool aFlag = false;
    // The tolerance and three flags are only stepped over; their values have no bearing on the
    // checks here.
    if (!myIn.Reals (1) || !myIn.Bool (aFlag) || !myIn.Bool (aFlag) || !myIn.Bool (aFlag)) {
        return false;
    }
    const int aNbTriangulations = static_cast<int> (myTriangulationNodes.size());
    const int aNbPolygons       = static_cast<int> (myPolygonMaxNode.size());
    for (;;) {
        int aKind = 0;
        if (!myIn.Byte (aKind)) {
            return false;
        }
        switch (aKind) {
        case 0: return true;
        case 1: {
            int aCurve = 0;
            if (!Index (aCurve, myNbCurves, "curve index") || !Location() || !myIn.Reals (2)) return false;
            // A curve index of zero is legal and means no curve. The record keeps whether any
            // representation of the edge named a real one, so a later zero must not clear it.
            theRecord.myCurve3d = theRecord.myCurve3d || aCurve > 0;
            break;
        }
        case 2:
        case 3: {
            // The second curve starts at 1, not 0, so that kind 2, which has none, still meets the
            // test for a usable curve on a surface below.
            int aCurve = 0, aCurve2 = 1, aSurface = 0;
            // Only kind 3 has a second 2D curve and a continuity. Versions 2 and 3 store four
            // reals more than version 1 at the end of the record.
            if (!Index (aCurve, myNbCurves2d, "2D curve index")
                || (aKind == 3 && (!Index (aCurve2, myNbCurves2d, "2D curve index") || !Continuity()))
                || !Index (aSurface, myNbSurfaces, "surface index") || !Location() || !myIn.Reals (myVersion >= 2 ? 6 : 2)) {
                return false;
            }
            theRecord.myCurveOnSurf = theRecord.myCurveOnSurf || (aCurve > 0 && aCurve2 > 0 && aSurface > 0);
            break;
        }
        case 4:
            // Relates two surfaces, each with its own location, by a continuity; it names no
            // curve, so the record is left as it is.
            if (!Continuity() || !Index (myNbSurfaces, "surface index") || !Location()
                || !Index (myNbSurfaces, "surface index") || !Location()) {
                return false;
            }
            break;
        case 5:
            // Zero is refused here, unlike for curves and surfaces: the representation has to name
            // an existing polygon.
            if (!Index (myNbPolygons3d, "3D polygon index", false) || !Location()) return false;
            break;
        case 6:
        case 7: {
            int aPolygon = 0, aPolygon2 = 0, aTriangulation = 0;
            if (!Index (aPolygon, aNbPolygons, "polygon index", false)
                || (aKind == 7 && !Index (aPolygon2, aNbPolygons, "polygon index", false))
                || !Index (aTriangulation, aNbTriangulations, "triangulation index", false) || !Location()) {
                return false;
            }
            // The polygons index nodes of the triangulation they lie on.
            const int aNodes = myTriangulationNodes[static_cast<size_t> (aTriangulation - 1)];
            // Subtracting one stays within the vectors because Index has refused zero for these
            // indices. A polygon whose largest node index is 12 fails on a triangulation of 10
            // nodes.
            if (myPolygonMaxNode[static_cast<size_t> (aPolygon - 1)] > aNodes
                || (aKind == 7 && myPolygonMaxNode[static_cast<size_t> (aPolygon2 - 1)] > aNodes)) {
                return myIn.Fail ("a polygon names a node its triangulation does not have");
            }
            break;
        }
        default:
            return myIn.Fail ("a curve representation out of range");
        }
    }
}

bool Base_BRepBinaryCheck_Walker::Face (Base_BRepTextCheck::ShapeRecord& theRecord)
{
    bool aFlag = false;
    int  aKind = 0, aSurface = 0;
    if (!myIn.Bool (aFlag) || !myIn.Reals (1) || !Index (aSurface, myNbSurfaces, "surface index") || !Location()
        || !myIn.Byte (aKind)) {
        return false;
    }
    // A face may lack a surface; the record notes this instead of refusing it.
    theRecord.mySurface = aSurface > 0;
    // Only a kind of 2 is followed by a triangulation index; for any other value the face's own
    // data ends with this byte.
    return aKind != 2 || Index (static_cast<int> (myTriangulationNodes.size()), "triangulation index", false);
}

bool Base_BRepBinaryCheck_Walker::Shapes (Base_BRepBinaryCheck::Result& theResult)
{
    int aCount = 0;
    // A shape takes at least its type, seven flags and the end of its list.
    if (!myIn.Keyword ("TShapes", true) || !myIn.Count (aCount, "shapes") || !myIn.Room (aCount, 9, "shapes")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int aType = 0;
        if (!myIn.Byte (aType)) {
            return false;
        }
        Base_BRepTextCheck::ShapeRecord aRecord;
        aRecord.myType      = aType;
        // Only vertices, edges and faces carry data of their own. The other types below
        // TopAbs_SHAPE, such as wires and solids, go straight on to the flags, and their content
        // is just the list of sub-shapes.
        const bool isRead   = aType == TopAbs_VERTEX ? Vertex()
                          : aType == TopAbs_EDGE   ? Edge (aRecord)
                          : aType == TopAbs_FACE   ? Face (aRecord)
                          : aType < TopAbs_SHAPE   ? true
                                                   : myIn.Fail ("a shape type out of range");
        if (!isRead || !myIn.Skip (7, 1, "shape flags")) {
            return false;
        }
        myTables.BeginShape();
        for (;;) {
            // The reader takes the orientation as a character, after white space.
            myIn.SkipSpace();
            int anOrientation = 0;
            if (!myIn.Byte (anOrientation)) {
                return false;
            }
            // The asterisk has the code 42, well outside the orientations 0 to 3, so the end of
            // the list cannot be taken for an entry.
            if (anOrientation == '*') {
                break;
            }
            if (anOrientation > 3) {
                return myIn.Fail ("an orientation out of range");
            }
            int aRelative = 0;
            // With 5 shapes and i = 2, the range is 4 to 5, which gives children 2 and 1, the two
            // already read. For the first shape the range is 6 to 5, so it can have no sub-shapes.
            // This keeps the shape graph free of cycles.
            if (!myIn.Int (aRelative, aCount - i + 1, aCount, "shape reference") || !Location()) {
                return false;
            }
            // References count back from the end of the whole table and may
            // only name shapes read before.
            const int aChild = aCount - aRelative + 1;
            myTables.AddSubShape (aChild);
        }
        std::string anError;
        if (!myTables.EndShape (anError)) {
            return myIn.Fail (anError);
        }
        // Added once per shape in stored order, so the record at position k belongs to shape k +
        // 1.
        theResult.myShapes.push_back (aRecord);
    }
    return true;
}

bool Base_BRepBinaryCheck_Walker::Run (Base_BRepBinaryCheck::Result& theResult)
{
    if (!Header()) {
        return false;
    }
    // Set as soon as the header is known, so the version remains in the result even when a later
    // section is refused.
    theResult.myVersion = myVersion;
    if (!Locations()) {
        return false;
    }
    // A curve record takes at least its type and one real number.
    if (!myIn.Keyword ("Curve2ds", true) || !myIn.Count (myNbCurves2d, "2D curves") || !myIn.Room (myNbCurves2d, 9, "2D curves")) {
        return false;
    }
    for (int i = 0; i < myNbCurves2d; ++i) {
        if (!Curve (2, 0)) {
            return false;
        }
    }
    if (!myIn.Keyword ("Curves", true) || !myIn.Count (myNbCurves, "curves") || !myIn.Room (myNbCurves, 9, "curves")) {
        return false;
    }
    for (int i = 0; i < myNbCurves; ++i) {
        if (!Curve (3, 0)) {
            return false;
        }
    }
    // These two sections lie between the 3D curves and the surfaces in the data, so they have to
    // be read here although only the shapes refer to them.
    if (!Polygons3d() || !PolygonsOnTriangulation()) {
        return false;
    }
    if (!myIn.Keyword ("Surfaces", true) || !myIn.Count (myNbSurfaces, "surfaces") || !myIn.Room (myNbSurfaces, 9, "surfaces")) {
        return false;
    }
    for (int i = 0; i < myNbSurfaces; ++i) {
        if (!Surface (0)) {
            return false;
        }
    }
    // Shapes come after the triangulations because edges and faces index them. The nested geometry
    // is examined last, when every offset noted for it belongs to a record that has been walked in
    // full.
    return Triangulations() && Shapes (theResult) && NestedAreBuilt();
}

} // namespace

bool Base_BRepBinaryCheck::Check (const char* theData, size_t theSize, Result& theResult)
{
    // Starts from an empty result, so one that is reused keeps no records or message from an
    // earlier check.
    theResult = Result();
    if (theData == nullptr || theSize == 0) {
        theResult.myError = "binary B-rep refused: it is empty";
        return false;
    }
    Base_BRepBinaryCheck_Cursor aCursor (theData, theData + theSize);
    Base_BRepBinaryCheck_Walker aWalker (aCursor);
    // The cursor is asked as well, so that a recorded refusal counts even if a step returned true;
    // the general text covers a false with no message.
    if (!aWalker.Run (theResult) || aCursor.Failed()) {
        theResult.myError = aCursor.Failed() ? aCursor.Error() : std::string ("binary B-rep refused");
        // The records gathered before the refusal describe only part of the set, so they are
        // dropped.
        theResult.myShapes.clear();
        return false;
    }
    return true;
}

bool Base_BRepBinaryCheck::IsComplete (const BinTools_ShapeSet& theSet, const Result& theCheck, std::string& theError)
{
    // The set's accessor is not const, though it changes nothing.
    BinTools_ShapeSet& aSet = const_cast<BinTools_ShapeSet&> (theSet);
    // The lambda refers to aSet by reference, so it is valid only during this call. theCheck
    // should come from a successful Check of the same bytes, since a refused one has no records.
    return Base_BRepTextCheck::IsComplete (theCheck.myShapes, aSet.NbShapes(),
                                           [&aSet] (int theIndex) -> const TopoDS_Shape& { return aSet.Shape (theIndex); },
                                           "binary B-rep", theError);
}

} // namespace internal
} // namespace velto
