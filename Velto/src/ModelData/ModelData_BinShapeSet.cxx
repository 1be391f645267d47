/*
 * Writes and reads boundary-representation shapes as a flat binary stream: a format version, a
 * kernel version, a table of locations, seven tables of geometry, then the shapes. Add collects a
 * shape with its sub-shapes and geometry into numbered tables, Write stores them, and Read fills
 * the tables and rebuilds the shapes from them. Records refer to each other by 1-based number,
 * with 0 for none, so a table must be filled before the records that point into it. Bad data
 * raises Standard_Failure, which the readers on a std::istream turn into a false result. Single
 * curves, surfaces, polygons and triangulations can also be stored alone.
 */
#include <ModelData_BinShapeSet.hxx>

#include <ModelData_BinStreamReader.hxx>
#include <ModelData_BinStreamWriter.hxx>

#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRep_Curve3D.hxx>
#include <BRep_CurveOn2Surfaces.hxx>
#include <BRep_CurveOnClosedSurface.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_PointOnCurve.hxx>
#include <BRep_PointOnCurveOnSurface.hxx>
#include <BRep_PointOnSurface.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_Polygon3D.hxx>
#include <BRep_PolygonOnClosedSurface.hxx>
#include <BRep_PolygonOnClosedTriangulation.hxx>
#include <BRep_PolygonOnSurface.hxx>
#include <BRep_PolygonOnTriangulation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopoDS.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfPointRepresentation.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace velto {
namespace internal {

namespace ModelData_BinShapeSetTools {

// Nesting of trimmed, offset and swept records; real data nests two or three
// deep, and the bound keeps a hostile stream from exhausting the stack.
const int THE_MAX_NESTING = 32;

// Items of one composite location. Reading one costs time quadratic in its
// length (the kernel multiplies item lists recursively), real locations have
// a handful of items.
const int THE_MAX_LOCATION_ITEMS = 256;

// Powers of an item; bounded so that the kernel's sums of powers stay far
// from overflow.
const int THE_MAX_LOCATION_POWER = 1 << 18;

// How far (in periods) a parameter may lie outside the domain of a periodic
// curve. The kernel brings such parameters into the period one period at a
// time, so a parameter of 1e15 on a curve of period 1 would never come back.
const double THE_MAX_PERIODS = 1.e6;

// Raises the kernel's own exception type, so failed data checks and failures inside kernel
// constructors end in the same catch blocks, and nested readers need not pass a result up level by
// level. The noreturn mark lets functions with a return value end on this call, as
// ReadCurveRepresentation does in its default case.
[[noreturn]] void Corrupt (const std::string& theWhat)
{
    throw Standard_Failure (theWhat.c_str());
}

// Reads one value of fixed size, or raises at the end of the data, so callers use the result
// without testing it. T cannot be deduced and has to be named at the call; it decides how many
// bytes are consumed and must match the type the writer put there.
template <typename T>
inline T Get (ModelData_BinStreamReader& theReader)
{
    T aValue {};
    if (!theReader.Get (aValue)) {
        Corrupt ("unexpected end of data");
    }
    return aValue;
}

// A size of 0 returns at once without touching the reader. The bytes land in theDest unchecked, so
// numbers read this way need a test of their own: GetReals adds one for doubles, GetIntArray
// leaves it to its callers.
inline void GetBlock (ModelData_BinStreamReader& theReader, void* theDest, size_t theSize)
{
    if (theSize > 0 && !theReader.Read (theDest, theSize)) {
        Corrupt ("unexpected end of data");
    }
}

// NaN has to be caught here because later range tests would let it through: both comparisons in
// CheckParameter are false for NaN, which looks the same as a parameter inside the limits.
inline void CheckFinite (const double* theValues, size_t theCount, const char* theWhat)
{
    for (size_t i = 0; i < theCount; ++i) {
        if (!std::isfinite (theValues[i])) {
            Corrupt (std::string ("non-finite number in ") + theWhat);
        }
    }
}

// One-value form of GetReals. theWhat does no more than name the record in the error text.
inline double GetReal (ModelData_BinStreamReader& theReader, const char* theWhat)
{
    const double aValue = Get<double> (theReader);
    CheckFinite (&aValue, 1, theWhat);
    return aValue;
}

// The values are checked after the whole block has been read, so theDest already holds them when
// the check raises. Callers pass local buffers or arrays of objects still under construction,
// which the exception discards.
inline void GetReals (ModelData_BinStreamReader& theReader, double* theDest, size_t theCount, const char* theWhat)
{
    GetBlock (theReader, theDest, theCount * sizeof (double));
    CheckFinite (theDest, theCount, theWhat);
}

//! A count followed by theElemSize bytes per element; refused when negative
//! or larger than what is left of the stream.
inline int GetCount (ModelData_BinStreamReader& theReader, size_t theElemSize, const char* theWhat)
{
    // The count is compared with the remaining bytes before a caller sizes an array by it, so a
    // count of two thousand million in a short stream is refused instead of asking for gigabytes.
    // With 24 bytes per element and 240 bytes left, 10 passes and 11 is refused.
    const int32_t aCount = Get<int32_t> (theReader);
    if (aCount < 0) {
        Corrupt (std::string ("negative count of ") + theWhat);
    }
    if (!theReader.CanRead (aCount, theElemSize)) {
        Corrupt (std::string ("count of ") + theWhat + " exceeds the data (" + std::to_string (aCount) + ")");
    }
    return aCount;
}

inline gp_Dir MakeDir (const double* theXYZ)
{
    return gp_Dir (theXYZ[0], theXYZ[1], theXYZ[2]); // raises for a null vector
}

inline gp_Dir2d MakeDir2d (const double* theXY)
{
    return gp_Dir2d (theXY[0], theXY[1]);
}

// --- writing helpers -------------------------------------------------------

inline void PutXYZ (ModelData_BinStreamWriter& theWriter, const gp_XYZ& theXYZ)
{
    // One write of three doubles, 24 bytes in the order x, y, z. Readers take points and
    // directions back as plain doubles in that order.
    const double aValues[3] = { theXYZ.X(), theXYZ.Y(), theXYZ.Z() };
    theWriter.Write (aValues, sizeof (aValues));
}

inline void PutXY (ModelData_BinStreamWriter& theWriter, const gp_XY& theXY)
{
    const double aValues[2] = { theXY.X(), theXY.Y() };
    theWriter.Write (aValues, sizeof (aValues));
}

//! Location, main direction, Y direction, X direction: all three directions
//! are kept so that a left-handed system reads back left-handed.
inline void PutPlacement (ModelData_BinStreamWriter& theWriter, const gp_Ax3& thePlacement)
{
    // The order is part of the format: in the twelve doubles the origin starts at 0, the main
    // direction at 3, Y at 6 and X at 9. GetPlacement and GetPlacementAx2 pick their vectors by
    // these offsets.
    PutXYZ (theWriter, thePlacement.Location().XYZ());
    PutXYZ (theWriter, thePlacement.Direction().XYZ());
    PutXYZ (theWriter, thePlacement.YDirection().XYZ());
    PutXYZ (theWriter, thePlacement.XDirection().XYZ());
}

// Same twelve doubles as the gp_Ax3 form, so both kinds of placement share one layout. A gp_Ax2 is
// right-handed by definition, which makes Y redundant here, and GetPlacementAx2 passes over it.
inline void PutPlacement (ModelData_BinStreamWriter& theWriter, const gp_Ax2& thePlacement)
{
    PutXYZ (theWriter, thePlacement.Location().XYZ());
    PutXYZ (theWriter, thePlacement.Direction().XYZ());
    PutXYZ (theWriter, thePlacement.YDirection().XYZ());
    PutXYZ (theWriter, thePlacement.XDirection().XYZ());
}

// Six doubles: origin, Y direction, X direction. Y is stored because a 2D system may be
// left-handed; without it a circle that runs clockwise would run the other way after reading.
inline void PutPlacement2d (ModelData_BinStreamWriter& theWriter, const gp_Ax22d& thePlacement)
{
    PutXY (theWriter, thePlacement.Location().XY());
    PutXY (theWriter, thePlacement.YDirection().XY());
    PutXY (theWriter, thePlacement.XDirection().XY());
}

// Writes the elements as one memory block without a count, for arrays whose length the reader
// already knows, such as weights that follow their poles. T must be plain data stored
// contiguously. The length test is needed because an empty array has no first element to point at.
template <typename T>
inline void PutBlock (ModelData_BinStreamWriter& theWriter, const NCollection_Array1<T>& theArray)
{
    if (theArray.Length() > 0) {
        theWriter.Write (&theArray.First(), sizeof (T) * static_cast<size_t> (theArray.Length()));
    }
}

// A 32-bit count, then the elements; GetCount is its counterpart on the reading side. An empty
// array becomes a count of 0 with nothing after it.
template <typename T>
inline void PutCounted (ModelData_BinStreamWriter& theWriter, const NCollection_Array1<T>& theArray)
{
    theWriter.Put<int32_t> (theArray.Length());
    PutBlock (theWriter, theArray);
}

// Writes a grid without its dimensions, which callers have to put first. A grid of 2 rows and 3
// columns goes out as (1,1) (1,2) (1,3) (2,1) (2,2) (2,3), and GetRealArray2 fills its array in
// the same order.
template <typename T>
inline void PutBlock2 (ModelData_BinStreamWriter& theWriter, const NCollection_Array2<T>& theArray)
{
    // Rows (U) vary slowest, which is the array's own memory order.
    if (theArray.Length() > 0) {
        theWriter.Write (&theArray.Value (theArray.LowerRow(), theArray.LowerCol()),
                         sizeof (T) * static_cast<size_t> (theArray.Length()));
    }
}

// --- reading helpers -------------------------------------------------------

inline gp_Ax3 GetPlacement (ModelData_BinStreamReader& theReader)
{
    double aV[12];
    GetReals (theReader, aV, 12, "placement");
    // The system is built from the main direction and X alone and is therefore right-handed at
    // this point. The kernel makes X perpendicular to the main direction and raises when the two
    // are parallel.
    gp_Ax3 anAx (gp_Pnt (aV[0], aV[1], aV[2]), MakeDir (aV + 3), MakeDir (aV + 9));
    const gp_Dir aY = MakeDir (aV + 6);
    // Main direction crossed with X is the Y of a right-handed system. With main (0,0,1) and X
    // (1,0,0) that is (0,1,0); a stored Y of (0,-1,0) gives a dot product of -1, so the system was
    // left-handed and Y is reversed.
    if (aY.Dot (anAx.Direction().Crossed (anAx.XDirection())) < 0.) {
        anAx.YReverse();
    }
    return anAx;
}

inline gp_Ax2 GetPlacementAx2 (ModelData_BinStreamReader& theReader)
{
    // All twelve doubles have to be consumed to keep the stream in step, although the Y direction
    // in aV[6] to aV[8] is not used: the kernel derives Y from the other two.
    double aV[12];
    GetReals (theReader, aV, 12, "placement");
    return gp_Ax2 (gp_Pnt (aV[0], aV[1], aV[2]), MakeDir (aV + 3), MakeDir (aV + 9));
}

inline gp_Ax22d GetPlacement2d (ModelData_BinStreamReader& theReader)
{
    // The constructor wants X before Y while the record holds Y before X, hence offset 4 ahead of
    // offset 2. The kernel takes from Y just the side on which it lies, which restores a
    // left-handed system.
    double aV[6];
    GetReals (theReader, aV, 6, "2D placement");
    return gp_Ax22d (gp_Pnt2d (aV[0], aV[1]), MakeDir2d (aV + 4), MakeDir2d (aV + 2));
}

// Origin, then direction, six doubles. Lines and surfaces of revolution share this layout. A
// direction of zero length raises inside MakeDir.
inline gp_Ax1 GetAxis (ModelData_BinStreamReader& theReader)
{
    double aV[6];
    GetReals (theReader, aV, 6, "axis");
    return gp_Ax1 (gp_Pnt (aV[0], aV[1], aV[2]), MakeDir (aV + 3));
}

inline gp_Ax2d GetAxis2d (ModelData_BinStreamReader& theReader)
{
    double aV[4];
    GetReals (theReader, aV, 4, "2D axis");
    return gp_Ax2d (gp_Pnt2d (aV[0], aV[1]), MakeDir2d (aV + 2));
}

//! Fills an array of plain doubles (points, 2D points, reals) of known length.
template <typename T>
inline void GetRealArray (ModelData_BinStreamReader& theReader, NCollection_Array1<T>& theArray, const char* theWhat)
{
    // The block is read straight over the array's memory, which is right only for a T made of
    // nothing but doubles. For gp_Pnt the factor is 24 / 8 = 3, so 10 points take 30 doubles. The
    // assertion catches a wrong size but cannot see a member of another type, so a new T needs a
    // look at its layout.
    static_assert (sizeof (T) % sizeof (double) == 0, "array of doubles expected");
    if (theArray.Length() > 0) {
        GetReals (theReader, reinterpret_cast<double*> (&theArray.ChangeFirst()),
                  static_cast<size_t> (theArray.Length()) * (sizeof (T) / sizeof (double)), theWhat);
    }
}

template <typename T>
inline void GetRealArray2 (ModelData_BinStreamReader& theReader, NCollection_Array2<T>& theArray, const char* theWhat)
{
    // Has no test for an empty grid, unlike GetRealArray: callers run CheckPoleGrid first, which
    // guarantees at least 2 rows and 2 columns.
    static_assert (sizeof (T) % sizeof (double) == 0, "array of doubles expected");
    GetReals (theReader, reinterpret_cast<double*> (&theArray.ChangeValue (theArray.LowerRow(), theArray.LowerCol())),
              static_cast<size_t> (theArray.Length()) * (sizeof (T) / sizeof (double)), theWhat);
}

inline void GetIntArray (ModelData_BinStreamReader& theReader, TColStd_Array1OfInteger& theArray)
{
    // The numbers are stored as 4 bytes each and copied unchecked. Callers test them right after
    // or as soon as the limits are known: CheckMults for multiplicities, a loop of its own in
    // ReadPolygonOnTriangulation.
    if (theArray.Length() > 0) {
        GetBlock (theReader, &theArray.ChangeFirst(), sizeof (int) * static_cast<size_t> (theArray.Length()));
    }
}

//! Multiplicities of a B-spline: each one within 1 .. degree + 1 and their
//! sum within reach of the pole count, checked before the kernel sums them.
inline void CheckMults (const TColStd_Array1OfInteger& theMults, int theDegree, int theNbPoles)
{
    // Summed in 64 bits so that a long table of multiplicities cannot wrap around before the total
    // is compared.
    int64_t aSum = 0;
    for (int i = theMults.Lower(); i <= theMults.Upper(); ++i) {
        if (theMults (i) < 1 || theMults (i) > theDegree + 1) {
            Corrupt ("B-spline multiplicity out of range");
        }
        aSum += theMults (i);
    }
    // An upper bound, not the exact rule. A clamped cubic with 4 poles has two knots of
    // multiplicity 4, and 8 equals 4 + 3 + 1, so it passes. Periodic curves sum to less. The
    // kernel constructor makes the exact test later, for both cases.
    if (aSum > static_cast<int64_t> (theNbPoles) + theDegree + 1) {
        Corrupt ("B-spline multiplicities do not fit the poles");
    }
}

//! Kernel curves bring a parameter into their period one period at a time:
//! parameters far outside the domain of a periodic curve are refused.
template <typename TheCurve>
inline void CheckParameter (const TheCurve& theCurve, double theParameter)
{
    // A null curve passes, since an edge may carry a 3D representation whose curve number is 0.
    // Without a period there is nothing to bring back into range, so such curves are not limited
    // here.
    if (theCurve.IsNull() || !theCurve->IsPeriodic()) {
        return;
    }
    const double aPeriod = theCurve->Period();
    const double aFirst = theCurve->FirstParameter();
    const double aLast = theCurve->LastParameter();
    // The margin grows with the period: on a circle, whose period is about 6.28, parameters may
    // lie up to about 6.28 million outside the domain on either side. The Max keeps the margin
    // above zero when the period is tiny.
    const double aLimit = THE_MAX_PERIODS * Max (aPeriod, Precision::PConfusion());
    if (theParameter < aFirst - aLimit || theParameter > aLast + aLimit) {
        Corrupt ("parameter far outside the period of its curve");
    }
}

} // namespace ModelData_BinShapeSetTools

namespace ModelData_BinShapeSetCurves {

using namespace ModelData_BinShapeSetTools;

// Tag byte that opens a curve record, shared by 3D and 2D curves. The numbers are stored in files,
// from 0 for no object and 1 for a line to 9 for an offset curve, so existing entries must keep
// their place and a new kind belongs at the end.
enum CurveTag : uint8_t
{
    THE_CURVE_NONE = 0, THE_CURVE_LINE, THE_CURVE_CIRCLE, THE_CURVE_ELLIPSE, THE_CURVE_PARABOLA,
    THE_CURVE_HYPERBOLA, THE_CURVE_BEZIER, THE_CURVE_BSPLINE, THE_CURVE_TRIMMED, THE_CURVE_OFFSET
};

// Tag byte that opens a surface record, numbered apart from the curves: 6 is a Bezier curve but an
// extruded surface. A record can therefore be read only by code that knows which family it
// expects. These numbers are stored as well and must not move.
enum SurfaceTag : uint8_t
{
    THE_SURFACE_NONE = 0, THE_SURFACE_PLANE, THE_SURFACE_CYLINDER, THE_SURFACE_CONE, THE_SURFACE_SPHERE,
    THE_SURFACE_TORUS, THE_SURFACE_EXTRUSION, THE_SURFACE_REVOLUTION, THE_SURFACE_BEZIER,
    THE_SURFACE_BSPLINE, THE_SURFACE_TRIMMED, THE_SURFACE_OFFSET
};

} // namespace ModelData_BinShapeSetCurves


// =========================================================================
// Geometry records
// =========================================================================

namespace ModelData_BinShapeSetCurves {

// --- 3D curves -------------------------------------------------------------

void WriteCurve (const Geom_Curve& theCurve, ModelData_BinStreamWriter& theWriter);

// Layout after the tag: flags (1 periodic, 2 rational), degree, knots, multiplicities, poles, and
// the weights if the curve is rational. A periodic rational cubic has flags 3 and degree 3.
// ReadBSplineCurve takes the fields in exactly this order, so the two functions have to change
// together.
void WriteBSplineCurve (const Geom_BSplineCurve& theCurve, ModelData_BinStreamWriter& theWriter)
{
    const bool isRational = theCurve.IsRational();
    theWriter.Put<uint8_t> (THE_CURVE_BSPLINE);
    theWriter.Put<uint8_t> (static_cast<uint8_t> ((theCurve.IsPeriodic() ? 1 : 0) | (isRational ? 2 : 0)));
    // One byte is enough because the kernel allows degrees up to 25.
    theWriter.Put<uint8_t> (static_cast<uint8_t> (theCurve.Degree()));
    PutCounted (theWriter, theCurve.Knots());
    PutCounted (theWriter, theCurve.Multiplicities());
    PutCounted (theWriter, theCurve.Poles());
    if (isRational) {
        // No count is written: there is one weight per pole. The test guards the dereference, as a
        // polynomial curve has no weight array.
        PutBlock (theWriter, *theCurve.Weights());
    }
}

void WriteCurve (const Geom_Curve& theCurve, ModelData_BinStreamWriter& theWriter)
{
    // Chooses the record by the kernel type of the curve. Trimmed and offset curves write their
    // own numbers and then their basis curve as a complete nested record. An arc of a circle
    // becomes tag 8, two parameters, tag 2, and the circle's placement and radius. The basis comes
    // last, so no record has to store its length.
    if (theCurve.IsKind (STANDARD_TYPE (Geom_Line))) {
        const gp_Ax1& anAxis = static_cast<const Geom_Line&> (theCurve).Position();
        theWriter.Put<uint8_t> (THE_CURVE_LINE);
        PutXYZ (theWriter, anAxis.Location().XYZ());
        PutXYZ (theWriter, anAxis.Direction().XYZ());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Circle))) {
        const Geom_Circle& aCircle = static_cast<const Geom_Circle&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_CIRCLE);
        PutPlacement (theWriter, aCircle.Position());
        theWriter.Put<double> (aCircle.Radius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Ellipse))) {
        const Geom_Ellipse& anEllipse = static_cast<const Geom_Ellipse&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_ELLIPSE);
        PutPlacement (theWriter, anEllipse.Position());
        theWriter.Put<double> (anEllipse.MajorRadius());
        theWriter.Put<double> (anEllipse.MinorRadius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_BSplineCurve))) {
        WriteBSplineCurve (static_cast<const Geom_BSplineCurve&> (theCurve), theWriter);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
        const Geom_TrimmedCurve& aTrimmed = static_cast<const Geom_TrimmedCurve&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_TRIMMED);
        theWriter.Put<double> (aTrimmed.FirstParameter());
        theWriter.Put<double> (aTrimmed.LastParameter());
        WriteCurve (*aTrimmed.BasisCurve(), theWriter);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_OffsetCurve))) {
        const Geom_OffsetCurve& anOffset = static_cast<const Geom_OffsetCurve&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_OFFSET);
        theWriter.Put<double> (anOffset.Offset());
        PutXYZ (theWriter, anOffset.Direction().XYZ());
        WriteCurve (*anOffset.BasisCurve(), theWriter);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Parabola))) {
        const Geom_Parabola& aParabola = static_cast<const Geom_Parabola&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_PARABOLA);
        PutPlacement (theWriter, aParabola.Position());
        theWriter.Put<double> (aParabola.Focal());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Hyperbola))) {
        const Geom_Hyperbola& aHyperbola = static_cast<const Geom_Hyperbola&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_HYPERBOLA);
        PutPlacement (theWriter, aHyperbola.Position());
        theWriter.Put<double> (aHyperbola.MajorRadius());
        theWriter.Put<double> (aHyperbola.MinorRadius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_BezierCurve))) {
        const Geom_BezierCurve& aBezier = static_cast<const Geom_BezierCurve&> (theCurve);
        // The degree is not stored since it follows from the pole count: 4 poles make a cubic.
        // Unlike the flags of a B-spline this byte is plainly 0 or 1, and the reader takes any
        // value other than 0 as rational.
        const bool isRational = aBezier.IsRational();
        theWriter.Put<uint8_t> (THE_CURVE_BEZIER);
        theWriter.Put<uint8_t> (isRational ? 1 : 0);
        PutCounted (theWriter, aBezier.Poles());
        if (isRational) {
            PutBlock (theWriter, *aBezier.Weights());
        }
    } else {
        // A curve type the format has no record for: readers take tag 0 as a
        // record without an object, and the stream stays readable after it.
        theWriter.Put<uint8_t> (THE_CURVE_NONE);
    }
}

