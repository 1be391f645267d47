/*
 * Writes own curves and surfaces as text records inside the kernel's geometry format and rebuilds
 * them on reading. It does so as the kernel's handler for unknown types, passing what is not its
 * own to the handler installed before it. Nested geometry goes through the kernel's set functions,
 * which come back here for own types, so printing and reading are recursive. The kernel consumes
 * the type code and hands it over; the rest of a compact record must be read in exactly the order
 * it was printed. A bad record is reported by a failed stream, a too new version by an exception.
 */
#include <AlgoGeom_PersistenceDriver.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <Base_Logger.hxx>

#include <GeomTools.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <Standard_ProgramError.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::AlgoGeom_PersistenceDriver, GeomTools_UndefinedTypeHandler)

namespace velto {
namespace internal {

namespace {

// Own records nest (an extended surface of an offset surface of ...): a file
// could nest them without end and exhaust the stack.
thread_local int PersistenceDriver_Depth = 0;
// A record at nesting level 32 is still read and one at level 33 is refused.
const int        PersistenceDriver_MaxDepth = 32;

// Counts one level for as long as it lives. The destructor runs on early returns and on exceptions
// as well, so a record that fails leaves the count of its thread as it found it. The count is
// raised before it is tested, which makes the outermost own record level 1.
class PersistenceDriver_DepthGuard
{
public:
    PersistenceDriver_DepthGuard() { ++PersistenceDriver_Depth; }
    ~PersistenceDriver_DepthGuard() { --PersistenceDriver_Depth; }
    bool IsTooDeep() const { return PersistenceDriver_Depth > PersistenceDriver_MaxDepth; }
};

// Ends reading of a record that cannot be read: the stream stops, so that
// the kernel reads no further garbage from it.
// What the stream can still hold; large where it cannot tell.
long long PersistenceDriver_Remaining (Standard_IStream& theStream)
{
    // Call this on a stream that has not failed: the branches for an unknown position clear
    // failbit, which would also wipe out an earlier failure. Only that bit is cleared, so the
    // end-of-file and bad states are kept.
    const std::streampos aHere = theStream.tellg();
    if (aHere < 0) {
        theStream.clear (theStream.rdstate() & ~std::ios::failbit);
        return 1LL << 40;
    }
    theStream.seekg (0, std::ios::end);
    const std::streampos anEnd = theStream.tellg();
    // The position is put back, since otherwise the next read would start at the end of the
    // stream.
    theStream.seekg (aHere);
    if (anEnd < 0) {
        theStream.clear (theStream.rdstate() & ~std::ios::failbit);
        return 1LL << 40;
    }
    return static_cast<long long> (anEnd - aHere);
}

// This logs and marks the stream but does not leave the reader, so the caller has to return
// itself. Once failbit is set, later extractions do nothing, and an enclosing record finds the
// failure in its own test of the stream and is refused too.
void PersistenceDriver_Refuse (Standard_IStream& theStream, const char* theWhat)
{
    VELTO_LOG_ERROR ("Own geometry record refused: " << theWhat);
    theStream.setstate (std::ios::failbit);
}

} // namespace

const opencascade::handle<AlgoGeom_PersistenceDriver>& AlgoGeom_PersistenceDriver::Instance()
{
    // The initialiser runs once, at the first call, even if several threads arrive together. Own
    // records can be read and written only after that call, since it is what installs the handler.
    static const opencascade::handle<AlgoGeom_PersistenceDriver> aDriver = []() {
        // The current handler is fetched before the new one is installed. In the other order the
        // driver would get itself as the previous handler and would pass unknown types to itself
        // without end.
        const opencascade::handle<AlgoGeom_PersistenceDriver> aNew =
            new AlgoGeom_PersistenceDriver (GeomTools::GetUndefinedTypeHandler());
        GeomTools::SetUndefinedTypeHandler (aNew);
        return aNew;
    }();
    return aDriver;
}

AlgoGeom_PersistenceDriver::AlgoGeom_PersistenceDriver (const opencascade::handle<GeomTools_UndefinedTypeHandler>& thePrevious)
    : myPrevious (thePrevious)
{}

void AlgoGeom_PersistenceDriver::PrintPoint (const gp_XYZ& thePoint, Standard_OStream& theStream)
{
    // The digits follow the precision set on the stream by the caller. The trailing space
    // separates the point from a value printed after it on the same line.
    theStream << thePoint.X() << " " << thePoint.Y() << " " << thePoint.Z() << " ";
}

bool AlgoGeom_PersistenceDriver::ReadPoint (Standard_IStream& theStream, gp_XYZ& thePoint)
{
    double aX = 0., aY = 0., aZ = 0.;
    GeomTools::GetReal (theStream, aX);
    GeomTools::GetReal (theStream, aY);
    GeomTools::GetReal (theStream, aZ);
    thePoint.SetCoord (aX, aY, aZ);
    // One test covers the three reads, because a stream that has failed stays failed. thePoint is
    // set either way, so the result has to be checked before it is used.
    return !theStream.fail();
}

void AlgoGeom_PersistenceDriver::PrintLimit (const AlgoGeom_IntersectionCurve::LimitDataType& theLimit,
                                             Standard_OStream&                                theStream)
{
    // Indexed by the limit kind; ReadLimit maps the letters back to the same numbers, so both have
    // to change together. A kind outside 1 to 4 is written as U with no count and no points. Kind
    // 2 with the single point (1, 2, 3) gives the line "T 1 1 2 3".
    static const char THE_LETTERS[] = {'U', 'L', 'T', 'B', 'H'};
    const bool anIsKnown = theLimit.Kind >= 1 && theLimit.Kind <= 4;
    theStream << (anIsKnown ? THE_LETTERS[theLimit.Kind] : 'U');
    if (anIsKnown) {
        const int aCount = std::max (0, std::min (2, static_cast<int> (theLimit.Count)));
        theStream << " " << theLimit.Count;
        for (int i = 0; i < aCount; ++i) {
            theStream << " ";
            PrintPoint (theLimit.Points[i].XYZ(), theStream);
        }
    }
    theStream << "\n";
}

bool AlgoGeom_PersistenceDriver::ReadLimit (Standard_IStream&                          theStream,
                                            AlgoGeom_IntersectionCurve::LimitDataType& theLimit)
{
    // The limit is reset first, so that a shorter record leaves no kind or points from an earlier
    // use.
    theLimit = AlgoGeom_IntersectionCurve::LimitDataType();
    char aLetter = 0;
    theStream >> aLetter;
    if (theStream.fail()) {
        return false;
    }
    // Lower-case letters are accepted too. The cast is needed because toupper is undefined for
    // negative char values.
    switch (std::toupper (static_cast<unsigned char> (aLetter))) {
        case 'L': theLimit.Kind = 1; break;
        case 'T': theLimit.Kind = 2; break;
        case 'B': theLimit.Kind = 3; break;
        case 'H': theLimit.Kind = 4; break;
        // U and any unknown letter end the limit here with its default values. No count is looked
        // for, which matches PrintLimit.
        default: return true;
    }
    short aCount = 0;
    theStream >> aCount;
    // The record has room for two points.
    if (theStream.fail() || aCount < 0 || aCount > 2) {
        // A count of 3 is read without error, so the failure has to be set by hand. Reading on
        // would take the points of the limit for the values that follow it.
        theStream.setstate (std::ios::failbit);
        return false;
    }
    theLimit.Count = aCount;
    for (int i = 0; i < aCount; ++i) {
        gp_XYZ aPoint;
        if (!ReadPoint (theStream, aPoint)) {
            return false;
        }
        theLimit.Points[i].SetXYZ (aPoint);
    }
    return true;
}

// Both forms write the same values in the same order. The compact one replaces the labels by empty
// text, so a value added here appears in both.
void AlgoGeom_PersistenceDriver::Print (const AlgoBlend_PointData& thePoint, Standard_OStream& theStream, bool theIsCompact)
{
    const auto aLabel = [theIsCompact] (const char* theText) { return theIsCompact ? "" : theText; };
    const auto aPair  = [&theStream] (double theA, double theB) { theStream << theA << " " << theB << " "; };
    theStream << aLabel ("  xorder: ") << thePoint.XOrder << (theIsCompact ? " " : ", torder: ") << thePoint.TOrder
              << "\n";
    theStream << aLabel ("  Curve parameter   : ") << thePoint.Parameter << "\n";
    theStream << aLabel ("        position    : ");
    PrintPoint (thePoint.Position.XYZ(), theStream);
    theStream << "\n";
    // One label for each of the three vectors; the second and third are blanks that keep the
    // columns aligned.
    const char* aDerivativeLabels[] = {"        derivative  : ", "                    : ", "                    : "};
    for (int k = 0; k < 3; ++k) {
        theStream << aLabel (aDerivativeLabels[k]);
        PrintPoint (thePoint.Derivatives[k].XYZ(), theStream);
        theStream << "\n";
    }
    const char* aTangentLabels[] = {"        unit tangent: ", "                    : ", "                    : "};
    for (int k = 0; k < 3; ++k) {
        theStream << aLabel (aTangentLabels[k]);
        PrintPoint (thePoint.UnitTangent[k].XYZ(), theStream);
        theStream << "\n";
    }
    theStream << aLabel ("  Is tangency       : ") << (thePoint.IsTangency ? 1 : 0) << "\n";
    theStream << aLabel ("  Supports:\n");
    // The blocks follow one another without a number or a separator, so their order in the array
    // is what tells them apart.
    for (const AlgoBlend_PointData::SupportData& aBlock : thePoint.Supports) {
        theStream << aLabel ("  parameters     :\n") << "  ";
        aPair (aBlock.Parameters.X(), aBlock.Parameters.Y());
        theStream << "\n" << aLabel ("  positions      :\n") << "  ";
        PrintPoint (aBlock.Position.XYZ(), theStream);
        theStream << "\n" << aLabel ("  crv derivatives:\n");
        for (int k = 0; k < 2; ++k) {
            theStream << "  ";
            aPair (aBlock.CrvDerivatives[k].X(), aBlock.CrvDerivatives[k].Y());
            theStream << "\n";
        }
        theStream << aLabel ("  srf derivatives:\n");
        for (int k = 0; k < 5; ++k) {
            theStream << "  ";
            PrintPoint (aBlock.SrfDerivatives[k].XYZ(), theStream);
            theStream << "\n";
        }
        theStream << aLabel ("  normal       :\n") << "  ";
        PrintPoint (aBlock.Normal.XYZ(), theStream);
        theStream << "\n" << aLabel ("  unit normal  :\n") << "  ";
        PrintPoint (aBlock.UnitNormal[0].XYZ(), theStream);
        theStream << "\n";
    }
}

void AlgoGeom_PersistenceDriver::PrintCurve (const opencascade::handle<Geom_Curve>& theCurve, Standard_OStream& theStream,
                                             const Standard_Boolean theIsCompact) const
{
    // A null curve also fails this cast and is left to the previous handler.
    if (const AlgoGeom_UserDefinedCurve* anOwn = dynamic_cast<const AlgoGeom_UserDefinedCurve*> (theCurve.get())) {
        PrintCurve (*anOwn, theStream, theIsCompact);
    } else if (!myPrevious.IsNull()) {
        myPrevious->PrintCurve (theCurve, theStream, theIsCompact);
    }
}

void AlgoGeom_PersistenceDriver::PrintCurve (const AlgoGeom_UserDefinedCurve& theCurve, Standard_OStream& theStream,
                                             bool theIsCompact)
{
    if (const AlgoGeom_IntersectionCurve* anInter = dynamic_cast<const AlgoGeom_IntersectionCurve*> (&theCurve)) {
        const AlgoGeom_IntersectionCurve::ChartDataType& aChart   = anInter->Chart();
        const AlgoGeom_IntersectionCurve::LimitArray&    aLimits  = anInter->Limits();
        const AlgoBlend_PointDataVec&                    aRecords = anInter->ChartRecords();
        // A terminator's point is a record of its own beyond the chart.
        const size_t aSkipFirst = aLimits[0].Kind == 2 ? 1 : 0;
        const size_t aSkipLast  = aLimits[1].Kind == 2 ? 1 : 0;
        // The sizes are unsigned, so the subtraction is made only when it cannot wrap. Ten records
        // with a terminator at both ends give 8 chart points, taken from index 1 on; a single
        // record with two terminators gives 0.
        const size_t aCount     = aRecords.size() >= aSkipFirst + aSkipLast ? aRecords.size() - aSkipFirst - aSkipLast : 0;
        if (theIsCompact) {
            // The number after the code is the format version, which ReadCurve takes first and
            // accepts up to 199.
            theStream << IntersectionCurveCode << " 100\n";
        } else {
            theStream << "IntersectionCurve\nLimits:\n";
        }
        PrintLimit (aLimits[0], theStream);
        PrintLimit (aLimits[1], theStream);
        if (theIsCompact) {
            // ReadCurve extracts these five numbers in this order, with the point count last, just
            // before the points.
            theStream << "\n" << aChart.BaseParameter << "\n" << aChart.BaseScale << "\n" << aChart.ChordalError << "\n"
                      << aChart.AngularError << "\n" << aCount << "\n";
        } else {
            theStream << "\nChart data:\n"
                      << "  Base parameter: " << aChart.BaseParameter << "\n"
                      << "  Base scale    : " << aChart.BaseScale << "\n"
                      << "  Chordal error : " << aChart.ChordalError << "\n"
                      << "  Angular error : " << aChart.AngularError << "\n\n"
                      << "Chart points: " << aCount << "\n";
        }
        for (size_t i = 0; i < aCount; ++i) {
            if (!theIsCompact) {
                theStream << i << ": ";
            }
            // The index is shifted past a terminator at the start, while the printed numbering
            // still begins at 0.
            PrintPoint (aRecords[i + aSkipFirst].Position.XYZ(), theStream);
            theStream << "\n";
        }
        if (!theIsCompact) {
            theStream << "\nSurfaces:\n";
        }
        for (int k = 0; k < 2; ++k) {
            // Kernel surfaces are written by the kernel itself, and an own surface comes back to
            // PrintSurface of this driver. The temporary handle is possible because the reference
            // count lives in the surface.
            GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (anInter->Surface (k).get()), theStream,
                                                theIsCompact);
            // Written as 1 or 0, the two values that extraction into a bool accepts.
            theStream << (theIsCompact ? "" : "IsReversed: ") << (anInter->IsSupportReversed (k) ? 1 : 0) << "\n";
        }
        // The sense stays the last value of the record, because ReadCurve copes with its absence.
        theStream << (anInter->Sense() ? 1 : 0) << "\n";
    } else if (const AlgoGeom_IsoCurve* anIso = dynamic_cast<const AlgoGeom_IsoCurve*> (&theCurve)) {
        // The compact form writes 0 for a U iso and 1 for a V iso. The reader takes 0 as U and
        // other numbers as V.
        const bool anIsU = anIso->IsoType() == GeomAbs_IsoU;
        if (theIsCompact) {
            theStream << IsoCurveCode << "\n" << anIso->IsoValue() << "\n" << (anIsU ? 0 : 1) << "\n";
        } else {
            theStream << "Iso-line\n"
                      << "Parameter: " << anIso->IsoValue() << "\n"
                      << "Isoline  : " << (anIsU ? "U" : "V") << "\n";
        }
        GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (anIso->Surface().get()), theStream,
                                            theIsCompact);
    } else if (const AlgoGeom_ExtendedCurve* anExt = dynamic_cast<const AlgoGeom_ExtendedCurve*> (&theCurve)) {
        // No record of its own: a curve written as nothing would leave the
        // kernel's curve table one record short and the file unreadable.
        // Its basis stands in for it.
        GeomTools_CurveSet::PrintCurve (opencascade::handle<Geom_Curve> (anExt->BasisCurve().get()), theStream, theIsCompact);
    } else {
        // An own curve of another class has no record, so a B-spline approximation is written in
        // its place. The file then holds an ordinary kernel curve, and reading it does not bring
        // the own class back.
        const double aFirst = theCurve.FirstParameter(), aLast = theCurve.LastParameter();
        opencascade::handle<Geom_Curve> aStandIn;
        // The kernel uses 2e100 for an infinite limit, so a bound of 1e100 separates finite from
        // infinite ranges. The approximation needs a finite, increasing range, and a limit that is
        // not a number fails the test as well.
        if (std::abs (aFirst) < 1e100 && std::abs (aLast) < 1e100 && aFirst < aLast) {
            try {
                // The handle needs a non-const pointer, hence the cast. theCurve must already be
                // held by a handle elsewhere: if this temporary one were the sole owner, the curve
                // would be deleted on its release.
                const opencascade::handle<Geom_Curve> aTrimmed =
                    new Geom_TrimmedCurve (opencascade::handle<Geom_Curve> (const_cast<AlgoGeom_UserDefinedCurve*> (&theCurve)),
                                           aFirst, aLast);
                // Aims at 1e-7 with C2 continuity, using at most 100 segments of degree at most 8.
                GeomConvert_ApproxCurve anApprox (aTrimmed, 1e-7, GeomAbs_C2, 100, 8);
                if (anApprox.HasResult()) {
                    aStandIn = anApprox.Curve();
                }
            } catch (const Standard_Failure&) {
            }
        }
        if (aStandIn.IsNull()) {
            VELTO_LOG_ERROR ("Own curve without a record and without approximation: " << theCurve.DynamicType()->Name());
            return;
        }
        GeomTools_CurveSet::PrintCurve (aStandIn, theStream, theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadCurve (const Standard_Integer theType, Standard_IStream& theStream,
                                                         opencascade::handle<Geom_Curve>& theCurve) const
{
    // Other types go to the previous handler. Without one the stream is returned with nothing read
    // from it and theCurve unchanged.
    if (theType != IsoCurveCode && theType != IntersectionCurveCode) {
        return myPrevious.IsNull() ? theStream : myPrevious->ReadCurve (theType, theStream, theCurve);
    }
    // Placed after the hand-over above, so that only own records count as levels.
    PersistenceDriver_DepthGuard aGuard;
    if (aGuard.IsTooDeep()) {
        PersistenceDriver_Refuse (theStream, "nested too deeply");
        return theStream;
    }
    try {
        if (theType == IntersectionCurveCode) {
            int aVersion = -1;
            theStream >> aVersion;
            // The driver writes version 100, and values up to 199 count as the same layout; 200
            // raises the kernel's program error instead of a refusal. A version that cannot be
            // read passes here, and the failed stream is then found by ReadLimit.
            if (aVersion > 199) {
                throw Standard_ProgramError();
            }
            AlgoGeom_IntersectionCurve::LimitArray aLimits;
            // The limits are read in the order they were printed, and the second is not attempted
            // once the first has failed.
            if (!ReadLimit (theStream, aLimits[0]) || !ReadLimit (theStream, aLimits[1])) {
                PersistenceDriver_Refuse (theStream, "intersection curve limits");
                return theStream;
            }
            AlgoGeom_IntersectionCurve::ChartDataType aChart;
            theStream >> aChart.BaseParameter >> aChart.BaseScale >> aChart.ChordalError >> aChart.AngularError;
            // Signed, so that a negative number in the text is seen as negative instead of turning
            // into a huge count.
            long long aCount = -1;
            theStream >> aCount;
            // A point takes at least six characters, three digits and three separators, so 600
            // remaining characters allow at most 100 points. The test stands before the reserve
            // below, which would otherwise ask for memory on the word of the file. The stream
            // state has to be tested first, because PersistenceDriver_Remaining may clear failbit.
            if (theStream.fail() || aCount < 0 || aCount > PersistenceDriver_Remaining (theStream) / 6) {
                PersistenceDriver_Refuse (theStream, "intersection curve chart point count");
                return theStream;
            }
            AlgoGeom_IntersectionCurve::PointVector aPoints;
            aPoints.reserve (static_cast<size_t> (aCount));
            for (long long i = 0; i < aCount; ++i) {
                gp_XYZ aPoint;
                // The count is only an upper estimate of what the stream holds, so each point is
                // still checked.
                if (!ReadPoint (theStream, aPoint)) {
                    PersistenceDriver_Refuse (theStream, "intersection curve chart point");
                    return theStream;
                }
                aPoints.push_back (gp_Pnt (aPoint));
            }
            AlgoGeom_IntersectionCurve::SurfaceArray aSurfaces;
            for (int k = 0; k < 2; ++k) {
                const opencascade::handle<Geom_Surface> aSurface = GeomTools_SurfaceSet::ReadSurface (theStream);
                bool aFlag = false;
                theStream >> aFlag;
                // Covers both a surface that was refused further down and a missing or malformed
                // flag.
                if (aSurface.IsNull() || theStream.fail()) {
                    PersistenceDriver_Refuse (theStream, "intersection curve surface");
                    return theStream;
                }
                // The array takes its own reference, which keeps the surface alive after the local
                // handle is gone.
                aSurfaces[k] = {boost::intrusive_ptr<Geom_Surface> (aSurface.get()), aFlag};
            }
            // A record may end without the sense. The failed extraction is then cleared, so that
            // the stream remains usable, and true is set again because the extraction has
            // overwritten the variable.
            bool aSense = true;
            if (!(theStream >> aSense)) {
                theStream.clear (theStream.rdstate() & ~std::ios::failbit);
                aSense = true;
            }
            // theCurve is set only here, after the whole record has been read, so a refused record
            // leaves it as the caller passed it.
            theCurve = new AlgoGeom_IntersectionCurve (aChart, aPoints, aLimits, aSurfaces, aSense);
            return theStream;
        }
        double aValue = std::numeric_limits<double>::max();
        int    aType  = -1;
        theStream >> aValue >> aType;
        const opencascade::handle<Geom_Surface> aSurface = GeomTools_SurfaceSet::ReadSurface (theStream);
        // Value and type are not tested on their own: if either fails, the stream is still failed
        // here.
        if (aSurface.IsNull() || theStream.fail()) {
            PersistenceDriver_Refuse (theStream, "iso curve without surface");
            return theStream;
        }
        theCurve = new AlgoGeom_IsoCurve (boost::intrusive_ptr<Geom_Surface> (aSurface.get()),
                                          aType == 0 ? GeomAbs_IsoU : GeomAbs_IsoV, aValue);
    } catch (const Standard_Failure&) {
        // This handler stands before the general one, so that a kernel failure, the version error
        // above included, reaches the kernel reader whatever its base classes are. The depth guard
        // is released on the way.
        throw;
    } catch (const std::exception&) {
        // Kernel readers let only their own failures through.
        PersistenceDriver_Refuse (theStream, "curve that cannot be rebuilt");
    }
    return theStream;
}

void AlgoGeom_PersistenceDriver::PrintCurve2d (const opencascade::handle<Geom2d_Curve>& theCurve, Standard_OStream& theStream,
                                               const Standard_Boolean theIsCompact) const
{
    // There are no own 2D curves, so this type of record is passed on whole.
    if (!myPrevious.IsNull()) {
        myPrevious->PrintCurve2d (theCurve, theStream, theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadCurve2d (const Standard_Integer theType, Standard_IStream& theStream,
                                                           opencascade::handle<Geom2d_Curve>& theCurve) const
{
    // Without a previous handler the stream comes back unread and theCurve unchanged.
    return myPrevious.IsNull() ? theStream : myPrevious->ReadCurve2d (theType, theStream, theCurve);
}

void AlgoGeom_PersistenceDriver::PrintSurface (const opencascade::handle<Geom_Surface>& theSurface, Standard_OStream& theStream,
                                               const Standard_Boolean theIsCompact) const
{
    // As for curves, a null surface fails the cast and goes to the previous handler.
    if (const AlgoGeom_UserDefinedSurface* anOwn = dynamic_cast<const AlgoGeom_UserDefinedSurface*> (theSurface.get())) {
        PrintSurface (*anOwn, theStream, theIsCompact);
    } else if (!myPrevious.IsNull()) {
        myPrevious->PrintSurface (theSurface, theStream, theIsCompact);
    }
}

void AlgoGeom_PersistenceDriver::PrintSurface (const AlgoGeom_UserDefinedSurface& theSurface, Standard_OStream& theStream,
                                               bool theIsCompact)
{
    if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (&theSurface)) {
        // Only bit 2 of the flags decides: flags of 3 give E and flags of 1 give R. ReadSurface
        // turns E into BlendTypeE and other letters into BlendTypeR.
        const char aType = (aBall->Flags() & 2) ? 'E' : 'R';
        if (theIsCompact) {
            theStream << RollingBallSurfaceCode << " 100\n" << aType << "\n";
        } else {
            theStream << "RollingBallSurface\nBlend type: " << aType << "\nPath:\n";
        }
        // The spine comes before the limits and the radii, as ReadSurface expects; an own spine,
        // such as an intersection curve, is nested here as a record of its own.
        GeomTools_CurveSet::PrintCurve (opencascade::handle<Geom_Curve> (aBall->Spine().get()), theStream, theIsCompact);
        if (!theIsCompact) {
            theStream << "Limits:\n";
        }
        PrintLimit (aBall->Limits()[0], theStream);
        PrintLimit (aBall->Limits()[1], theStream);
        const AlgoBlend_SupportV2Pair& aSupports = aBall->SupportObjects();
        // An empty support or one that is not a surface counts as not reversed, so its radius
        // keeps its sign.
        const auto aReversed = [&aSupports] (int i) {
            const AlgoBlend_SurfaceSupport* aSupport = dynamic_cast<const AlgoBlend_SurfaceSupport*> (aSupports[i].get());
            return aSupport && aSupport->IsReversed();
        };
        // Chooses between two layouts: surfaces with their flags, or support objects marked by a
        // letter. The choice is written after the radii, and the reader branches on it.
        const bool aHasSurfaces = aBall->Supports()[0] || aBall->Supports()[1];
        // The radii as given: a reversed support's radius is negated again
        // when the record is read.
        if (!theIsCompact) {
            theStream << "Radii: ";
        }
        for (int i = 0; i < 2; ++i) {
            // A reversed support with the stored radius -5 is written as 5, and rebuilding makes
            // it -5 again. In the layout with support objects the radius is written as it is
            // stored.
            const double aRadius = aHasSurfaces && aReversed (i) ? -aBall->Radius (i) : aBall->Radius (i);
            theStream << aRadius << "\n";
        }
        theStream << (theIsCompact ? "" : "Has surfaces: ") << (aHasSurfaces ? 1 : 0) << "\n";
        if (aHasSurfaces) {
            if (!theIsCompact) {
                theStream << "\nSurfaces:\n";
            }
            for (int i = 0; i < 2; ++i) {
                GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (aBall->Supports()[i].get()), theStream,
                                                    theIsCompact);
                theStream << (theIsCompact ? "" : "IsReversed: ") << (aReversed (i) ? 1 : 0) << "\n";
            }
        } else {
            for (int i = 0; i < 2; ++i) {
                // In compact form S precedes a surface and its flag, C precedes a curve, and P
                // stands alone for a support that is neither. The letter tells the reader what to
                // extract next, so it has to come before the geometry.
                if (const AlgoBlend_SurfaceSupport* aSurface = dynamic_cast<const AlgoBlend_SurfaceSupport*> (aSupports[i].get())) {
                    theStream << (theIsCompact ? "S " : "");
                    GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (aSurface->BasisGeometry().get()),
                                                        theStream, theIsCompact);
                    theStream << (theIsCompact ? "" : "IsReversed: ") << (aSurface->IsReversed() ? 1 : 0) << "\n";
                } else if (const AlgoBlend_CurveSupport* aCurve = dynamic_cast<const AlgoBlend_CurveSupport*> (aSupports[i].get())) {
                    theStream << (theIsCompact ? "C " : "");
                    GeomTools_CurveSet::PrintCurve (opencascade::handle<Geom_Curve> (aCurve->BasisGeometry().get()), theStream,
                                                    theIsCompact);
                } else {
                    theStream << (theIsCompact ? "P " : "");
                }
            }
        }
    } else if (const AlgoGeom_BlendBoundSurface* aBound = dynamic_cast<const AlgoGeom_BlendBoundSurface*> (&theSurface)) {
        if (theIsCompact) {
            // Boundary and sense share a line, which makes no difference to the reader, since
            // extraction skips spaces and line ends alike.
            theStream << BlendBoundSurfaceCode << " 100\n" << aBound->Boundary() << " " << (aBound->Sense() ? 1 : 0) << "\n";
        } else {
            theStream << "BlendBoundSurface\nBoundary: " << aBound->Boundary() << " Sense: " << (aBound->Sense() ? 1 : 0)
                      << "\nBlend:\n";
        }
        // The blend is known to be an own surface, so it is printed directly. Its record starts
        // with its own type code, which is what the kernel needs to read it back as a nested
        // surface.
        PrintSurface (*aBound->Blend(), theStream, theIsCompact);
    } else if (const AlgoGeom_ExtendedSurface* anExt = dynamic_cast<const AlgoGeom_ExtendedSurface*> (&theSurface)) {
        if (theIsCompact) {
            // This record has no version number; the factor follows the code directly. A value put
            // between them would be read as the factor.
            theStream << ExtendedSurfaceCode << "\n" << anExt->Factor() << "\n";
        } else {
            theStream << "ExtendedSurface\n"
                      << "Extension factor: " << anExt->Factor() << "\n";
        }
        GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (anExt->BasisSurface().get()), theStream,
                                            theIsCompact);
    } else if (const AlgoGeom_OffsetSurface* anOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (&theSurface)) {
        // The literal stands where the other branches write a code constant. ReadSurface compares
        // the type with OffsetSurfaceCode, so the two must agree for the record to be recognised.
        theStream << (theIsCompact ? "76845\n" : "OffsetSurface\n");
        // The kernel offset surface is written whole, which stores the distance and the basis
        // together; the reader takes both out of it again.
        GeomTools_SurfaceSet::PrintSurface (opencascade::handle<Geom_Surface> (anOffset->OffsetSurface().get()), theStream,
                                            theIsCompact);
    }
}

Standard_IStream& AlgoGeom_PersistenceDriver::ReadSurface (const Standard_Integer theType, Standard_IStream& theStream,
                                                           opencascade::handle<Geom_Surface>& theSurface) const
{
    // A new own surface type has to be added to this test as well as to the branches below;
    // otherwise its records go to the previous handler.
    if (theType != ExtendedSurfaceCode && theType != OffsetSurfaceCode && theType != RollingBallSurfaceCode
        && theType != BlendBoundSurfaceCode) {
        return myPrevious.IsNull() ? theStream : myPrevious->ReadSurface (theType, theStream, theSurface);
    }
    PersistenceDriver_DepthGuard aGuard;
    if (aGuard.IsTooDeep()) {
        PersistenceDriver_Refuse (theStream, "nested too deeply");
        return theStream;
    }
    try {
        if (theType == RollingBallSurfaceCode) {
            int aVersion = -1;
            theStream >> aVersion;
            // Same rule as for curves: up to 199 is accepted, and a higher version raises an
            // exception that leaves this method.
            if (aVersion > 199) {
                throw Standard_ProgramError();
            }
            char aType = 0;
            theStream >> aType;
            const opencascade::handle<Geom_Curve> aPath = GeomTools_CurveSet::ReadCurve (theStream);
            AlgoGeom_RollingBallSurface::LimitArray aLimits;
            std::array<double, 2> aRadii = {0., 0.};
            // The chain reads limits and radii in the order of the file and stops at the first
            // failure. The path was read before it, so a missing path is found here without
            // reading further.
            if (aPath.IsNull() || !ReadLimit (theStream, aLimits[0]) || !ReadLimit (theStream, aLimits[1])
                || !(theStream >> aRadii[0] >> aRadii[1])) {
                PersistenceDriver_Refuse (theStream, "rolling-ball surface");
                return theStream;
            }
            bool aHasSurfaces = true;
            if (!(theStream >> aHasSurfaces)) {
                theStream.clear (theStream.rdstate() & ~std::ios::failbit);
                aHasSurfaces = true;
            }
            // Takes a reference of its own, which Build is given in both layouts.
            const boost::intrusive_ptr<Geom_Curve> aSpine (aPath.get());
            if (aHasSurfaces) {
                AlgoGeom_RollingBallSurface::SurfaceArray aSurfaces;
                for (int i = 0; i < 2; ++i) {
                    const opencascade::handle<Geom_Surface> aSurface = GeomTools_SurfaceSet::ReadSurface (theStream);
                    bool aFlag = false;
                    theStream >> aFlag;
                    if (aSurface.IsNull() || theStream.fail()) {
                        PersistenceDriver_Refuse (theStream, "rolling-ball surface support");
                        return theStream;
                    }
                    aSurfaces[i] = {boost::intrusive_ptr<Geom_Surface> (aSurface.get()), aFlag};
                }
                // The radii go in as the file holds them, together with the reversal flags that
                // decide their signs. The handle takes its reference before the temporary pointer
                // returned by Build is released at the end of the statement.
                theSurface = AlgoGeom_RollingBallSurface::Build (
                                 aSpine, aLimits, aSurfaces, aRadii, false,
                                 std::toupper (static_cast<unsigned char> (aType)) == 'E' ? AlgoGeom_RollingBallSurface::BlendTypeE
                                                                                         : AlgoGeom_RollingBallSurface::BlendTypeR)
                                 .get();
            } else {
                AlgoBlend_SupportV2Pair aSupports;
                for (int i = 0; i < 2; ++i) {
                    char aLetter = 0;
                    theStream >> aLetter;
                    // Lower-case letters are accepted; the cast keeps toupper away from negative
                    // values.
                    aLetter = static_cast<char> (std::toupper (static_cast<unsigned char> (aLetter)));
                    if (aLetter == 'S') {
                        const opencascade::handle<Geom_Surface> aSurface = GeomTools_SurfaceSet::ReadSurface (theStream);
                        bool aFlag = false;
                        theStream >> aFlag;
                        if (aSurface.IsNull() || theStream.fail()) {
                            PersistenceDriver_Refuse (theStream, "rolling-ball surface support");
                            return theStream;
                        }
                        // The support is built from the surface and its flag, the same pair that
                        // was printed after the letter S.
                        aSupports[i] = std::make_shared<AlgoBlend_SurfaceSupport> (aSurface.get(), aFlag);
                    } else if (aLetter == 'C') {
                        const opencascade::handle<Geom_Curve> aCurve = GeomTools_CurveSet::ReadCurve (theStream);
                        if (aCurve.IsNull()) {
                            PersistenceDriver_Refuse (theStream, "rolling-ball curve support");
                            return theStream;
                        }
                        aSupports[i] = std::make_shared<AlgoBlend_CurveSupport> (aCurve.get());
                    } else if (aLetter != 'P') {
                        // P carries no data and leaves the support at its default. Another letter
                        // gives no clue to what follows, so reading cannot go on.
                        PersistenceDriver_Refuse (theStream, "rolling-ball support letter");
                        return theStream;
                    }
                }
                // This layout passes support objects in place of surfaces, and the blend type
                // letter read above plays no part in it.
                theSurface = AlgoGeom_RollingBallSurface::Build (aSpine, aLimits, aSupports, false, aRadii).get();
            }
            return theStream;
        }
        if (theType == BlendBoundSurfaceCode) {
            int aVersion = -1;
            theStream >> aVersion;
            if (aVersion > 199) {
                throw Standard_ProgramError();
            }
            int  aBoundary = 0;
            bool aSense    = true;
            if (!(theStream >> aBoundary)) {
                theStream.clear (theStream.rdstate() & ~std::ios::failbit);
                aBoundary = 0;
            }
            if (!(theStream >> aSense)) {
                theStream.clear (theStream.rdstate() & ~std::ios::failbit);
                aSense = true;
            }
            const opencascade::handle<Geom_Surface> aBlend = GeomTools_SurfaceSet::ReadSurface (theStream);
            // A nested read that failed gives a null pointer, which the cast passes on as null, so
            // the test below covers a missing surface and one of the wrong class alike.
            AlgoGeom_RollingBallSurface* aBall = dynamic_cast<AlgoGeom_RollingBallSurface*> (aBlend.get());
            if (!aBall) {
                PersistenceDriver_Refuse (theStream, "blend-bound surface without a rolling-ball surface");
                return theStream;
            }
            // aBlend still holds the ball while the new surface is being built from the raw
            // pointer.
            theSurface = new AlgoGeom_BlendBoundSurface (aBall, aBoundary, aSense);
            return theStream;
        }
        if (theType == ExtendedSurfaceCode) {
            double aFactor = AlgoGeom_ExtendedSurface::DefaultExtFactor();
            theStream >> aFactor;
            const opencascade::handle<Geom_Surface> aBasis = GeomTools_SurfaceSet::ReadSurface (theStream);
            // One test is enough for the factor and the basis, since a failure to read the factor
            // leaves the stream failed.
            if (aBasis.IsNull() || theStream.fail()) {
                PersistenceDriver_Refuse (theStream, "extended surface without basis");
                return theStream;
            }
            theSurface = new AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (aBasis.get()), aFactor);
        } else {
            // The nested record is an ordinary kernel offset surface that only carries the data.
            // If its basis is an own surface, reading it comes back to this method one level
            // deeper.
            const opencascade::handle<Geom_Surface> aKernel = GeomTools_SurfaceSet::ReadSurface (theStream);
            const opencascade::handle<Geom_OffsetSurface> anOffset = opencascade::handle<Geom_OffsetSurface>::DownCast (aKernel);
            if (!anOffset.IsNull()) {
                // The own surface is built anew from the basis and the distance, so it gets its
                // own kernel offset surface and adaptor.
                theSurface = new AlgoGeom_OffsetSurface (
                    boost::intrusive_ptr<Geom_Surface> (anOffset->BasisSurface().get()), anOffset->Offset());
            }
        }
    } catch (const Standard_Failure&) {
        // Kernel failures, the version error among them, are passed on; other standard exceptions,
        // such as running out of memory, become a refused record below.
        throw;
    } catch (const std::exception&) {
        PersistenceDriver_Refuse (theStream, "surface");
    }
    return theStream;
}

} // namespace internal
} // namespace velto