// Expects the tag to be consumed already. Counts are checked before arrays are sized by them, and
// multiplicities before the kernel sums them. The remaining rules, such as rising knots and the
// exact number of poles, are left to the kernel constructor, whose failure takes the same way out
// as Corrupt.
Handle(Geom_Curve) ReadBSplineCurve (ModelData_BinStreamReader& theReader)
{
    const uint8_t aFlags = Get<uint8_t> (theReader);
    const int aDegree = Get<uint8_t> (theReader);
    if (aDegree < 1 || aDegree > Geom_BSplineCurve::MaxDegree()) {
        Corrupt ("B-spline curve degree out of range");
    }
    const int aNbKnots = GetCount (theReader, sizeof (double), "B-spline knots");
    if (aNbKnots < 2) {
        Corrupt ("B-spline curve with fewer than two knots");
    }
    TColStd_Array1OfReal aKnots (1, aNbKnots);
    GetRealArray (theReader, aKnots, "B-spline knots");
    // The count is stored again for this table although it has to equal the knot count. It must be
    // read in any case: leaving its four bytes in the stream would shift everything that follows.
    if (GetCount (theReader, sizeof (int), "B-spline multiplicities") != aNbKnots) {
        Corrupt ("B-spline curve with as many multiplicities as knots expected");
    }
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    GetIntArray (theReader, aMults);
    const int aNbPoles = GetCount (theReader, sizeof (gp_Pnt), "B-spline poles");
    if (aNbPoles < 2) {
        Corrupt ("B-spline curve with fewer than two poles");
    }
    // Has to wait for the pole count, but runs before the poles are read.
    CheckMults (aMults, aDegree, aNbPoles);
    TColgp_Array1OfPnt aPoles (1, aNbPoles);
    GetRealArray (theReader, aPoles, "B-spline poles");
    const bool isPeriodic = (aFlags & 1) != 0;
    if ((aFlags & 2) != 0) {
        TColStd_Array1OfReal aWeights (1, aNbPoles);
        GetRealArray (theReader, aWeights, "B-spline weights");
        // The last argument makes the kernel look at the weights. If they are all equal it builds
        // a polynomial curve, so a record flagged as rational may be written back without weights.
        return new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, aDegree, isPeriodic, Standard_True);
    }
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, aDegree, isPeriodic);
}

void ReadCurve (ModelData_BinStreamReader& theReader, Handle(Geom_Curve)& theCurve, int theDepth)
{
    // theDepth is the number of records around this one. The entry point passes 0, so 33 records
    // inside one another, depths 0 to 32, are accepted and the next one raises. ReadSurface hands
    // on its own depth, so curves below a surface count against the same bound.
    if (theDepth > THE_MAX_NESTING) {
        Corrupt ("curve records nested too deep");
    }
    const uint8_t aTag = Get<uint8_t> (theReader);
    switch (aTag) {
    case THE_CURVE_NONE:
        // Leaves theCurve as the caller passed it, which is null for all callers here. The record
        // is complete with its tag, so reading goes on with the next one.
        return;
    case THE_CURVE_LINE:
        theCurve = new Geom_Line (GetAxis (theReader));
        return;
    case THE_CURVE_CIRCLE: {
        // The placement is read in a statement of its own because C++ does not fix the order in
        // which arguments are evaluated. With both reads inside one constructor call the radius
        // could be taken from the stream first. The same holds for the other conics and the placed
        // surfaces.
        const gp_Ax2 aPos = GetPlacementAx2 (theReader);
        theCurve = new Geom_Circle (aPos, GetReal (theReader, "circle"));
        return;
    }
    case THE_CURVE_ELLIPSE: {
        const gp_Ax2 aPos = GetPlacementAx2 (theReader);
        double aRadii[2];
        GetReals (theReader, aRadii, 2, "ellipse");
        // Major radius first. The kernel raises when the major radius is smaller than the minor
        // one or the minor one is negative.
        theCurve = new Geom_Ellipse (aPos, aRadii[0], aRadii[1]);
        return;
    }
    case THE_CURVE_PARABOLA: {
        const gp_Ax2 aPos = GetPlacementAx2 (theReader);
        theCurve = new Geom_Parabola (aPos, GetReal (theReader, "parabola"));
        return;
    }
    case THE_CURVE_HYPERBOLA: {
        const gp_Ax2 aPos = GetPlacementAx2 (theReader);
        double aRadii[2];
        GetReals (theReader, aRadii, 2, "hyperbola");
        theCurve = new Geom_Hyperbola (aPos, aRadii[0], aRadii[1]);
        return;
    }
    case THE_CURVE_BEZIER: {
        const bool isRational = Get<uint8_t> (theReader) != 0;
        const int aNbPoles = GetCount (theReader, sizeof (gp_Pnt), "Bezier poles");
        // A Bezier curve has one pole more than its degree, so the limit is the kernel's highest
        // degree plus one. The count is tested before any pole is read.
        if (aNbPoles < 2 || aNbPoles > Geom_BezierCurve::MaxDegree() + 1) {
            Corrupt ("Bezier curve pole count out of range");
        }
        TColgp_Array1OfPnt aPoles (1, aNbPoles);
        GetRealArray (theReader, aPoles, "Bezier poles");
        if (isRational) {
            TColStd_Array1OfReal aWeights (1, aNbPoles);
            GetRealArray (theReader, aWeights, "Bezier weights");
            theCurve = new Geom_BezierCurve (aPoles, aWeights);
        } else {
            theCurve = new Geom_BezierCurve (aPoles);
        }
        return;
    }
    case THE_CURVE_BSPLINE:
        theCurve = ReadBSplineCurve (theReader);
        return;
    case THE_CURVE_TRIMMED: {
        double aRange[2];
        GetReals (theReader, aRange, 2, "trimmed curve");
        Handle(Geom_Curve) aBasis;
        ReadCurve (theReader, aBasis, theDepth + 1);
        // The basis may be a curve the format has no record for. The trimmed curve then becomes
        // null as a whole, while its bytes have been consumed and the stream stands at the next
        // record.
        if (!aBasis.IsNull()) {
            // The two flags keep the direction of the basis and let the kernel bring the range
            // into the period of a periodic basis.
            theCurve = new Geom_TrimmedCurve (aBasis, aRange[0], aRange[1], Standard_True, Standard_True);
        }
        return;
    }
    case THE_CURVE_OFFSET: {
        const double anOffset = GetReal (theReader, "offset curve");
        double aDir[3];
        GetReals (theReader, aDir, 3, "offset curve");
        Handle(Geom_Curve) aBasis;
        ReadCurve (theReader, aBasis, theDepth + 1);
        if (!aBasis.IsNull()) {
            // The last argument leaves the kernel's continuity test on, so a basis curve with a
            // corner can be refused here with an exception.
            theCurve = new Geom_OffsetCurve (aBasis, anOffset, MakeDir (aDir), Standard_False);
        }
        return;
    }
    default:
        // An unknown tag cannot be skipped like tag 0, because nothing tells how many bytes belong
        // to it. Reading has to end here.
        Corrupt ("unknown 3D curve tag " + std::to_string (aTag));
    }
}

// --- 2D curves -------------------------------------------------------------

void WriteCurve2d (const Geom2d_Curve& theCurve, ModelData_BinStreamWriter& theWriter)
{
    // Uses the same tags, the same order of fields and the same nesting as WriteCurve, with two
    // coordinates per point and 2D placements. A change of layout in one of the two does not carry
    // over by itself, as ReadCurve2d is separate from ReadCurve too.
    if (theCurve.IsKind (STANDARD_TYPE (Geom2d_Line))) {
        const gp_Ax2d& anAxis = static_cast<const Geom2d_Line&> (theCurve).Position();
        theWriter.Put<uint8_t> (THE_CURVE_LINE);
        PutXY (theWriter, anAxis.Location().XY());
        PutXY (theWriter, anAxis.Direction().XY());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_Circle))) {
        const Geom2d_Circle& aCircle = static_cast<const Geom2d_Circle&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_CIRCLE);
        PutPlacement2d (theWriter, aCircle.Position());
        theWriter.Put<double> (aCircle.Radius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_Ellipse))) {
        const Geom2d_Ellipse& anEllipse = static_cast<const Geom2d_Ellipse&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_ELLIPSE);
        PutPlacement2d (theWriter, anEllipse.Position());
        theWriter.Put<double> (anEllipse.MajorRadius());
        theWriter.Put<double> (anEllipse.MinorRadius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_BSplineCurve))) {
        const Geom2d_BSplineCurve& aBSpline = static_cast<const Geom2d_BSplineCurve&> (theCurve);
        const bool isRational = aBSpline.IsRational();
        theWriter.Put<uint8_t> (THE_CURVE_BSPLINE);
        theWriter.Put<uint8_t> (static_cast<uint8_t> ((aBSpline.IsPeriodic() ? 1 : 0) | (isRational ? 2 : 0)));
        theWriter.Put<uint8_t> (static_cast<uint8_t> (aBSpline.Degree()));
        PutCounted (theWriter, aBSpline.Knots());
        PutCounted (theWriter, aBSpline.Multiplicities());
        PutCounted (theWriter, aBSpline.Poles());
        if (isRational) {
            PutBlock (theWriter, *aBSpline.Weights());
        }
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
        const Geom2d_TrimmedCurve& aTrimmed = static_cast<const Geom2d_TrimmedCurve&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_TRIMMED);
        theWriter.Put<double> (aTrimmed.FirstParameter());
        theWriter.Put<double> (aTrimmed.LastParameter());
        WriteCurve2d (*aTrimmed.BasisCurve(), theWriter);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_OffsetCurve))) {
        const Geom2d_OffsetCurve& anOffset = static_cast<const Geom2d_OffsetCurve&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_OFFSET);
        // No direction is stored, unlike in 3D: in the plane the sign of the offset already tells
        // the side.
        theWriter.Put<double> (anOffset.Offset());
        WriteCurve2d (*anOffset.BasisCurve(), theWriter);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_Parabola))) {
        const Geom2d_Parabola& aParabola = static_cast<const Geom2d_Parabola&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_PARABOLA);
        PutPlacement2d (theWriter, aParabola.Position());
        theWriter.Put<double> (aParabola.Focal());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_Hyperbola))) {
        const Geom2d_Hyperbola& aHyperbola = static_cast<const Geom2d_Hyperbola&> (theCurve);
        theWriter.Put<uint8_t> (THE_CURVE_HYPERBOLA);
        PutPlacement2d (theWriter, aHyperbola.Position());
        theWriter.Put<double> (aHyperbola.MajorRadius());
        theWriter.Put<double> (aHyperbola.MinorRadius());
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom2d_BezierCurve))) {
        const Geom2d_BezierCurve& aBezier = static_cast<const Geom2d_BezierCurve&> (theCurve);
        const bool isRational = aBezier.IsRational();
        theWriter.Put<uint8_t> (THE_CURVE_BEZIER);
        theWriter.Put<uint8_t> (isRational ? 1 : 0);
        PutCounted (theWriter, aBezier.Poles());
        if (isRational) {
            PutBlock (theWriter, *aBezier.Weights());
        }
    } else {
        // The record still takes its place in the table, so the numbers of the curves after it
        // stay right.
        theWriter.Put<uint8_t> (THE_CURVE_NONE);
    }
}

// Follows ReadBSplineCurve step by step, with poles of 16 bytes instead of 24 and the limits of
// the 2D kernel class. The tag has been consumed by ReadCurve2d.
Handle(Geom2d_Curve) ReadBSplineCurve2d (ModelData_BinStreamReader& theReader)
{
    const uint8_t aFlags = Get<uint8_t> (theReader);
    const int aDegree = Get<uint8_t> (theReader);
    if (aDegree < 1 || aDegree > Geom2d_BSplineCurve::MaxDegree()) {
        Corrupt ("2D B-spline curve degree out of range");
    }
    const int aNbKnots = GetCount (theReader, sizeof (double), "B-spline knots");
    if (aNbKnots < 2) {
        Corrupt ("2D B-spline curve with fewer than two knots");
    }
    TColStd_Array1OfReal aKnots (1, aNbKnots);
    GetRealArray (theReader, aKnots, "B-spline knots");
    if (GetCount (theReader, sizeof (int), "B-spline multiplicities") != aNbKnots) {
        Corrupt ("2D B-spline curve with as many multiplicities as knots expected");
    }
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    GetIntArray (theReader, aMults);
    const int aNbPoles = GetCount (theReader, sizeof (gp_Pnt2d), "B-spline poles");
    if (aNbPoles < 2) {
        Corrupt ("2D B-spline curve with fewer than two poles");
    }
    // Without this test the kernel would add up multiplicities taken from the stream as they are,
    // whatever their size or sign.
    CheckMults (aMults, aDegree, aNbPoles);
    TColgp_Array1OfPnt2d aPoles (1, aNbPoles);
    GetRealArray (theReader, aPoles, "B-spline poles");
    const bool isPeriodic = (aFlags & 1) != 0;
    if ((aFlags & 2) != 0) {
        TColStd_Array1OfReal aWeights (1, aNbPoles);
        GetRealArray (theReader, aWeights, "B-spline weights");
        return new Geom2d_BSplineCurve (aPoles, aWeights, aKnots, aMults, aDegree, isPeriodic);
    }
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, aDegree, isPeriodic);
}

void ReadCurve2d (ModelData_BinStreamReader& theReader, Handle(Geom2d_Curve)& theCurve, int theDepth)
{
    // Counts nested 2D records only. A 2D curve is not reached from a 3D curve or surface record,
    // so the count starts at 0 for each table entry.
    if (theDepth > THE_MAX_NESTING) {
        Corrupt ("2D curve records nested too deep");
    }
    const uint8_t aTag = Get<uint8_t> (theReader);
    switch (aTag) {
    case THE_CURVE_NONE:
        return;
    case THE_CURVE_LINE:
        theCurve = new Geom2d_Line (GetAxis2d (theReader));
        return;
    case THE_CURVE_CIRCLE: {
        // Taken out before the radius in a separate statement, for the same reason of evaluation
        // order as in ReadCurve.
        const gp_Ax22d aPos = GetPlacement2d (theReader);
        theCurve = new Geom2d_Circle (aPos, GetReal (theReader, "2D circle"));
        return;
    }
    case THE_CURVE_ELLIPSE: {
        const gp_Ax22d aPos = GetPlacement2d (theReader);
        double aRadii[2];
        GetReals (theReader, aRadii, 2, "2D ellipse");
        theCurve = new Geom2d_Ellipse (aPos, aRadii[0], aRadii[1]);
        return;
    }
    case THE_CURVE_PARABOLA: {
        const gp_Ax22d aPos = GetPlacement2d (theReader);
        theCurve = new Geom2d_Parabola (aPos, GetReal (theReader, "2D parabola"));
        return;
    }
    case THE_CURVE_HYPERBOLA: {
        const gp_Ax22d aPos = GetPlacement2d (theReader);
        double aRadii[2];
        GetReals (theReader, aRadii, 2, "2D hyperbola");
        theCurve = new Geom2d_Hyperbola (aPos, aRadii[0], aRadii[1]);
        return;
    }
    case THE_CURVE_BEZIER: {
        const bool isRational = Get<uint8_t> (theReader) != 0;
        const int aNbPoles = GetCount (theReader, sizeof (gp_Pnt2d), "Bezier poles");
        if (aNbPoles < 2 || aNbPoles > Geom2d_BezierCurve::MaxDegree() + 1) {
            Corrupt ("2D Bezier curve pole count out of range");
        }
        TColgp_Array1OfPnt2d aPoles (1, aNbPoles);
        GetRealArray (theReader, aPoles, "Bezier poles");
        if (isRational) {
            TColStd_Array1OfReal aWeights (1, aNbPoles);
            GetRealArray (theReader, aWeights, "Bezier weights");
            theCurve = new Geom2d_BezierCurve (aPoles, aWeights);
        } else {
            theCurve = new Geom2d_BezierCurve (aPoles);
        }
        return;
    }
    case THE_CURVE_BSPLINE:
        theCurve = ReadBSplineCurve2d (theReader);
        return;
    case THE_CURVE_TRIMMED: {
        double aRange[2];
        GetReals (theReader, aRange, 2, "2D trimmed curve");
        Handle(Geom2d_Curve) aBasis;
        ReadCurve2d (theReader, aBasis, theDepth + 1);
        // A null basis drops the trimmed curve, as in 3D. The nested record has been read to its
        // end by then.
        if (!aBasis.IsNull()) {
            theCurve = new Geom2d_TrimmedCurve (aBasis, aRange[0], aRange[1], Standard_True, Standard_True);
        }
        return;
    }
    case THE_CURVE_OFFSET: {
        const double anOffset = GetReal (theReader, "2D offset curve");
        Handle(Geom2d_Curve) aBasis;
        ReadCurve2d (theReader, aBasis, theDepth + 1);
        if (!aBasis.IsNull()) {
            // The false keeps the kernel's test for a basis curve that is merely C0 continuous.
            theCurve = new Geom2d_OffsetCurve (aBasis, anOffset, Standard_False);
        }
        return;
    }
    default:
        Corrupt ("unknown 2D curve tag " + std::to_string (aTag));
    }
}

// --- surfaces --------------------------------------------------------------

void WriteSurface (const Geom_Surface& theSurface, ModelData_BinStreamWriter& theWriter)
{
    // Works like WriteCurve, with surface tags. Extrusions and revolutions end in a nested 3D
    // curve record, trimmed and offset surfaces in a nested surface record. A kernel surface
    // without a branch here becomes the single byte 0 and reads back as null.
    if (theSurface.IsKind (STANDARD_TYPE (Geom_Plane))) {
        theWriter.Put<uint8_t> (THE_SURFACE_PLANE);
        PutPlacement (theWriter, static_cast<const Geom_Plane&> (theSurface).Position());
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_CylindricalSurface))) {
        const Geom_CylindricalSurface& aCylinder = static_cast<const Geom_CylindricalSurface&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_CYLINDER);
        PutPlacement (theWriter, aCylinder.Position());
        theWriter.Put<double> (aCylinder.Radius());
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_ConicalSurface))) {
        const Geom_ConicalSurface& aCone = static_cast<const Geom_ConicalSurface&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_CONE);
        PutPlacement (theWriter, aCone.Position());
        // The radius goes out before the angle, while the kernel constructor wants the angle
        // first. ReadSurface restores that by index.
        theWriter.Put<double> (aCone.RefRadius());
        theWriter.Put<double> (aCone.SemiAngle());
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SphericalSurface))) {
        const Geom_SphericalSurface& aSphere = static_cast<const Geom_SphericalSurface&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_SPHERE);
        PutPlacement (theWriter, aSphere.Position());
        theWriter.Put<double> (aSphere.Radius());
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_ToroidalSurface))) {
        const Geom_ToroidalSurface& aTorus = static_cast<const Geom_ToroidalSurface&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_TORUS);
        PutPlacement (theWriter, aTorus.Position());
        theWriter.Put<double> (aTorus.MajorRadius());
        theWriter.Put<double> (aTorus.MinorRadius());
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion))) {
        const Geom_SurfaceOfLinearExtrusion& anExtrusion = static_cast<const Geom_SurfaceOfLinearExtrusion&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_EXTRUSION);
        PutXYZ (theWriter, anExtrusion.Direction().XYZ());
        WriteCurve (*anExtrusion.BasisCurve(), theWriter);
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_SurfaceOfRevolution))) {
        const Geom_SurfaceOfRevolution& aRevolution = static_cast<const Geom_SurfaceOfRevolution&> (theSurface);
        const gp_Ax1 anAxis = aRevolution.Axis();
        theWriter.Put<uint8_t> (THE_SURFACE_REVOLUTION);
        PutXYZ (theWriter, anAxis.Location().XYZ());
        PutXYZ (theWriter, anAxis.Direction().XYZ());
        WriteCurve (*aRevolution.BasisCurve(), theWriter);
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_BezierSurface))) {
        const Geom_BezierSurface& aBezier = static_cast<const Geom_BezierSurface&> (theSurface);
        // The two directions have separate flag bits, but there is one weight for each pole and so
        // one grid, written as soon as either direction is rational.
        const bool isRational = aBezier.IsURational() || aBezier.IsVRational();
        theWriter.Put<uint8_t> (THE_SURFACE_BEZIER);
        theWriter.Put<uint8_t> (static_cast<uint8_t> ((aBezier.IsURational() ? 1 : 0) | (aBezier.IsVRational() ? 2 : 0)));
        theWriter.Put<int32_t> (aBezier.NbUPoles());
        theWriter.Put<int32_t> (aBezier.NbVPoles());
        PutBlock2 (theWriter, aBezier.Poles());
        if (isRational) {
            PutBlock2 (theWriter, *aBezier.Weights());
        }
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_BSplineSurface))) {
        const Geom_BSplineSurface& aBSpline = static_cast<const Geom_BSplineSurface&> (theSurface);
        // The flag byte below holds 1 for rational in U, 2 for rational in V, 4 for periodic in U
        // and 8 for periodic in V. A polynomial surface that is periodic in U gets 4; if it is
        // rational in both directions too, it gets 1 + 2 + 4 = 7.
        const bool isRational = aBSpline.IsURational() || aBSpline.IsVRational();
        theWriter.Put<uint8_t> (THE_SURFACE_BSPLINE);
        theWriter.Put<uint8_t> (static_cast<uint8_t> ((aBSpline.IsURational() ? 1 : 0) | (aBSpline.IsVRational() ? 2 : 0)
                                                     | (aBSpline.IsUPeriodic() ? 4 : 0) | (aBSpline.IsVPeriodic() ? 8 : 0)));
        theWriter.Put<uint8_t> (static_cast<uint8_t> (aBSpline.UDegree()));
        theWriter.Put<uint8_t> (static_cast<uint8_t> (aBSpline.VDegree()));
        PutCounted (theWriter, aBSpline.UKnots());
        PutCounted (theWriter, aBSpline.UMultiplicities());
        PutCounted (theWriter, aBSpline.VKnots());
        PutCounted (theWriter, aBSpline.VMultiplicities());
        // Two counts, because the poles form a grid; the grid itself follows without a count. The
        // reader also uses these counts for the size of the weight grid.
        theWriter.Put<int32_t> (aBSpline.NbUPoles());
        theWriter.Put<int32_t> (aBSpline.NbVPoles());
        PutBlock2 (theWriter, aBSpline.Poles());
        if (isRational) {
            PutBlock2 (theWriter, *aBSpline.Weights());
        }
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        const Geom_RectangularTrimmedSurface& aTrimmed = static_cast<const Geom_RectangularTrimmedSurface&> (theSurface);
        double aBounds[4];
        // Bounds are delivered as first U, last U, first V, last V, which is also the order the
        // constructor takes when the surface is read.
        aTrimmed.Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
        theWriter.Put<uint8_t> (THE_SURFACE_TRIMMED);
        theWriter.Write (aBounds, sizeof (aBounds));
        WriteSurface (*aTrimmed.BasisSurface(), theWriter);
    } else if (theSurface.IsKind (STANDARD_TYPE (Geom_OffsetSurface))) {
        const Geom_OffsetSurface& anOffset = static_cast<const Geom_OffsetSurface&> (theSurface);
        theWriter.Put<uint8_t> (THE_SURFACE_OFFSET);
        theWriter.Put<double> (anOffset.Offset());
        WriteSurface (*anOffset.BasisSurface(), theWriter);
    } else {
        theWriter.Put<uint8_t> (THE_SURFACE_NONE);
    }
}

//! Pole grid of a Bezier or B-spline surface: at least 2 × 2, within the
//! data that is left.
inline void CheckPoleGrid (ModelData_BinStreamReader& theReader, int theRows, int theCols)
{
    if (theRows < 2 || theCols < 2) {
        Corrupt ("surface pole grid smaller than 2 x 2");
    }
    // Widened to 64 bits before the product is formed: 65536 rows by 65536 columns are 4294967296
    // poles, which does not fit in an int.
    if (!theReader.CanRead (static_cast<int64_t> (theRows) * theCols, sizeof (gp_Pnt))) {
        Corrupt ("surface pole grid exceeds the data");
    }
}

// Either of the two lowest flag bits means that a weight grid follows. The flags say no more than
// that: the kernel works out from the weights themselves which direction is rational.
Handle(Geom_Surface) ReadBezierSurface (ModelData_BinStreamReader& theReader)
{
    const uint8_t aFlags = Get<uint8_t> (theReader);
    const int aRows = Get<int32_t> (theReader);
    const int aCols = Get<int32_t> (theReader);
    CheckPoleGrid (theReader, aRows, aCols);
    // Without this limit a grid that fits the data could still ask for a degree the kernel does
    // not support.
    if (aRows > Geom_BezierSurface::MaxDegree() + 1 || aCols > Geom_BezierSurface::MaxDegree() + 1) {
        Corrupt ("Bezier surface pole count out of range");
    }
    TColgp_Array2OfPnt aPoles (1, aRows, 1, aCols);
    GetRealArray2 (theReader, aPoles, "Bezier surface poles");
    if ((aFlags & 3) != 0) {
        TColStd_Array2OfReal aWeights (1, aRows, 1, aCols);
        GetRealArray2 (theReader, aWeights, "Bezier surface weights");
        return new Geom_BezierSurface (aPoles, aWeights);
    }
    return new Geom_BezierSurface (aPoles);
}

// Layout after the tag: flags, both degrees, knots and multiplicities for U and then for V, the
// two pole counts, the poles and, if flagged, the weights. Knots come before poles, so the
// multiplicities are kept until the size of the grid is known and can be tested against it.
Handle(Geom_Surface) ReadBSplineSurface (ModelData_BinStreamReader& theReader)
{
    const uint8_t aFlags = Get<uint8_t> (theReader);
    const int aUDegree = Get<uint8_t> (theReader);
    const int aVDegree = Get<uint8_t> (theReader);
    if (aUDegree < 1 || aUDegree > Geom_BSplineSurface::MaxDegree()
     || aVDegree < 1 || aVDegree > Geom_BSplineSurface::MaxDegree()) {
        Corrupt ("B-spline surface degree out of range");
    }
    // Index 0 is U and index 1 is V. The arrays start empty and are sized in the loop, once each
    // count has been accepted.
    TColStd_Array1OfReal    aKnots[2];
    TColStd_Array1OfInteger aMults[2];
    for (int aDir = 0; aDir < 2; ++aDir) {
        const int aNbKnots = GetCount (theReader, sizeof (double), "B-spline surface knots");
        if (aNbKnots < 2) {
            Corrupt ("B-spline surface with fewer than two knots");
        }
        // The false says that there is no old content to copy.
        aKnots[aDir].Resize (1, aNbKnots, Standard_False);
        GetRealArray (theReader, aKnots[aDir], "B-spline surface knots");
        if (GetCount (theReader, sizeof (int), "B-spline surface multiplicities") != aNbKnots) {
            Corrupt ("B-spline surface with as many multiplicities as knots expected");
        }
        aMults[aDir].Resize (1, aNbKnots, Standard_False);
        GetIntArray (theReader, aMults[aDir]);
    }
    const int aRows = Get<int32_t> (theReader);
    const int aCols = Get<int32_t> (theReader);
    CheckPoleGrid (theReader, aRows, aCols);
    // Rows belong to U and columns to V. Exchanging them would refuse valid surfaces whose two
    // directions have different numbers of poles.
    CheckMults (aMults[0], aUDegree, aRows);
    CheckMults (aMults[1], aVDegree, aCols);
    TColgp_Array2OfPnt aPoles (1, aRows, 1, aCols);
    GetRealArray2 (theReader, aPoles, "B-spline surface poles");
    const bool isUPeriodic = (aFlags & 4) != 0;
    const bool isVPeriodic = (aFlags & 8) != 0;
    // Periodicity is in the higher bits and must not count here: a surface with flags 4 is
    // periodic in U and has no weights to read.
    if ((aFlags & 3) != 0) {
        TColStd_Array2OfReal aWeights (1, aRows, 1, aCols);
        GetRealArray2 (theReader, aWeights, "B-spline surface weights");
        return new Geom_BSplineSurface (aPoles, aWeights, aKnots[0], aKnots[1], aMults[0], aMults[1],
                                        aUDegree, aVDegree, isUPeriodic, isVPeriodic);
    }
    return new Geom_BSplineSurface (aPoles, aKnots[0], aKnots[1], aMults[0], aMults[1],
                                    aUDegree, aVDegree, isUPeriodic, isVPeriodic);
}

void ReadSurface (ModelData_BinStreamReader& theReader, Handle(Geom_Surface)& theSurface, int theDepth)
{
    // Surfaces and the curves below them share one count. An extrusion at depth 32 is still
    // accepted, but its basis curve would be at depth 33 and raises in ReadCurve.
    if (theDepth > THE_MAX_NESTING) {
        Corrupt ("surface records nested too deep");
    }
    const uint8_t aTag = Get<uint8_t> (theReader);
    switch (aTag) {
    case THE_SURFACE_NONE:
        return;
    case THE_SURFACE_PLANE:
        theSurface = new Geom_Plane (GetPlacement (theReader));
        return;
    case THE_SURFACE_CYLINDER: {
        const gp_Ax3 aPos = GetPlacement (theReader);
        theSurface = new Geom_CylindricalSurface (aPos, GetReal (theReader, "cylinder"));
        return;
    }
    case THE_SURFACE_CONE: {
        const gp_Ax3 aPos = GetPlacement (theReader);
        double aValues[2]; // reference radius, semi-angle
        GetReals (theReader, aValues, 2, "cone");
        // The record holds the radius at 0 and the angle at 1, the constructor takes the angle
        // first, so the indices are crossed on purpose.
        theSurface = new Geom_ConicalSurface (aPos, aValues[1], aValues[0]);
        return;
    }
    case THE_SURFACE_SPHERE: {
        const gp_Ax3 aPos = GetPlacement (theReader);
        theSurface = new Geom_SphericalSurface (aPos, GetReal (theReader, "sphere"));
        return;
    }
    case THE_SURFACE_TORUS: {
        const gp_Ax3 aPos = GetPlacement (theReader);
        double aRadii[2];
        GetReals (theReader, aRadii, 2, "torus");
        theSurface = new Geom_ToroidalSurface (aPos, aRadii[0], aRadii[1]);
        return;
    }
    case THE_SURFACE_EXTRUSION: {
        double aDir[3];
        GetReals (theReader, aDir, 3, "extrusion");
        // A direction of zero length raises here, before the basis curve is read.
        const gp_Dir aDirection = MakeDir (aDir);
        Handle(Geom_Curve) aBasis;
        ReadCurve (theReader, aBasis, theDepth + 1);
        // If the swept curve has no record, there is no surface either: theSurface stays null and
        // the face that refers to it is built without one.
        if (!aBasis.IsNull()) {
            theSurface = new Geom_SurfaceOfLinearExtrusion (aBasis, aDirection);
        }
        return;
    }
    case THE_SURFACE_REVOLUTION: {
        const gp_Ax1 anAxis = GetAxis (theReader);
        Handle(Geom_Curve) aBasis;
        ReadCurve (theReader, aBasis, theDepth + 1);
        if (!aBasis.IsNull()) {
            theSurface = new Geom_SurfaceOfRevolution (aBasis, anAxis);
        }
        return;
    }
    case THE_SURFACE_BEZIER:
        theSurface = ReadBezierSurface (theReader);
        return;
    case THE_SURFACE_BSPLINE:
        theSurface = ReadBSplineSurface (theReader);
        return;
    case THE_SURFACE_TRIMMED: {
        double aBounds[4];
        GetReals (theReader, aBounds, 4, "trimmed surface");
        Handle(Geom_Surface) aBasis;
        ReadSurface (theReader, aBasis, theDepth + 1);
        if (!aBasis.IsNull()) {
            // Both senses are true because the stored bounds run from the lower to the higher
            // parameter in each direction.
            theSurface = new Geom_RectangularTrimmedSurface (aBasis, aBounds[0], aBounds[1], aBounds[2], aBounds[3],
                                                             Standard_True, Standard_True);
        }
        return;
    }
    case THE_SURFACE_OFFSET: {
        const double anOffset = GetReal (theReader, "offset surface");
        Handle(Geom_Surface) aBasis;
        ReadSurface (theReader, aBasis, theDepth + 1);
        if (!aBasis.IsNull()) {
            // The false leaves the kernel's continuity test of the basis surface switched on.
            theSurface = new Geom_OffsetSurface (aBasis, anOffset, Standard_False);
        }
        return;
    }
    default:
        Corrupt ("unknown surface tag " + std::to_string (aTag));
    }
}

// --- polygons and triangulations -------------------------------------------

void WritePolygon3D (const Poly_Polygon3D& thePolygon, ModelData_BinStreamWriter& theWriter)
{
    // The flag byte announces whether a table of parameters follows the nodes. Deflection comes
    // first although the reader has to hold it back until the polygon exists.
    theWriter.Put<double> (thePolygon.Deflection());
    theWriter.Put<uint8_t> (thePolygon.HasParameters() ? 1 : 0);
    PutCounted (theWriter, thePolygon.Nodes());
    if (thePolygon.HasParameters()) {
        PutCounted (theWriter, thePolygon.Parameters());
    }
}

Handle(Poly_Polygon3D) ReadPolygon3D (ModelData_BinStreamReader& theReader)
{
    // Reads into the arrays of a new polygon, which becomes visible to the caller when all of it
    // has been read. At least one node is needed, as the polygon's node array cannot be empty.
    const double aDeflection = GetReal (theReader, "polygon");
    const bool hasParameters = Get<uint8_t> (theReader) != 0;
    const int aNbNodes = GetCount (theReader, sizeof (gp_Pnt), "polygon nodes");
    if (aNbNodes < 1) {
        Corrupt ("polygon without nodes");
    }
    Handle(Poly_Polygon3D) aPolygon = new Poly_Polygon3D (aNbNodes, hasParameters);
    GetRealArray (theReader, aPolygon->ChangeNodes(), "polygon nodes");
    if (hasParameters) {
        // The parameter array was sized by the node count in the constructor. A different count
        // would leave elements unset or run past the end.
        if (GetCount (theReader, sizeof (double), "polygon parameters") != aNbNodes) {
            Corrupt ("polygon with one parameter per node expected");
        }
        GetRealArray (theReader, aPolygon->ChangeParameters(), "polygon parameters");
    }
    aPolygon->Deflection (aDeflection);
    return aPolygon;
}

void WritePolygon2D (const Poly_Polygon2D& thePolygon, ModelData_BinStreamWriter& theWriter)
{
    // A 2D polygon has no parameters, so there is no flag byte as in the other two polygon
    // records.
    theWriter.Put<double> (thePolygon.Deflection());
    PutCounted (theWriter, thePolygon.Nodes());
}

Handle(Poly_Polygon2D) ReadPolygon2D (ModelData_BinStreamReader& theReader)
{
    const double aDeflection = GetReal (theReader, "2D polygon");
    const int aNbNodes = GetCount (theReader, sizeof (gp_Pnt2d), "2D polygon nodes");
    if (aNbNodes < 1) {
        Corrupt ("2D polygon without nodes");
    }
    Handle(Poly_Polygon2D) aPolygon = new Poly_Polygon2D (aNbNodes);
    GetRealArray (theReader, aPolygon->ChangeNodes(), "2D polygon nodes");
    aPolygon->Deflection (aDeflection);
    return aPolygon;
}

void WritePolygonOnTriangulation (const Poly_PolygonOnTriangulation& thePolygon, ModelData_BinStreamWriter& theWriter)
{
    // The nodes of this polygon are numbers of triangulation nodes, not points. The triangulation
    // itself is not named here; the edge representation that uses the polygon brings the two
    // together.
    theWriter.Put<double> (thePolygon.Deflection());
    theWriter.Put<uint8_t> (thePolygon.HasParameters() ? 1 : 0);
    PutCounted (theWriter, thePolygon.Nodes());
    if (thePolygon.HasParameters()) {
        PutCounted (theWriter, thePolygon.Parameters()->Array1());
    }
}

Handle(Poly_PolygonOnTriangulation) ReadPolygonOnTriangulation (ModelData_BinStreamReader& theReader)
{
    const double aDeflection = GetReal (theReader, "polygon on triangulation");
    const bool hasParameters = Get<uint8_t> (theReader) != 0;
    const int aNbNodes = GetCount (theReader, sizeof (int), "polygon on triangulation nodes");
    if (aNbNodes < 1) {
        Corrupt ("polygon on triangulation without nodes");
    }
    TColStd_Array1OfInteger aNodes (1, aNbNodes);
    GetIntArray (theReader, aNodes);
    // Only the lower limit can be tested now, because the triangulation is not known yet.
    // CheckNodes tests the upper one when an edge pairs this polygon with its triangulation.
    for (int i = aNodes.Lower(); i <= aNodes.Upper(); ++i) {
        if (aNodes (i) < 1) {
            Corrupt ("polygon on triangulation with a node number below 1");
        }
    }
    Handle(Poly_PolygonOnTriangulation) aPolygon = new Poly_PolygonOnTriangulation (aNodes);
    if (hasParameters) {
        if (GetCount (theReader, sizeof (double), "polygon on triangulation parameters") != aNbNodes) {
            Corrupt ("polygon on triangulation with one parameter per node expected");
        }
        // Parameters go in through a shared array filled beforehand, unlike in ReadPolygon3D,
        // where the polygon allocates them itself.
        Handle(TColStd_HArray1OfReal) aParameters = new TColStd_HArray1OfReal (1, aNbNodes);
        GetRealArray (theReader, aParameters->ChangeArray1(), "polygon on triangulation parameters");
        aPolygon->SetParameters (aParameters);
    }
    aPolygon->Deflection (aDeflection);
    return aPolygon;
}

void WriteTriangulation (const Poly_Triangulation& theTriangulation, ModelData_BinStreamWriter& theWriter)
{
    // The node arrays are read in place; the const_cast only reaches the
    // accessors, nothing is changed.
    Poly_Triangulation& aTri = const_cast<Poly_Triangulation&> (theTriangulation);
    // Layout: deflection, flags (1 UV nodes, 2 normals), node count and nodes, triangle count and
    // triangles, then UV nodes and normals, each with a count of their own when flagged.
    // ReadTriangulation follows this order.
    const int aNbNodes = aTri.NbNodes();
    const int aNbTriangles = aTri.NbTriangles();
    const bool hasUV = aTri.HasUVNodes();
    const bool hasNormals = aTri.HasNormals();
    theWriter.Put<double> (aTri.Deflection());
    theWriter.Put<uint8_t> (static_cast<uint8_t> ((hasUV ? 1 : 0) | (hasNormals ? 2 : 0)));
    theWriter.Put<int32_t> (aNbNodes);
    // The stream holds doubles in any case. Nodes kept in double precision can go out as one
    // block; nodes in single precision have another size in memory and are widened one by one
    // through Node. The count is tested first since an empty array has no first node.
    if (aNbNodes > 0 && aTri.InternalNodes().IsDoublePrecision()) {
        theWriter.Write (&aTri.InternalNodes().First<gp_Pnt>(), sizeof (gp_Pnt) * static_cast<size_t> (aNbNodes));
    } else {
        for (int i = 1; i <= aNbNodes; ++i) {
            PutXYZ (theWriter, aTri.Node (i).XYZ());
        }
    }
    theWriter.Put<int32_t> (aNbTriangles);
    PutBlock (theWriter, aTri.InternalTriangles());
    if (hasUV) {
        // The count is repeated so that each table can be checked on its own; the reader insists
        // that it equals the node count.
        theWriter.Put<int32_t> (aNbNodes);
        if (aTri.InternalUVNodes().IsDoublePrecision()) {
            theWriter.Write (&aTri.InternalUVNodes().First<gp_Pnt2d>(), sizeof (gp_Pnt2d) * static_cast<size_t> (aNbNodes));
        } else {
            for (int i = 1; i <= aNbNodes; ++i) {
                PutXY (theWriter, aTri.UVNode (i).XY());
            }
        }
    }
    if (hasNormals) {
        // Normals are counted in components, not in vectors: 4 nodes give a count of 12, each a
        // 4-byte float.
        theWriter.Put<int32_t> (3 * aNbNodes);
        PutBlock (theWriter, aTri.InternalNormals());
    }
}

Handle(Poly_Triangulation) ReadTriangulation (ModelData_BinStreamReader& theReader)
{
    const double aDeflection = GetReal (theReader, "triangulation");
    const uint8_t aFlags = Get<uint8_t> (theReader);
    const bool hasUV = (aFlags & 1) != 0;
    const bool hasNormals = (aFlags & 2) != 0;
    // A count of 0 is accepted and gives an empty triangulation, but then no triangle can follow,
    // because its node numbers would be out of range.
    const int aNbNodes = GetCount (theReader, sizeof (gp_Pnt), "triangulation nodes");
    // Nodes are read straight into the triangulation, so the triangle count
    // is checked against what follows them.
    if (!theReader.CanRead (aNbNodes, sizeof (gp_Pnt) + (hasUV ? sizeof (gp_Pnt2d) : 0) + (hasNormals ? 12 : 0))) {
        // A node needs 24 bytes for its point, 16 more with UV and 12 more with a normal of three
        // floats. With both, 100 nodes need at least 5200 bytes, so a count that the optional
        // tables cannot match is refused before the nodes are allocated.
        Corrupt ("triangulation nodes exceed the data");
    }
    // Triangles come after the nodes, so the arrays are sized one by one; the
    // kernel's arrays refuse a length of 0, which is simply left empty.
    Handle(Poly_Triangulation) aTri = new Poly_Triangulation();
    if (aNbNodes > 0) {
        aTri->ResizeNodes (aNbNodes, Standard_False);
        Poly_ArrayOfNodes& aNodes = aTri->InternalNodes();
        if (!aNodes.IsDoublePrecision()) {
            aNodes.SetDoublePrecision (true);
        }
        // The cast is right for nodes held in double precision: three doubles, 24 bytes, per node.
        GetReals (theReader, reinterpret_cast<double*> (&aNodes.ChangeFirst<gp_Pnt>()),
                  3 * static_cast<size_t> (aNbNodes), "triangulation nodes");
    }
    const int aNbTriangles = GetCount (theReader, sizeof (Poly_Triangle), "triangles");
    if (aNbTriangles > 0) {
        aTri->ResizeTriangles (aNbTriangles, Standard_False);
        Poly_Array1OfTriangle& aTriangles = aTri->InternalTriangles();
        GetBlock (theReader, &aTriangles.ChangeFirst(), sizeof (Poly_Triangle) * static_cast<size_t> (aNbTriangles));
        // Node numbers start at 1. Testing them once here lets code that walks the mesh later use
        // them as indices; a number of 0 or one above the node count would reach outside the node
        // array.
        for (int i = aTriangles.Lower(); i <= aTriangles.Upper(); ++i) {
            int aN1, aN2, aN3;
            aTriangles (i).Get (aN1, aN2, aN3);
            if (aN1 < 1 || aN1 > aNbNodes || aN2 < 1 || aN2 > aNbNodes || aN3 < 1 || aN3 > aNbNodes) {
                Corrupt ("triangle node number out of range");
            }
        }
    }
    // The kernel sizes the UV and normal arrays by the number of nodes, so both calls have to come
    // after the nodes have been allocated.
    if (hasUV && aNbNodes > 0) {
        aTri->AddUVNodes();
    }
    if (hasNormals && aNbNodes > 0) {
        aTri->AddNormals();
    }
    // The count is read even for a mesh without nodes, since a flagged table has its count in the
    // stream, then 0. Skipping it would shift the tables that follow.
    if (hasUV) {
        if (GetCount (theReader, sizeof (gp_Pnt2d), "UV nodes") != aNbNodes) {
            Corrupt ("triangulation with one UV node per node expected");
        }
        if (aNbNodes > 0) {
            Poly_ArrayOfUVNodes& aUVNodes = aTri->InternalUVNodes();
            if (!aUVNodes.IsDoublePrecision()) {
                aUVNodes.SetDoublePrecision (true);
            }
            GetReals (theReader, reinterpret_cast<double*> (&aUVNodes.ChangeFirst<gp_Pnt2d>()),
                      2 * static_cast<size_t> (aNbNodes), "UV nodes");
        }
    }
    if (hasNormals) {
        if (GetCount (theReader, sizeof (float), "normals") != 3 * aNbNodes) {
            Corrupt ("triangulation with three normal components per node expected");
        }
        if (aNbNodes > 0) {
            NCollection_Array1<gp_Vec3f>& aNormals = aTri->InternalNormals();
            // Normals are floats, so GetReals, which reads and checks doubles, does not fit. The
            // block is read raw and the loop below does the test for NaN and infinity.
            GetBlock (theReader, &aNormals.ChangeFirst(), sizeof (gp_Vec3f) * static_cast<size_t> (aNbNodes));
            for (int i = aNormals.Lower(); i <= aNormals.Upper(); ++i) {
                const gp_Vec3f& aN = aNormals (i);
                if (!std::isfinite (aN.x()) || !std::isfinite (aN.y()) || !std::isfinite (aN.z())) {
                    Corrupt ("non-finite number in normals");
                }
            }
        }
    }
    aTri->Deflection (aDeflection);
    return aTri;
}

} // namespace ModelData_BinShapeSetCurves

// --- static entry points ---------------------------------------------------

void ModelData_BinShapeSet::Write (const Geom_Curve& theCurve, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WriteCurve (theCurve, theWriter); }
// The static overloads differ in the type of the object alone. This lets the templates
// TransientSet and WriteRecord store any of the seven kinds with the same call; a new kind needs
// an overload here before a table of it can be written.
void ModelData_BinShapeSet::Write (const Geom2d_Curve& theCurve, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WriteCurve2d (theCurve, theWriter); }
void ModelData_BinShapeSet::Write (const Geom_Surface& theSurface, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WriteSurface (theSurface, theWriter); }
void ModelData_BinShapeSet::Write (const Poly_Polygon3D& thePolygon, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WritePolygon3D (thePolygon, theWriter); }
void ModelData_BinShapeSet::Write (const Poly_Polygon2D& thePolygon, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WritePolygon2D (thePolygon, theWriter); }
void ModelData_BinShapeSet::Write (const Poly_PolygonOnTriangulation& thePolygon, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WritePolygonOnTriangulation (thePolygon, theWriter); }
void ModelData_BinShapeSet::Write (const Poly_Triangulation& theTriangulation, ModelData_BinStreamWriter& theWriter)
{ ModelData_BinShapeSetCurves::WriteTriangulation (theTriangulation, theWriter); }

// The curve is built in a kernel handle and then passed on as a raw pointer, which works because
// the reference count lives in the object. aCurve has to stay alive until theCurve holds its own
// reference. A record without an object gives a null pointer; a failure raises before theCurve is
// touched.
void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom_Curve>& theCurve)
{
    Handle(Geom_Curve) aCurve;
    ModelData_BinShapeSetCurves::ReadCurve (theReader, aCurve, 0);
    theCurve.reset (aCurve.get());
}

void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom2d_Curve>& theCurve)
{
    Handle(Geom2d_Curve) aCurve;
    ModelData_BinShapeSetCurves::ReadCurve2d (theReader, aCurve, 0);
    theCurve.reset (aCurve.get());
}

// The depth starts at 0 for each stored surface. As with curves, a null result is valid and means
// that the record had no object.
void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom_Surface>& theSurface)
{
    Handle(Geom_Surface) aSurface;
    ModelData_BinShapeSetCurves::ReadSurface (theReader, aSurface, 0);
    theSurface.reset (aSurface.get());
}

void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Polygon3D>& thePolygon)
{
    // The temporary handle lives to the end of the statement, so reset takes its reference before
    // the handle lets go of its own. Keeping just the raw pointer for a later statement would
    // leave it pointing at a deleted polygon. The three readers below rely on the same thing.
    thePolygon.reset (ModelData_BinShapeSetCurves::ReadPolygon3D (theReader).get());
}

void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Polygon2D>& thePolygon)
{
    thePolygon.reset (ModelData_BinShapeSetCurves::ReadPolygon2D (theReader).get());
}

void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_PolygonOnTriangulation>& thePolygon)
{
    thePolygon.reset (ModelData_BinShapeSetCurves::ReadPolygonOnTriangulation (theReader).get());
}

void ModelData_BinShapeSet::Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Triangulation>& theTriangulation)
{
    theTriangulation.reset (ModelData_BinShapeSetCurves::ReadTriangulation (theReader).get());
}

namespace ModelData_BinShapeSetTools {

// Stores one object by itself, without version or count in front. The overload of Write is chosen
// at compile time from T.
template <typename T>
void WriteRecord (const T& theObject, std::ostream& theStream)
{
    ModelData_BinStreamWriter aWriter (theStream);
    ModelData_BinShapeSet::Write (theObject, aWriter);
}

template <typename T>
bool ReadRecord (std::istream& theStream, boost::intrusive_ptr<T>& theObject)
{
    ModelData_BinStreamReader aReader (theStream);
    try {
        // Read into a local pointer first, so a failed read leaves theObject as it was.
        boost::intrusive_ptr<T> aResult;
        ModelData_BinShapeSet::Read (aReader, aResult);
        theObject = aResult;
        // Also true for a curve or surface record with tag 0, where theObject becomes null.
        // Callers have to look at the pointer as well as at the result.
        return true;
    } catch (const Standard_Failure&) {
    }
    // Corrupt data: the stream is left failed for the reads that would follow.
    theStream.setstate (std::ios::failbit);
    return false;
}

} // namespace ModelData_BinShapeSetTools

// The overloads for std::ostream write the bare record, the same bytes that the object has inside
// a table of a shape set.
void ModelData_BinShapeSet::Write (const Geom_Curve& theCurve, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (theCurve, theStream); }
void ModelData_BinShapeSet::Write (const Geom2d_Curve& theCurve, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (theCurve, theStream); }
void ModelData_BinShapeSet::Write (const Geom_Surface& theSurface, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (theSurface, theStream); }
void ModelData_BinShapeSet::Write (const Poly_Polygon3D& thePolygon, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (thePolygon, theStream); }
void ModelData_BinShapeSet::Write (const Poly_Polygon2D& thePolygon, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (thePolygon, theStream); }
void ModelData_BinShapeSet::Write (const Poly_PolygonOnTriangulation& thePolygon, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (thePolygon, theStream); }
void ModelData_BinShapeSet::Write (const Poly_Triangulation& theTriangulation, std::ostream& theStream)
{ ModelData_BinShapeSetTools::WriteRecord (theTriangulation, theStream); }

// The overloads for std::istream report corrupt data by a false result and a failed stream instead
// of raising Standard_Failure. The type of the pointer must match what was written, since the tags
// do not tell curves from surfaces.
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Geom_Curve>& theCurve)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, theCurve); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Geom2d_Curve>& theCurve)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, theCurve); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Geom_Surface>& theSurface)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, theSurface); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Poly_Polygon3D>& thePolygon)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, thePolygon); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Poly_Polygon2D>& thePolygon)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, thePolygon); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Poly_PolygonOnTriangulation>& thePolygon)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, thePolygon); }
bool ModelData_BinShapeSet::Read (std::istream& theStream, boost::intrusive_ptr<Poly_Triangulation>& theTriangulation)
{ return ModelData_BinShapeSetTools::ReadRecord (theStream, theTriangulation); }

// =========================================================================
// Tables
// =========================================================================

namespace ModelData_BinShapeSetTools {

//! One shared identity, so that Location (0) can be returned by reference.
const TopLoc_Location& IdentityLocation()
{
    // Created on first use and kept until the program ends, so a returned reference cannot dangle.
    static const TopLoc_Location THE_IDENTITY;
    return THE_IDENTITY;
}

const TopoDS_Shape& NullShape()
{
    // Serves the same purpose for Shape, which answers a number outside the table with a reference
    // to this empty shape.
    static const TopoDS_Shape THE_NULL_SHAPE;
    return THE_NULL_SHAPE;
}

// The transformation record is the memory image of the kernel's gp_Trsf:
// scale, form code, 4 reserved bytes, matrix row by row, translation.
static_assert (sizeof (gp_Trsf) == 112, "unexpected gp_Trsf layout");
// Together with the size above this allows GetTransformation to copy bytes into the object. The
// parts add up to it: 8 for the scale, 4 for the form, 4 reserved, 72 for the matrix and 24 for
// the translation make 112.
static_assert (std::is_trivially_copyable<gp_Trsf>::value, "gp_Trsf is copied as bytes");

// Builds the image field by field instead of copying the object, so the 4 reserved bytes are
// written as 0 whatever the memory between the members holds.
void PutTransformation (ModelData_BinStreamWriter& theWriter, const gp_Trsf& theTrsf)
{
    double aScale = theTrsf.ScaleFactor();
    const int32_t aForm[2] = { static_cast<int32_t> (theTrsf.Form()), 0 };
    theWriter.Put (aScale);
    theWriter.Write (aForm, sizeof (aForm));
    double aMatrix[9];
    // This is the matrix without the scale factor, which is stored apart. VectorialPart would have
    // the scale multiplied in, and it would count twice after reading.
    const gp_Mat& aMat = theTrsf.HVectorialPart();
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 3; ++aCol) {
            // Row by row, although the kernel counts from 1: row 2, column 3 goes to (2 - 1) * 3 +
            // (3 - 1) = 5.
            aMatrix[(aRow - 1) * 3 + (aCol - 1)] = aMat.Value (aRow, aCol);
        }
    }
    theWriter.Write (aMatrix, sizeof (aMatrix));
    PutXYZ (theWriter, theTrsf.TranslationPart());
}

gp_Trsf GetTransformation (ModelData_BinStreamReader& theReader)
{
    // The fields are copied out and tested first; the bytes become a gp_Trsf when all of them are
    // acceptable. memcpy is used because the byte buffer need not be aligned for a double.
    unsigned char aBytes[112];
    GetBlock (theReader, aBytes, sizeof (aBytes));
    double aScale;
    int32_t aForm;
    double aRest[12];
    std::memcpy (&aScale, aBytes, 8);
    std::memcpy (&aForm, aBytes + 8, 4);
    // Starts at 16, past the reserved bytes 12 to 15, which are not looked at. It covers nine
    // matrix values and three of the translation.
    std::memcpy (aRest, aBytes + 16, sizeof (aRest));
    CheckFinite (&aScale, 1, "location");
    CheckFinite (aRest, 12, "location");
    if (aForm < gp_Identity || aForm > gp_Other) {
        Corrupt ("location with an unknown transformation form " + std::to_string (aForm));
    }
    // The kernel refuses to invert a transformation whose scale is practically zero, and inverses
    // are needed for items with a negative power. The absolute value is tested, so a mirroring
    // scale of -1 is accepted.
    if (std::abs (aScale) <= gp::Resolution()) {
        Corrupt ("location with a zero scale factor");
    }
    gp_Trsf aTrsf;
    std::memcpy (static_cast<void*> (&aTrsf), aBytes, sizeof (aBytes));
    return aTrsf;
}

} // namespace ModelData_BinShapeSetTools

// --- LocationSet -----------------------------------------------------------

int ModelData_BinShapeSet::LocationSet::Add (const TopLoc_Location& theLocation)
{
    // Returns the number of a location, 0 for the identity. A composite is stored as a list of
    // references to elementary locations, so those are entered before it: in an empty set, a
    // location made of two different datums gets number 3, after its two parts. Read refuses a
    // reference to a later entry, so this order has to be kept.
    if (theLocation.IsIdentity()) {
        return 0;
    }
    if (const int* anIndex = myMap.Seek (theLocation)) {
        return *anIndex;
    }
    for (TopLoc_Location anItems = theLocation; !anItems.IsIdentity(); anItems = anItems.NextLocation()) {
        // Built from the datum alone, so its power is 1 whatever power the item has. The power is
        // stored in the composite, and one entry serves all powers of a datum.
        const TopLoc_Location anElementary (anItems.FirstDatum());
        if (!myMap.IsBound (anElementary)) {
            myItems.push_back (anElementary);
            // The entry has just been appended, so the new size is its 1-based number. Binding
            // before the append would give a number one too low.
            myMap.Bind (anElementary, Size());
        }
    }
    // Looked up a second time because the loop may have entered this very location. A second entry
    // for it would give one location two numbers.
    if (const int* anIndex = myMap.Seek (theLocation)) {
        return *anIndex; // an elementary location is its own datum's entry
    }
    myItems.push_back (theLocation);
    myMap.Bind (theLocation, Size());
    return Size();
}

int ModelData_BinShapeSet::LocationSet::Index (const TopLoc_Location& theLocation) const
{
    // Returns 0 for a location that was not added, just as for the identity. A writer cannot tell
    // the two apart, so each location it will refer to has to pass through Add first.
    if (theLocation.IsIdentity() || myMap.IsEmpty()) {
        return 0;
    }
    const int* anIndex = myMap.Seek (theLocation);
    return anIndex != nullptr ? *anIndex : 0;
}

const TopLoc_Location& ModelData_BinShapeSet::LocationSet::Location (int theIndex) const
{
    // Number 0 is the identity by convention, and numbers outside the table give it too, without
    // an error. Code that reads files goes through LocationEntry, which refuses them.
    if (theIndex < 1 || theIndex > Size()) {
        return ModelData_BinShapeSetTools::IdentityLocation();
    }
    return myItems[static_cast<size_t> (theIndex - 1)];
}

void ModelData_BinShapeSet::LocationSet::Write (ModelData_BinStreamWriter& theWriter) const
{
    // Kind 1 is an elementary location, stored as its 112-byte transformation. Kind 2 is a
    // composite: pairs of location number and power, closed by a 0 in the place of the next
    // number.
    theWriter.Put<int32_t> (Size());
    for (const TopLoc_Location& aLoc : myItems) {
        // Elementary means one datum with power 1. The inverse of a datum also has a single item,
        // but its power is -1, so it is written as kind 2 with the pair of the datum's number and
        // -1.
        if (!aLoc.IsIdentity() && aLoc.NextLocation().IsIdentity() && aLoc.FirstPower() == 1) {
            theWriter.Put<uint8_t> (1);
            ModelData_BinShapeSetTools::PutTransformation (theWriter, aLoc.FirstDatum()->Transformation());
            continue;
        }
        theWriter.Put<uint8_t> (2);
        // The items are written from the first to the last, and Read puts them together in the
        // same sequence. Each datum has its own entry from Add, so Index finds a number for it.
        for (TopLoc_Location anItems = aLoc; !anItems.IsIdentity(); anItems = anItems.NextLocation()) {
            const int32_t aPair[2] = { Index (TopLoc_Location (anItems.FirstDatum())), anItems.FirstPower() };
            theWriter.Write (aPair, sizeof (aPair));
        }
        theWriter.Put<int32_t> (0);
    }
}

// Adds one entry per record to myItems and to myIsElementary, so both keep the same length and the
// position in them is the number that other records use.
void ModelData_BinShapeSet::LocationSet::Read (ModelData_BinStreamReader& theReader)
{
    using namespace ModelData_BinShapeSetTools;
    // The smallest location record is a kind byte and the closing 0.
    const int aCount = GetCount (theReader, 5, "locations");
    for (int i = 0; i < aCount; ++i) {
        const uint8_t aKind = Get<uint8_t> (theReader);
        if (aKind == 1) {
            myItems.push_back (TopLoc_Location (GetTransformation (theReader)));
            myIsElementary.push_back (true);
            myMap.Bind (myItems.back(), Size());
            continue;
        }
        if (aKind != 2) {
            Corrupt ("unknown location kind " + std::to_string (aKind));
        }
        TopLoc_Location aLoc;
        for (int anItem = 0;; ++anItem) {
            const int32_t anIndex = Get<int32_t> (theReader);
            if (anIndex == 0) {
                break;
            }
            // Read before the item limit is tested, and both come before any multiplication.
            // anItem starts at 0, so 256 items are accepted and the next one raises.
            const int32_t aPower = Get<int32_t> (theReader);
            if (anItem >= THE_MAX_LOCATION_ITEMS) {
                Corrupt ("location with too many items");
            }
            // Items refer to the elementary locations written before them.
            if (anIndex < 0 || anIndex > Size() || !myIsElementary[static_cast<size_t> (anIndex - 1)]) {
                Corrupt ("location item refers to location " + std::to_string (anIndex)
                       + ", not an earlier elementary location");
            }
            // A power of 0 would be an item that does nothing. The kernel keeps no such items, so
            // it cannot come from Write.
            if (aPower == 0 || aPower > THE_MAX_LOCATION_POWER || aPower < -THE_MAX_LOCATION_POWER) {
                Corrupt ("location item with power " + std::to_string (aPower));
            }
            // Each item is placed to the left of those read before it: the pairs (1, 1) and (2, 3)
            // give location 2 cubed times location 1. Transformations do not commute, so reversing
            // the product would move the shape elsewhere.
            aLoc = Location (anIndex).Powered (aPower) * aLoc;
        }
        // Items may cancel each other: an identity entry keeps its number and
        // is written back as a composite without items.
        myItems.push_back (aLoc);
        // Marked as composite so that no later item can refer to it. Items thus lead straight to a
        // transformation, and a short stream cannot build huge locations by stacking composites.
        myIsElementary.push_back (false);
        // The identity is not bound because Index answers 0 before it looks. Of equal composites
        // the first keeps its number in the map, while later ones stay reachable through their
        // position.
        if (!aLoc.IsIdentity() && !myMap.IsBound (aLoc)) {
            myMap.Bind (aLoc, Size());
        }
    }
}

void ModelData_BinShapeSet::LocationSet::Write (std::ostream& theStream) const
{
    ModelData_BinStreamWriter aWriter (theStream);
    Write (aWriter);
}

bool ModelData_BinShapeSet::LocationSet::Read (std::istream& theStream)
{
    ModelData_BinStreamReader aReader (theStream);
    try {
        // After a failure the set still holds the entries read up to that point, so its content is
        // of use only when the result is true.
        Read (aReader);
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

// --- TransientSet ----------------------------------------------------------

template <typename T>
int ModelData_BinShapeSet::TransientSet<T>::Add (const opencascade::handle<T>& theObject)
{
    // Objects are told apart by address, not by content: a plane shared by two faces gets one
    // number, two equal planes in separate objects get two. This preserves the sharing of geometry
    // between shapes.
    if (theObject.IsNull()) {
        return 0;
    }
    // emplace leaves an existing entry alone and returns it, so one call both looks up and
    // inserts. Size() + 1 is worked out before the object is appended: the first object gets 1.
    auto anInserted = myIndices.emplace (theObject.get(), Size() + 1);
    if (anInserted.second) {
        // The handle in myItems keeps the object alive. Without it the object could be deleted and
        // another one created at the same address, which the map would then take for the old one.
        myItems.push_back (theObject);
    }
    return anInserted.first->second;
}

template <typename T>
int ModelData_BinShapeSet::TransientSet<T>::Index (const opencascade::handle<T>& theObject) const
{
    // Null and unknown objects both give 0, which readers take as none. AddGeometry therefore has
    // to enter whatever the writing code will look up.
    if (theObject.IsNull()) {
        return 0;
    }
    auto aFound = myIndices.find (theObject.get());
    return aFound == myIndices.end() ? 0 : aFound->second;
}

template <typename T>
const opencascade::handle<T>& ModelData_BinShapeSet::TransientSet<T>::Value (int theIndex) const
{
    // One null handle per instantiated type, so that a reference can be returned for 0 and for
    // numbers outside the table. An entry inside the table may be null as well, if its record had
    // no object.
    static const opencascade::handle<T> THE_NULL;
    if (theIndex < 1 || theIndex > Size()) {
        return THE_NULL;
    }
    return myItems[static_cast<size_t> (theIndex - 1)];
}

template <typename T>
void ModelData_BinShapeSet::TransientSet<T>::Write (ModelData_BinStreamWriter& theWriter) const
{
    // The count includes empty entries, so that it agrees with the number of records that follow.
    theWriter.Put<int32_t> (Size());
    for (const opencascade::handle<T>& anObject : myItems) {
        if (anObject.IsNull()) {
            // Only a read set holds empty entries, and only for curves and
            // surfaces, whose records say "no object" with the tag 0.
            theWriter.Put<uint8_t> (0);
            continue;
        }
        ModelData_BinShapeSet::Write (*anObject, theWriter);
    }
}

template <typename T>
void ModelData_BinShapeSet::TransientSet<T>::Read (ModelData_BinStreamReader& theReader)
{
    // Old entries have to go, because the numbers in the stream count from the start of this
    // table.
    myItems.clear();
    myIndices.clear();
    // Every record takes at least one byte.
    const int aCount = ModelData_BinShapeSetTools::GetCount (theReader, 1, "geometry records");
    for (int i = 0; i < aCount; ++i) {
        boost::intrusive_ptr<T> anObject;
        ModelData_BinShapeSet::Read (theReader, anObject);
        const opencascade::handle<T> aHandle (anObject.get());
        // An empty entry is left out of the map but still appended below. For the records plane,
        // none, cylinder the cylinder has number 3; dropping the empty one would make it 2 and
        // bend each later reference.
        if (!aHandle.IsNull()) {
            myIndices.emplace (aHandle.get(), Size() + 1);
        }
        myItems.push_back (aHandle);
    }
}

// The member functions of the template are defined here and not in the header, so other code can
// link only against the types instantiated in this list. A table of a new geometry type needs a
// line of its own.
template class ModelData_BinShapeSet::TransientSet<Geom_Surface>;
template class ModelData_BinShapeSet::TransientSet<Geom_Curve>;
template class ModelData_BinShapeSet::TransientSet<Geom2d_Curve>;
template class ModelData_BinShapeSet::TransientSet<Poly_Polygon3D>;
template class ModelData_BinShapeSet::TransientSet<Poly_Polygon2D>;
template class ModelData_BinShapeSet::TransientSet<Poly_Triangulation>;
template class ModelData_BinShapeSet::TransientSet<Poly_PolygonOnTriangulation>;

// =========================================================================
// Shapes
// =========================================================================

namespace ModelData_BinShapeSetTools {

// Byte in front of each point representation of a vertex. The values are stored, and 0 closes the
// list, so it cannot serve as a kind.
enum PointKind : uint8_t { THE_POINT_END = 0, THE_POINT_ON_CURVE, THE_POINT_ON_CURVE_ON_SURFACE, THE_POINT_ON_SURFACE };

// Byte in front of each curve representation of an edge, 1 for a 3D curve to 9 for a pair of
// polygons on a closed triangulation. As with points, 0 closes the list and the stored numbers
// must not change.
enum CurveKind : uint8_t
{
    THE_REP_END = 0, THE_REP_CURVE_3D, THE_REP_CURVE_ON_SURFACE, THE_REP_CURVE_ON_CLOSED_SURFACE,
    THE_REP_REGULARITY, THE_REP_POLYGON_3D, THE_REP_POLYGON_ON_SURFACE, THE_REP_POLYGON_ON_CLOSED_SURFACE,
    THE_REP_POLYGON_ON_TRIANGULATION, THE_REP_POLYGON_ON_CLOSED_TRIANGULATION
};

// Stands where a reference has its orientation, whose values run from 0 to 3, so it cannot be
// mistaken for one. It also ends the list of sub-shapes of each shape record.
const uint8_t THE_NULL_SHAPE_REFERENCE = 0xFF;

// Packs the state of a shape into one byte. A shape that is free, orientable and closed gets 1 + 8
// + 16 = 25. SetShapeFlags takes the bits apart again, so the two must agree on each bit.
inline uint8_t ShapeFlags (const TopoDS_TShape& theTShape)
{
    return static_cast<uint8_t> ((theTShape.Free() ? 1 : 0) | (theTShape.Modified() ? 2 : 0)
                               | (theTShape.Checked() ? 4 : 0) | (theTShape.Orientable() ? 8 : 0)
                               | (theTShape.Closed() ? 16 : 0) | (theTShape.Infinite() ? 32 : 0)
                               | (theTShape.Convex() ? 64 : 0));
}

inline void SetShapeFlags (TopoDS_TShape& theTShape, uint8_t theFlags)
{
    // The kernel's Modified setter clears Checked, so Checked comes after it.
    theTShape.Free ((theFlags & 1) != 0);
    theTShape.Modified ((theFlags & 2) != 0);
    theTShape.Checked ((theFlags & 4) != 0);
    theTShape.Orientable ((theFlags & 8) != 0);
    theTShape.Closed ((theFlags & 16) != 0);
    theTShape.Infinite ((theFlags & 32) != 0);
    theTShape.Convex ((theFlags & 64) != 0);
}

//! Entry of a geometry table: 0 is none; any other number must exist.
template <typename T>
const opencascade::handle<T>& Entry (const ModelData_BinShapeSet::TransientSet<T>& theSet, int32_t theIndex,
                                     const char* theWhat)
{
    // Raises for a bad number where TransientSet::Value would quietly return null, so a damaged
    // reference is not taken for missing geometry.
    if (theIndex < 0 || theIndex > theSet.Size()) {
        Corrupt (std::string (theWhat) + " number " + std::to_string (theIndex) + " out of range");
    }
    return theSet.Value (theIndex);
}

// For places that use the object at once, where a null handle would be dereferenced. It refuses
// the number 0 and also a valid number whose record held no object.
template <typename T>
const opencascade::handle<T>& RequiredEntry (const ModelData_BinShapeSet::TransientSet<T>& theSet, int32_t theIndex,
                                             const char* theWhat)
{
    const opencascade::handle<T>& anEntry = Entry (theSet, theIndex, theWhat);
    if (anEntry.IsNull()) {
        Corrupt (std::string ("missing ") + theWhat);
    }
    return anEntry;
}

// Location alone would turn a bad number into the identity and the shape would end up in the wrong
// place without notice. Here 0 gives the identity and anything else outside the table raises.
inline const TopLoc_Location& LocationEntry (const ModelData_BinShapeSet::LocationSet& theSet, int32_t theIndex)
{
    if (theIndex < 0 || theIndex > theSet.Size()) {
        Corrupt ("location number " + std::to_string (theIndex) + " out of range");
    }
    return theSet.Location (theIndex);
}

inline GeomAbs_Shape GetContinuity (ModelData_BinStreamReader& theReader)
{
    // The byte is unsigned and the enumeration starts at 0, so the upper limit is the one test
    // needed before the cast.
    const uint8_t aValue = Get<uint8_t> (theReader);
    if (aValue > GeomAbs_CN) {
        Corrupt ("unknown continuity " + std::to_string (aValue));
    }
    return static_cast<GeomAbs_Shape> (aValue);
}

inline void CheckNodes (const Handle(Poly_PolygonOnTriangulation)& thePolygon, const Handle(Poly_Triangulation)& theTri)
{
    // Completes the test begun in ReadPolygonOnTriangulation, which could check just the lower
    // limit. It belongs to the pairing and not to the polygon, as the stream may combine one
    // polygon with several triangulations of different size. Both handles must be non-null.
    const TColStd_Array1OfInteger& aNodes = thePolygon->Nodes();
    for (int i = aNodes.Lower(); i <= aNodes.Upper(); ++i) {
        if (aNodes (i) > theTri->NbNodes()) {
            Corrupt ("polygon on triangulation refers to node " + std::to_string (aNodes (i))
                   + " of a triangulation of " + std::to_string (theTri->NbNodes()));
        }
    }
}

} // namespace ModelData_BinShapeSetTools

// A set filled by Add is written with the current format version; Read replaces the value with the
// one found in the stream.
ModelData_BinShapeSet::ModelData_BinShapeSet()
: myFormatVersion (FormatVersionWritten)
{
}

// Enters a shape and all it consists of, and returns its number, 0 for a null shape. Sub-shapes
// are entered before the shape itself, so a face follows its vertices, edges and wires. ReadShapes
// depends on it: a reference may point only to a shape that has been read already.
int ModelData_BinShapeSet::Add (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return 0;
    }
    // The location goes into its own table, and the shape is entered without it. A solid used at
    // two places is thus stored once and referred to twice with different locations.
    myLocations.Add (theShape.Location());
    const TopoDS_Shape aShape = theShape.Located (TopLoc_Location());
    int anIndex = myShapes.FindIndex (aShape);
    if (anIndex > 0) {
        return anIndex;
    }
    AddGeometry (aShape);
    // Both flags are off, so each sub-shape comes with the orientation and location it has inside
    // its parent, not combined with those of the parent. That is what a reference stores, and
    // Write iterates in the same way.
    for (TopoDS_Iterator anIt (aShape, Standard_False, Standard_False); anIt.More(); anIt.Next()) {
        Add (anIt.Value());
    }
    // Entering the shape after the loop is what gives it a higher number than its parts.
    return myShapes.Add (aShape);
}

int ModelData_BinShapeSet::Index (const TopoDS_Shape& theShape) const
{
    // Looks the shape up as it is given, without taking its location off as Add does. The result
    // is 0 when the table has no such shape.
    return theShape.IsNull() ? 0 : myShapes.FindIndex (theShape);
}

const TopoDS_Shape& ModelData_BinShapeSet::Shape (int theIndex) const
{
    if (theIndex < 1 || theIndex > myShapes.Extent()) {
        return ModelData_BinShapeSetTools::NullShape();
    }
    return myShapes (theIndex);
}

// Enters each object and location that the record of this shape will name by number. It has to
// cover the same cases as WriteGeometry and WriteCurveRepresentation: anything left out here would
// be found under number 0 there and read back as missing. Wires and larger shapes have no geometry
// of their own.
void ModelData_BinShapeSet::AddGeometry (const TopoDS_Shape& theShape)
{
    const TopAbs_ShapeEnum aType = theShape.ShapeType();
    if (aType == TopAbs_VERTEX) {
        const Handle(BRep_TVertex) aTV = Handle(BRep_TVertex)::DownCast (theShape.TShape());
        // The cast gives null for a vertex that is not the kernel's BRep kind. It then has no
        // geometry to enter, and WriteGeometry handles the same case.
        if (aTV.IsNull()) {
            return;
        }
        for (BRep_ListIteratorOfListOfPointRepresentation anIt (aTV->Points()); anIt.More(); anIt.Next()) {
            const Handle(BRep_PointRepresentation)& aPR = anIt.Value();
            if (aPR->IsPointOnCurve()) {
                myCurves.Add (aPR->Curve());
            } else if (aPR->IsPointOnCurveOnSurface()) {
                myCurves2d.Add (aPR->PCurve());
                mySurfaces.Add (aPR->Surface());
            } else if (aPR->IsPointOnSurface()) {
                mySurfaces.Add (aPR->Surface());
            }
            myLocations.Add (aPR->Location());
        }
    } else if (aType == TopAbs_EDGE) {
        const Handle(BRep_TEdge) aTE = Handle(BRep_TEdge)::DownCast (theShape.TShape());
        if (aTE.IsNull()) {
            return;
        }
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTE->Curves()); anIt.More(); anIt.Next()) {
            const Handle(BRep_CurveRepresentation)& aCR = anIt.Value();
            // Entered for each kind of representation, since a location number follows the kind
            // byte in all of them.
            myLocations.Add (aCR->Location());
            if (aCR->IsCurve3D()) {
                myCurves.Add (aCR->Curve3D());
            } else if (aCR->IsCurveOnSurface()) {
                mySurfaces.Add (aCR->Surface());
                myCurves2d.Add (aCR->PCurve());
                // A closed surface has a second 2D curve for the other side of the seam. The test
                // sits inside this branch because such a representation also answers yes to
                // IsCurveOnSurface.
                if (aCR->IsCurveOnClosedSurface()) {
                    myCurves2d.Add (aCR->PCurve2());
                }
            } else if (aCR->IsRegularity()) {
                // Reached by the regularity between two surfaces alone. A curve on a closed
                // surface also reports a regularity, but the branch above has taken it already, so
                // the order of the tests matters.
                mySurfaces.Add (aCR->Surface());
                mySurfaces.Add (aCR->Surface2());
                myLocations.Add (aCR->Location2());
            } else if (aCR->IsPolygon3D()) {
                myPolygons3D.Add (aCR->Polygon3D());
            } else if (aCR->IsPolygonOnTriangulation()) {
                myTriangulations.Add (aCR->Triangulation());
                myPolygonsOnTri.Add (aCR->PolygonOnTriangulation());
                // Both polygons of a seam run over the same triangulation, so just the second
                // polygon is left to add.
                if (aCR->IsPolygonOnClosedTriangulation()) {
                    myPolygonsOnTri.Add (aCR->PolygonOnTriangulation2());
                }
            } else if (aCR->IsPolygonOnSurface()) {
                mySurfaces.Add (aCR->Surface());
                myPolygons2D.Add (aCR->Polygon());
                if (aCR->IsPolygonOnClosedSurface()) {
                    myPolygons2D.Add (aCR->Polygon2());
                }
            }
        }
    } else if (aType == TopAbs_FACE) {
        const Handle(BRep_TFace) aTF = Handle(BRep_TFace)::DownCast (theShape.TShape());
        if (aTF.IsNull()) {
            return;
        }
        // A face may lack a surface or a triangulation. Add takes null and enters nothing, and the
        // face record then holds 0.
        mySurfaces.Add (aTF->Surface());
        myTriangulations.Add (aTF->Triangulation());
        myLocations.Add (aTF->Location());
    }
}

// --- writing ---------------------------------------------------------------

void ModelData_BinShapeSet::Write (std::ostream& theStream) const
{
    // The order of the parts is the order in which Read needs them: shapes name geometry and
    // locations by number, so both are stored ahead of them. Each part carries its count, and
    // nothing marks where one ends and the next begins.
    ModelData_BinStreamWriter aWriter (theStream);
    aWriter.Put<int16_t> (myFormatVersion);
    aWriter.Put<int32_t> (KernelVersionWritten);
    myLocations.Write (aWriter);
    WriteGeometry (aWriter);
    aWriter.Put<int32_t> (myShapes.Extent());
    // Goes up by number, so a sub-shape is written ahead of the shapes that use it.
    for (int i = 1; i <= myShapes.Extent(); ++i) {
        const TopoDS_Shape& aShape = myShapes (i);
        const uint8_t aHead[2] = { static_cast<uint8_t> (aShape.ShapeType()),
                                   ModelData_BinShapeSetTools::ShapeFlags (*aShape.TShape()) };
        // Each shape record is its type, its flags, its geometry, if the type has any, and the
        // references to its sub-shapes up to the closing byte.
        aWriter.Write (aHead, sizeof (aHead));
        WriteGeometry (aShape, aWriter);
        for (TopoDS_Iterator anIt (aShape, Standard_False, Standard_False); anIt.More(); anIt.Next()) {
            Write (anIt.Value(), aWriter);
        }
        aWriter.Put<uint8_t> (ModelData_BinShapeSetTools::THE_NULL_SHAPE_REFERENCE);
    }
}

void ModelData_BinShapeSet::WriteGeometry (ModelData_BinStreamWriter& theWriter) const
{
    // The tables follow one another without a name or marker. ReadGeometry has to read them in
    // this same order, or curves would be taken for surfaces.
    myCurves2d.Write (theWriter);
    myCurves.Write (theWriter);
    mySurfaces.Write (theWriter);
    myPolygons2D.Write (theWriter);
    myPolygons3D.Write (theWriter);
    myTriangulations.Write (theWriter);
    myPolygonsOnTri.Write (theWriter);
}

void ModelData_BinShapeSet::Write (const TopoDS_Shape& theShape, ModelData_BinStreamWriter& theWriter) const
{
    // A null shape becomes the closing byte of a list, so it must not be passed in the middle of
    // the sub-shapes.
    if (theShape.IsNull()) {
        theWriter.Put<uint8_t> (ModelData_BinShapeSetTools::THE_NULL_SHAPE_REFERENCE);
        return;
    }
    const uint8_t anOrientation = static_cast<uint8_t> (theShape.Orientation());
    // The location is removed for the lookup because the table holds shapes without one.
    // Orientation and location belong to this use of the shape and go into the reference, which is
    // 1 + 4 + 4 = 9 bytes long.
    const int32_t aNumbers[2] = { myShapes.FindIndex (theShape.Located (TopLoc_Location())),
                                  myLocations.Index (theShape.Location()) };
    theWriter.Put (anOrientation);
    theWriter.Write (aNumbers, sizeof (aNumbers));
}

void ModelData_BinShapeSet::WriteGeometry (const TopoDS_Shape& theShape, ModelData_BinStreamWriter& theWriter) const
{
    using namespace ModelData_BinShapeSetTools;
    // Vertices, edges and faces have data of their own. For the other types nothing is written,
    // and their record consists of the sub-shape references alone.
    switch (theShape.ShapeType()) {
    case TopAbs_VERTEX: {
        const Handle(BRep_TVertex) aTV = Handle(BRep_TVertex)::DownCast (theShape.TShape());
        // A vertex of a foreign kind is written as the origin with tolerance 0 and no
        // representations, so the record keeps its layout.
        const gp_Pnt aPoint = aTV.IsNull() ? gp_Pnt() : aTV->Pnt();
        PutXYZ (theWriter, aPoint.XYZ());
        theWriter.Put<double> (aTV.IsNull() ? 0. : aTV->Tolerance());
        if (!aTV.IsNull()) {
            for (BRep_ListIteratorOfListOfPointRepresentation anIt (aTV->Points()); anIt.More(); anIt.Next()) {
                const Handle(BRep_PointRepresentation)& aPR = anIt.Value();
                const uint8_t aKind = aPR->IsPointOnCurve() ? THE_POINT_ON_CURVE
                                    : aPR->IsPointOnCurveOnSurface() ? THE_POINT_ON_CURVE_ON_SURFACE
                                    : aPR->IsPointOnSurface() ? THE_POINT_ON_SURFACE : THE_POINT_END;
                if (aKind == THE_POINT_END) {
                    // Skipped without a byte. Writing the kind would put a 0 into the stream,
                    // which ends the list, and the representations after it would be read as
                    // something else.
                    continue;
                }
                theWriter.Put (aKind);
                // Parameter and location come first for all three kinds; what follows depends on
                // the kind. A point on a surface has a second parameter ahead of its surface
                // number.
                theWriter.Put<double> (aPR->Parameter());
                theWriter.Put<int32_t> (myLocations.Index (aPR->Location()));
                if (aKind == THE_POINT_ON_CURVE) {
                    theWriter.Put<int32_t> (myCurves.Index (aPR->Curve()));
                } else if (aKind == THE_POINT_ON_CURVE_ON_SURFACE) {
                    theWriter.Put<int32_t> (myCurves2d.Index (aPR->PCurve()));
                    theWriter.Put<int32_t> (mySurfaces.Index (aPR->Surface()));
                } else {
                    theWriter.Put<double> (aPR->Parameter2());
                    theWriter.Put<int32_t> (mySurfaces.Index (aPR->Surface()));
                }
            }
        }
        theWriter.Put<uint8_t> (THE_POINT_END);
        break;
    }
    case TopAbs_EDGE: {
        const Handle(BRep_TEdge) aTE = Handle(BRep_TEdge)::DownCast (theShape.TShape());
        theWriter.Put<double> (aTE.IsNull() ? 0. : aTE->Tolerance());
        // The bits are 1 for same parameter, 2 for same range and 4 for degenerated, so an edge
        // with the first two set gets 3. ReadEdge uses the same bits.
        theWriter.Put<uint8_t> (aTE.IsNull() ? 0 : static_cast<uint8_t> ((aTE->SameParameter() ? 1 : 0)
                                                                        | (aTE->SameRange() ? 2 : 0)
                                                                        | (aTE->Degenerated() ? 4 : 0)));
        if (!aTE.IsNull()) {
            for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTE->Curves()); anIt.More(); anIt.Next()) {
                WriteCurveRepresentation (anIt.Value(), theWriter);
            }
        }
        // The closing byte is written even for an edge without representations, because the reader
        // loops until it meets one.
        theWriter.Put<uint8_t> (THE_REP_END);
        break;
    }
    case TopAbs_FACE: {
        const Handle(BRep_TFace) aTF = Handle(BRep_TFace)::DownCast (theShape.TShape());
        theWriter.Put<double> (aTF.IsNull() ? 0. : aTF->Tolerance());
        theWriter.Put<int32_t> (aTF.IsNull() ? 0 : mySurfaces.Index (aTF->Surface()));
        theWriter.Put<int32_t> (aTF.IsNull() ? 0 : myLocations.Index (aTF->Location()));
        // The logical operator binds tighter than the conditional, so the flag is read from a face
        // that exists and is 0 otherwise.
        theWriter.Put<uint8_t> (!aTF.IsNull() && aTF->NaturalRestriction() ? 1 : 0);
        theWriter.Put<int32_t> (aTF.IsNull() ? 0 : myTriangulations.Index (aTF->Triangulation()));
        break;
    }
    default:
        break;
    }
}

void ModelData_BinShapeSet::WriteCurveRepresentation (const Handle(BRep_CurveRepresentation)& theCR,
                                                      ModelData_BinStreamWriter& theWriter) const
{
    using namespace ModelData_BinShapeSetTools;
    // The closed kinds are tested before the plain ones. A representation on a closed surface or
    // triangulation also answers yes to the plain question, and asking that first would lose its
    // second curve or polygon.
    const int32_t aLocation = myLocations.Index (theCR->Location());
    // Used in the three branches for curves, whose kernel classes derive from BRep_GCurve, so the
    // cast cannot give null there. Polygons and regularities have no range.
    auto aPutRange = [&theWriter, &theCR]() {
        const Handle(BRep_GCurve) aGC = Handle(BRep_GCurve)::DownCast (theCR);
        const double aRange[2] = { aGC->First(), aGC->Last() };
        theWriter.Write (aRange, sizeof (aRange));
    };
    if (theCR->IsCurve3D()) {
        theWriter.Put<uint8_t> (THE_REP_CURVE_3D);
        theWriter.Put (aLocation);
        theWriter.Put<int32_t> (myCurves.Index (theCR->Curve3D()));
        aPutRange();
    } else if (theCR->IsCurveOnClosedSurface()) {
        theWriter.Put<uint8_t> (THE_REP_CURVE_ON_CLOSED_SURFACE);
        theWriter.Put (aLocation);
        // The second 2D curve comes after the surface, so the first two numbers mean the same as
        // in the plain kind and the reader can share its code for both.
        const int32_t anIndices[3] = { myCurves2d.Index (theCR->PCurve()), mySurfaces.Index (theCR->Surface()),
                                       myCurves2d.Index (theCR->PCurve2()) };
        theWriter.Write (anIndices, sizeof (anIndices));
        theWriter.Put<uint8_t> (static_cast<uint8_t> (theCR->Continuity()));
        aPutRange();
    } else if (theCR->IsCurveOnSurface()) {
        theWriter.Put<uint8_t> (THE_REP_CURVE_ON_SURFACE);
        theWriter.Put (aLocation);
        const int32_t anIndices[2] = { myCurves2d.Index (theCR->PCurve()), mySurfaces.Index (theCR->Surface()) };
        theWriter.Write (anIndices, sizeof (anIndices));
        aPutRange();
    } else if (theCR->IsRegularity()) {
        theWriter.Put<uint8_t> (THE_REP_REGULARITY);
        theWriter.Put (aLocation);
        // Here the continuity precedes the numbers, whereas for a curve on a closed surface it
        // follows them. ReadCurveRepresentation expects the two orders as they are.
        theWriter.Put<uint8_t> (static_cast<uint8_t> (theCR->Continuity()));
        const int32_t anIndices[3] = { mySurfaces.Index (theCR->Surface()), mySurfaces.Index (theCR->Surface2()),
                                       myLocations.Index (theCR->Location2()) };
        theWriter.Write (anIndices, sizeof (anIndices));
    } else if (theCR->IsPolygon3D()) {
        theWriter.Put<uint8_t> (THE_REP_POLYGON_3D);
        theWriter.Put (aLocation);
        theWriter.Put<int32_t> (myPolygons3D.Index (theCR->Polygon3D()));
    } else if (theCR->IsPolygonOnClosedTriangulation()) {
        theWriter.Put<uint8_t> (THE_REP_POLYGON_ON_CLOSED_TRIANGULATION);
        theWriter.Put (aLocation);
        // Polygon, triangulation, second polygon. The kinds on a surface below are the other way
        // round, with the surface ahead of the polygons.
        const int32_t anIndices[3] = { myPolygonsOnTri.Index (theCR->PolygonOnTriangulation()),
                                       myTriangulations.Index (theCR->Triangulation()),
                                       myPolygonsOnTri.Index (theCR->PolygonOnTriangulation2()) };
        theWriter.Write (anIndices, sizeof (anIndices));
    } else if (theCR->IsPolygonOnTriangulation()) {
        theWriter.Put<uint8_t> (THE_REP_POLYGON_ON_TRIANGULATION);
        theWriter.Put (aLocation);
        const int32_t anIndices[2] = { myPolygonsOnTri.Index (theCR->PolygonOnTriangulation()),
                                       myTriangulations.Index (theCR->Triangulation()) };
        theWriter.Write (anIndices, sizeof (anIndices));
    } else if (theCR->IsPolygonOnClosedSurface()) {
        theWriter.Put<uint8_t> (THE_REP_POLYGON_ON_CLOSED_SURFACE);
        theWriter.Put (aLocation);
        const int32_t anIndices[3] = { mySurfaces.Index (theCR->Surface()), myPolygons2D.Index (theCR->Polygon()),
                                       myPolygons2D.Index (theCR->Polygon2()) };
        theWriter.Write (anIndices, sizeof (anIndices));
    } else if (theCR->IsPolygonOnSurface()) {
        // A representation that matches none of the branches writes nothing at all, not even a
        // kind byte, so the list stays readable and lacks just that entry.
        theWriter.Put<uint8_t> (THE_REP_POLYGON_ON_SURFACE);
        theWriter.Put (aLocation);
        const int32_t anIndices[2] = { mySurfaces.Index (theCR->Surface()), myPolygons2D.Index (theCR->Polygon()) };
        theWriter.Write (anIndices, sizeof (anIndices));
    }
}

// --- reading ---------------------------------------------------------------

bool ModelData_BinShapeSet::Read (std::istream& theStream)
{
    // Reads in the order of Write; each stage checks its numbers against the tables filled before
    // it. A failure anywhere ends as a false result with a text in myError, and the tables may
    // then be filled in part.
    myError.clear();
    ModelData_BinStreamReader aReader (theStream);
    try {
        if (aReader.Failed()) {
            ModelData_BinShapeSetTools::Corrupt ("the stream cannot be read");
        }
        myFormatVersion = ModelData_BinShapeSetTools::Get<int16_t> (aReader);
        // Newer versions are refused because their layout is unknown here. Lower numbers pass and
        // are read with the same layout.
        if (myFormatVersion > FormatVersionWritten) {
            ModelData_BinShapeSetTools::Corrupt ("unsupported format version " + std::to_string (myFormatVersion));
        }
        ModelData_BinShapeSetTools::Get<int32_t> (aReader); // kernel version, informative only
        myLocations.Read (aReader);
        ReadGeometry (aReader);
        ReadShapes (aReader);
        return true;
    } catch (const Standard_Failure& theFailure) {
        myError = theFailure.GetMessageString();
    } catch (const std::bad_alloc&) {
        // Counts are held against the size of the data, but a large stream may still ask for more
        // memory than there is. This is reported like other failures instead of leaving the
        // method.
        myError = "out of memory";
    }
    // A kernel exception may come without a text. Callers can rely on a non-empty error after a
    // false result.
    if (myError.empty()) {
        myError = "corrupt data";
    }
    return false;
}

void ModelData_BinShapeSet::ReadGeometry (ModelData_BinStreamReader& theReader)
{
    // Must match the order of the tables in the writing method of the same name. The tables do not
    // refer to one another; the checks between them happen when edges and faces are read.
    myCurves2d.Read (theReader);
    myCurves.Read (theReader);
    mySurfaces.Read (theReader);
    myPolygons2D.Read (theReader);
    myPolygons3D.Read (theReader);
    myTriangulations.Read (theReader);
    myPolygonsOnTri.Read (theReader);
}

// Rebuilds the shapes in stored order. References are looked up in myShapes, which holds only the
// shapes finished so far, so a shape cannot contain itself or a later one, and no cycle can arise.
void ModelData_BinShapeSet::ReadShapes (ModelData_BinStreamReader& theReader)
{
    using namespace ModelData_BinShapeSetTools;
    // The smallest shape record is its type, its flags and the closing 0xFF.
    const int aCount = GetCount (theReader, 3, "shapes");
    TopoDS_Builder aBuilder;
    for (int i = 0; i < aCount; ++i) {
        uint8_t aHead[2];
        GetBlock (theReader, aHead, sizeof (aHead));
        // Vertex is the last real shape type of the kernel's enumeration, so one upper limit
        // covers all unknown values.
        if (aHead[0] > TopAbs_VERTEX) {
            Corrupt ("unknown shape type " + std::to_string (aHead[0]));
        }
        TopoDS_Shape aShape;
        ReadGeometry (static_cast<TopAbs_ShapeEnum> (aHead[0]), theReader, aShape);
        // The number of sub-shapes is not stored. Read gives a null shape for the closing byte,
        // which ends the loop; data that ends early raises instead.
        for (;;) {
            TopoDS_Shape aSub;
            Read (aSub, theReader);
            if (aSub.IsNull()) {
                break;
            }
            aBuilder.Add (aShape, aSub); // raises for a sub-shape of an impossible type
        }
        // The flags come after the sub-shapes because the builder adds only to a free shape and
        // marks it as modified. Set earlier, a stored flag of not free would make Add raise, and
        // the modified flag would be overwritten.
        SetShapeFlags (*aShape.TShape(), aHead[1]);
        // Each record creates a new shape object, so it matches no earlier entry and gets the next
        // number, which is the one the writer gave it.
        myShapes.Add (aShape);
    }
}

// Reads one reference of 9 bytes, or the single closing byte, which gives a null shape.
void ModelData_BinShapeSet::Read (TopoDS_Shape& theShape, ModelData_BinStreamReader& theReader) const
{
    using namespace ModelData_BinShapeSetTools;
    const uint8_t anOrientation = Get<uint8_t> (theReader);
    if (anOrientation == THE_NULL_SHAPE_REFERENCE) {
        theShape.Nullify();
        return;
    }
    if (anOrientation > TopAbs_EXTERNAL) {
        Corrupt ("unknown orientation " + std::to_string (anOrientation));
    }
    int32_t aNumbers[2];
    GetBlock (theReader, aNumbers, sizeof (aNumbers));
    // The extent grows with each finished shape, so this refuses references to later shapes as
    // well as invalid numbers.
    if (aNumbers[0] < 1 || aNumbers[0] > myShapes.Extent()) {
        Corrupt ("sub-shape reference " + std::to_string (aNumbers[0]) + " to no shape read before");
    }
    // Copies the shape but shares its content with the table, so location and orientation set
    // below affect this use alone.
    theShape = myShapes (aNumbers[0]);
    // The false tells the kernel to accept a location with a scale or mirroring instead of raising
    // an exception.
    theShape.Location (LocationEntry (myLocations, aNumbers[1]), Standard_False);
    theShape.Orientation (static_cast<TopAbs_Orientation> (anOrientation));
}

void ModelData_BinShapeSet::ReadGeometry (TopAbs_ShapeEnum theType, ModelData_BinStreamReader& theReader,
                                          TopoDS_Shape& theShape)
{
    // Gives theShape an object of the right type. Vertices, edges and faces read their data; the
    // others start empty, consume no bytes, and receive their sub-shapes in ReadShapes.
    TopoDS_Builder aBuilder;
    switch (theType) {
    case TopAbs_VERTEX: ReadVertex (theReader, theShape); return;
    case TopAbs_EDGE:   ReadEdge (theReader, theShape); return;
    case TopAbs_FACE:   ReadFace (theReader, theShape); return;
    case TopAbs_COMPOUND: {
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        theShape = aCompound;
        return;
    }
    case TopAbs_COMPSOLID: {
        TopoDS_CompSolid aCompSolid;
        aBuilder.MakeCompSolid (aCompSolid);
        theShape = aCompSolid;
        return;
    }
    case TopAbs_SOLID: {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        theShape = aSolid;
        return;
    }
    case TopAbs_SHELL: {
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        theShape = aShell;
        return;
    }
    case TopAbs_WIRE: {
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        theShape = aWire;
        return;
    }
    default:
        ModelData_BinShapeSetTools::Corrupt ("unknown shape type");
    }
}

// Reads the point and tolerance, then representations until the closing byte. Missing curves and
// surfaces are allowed here, so a number of 0 gives a representation with a null handle and not an
// error.
void ModelData_BinShapeSet::ReadVertex (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape)
{
    using namespace ModelData_BinShapeSetTools;
    double aValues[4];
    GetReals (theReader, aValues, 4, "vertex");
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex (aVertex);
    // MakeVertex has just created the kernel's own vertex kind, so the cast succeeds. The fields
    // are set on the object directly.
    const Handle(BRep_TVertex) aTV = Handle(BRep_TVertex)::DownCast (aVertex.TShape());
    aTV->Pnt (gp_Pnt (aValues[0], aValues[1], aValues[2]));
    aTV->Tolerance (aValues[3]);
    BRep_ListOfPointRepresentation& aPoints = aTV->ChangePoints();
    for (;;) {
        const uint8_t aKind = Get<uint8_t> (theReader);
        if (aKind == THE_POINT_END) {
            break;
        }
        // Read before the kind is examined, as all kinds start this way. An unknown kind thus
        // raises after these two fields.
        const double aParameter = GetReal (theReader, "vertex parameter");
        // A reference into the location table is enough, since the table no longer changes once
        // shapes are being read.
        const TopLoc_Location& aLoc = LocationEntry (myLocations, Get<int32_t> (theReader));
        if (aKind == THE_POINT_ON_CURVE) {
            const Handle(Geom_Curve)& aCurve = Entry (myCurves, Get<int32_t> (theReader), "3D curve");
            aPoints.Append (new BRep_PointOnCurve (aParameter, aCurve, aLoc));
        } else if (aKind == THE_POINT_ON_CURVE_ON_SURFACE) {
            // The two numbers are read as a block in fixed order and looked up afterwards: first
            // the 2D curve, then the surface.
            int32_t anIndices[2];
            GetBlock (theReader, anIndices, sizeof (anIndices));
            const Handle(Geom2d_Curve)& aPCurve = Entry (myCurves2d, anIndices[0], "2D curve");
            const Handle(Geom_Surface)& aSurface = Entry (mySurfaces, anIndices[1], "surface");
            aPoints.Append (new BRep_PointOnCurveOnSurface (aParameter, aPCurve, aSurface, aLoc));
        } else if (aKind == THE_POINT_ON_SURFACE) {
            const double aParameter2 = GetReal (theReader, "vertex parameter");
            const Handle(Geom_Surface)& aSurface = Entry (mySurfaces, Get<int32_t> (theReader), "surface");
            aPoints.Append (new BRep_PointOnSurface (aParameter, aParameter2, aSurface, aLoc));
        } else {
            Corrupt ("unknown point representation " + std::to_string (aKind));
        }
    }
    theShape = aVertex;
}

// Builds an empty edge, sets its tolerance and flags, and appends representations in stored order
// until the closing byte. The vertices are not handled here; they arrive as sub-shapes in
// ReadShapes.
void ModelData_BinShapeSet::ReadEdge (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape)
{
    using namespace ModelData_BinShapeSetTools;
    const double aTolerance = GetReal (theReader, "edge");
    const uint8_t aFlags = Get<uint8_t> (theReader);
    TopoDS_Edge anEdge;
    BRep_Builder().MakeEdge (anEdge);
    const Handle(BRep_TEdge) aTE = Handle(BRep_TEdge)::DownCast (anEdge.TShape());
    aTE->Tolerance (aTolerance);
    aTE->SameParameter ((aFlags & 1) != 0);
    aTE->SameRange ((aFlags & 2) != 0);
    aTE->Degenerated ((aFlags & 4) != 0);
    BRep_ListOfCurveRepresentation& aCurves = aTE->ChangeCurves();
    for (;;) {
        const uint8_t aKind = Get<uint8_t> (theReader);
        if (aKind == THE_REP_END) {
            break;
        }
        // Each kind has its location number right after the kind byte, so it is read once here and
        // passed on.
        const TopLoc_Location& aLoc = LocationEntry (myLocations, Get<int32_t> (theReader));
        aCurves.Append (ReadCurveRepresentation (aKind, aLoc, theReader));
    }
    theShape = anEdge;
}

Handle(BRep_CurveRepresentation) ModelData_BinShapeSet::ReadCurveRepresentation (uint8_t theKind,
                                                                                 const TopLoc_Location& theLoc,
                                                                                 ModelData_BinStreamReader& theReader) const
{
    using namespace ModelData_BinShapeSetTools;
    // Filled with zeros because the plain kinds read two of the three numbers.
    int32_t anIndices[3] = { 0, 0, 0 };
    double aRange[2];
    switch (theKind) {
    case THE_REP_CURVE_3D: {
        // Number 0 is accepted: an edge may have a 3D entry without a curve, and CheckParameter
        // passes a null handle.
        const Handle(Geom_Curve)& aCurve = Entry (myCurves, Get<int32_t> (theReader), "3D curve");
        GetReals (theReader, aRange, 2, "edge range");
        CheckParameter (aCurve, aRange[0]);
        CheckParameter (aCurve, aRange[1]);
        Handle(BRep_Curve3D) aRep = new BRep_Curve3D (aCurve, theLoc);
        aRep->SetRange (aRange[0], aRange[1]);
        return aRep;
    }
    case THE_REP_CURVE_ON_SURFACE:
    case THE_REP_CURVE_ON_CLOSED_SURFACE: {
        const bool isClosed = theKind == THE_REP_CURVE_ON_CLOSED_SURFACE;
        // The closed kind has three numbers, 12 bytes, and the plain kind two, 8 bytes.
        GetBlock (theReader, anIndices, isClosed ? 12 : 8);
        // The continuity byte exists in the closed kind alone and lies between the numbers and the
        // range, so it has to be read at this point.
        const GeomAbs_Shape aContinuity = isClosed ? GetContinuity (theReader) : GeomAbs_C0;
        GetReals (theReader, aRange, 2, "edge range");
        // Setting the range evaluates the 2D curves at both ends.
        const Handle(Geom2d_Curve)& aPCurve = RequiredEntry (myCurves2d, anIndices[0], "2D curve");
        const Handle(Geom_Surface)& aSurface = RequiredEntry (mySurfaces, anIndices[1], "surface");
        // Both ends are tested before SetRange. Its evaluation would otherwise step a far
        // parameter back by one period at a time.
        CheckParameter (aPCurve, aRange[0]);
        CheckParameter (aPCurve, aRange[1]);
        Handle(BRep_GCurve) aRep;
        if (isClosed) {
            // The same range applies to both curves of the seam, but the second may have another
            // period, so it is tested on its own.
            const Handle(Geom2d_Curve)& aPCurve2 = RequiredEntry (myCurves2d, anIndices[2], "2D curve");
            CheckParameter (aPCurve2, aRange[0]);
            CheckParameter (aPCurve2, aRange[1]);
            aRep = new BRep_CurveOnClosedSurface (aPCurve, aPCurve2, aSurface, theLoc, aContinuity);
        } else {
            aRep = new BRep_CurveOnSurface (aPCurve, aSurface, theLoc);
        }
        aRep->SetRange (aRange[0], aRange[1]);
        return aRep;
    }
    case THE_REP_REGULARITY: {
        const GeomAbs_Shape aContinuity = GetContinuity (theReader);
        GetBlock (theReader, anIndices, 12);
        // Everything has been read from the stream before this call; the arguments only look up
        // tables, so the order in which they are evaluated does not matter.
        return new BRep_CurveOn2Surfaces (Entry (mySurfaces, anIndices[0], "surface"),
                                          Entry (mySurfaces, anIndices[1], "surface"),
                                          theLoc, LocationEntry (myLocations, anIndices[2]), aContinuity);
    }
    case THE_REP_POLYGON_3D:
        return new BRep_Polygon3D (Entry (myPolygons3D, Get<int32_t> (theReader), "3D polygon"), theLoc);
    case THE_REP_POLYGON_ON_SURFACE:
        GetBlock (theReader, anIndices, 8);
        // The stream has the surface first and the constructor wants the polygon first, hence
        // index 1 ahead of index 0.
        return new BRep_PolygonOnSurface (Entry (myPolygons2D, anIndices[1], "2D polygon"),
                                          Entry (mySurfaces, anIndices[0], "surface"), theLoc);
    case THE_REP_POLYGON_ON_CLOSED_SURFACE:
        GetBlock (theReader, anIndices, 12);
        // Surface number at 0, the two polygons at 1 and 2. Exchanging the polygons would swap the
        // two sides of the seam.
        return new BRep_PolygonOnClosedSurface (Entry (myPolygons2D, anIndices[1], "2D polygon"),
                                                Entry (myPolygons2D, anIndices[2], "2D polygon"),
                                                Entry (mySurfaces, anIndices[0], "surface"), theLoc);
    case THE_REP_POLYGON_ON_TRIANGULATION:
    case THE_REP_POLYGON_ON_CLOSED_TRIANGULATION: {
        const bool isClosed = theKind == THE_REP_POLYGON_ON_CLOSED_TRIANGULATION;
        GetBlock (theReader, anIndices, isClosed ? 12 : 8);
        // Both objects are required, as CheckNodes reads from them at once and could not work with
        // a missing one.
        const Handle(Poly_PolygonOnTriangulation)& aPolygon =
            RequiredEntry (myPolygonsOnTri, anIndices[0], "polygon on triangulation");
        const Handle(Poly_Triangulation)& aTri = RequiredEntry (myTriangulations, anIndices[1], "triangulation");
        CheckNodes (aPolygon, aTri);
        if (!isClosed) {
            return new BRep_PolygonOnTriangulation (aPolygon, aTri, theLoc);
        }
        const Handle(Poly_PolygonOnTriangulation)& aPolygon2 =
            RequiredEntry (myPolygonsOnTri, anIndices[2], "polygon on triangulation");
        // The second polygon has nodes of its own and needs the same test against the shared
        // triangulation.
        CheckNodes (aPolygon2, aTri);
        return new BRep_PolygonOnClosedTriangulation (aPolygon, aPolygon2, aTri, theLoc);
    }
    default:
        // The size of an unknown kind is not known, so the rest of the edge could not be found.
        Corrupt ("unknown curve representation " + std::to_string (theKind));
    }
}

void ModelData_BinShapeSet::ReadFace (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape)
{
    using namespace ModelData_BinShapeSetTools;
    // The fields are read one after another into variables and used when the face exists. Their
    // order is that of the face record: tolerance, surface, location, natural restriction,
    // triangulation.
    const double aTolerance = GetReal (theReader, "face");
    const int32_t aSurfaceIndex = Get<int32_t> (theReader);
    const int32_t aLocationIndex = Get<int32_t> (theReader);
    const uint8_t aNatural = Get<uint8_t> (theReader);
    const int32_t aTriIndex = Get<int32_t> (theReader);
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace);
    const Handle(BRep_TFace) aTF = Handle(BRep_TFace)::DownCast (aFace.TShape());
    aTF->Tolerance (aTolerance);
    // Number 0 is accepted for the surface and, below, for the triangulation: a face may consist
    // of a mesh alone or of a surface without a mesh.
    aTF->Surface (Entry (mySurfaces, aSurfaceIndex, "surface"));
    // This is the location of the surface inside the face. Where the face itself lies comes with
    // the references to it.
    aTF->Location (LocationEntry (myLocations, aLocationIndex));
    aTF->NaturalRestriction (aNatural != 0);
    aTF->Triangulation (Entry (myTriangulations, aTriIndex, "triangulation"));
    theShape = aFace;
}

} // namespace internal
} // namespace velto
